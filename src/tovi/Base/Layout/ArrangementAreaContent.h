#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <map>
#include <set>
#include <string>

class QWidget;

namespace tovi {

class ArrangementArea;
class ArrangementAreaEvent;
class DragMove;

/// Whatever an arrangement area shows. The area owns the geometry; the content owns a widget and
/// follows what its area tells it through the hooks below. Every content registers under its key,
/// for its whole life, with `ArrangementAreaContentManager`, where layout files find it.
///
/// The base destructor only unlinks the content from its area; a class that needs
/// `onPreDisconnectedFromArrangementArea` on destruction disconnects in its own destructor.
class TOVI_EXPORT ArrangementAreaContent {
public:
    virtual ~ArrangementAreaContent();
    ArrangementAreaContent(const ArrangementAreaContent&) = delete;
    ArrangementAreaContent& operator=(const ArrangementAreaContent&) = delete;

    /// The interned class-type name; compared by pointer in `QueryObject`.
    static const char* ClassType();
    virtual const char* ObjectKind() const { return ClassType(); }
    /// This object when `classType` is its class's or a base's `ClassType`, else null.
    virtual void* QueryObject(const char* classType) const;

    const std::wstring& key() const { return m_key; }
    ArrangementArea* arrangementArea() const { return m_arrangementArea; }
    /// A new key for a clone: this key followed by a new GUID.
    std::wstring generateKey() const;

    /// The content's widget, or null while it has none.
    virtual QWidget* qtWidget() const = 0;
    /// Re-parents the widget under the nearest practical ancestor's widget, keeping its visibility.
    virtual void onPostParentChanged();
    virtual void onPostGeometryChanged() = 0;
    virtual void onPostVisibilityChanged() = 0;
    /// Contents that can be given an opacity provide this; the default asserts.
    virtual void onPostOpacityChanged();
    virtual void onEvent(ArrangementAreaEvent* event);
    /// A blank content counts as none: its area only groups its children.
    virtual bool onIsBlank() const { return false; }
    virtual bool onDoesAcceptDrop(DragMove* drag) const;
    virtual void onDrop(DragMove* drag);
    virtual bool onReplayJournal(const std::map<std::wstring, std::wstring>& parameters);
    /// A copy for an isolated window under `generateKey`; empty when the content cannot be cloned.
    virtual plix::OwnerPtr<ArrangementAreaContent> clone();
    virtual void onPostConnectedWithArrangementArea() = 0;
    virtual void onPreDisconnectedFromArrangementArea() = 0;

protected:
    explicit ArrangementAreaContent(const std::wstring& key);

    /// Reads null once this content is gone: a hook, or a host's answer to it, may delete the
    /// content that it runs on.
    plix::WeakPtr<plix::WeakReferenceable> life() { return plix::WeakPtr<plix::WeakReferenceable>(&m_life); }
    bool isInIsolatedWindow() const;
    /// Asks the isolated window that shows this content to close; false when there is none, when
    /// it is closing already or when it refuses.
    bool closeIsolatedWindow(bool force);
    void setDisplayUnitActive(bool active);

private:
    friend class ArrangementArea;

    void connectWith(ArrangementArea* area);
    void disconnectFrom(const ArrangementArea* area);

    const std::wstring m_key;
    ArrangementArea* m_arrangementArea = nullptr;
    /// Goes with the content: the disconnection hook may delete the content that it runs on.
    plix::WeakReferenceable m_life;
};

/// The process-wide registry of contents by key. It does not own them. Keys are unique: a second
/// content with a registered key is refused and stays unknown.
class TOVI_EXPORT ArrangementAreaContentManager {
public:
    static ArrangementAreaContentManager* get();

    /// The content registered under `key`, or null.
    ArrangementAreaContent* contentBy(const std::wstring& key) const;
    const std::set<ArrangementAreaContent*>& contents() const { return m_contents; }

    ArrangementAreaContentManager(const ArrangementAreaContentManager&) = default;
    ArrangementAreaContentManager& operator=(const ArrangementAreaContentManager&) = default;

private:
    friend class ArrangementAreaContent;

    ArrangementAreaContentManager() = default;
    ~ArrangementAreaContentManager() = default;

    void add(ArrangementAreaContent* content);
    void remove(ArrangementAreaContent* content);

    std::set<ArrangementAreaContent*> m_contents;
    std::map<std::wstring, ArrangementAreaContent*> m_byKey;
};

}  // namespace tovi
