#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>

#include <QPointer>

namespace tovi {

class QtDockingArrangementAreaContent;

/// Paints the highlight of a docking place; its key is a new GUID.
class TOVI_EXPORT DockingArrangementAreaContent : public ArrangementAreaContent {
public:
    DockingArrangementAreaContent();

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override { }
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

private:
    /// Lies in a widget of a content above, which may be the host's and go first.
    QPointer<QtDockingArrangementAreaContent> m_widget;  // retired through Qt
};

/// A placeholder that a dragged pallet puts where it would dock. It takes room like any child
/// and tells how large an area docked in its place may become.
class TOVI_EXPORT DockingArrangementArea : public ArrangementArea {
public:
    DockingArrangementArea(ArrangementArea* parent, int expectedWidth, int expectedHeight);
    ~DockingArrangementArea() override;

    /// The parent's width, less what the siblings keep: their minimum when they stretch and come
    /// after this place, their current width otherwise. Only a column shares its width.
    int dockedWidth() const;
    int dockedHeight() const;
    /// The width an area docked here can take once every stretchable neighbour, before or after
    /// this place, gives way down to its minimum; the others keep their width. Only a column
    /// shares its width: in any other parent, the parent's width.
    int roomWidth() const;
    int roomHeight() const;

private:
    /// Which stretchable neighbours count at their minimum: those after this place, or all.
    enum class EGiving { After, All };
    int dockedLength(bool vertical, EGiving giving) const;

    plix::OwnerPtr<DockingArrangementAreaContent> m_content;
};

}  // namespace tovi
