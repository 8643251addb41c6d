#pragma once

#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

/// What an item, a tool or a menu entry shows of itself: a caption, a tooltip and an icon.
class TOVI_EXPORT Info {
public:
    Info() = default;
    explicit Info(const std::wstring& caption);
    Info(const std::wstring& caption, const std::wstring& tooltip);
    Info(const std::wstring& caption, const std::wstring& tooltip, const std::wstring& iconDir);
    /// A copy of `other`, which must not be null.
    explicit Info(const Info* other);

    const std::wstring& caption() const { return m_caption; }
    const std::wstring& tooltip() const { return m_tooltip; }
    const Icon& icon() const { return m_icon; }
    const std::wstring& iconDir() const { return m_icon.dir(); }

    void setCaption(const std::wstring& caption) { m_caption = caption; }
    void setTooltip(const std::wstring& tooltip) { m_tooltip = tooltip; }
    void setIconDir(const std::wstring& dir) { m_icon.setDir(dir); }

    /// Equal captions, tooltips and icon folders; the icons' last look-ups do not count.
    bool operator==(const Info& other) const;
    bool operator!=(const Info& other) const { return !(*this == other); }

private:
    std::wstring m_caption;
    std::wstring m_tooltip;
    Icon m_icon;
};

}  // namespace tovi
