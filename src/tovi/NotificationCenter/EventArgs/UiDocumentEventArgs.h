#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <cstdint>
#include <string>

namespace tovi {

class GraphicsCanvas;

// The library neither sends nor receives these three; they are offered to hosts and modules,
// which give the type values their meaning.

/// News about one of the host's documents.
class TOVI_EXPORT UiDocumentEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {};

    UiDocumentEventArgs(EType type, std::int32_t uiDocId, const std::wstring& caption)
        : m_type(type), m_uiDocId(uiDocId), m_caption(caption)
    {
    }

    EType type() { return m_type; }
    std::int32_t uiDocId() const { return m_uiDocId; }
    const std::wstring& caption() const { return m_caption; }

private:
    const EType m_type;
    const std::int32_t m_uiDocId;
    const std::wstring m_caption;
};

/// News about one of the host's views.
class TOVI_EXPORT UiViewEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {};

    UiViewEventArgs(EType type, std::int32_t uiDocId, std::int32_t uiViewId, std::uint64_t uiViewWinId,
        const std::wstring& caption, const std::wstring& fullCaption)
        : m_type(type),
          m_uiDocId(uiDocId),
          m_uiViewId(uiViewId),
          m_uiViewWinId(uiViewWinId),
          m_caption(caption),
          m_fullCaption(fullCaption)
    {
    }

    EType type() { return m_type; }
    std::int32_t uiDocId() const { return m_uiDocId; }
    std::int32_t uiViewId() const { return m_uiViewId; }
    std::uint64_t uiViewWinId() const { return m_uiViewWinId; }
    const std::wstring& caption() const { return m_caption; }
    const std::wstring& fullCaption() const { return m_fullCaption; }

private:
    const EType m_type;
    const std::int32_t m_uiDocId;
    const std::int32_t m_uiViewId;
    const std::uint64_t m_uiViewWinId;
    const std::wstring m_caption;
    const std::wstring m_fullCaption;
};

/// A question for the canvas that shows the view of a native window id.
class TOVI_EXPORT UiViewSeekerEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit UiViewSeekerEventArgs(std::uint64_t uiViewWinId) : m_uiViewWinId(uiViewWinId) { }

    std::uint64_t uiViewWinId() const { return m_uiViewWinId; }
    GraphicsCanvas* graphicsCanvas() const { return m_graphicsCanvas; }
    void setGrapicsCanvas(GraphicsCanvas* graphicsCanvas) { m_graphicsCanvas = graphicsCanvas; }

private:
    const std::uint64_t m_uiViewWinId;
    GraphicsCanvas* m_graphicsCanvas = nullptr;
};

}  // namespace tovi
