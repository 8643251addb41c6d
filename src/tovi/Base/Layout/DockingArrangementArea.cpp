/*
 * Measures the room an area would get if docked at a placeholder's place, and puts a highlight
 * widget there. The placeholder owns its content; the widget is made when the two connect and
 * retired when they disconnect. All four size queries run through one calculation over the
 * parent's current children, so their answers hold only until the layout changes.
 */
#include <tovi/Base/Layout/DockingArrangementArea.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/Qt/QtDockingArrangementAreaContent.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/GuidUtils.h>

namespace tovi {

DockingArrangementAreaContent::DockingArrangementAreaContent()
    : ArrangementAreaContent(plix::GuidUtils::ToString(plix::GuidUtils::Generate(), false, true))
{
}

QWidget* DockingArrangementAreaContent::qtWidget() const
{
    return m_widget;
}

void DockingArrangementAreaContent::onPostGeometryChanged()
{
    Utility::refreshQtWidgetGeometry(this);
}

void DockingArrangementAreaContent::onPostConnectedWithArrangementArea()
{
    m_widget = new QtDockingArrangementAreaContent(this);
    Utility::setQtWidgetParent(this);
    // A highlight without parent would open as a window of its own.
    m_widget->setVisible(m_widget->parentWidget() != nullptr);
}

void DockingArrangementAreaContent::onPreDisconnectedFromArrangementArea()
{
    // Null when Qt has already deleted the highlight together with its parent widget.
    if (!m_widget)
        return;
    // Qt hides a widget whose parent changes, so the highlight vanishes now although its deletion
    // comes later.
    m_widget->setParent(nullptr);
    deleteQtObjectLater(m_widget);
    m_widget = nullptr;
}

DockingArrangementArea::DockingArrangementArea(ArrangementArea* parent, int expectedWidth, int expectedHeight)
    : ArrangementArea(Docking, parent, ELayoutPattern::Fill), m_content(new DockingArrangementAreaContent)
{
    setExpectedWidth(expectedWidth);
    setExpectedHeight(expectedHeight);
    setArrangementAreaContent(m_content.get());
}

DockingArrangementArea::~DockingArrangementArea()
{
    // The content has to outlive the disconnection, whose hook retires the widget.
    disconnectFromArrangementAreaContent();
    m_content.reset();
}

// In a Column 600 wide, with stretchable siblings of width 200 (minimum 100) before this place and
// 300 (minimum 120) after it, After gives 600 - 200 - 120 = 280 and All gives 600 - 100 - 120 =
// 380. The result is not clamped: it turns negative when the siblings keep more than the parent
// has. Without a parent it is -1.
int DockingArrangementArea::dockedLength(bool vertical, EGiving giving) const
{
    const ArrangementArea* owner = parent();
    TOVI_CHECK(owner, "parent为空!", return -1);
    const ELayoutPattern sharing = vertical ? ELayoutPattern::Row : ELayoutPattern::Column;
    int length = vertical ? owner->height() : owner->width();
    if (owner->layoutPattern() != sharing)
        return length;
    // Turns true when the walk passes this area, so the order of the children decides who gives
    // way.
    bool afterMe = false;
    for (const Owner& sibling : owner->children()) {
        TOVI_CHECK(sibling, "one为空", continue);
        if (sibling.get() == this) {
            afterMe = true;
            continue;
        }
        // A hidden neighbour takes no room, whatever size it last had.
        if (!sibling->visible())
            continue;
        const bool stretches = vertical ? sibling->stretchable().vertical : sibling->stretchable().horizontal;
        if (stretches && (afterMe || giving == EGiving::All))
            length -= vertical ? sibling->minimumHeight() : sibling->minimumWidth();
        else
            length -= vertical ? sibling->height() : sibling->width();
    }
    TOVI_ASSERT(afterMe);
    return length;
}

int DockingArrangementArea::dockedWidth() const
{
    return dockedLength(false, EGiving::After);
}

int DockingArrangementArea::dockedHeight() const
{
    return dockedLength(true, EGiving::After);
}

int DockingArrangementArea::roomWidth() const
{
    return dockedLength(false, EGiving::All);
}

int DockingArrangementArea::roomHeight() const
{
    return dockedLength(true, EGiving::All);
}

}  // namespace tovi
