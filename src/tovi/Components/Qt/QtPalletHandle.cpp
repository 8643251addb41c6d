/*
 * Keeps a handle at the edge of a pallet's area and toggles that area on a press.
 * toggleVisibility() sets the area's expected visibility, moves the handle's observation between
 * the area and its parent, and submits the parent's layout; layout and window events lead through
 * the observer methods to refreshPosition(). Position and picture both read m_side, so
 * refreshAll() sets it first. Handles of hidden areas share one registry, keyed by parent area.
 */
#include "QtPalletHandle.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>

#include <QBitmap>
#include <QImage>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

namespace tovi {

namespace {

const wchar_t* const kWorkingArea = L"WorkingArea";

/// Serves the hidden handles of one parent area, which has room for one observer only.
class HiddenHandles : public IArrangementAreaObserver {
public:
    void onArrangementAreaEvent(ArrangementAreaEvent* event) override
    {
        // The loop walks a snapshot, so a call that adds or removes handles does not disturb the
        // iteration.
        for (QtPalletHandle* handle : alive())
            handle->onArrangementAreaEvent(event);
    }
    void onLayoutRefreshed(const ArrangementArea* area) override
    {
        for (QtPalletHandle* handle : alive())
            handle->onLayoutRefreshed(area);
    }

    std::vector<QPointer<QtPalletHandle>> handles;

private:
    std::vector<QtPalletHandle*> alive() const
    {
        std::vector<QtPalletHandle*> live;
        for (const QPointer<QtPalletHandle>& handle : handles)
            if (handle)
                live.push_back(handle);
        return live;
    }
};

std::map<const ArrangementArea*, std::unique_ptr<HiddenHandles>>& hiddenHandles()
{
    // An entry lasts while its parent has hidden handles. The area is given the forwarder's bare
    // address, so removeHidden() unsets the observer before it erases the entry.
    static std::map<const ArrangementArea*, std::unique_ptr<HiddenHandles>> s_byParent;
    return s_byParent;
}

void addHidden(ArrangementArea* parent, QtPalletHandle* handle)
{
    std::unique_ptr<HiddenHandles>& forwarder = hiddenHandles()[parent];
    if (!forwarder)
        forwarder = std::make_unique<HiddenHandles>();
    forwarder->handles.emplace_back(handle);
    parent->setObserver(forwarder.get());
}

void removeHidden(ArrangementArea* parent, const QtPalletHandle* handle)
{
    const auto found = hiddenHandles().find(parent);
    if (found == hiddenHandles().end())
        return;
    std::vector<QPointer<QtPalletHandle>>& handles = found->second->handles;
    handles.erase(std::remove_if(handles.begin(), handles.end(),
                      [handle](const QPointer<QtPalletHandle>& held) { return !held || held == handle; }),
        handles.end());
    if (!handles.empty())
        return;
    // Another observer may have taken the place since; only the forwarder about to be erased is
    // unset.
    if (parent->observer() == found->second.get())
        parent->setObserver(nullptr);
    hiddenHandles().erase(found);
}

}  // namespace

const QSize QtPalletHandle::kSize(16, 32);

QtPalletHandle::QtPalletHandle(QtPallet* shell) : m_shell(shell)
{
    QWidget* shellWidget = shell ? shell->qtWidget() : nullptr;
    if (shellWidget && shellWidget->parentWidget())
        setParent(shellWidget->parentWidget());
    // Set after setParent(), which resets the window type; the other order would leave a plain
    // child widget.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    loadPictures();
    if (ArrangementArea* observed = area())
        observed->setObserver(this);
    hide();
    setFixedSize(kSize);
    setScaledContents(true);
}

QtPalletHandle::~QtPalletHandle()
{
    letGoOfArea();
}

// The area is reached through m_shell, so it is let go before that pointer is cleared; the
// destructor then finds no area to leave. During a press, deletion is left to mousePressEvent(),
// which still uses members after the toggle.
void QtPalletHandle::retire()
{
    letGoOfArea();
    m_shell = nullptr;
    hide();
    m_retired = true;
    if (!m_pressing)
        deleteQtObjectLater(this);
}

void QtPalletHandle::letGoOfArea()
{
    if (ArrangementArea* observed = area()) {
        if (observed->observer() == this)
            observed->setObserver(nullptr);
        if (observed->parent())
            removeHidden(observed->parent(), this);
    }
}

void QtPalletHandle::loadPictures()
{
    const std::pair<ESide, std::pair<const wchar_t*, const wchar_t*>> sources[] = {
        {eRight, {L":images/PalletHandle/Right/Expand/", L":images/PalletHandle/Right/Collapse/"}},
        {eLeft, {L":images/PalletHandle/Left/Expand/", L":images/PalletHandle/Left/Collapse/"}},
    };
    // Only left and right get pictures; for another side refreshPicture() finds none and changes
    // nothing.
    for (const auto& [side, folders] : sources) {
        const Info expanded(L"", L"", folders.first);
        const Info collapsed(L"", L"", folders.second);
        const auto picture = [](const Info& info, EIconStatus status) {
            return QPixmap(QString::fromStdWString(info.icon().get(32, 64, status, true)));
        };
        m_pictures[keyOf(side, true, false)] = picture(expanded, EIconStatus::Normal);
        m_pictures[keyOf(side, true, true)] = picture(expanded, EIconStatus::Hovered);
        m_pictures[keyOf(side, false, false)] = picture(collapsed, EIconStatus::Normal);
        m_pictures[keyOf(side, false, true)] = picture(collapsed, EIconStatus::Hovered);
    }
}

ArrangementArea* QtPalletHandle::area() const
{
    Pallet* pallet = m_shell ? m_shell->pallet() : nullptr;
    return pallet ? pallet->area() : nullptr;
}

// A hovered handle at the right of a shown area gives "3-1-1", a resting one at the left of a
// hidden area "1-0-0". eNone gives an empty key, under which no picture is stored.
std::string QtPalletHandle::keyOf(ESide side, bool visible, bool hovered)
{
    if (side < eLeft || side > eBottom)
        return std::string();
    return std::to_string(int(side)) + (visible ? "-1" : "-0") + (hovered ? "-1" : "-0");
}

QtPalletHandle::ESide QtPalletHandle::refreshOrientation() const
{
    const ArrangementArea* observed = area();
    const ArrangementArea* parent = observed ? observed->parent() : nullptr;
    if (!parent || parent->type() == ArrangementArea::Floating)
        return eNone;
    bool workingBefore = false;
    // Only siblings before this area count. In a column, a visible working area among them puts
    // the handle on the left; one that comes later, is hidden or is absent puts it on the right.
    for (const ArrangementArea* child : parent->rowChildren()) {
        if (child == observed)
            break;
        if (child->visible() && child->type() != ArrangementArea::Docking && child->key() == kWorkingArea)
            workingBefore = true;
    }
    switch (parent->layoutPattern()) {
    case ELayoutPattern::Row:
        return eNone;
    case ELayoutPattern::Column:
        return workingBefore ? eLeft : eRight;
    default:
        TOVI_WARN("Don't support placing the handle at here");
        return eNone;
    }
}

void QtPalletHandle::refreshAll()
{
    m_side = refreshOrientation();
    refreshPosition();
    refreshPicture(false);
}

void QtPalletHandle::refreshPosition()
{
    ArrangementArea* observed = area();
    TOVI_CHECK(observed, "Failed to get the arrangement area!", return );
    ArrangementArea* parent = observed->parent();
    TOVI_CHECK(parent, "Failed to get the parent arrangement area!", return );
    DesktopArrangementArea* desktop = observed->desktop();
    TOVI_CHECK(desktop, "Failed to get the desktop arrangement area!", return );
    const bool shown = observed->visible();
    int x = 0;
    int y = 0;
    int h = 0;
    if (shown) {
        const ArrangementArea::Point p = parent->mapToParent(observed->pos());
        x = p.x;
        y = p.y;
        h = observed->height();
    } else {
        // Where the area would begin, in the same coordinates as the shown case.
        x = parent->x();
        // With the parent at 10 and earlier siblings 200 wide, expected visible, and 50 wide,
        // expected hidden, x becomes 210.
        for (const ArrangementArea* child : parent->rowChildren()) {
            if (child == observed)
                break;
            if (child->expectedVisibility())
                x += child->width();
        }
        y = parent->y();
        h = parent->height();
    }
    switch (m_side) {
    case eLeft:
        // For x = 300 a shown area gives 285, so the 16 wide handle covers the area's first pixel
        // column; a hidden one gives 284, ending just before x. An h of 400 then moves y down by
        // 184 to centre the handle.
        x = shown ? x - kSize.width() + 1 : x - kSize.width();
        y += (h - kSize.height()) / 2;
        break;
    case eRight:
        // A shown area at 0 and 200 wide gives 201, one pixel clear of its edge; for a hidden one
        // the handle stands where the area would begin.
        if (shown)
            x += observed->width() + 1;
        y += (h - kSize.height()) / 2;
        break;
    case eTop:
        TOVI_WARN("Don't support placing the handle at the top of the pallet!");
        break;
    case eBottom:
        TOVI_WARN("Don't support placing the handle at the bottom of the pallet!");
        break;
    case eNone:
        hide();
        return;
    }
    const ArrangementArea::Point global = parent->mapToGlobal({x, y});
    move(global.x, global.y);
    // Worked out anew on each refresh, so the handle can return once the window is no longer
    // minimised.
    setVisible(!m_minimised && desktop->isOperative());
}

void QtPalletHandle::refreshPicture(bool hovered)
{
    ArrangementArea* observed = area();
    TOVI_CHECK(observed, "Failed to get the arrangement area!", return );
    const auto picture = m_pictures.find(keyOf(m_side, observed->visible(), hovered));
    if (picture == m_pictures.end() || picture->second.isNull())
        return;
    setPixmap(picture->second);
    // Without a compositing manager the clear parts of a translucent window show black: the
    // window takes the picture's shape instead.
    const QImage alpha = picture->second.toImage().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The mask is one bit deep and counts in window pixels, so the picture is first scaled to
    // size(); an unscaled 32 by 64 mask would show just its top left quarter on the 16 by 32
    // window.
    setMask(QBitmap::fromImage(alpha.createAlphaMask()));
}

void QtPalletHandle::refreshTheme()
{
    loadPictures();
    if (area())
        refreshPicture(underMouse());
}

void QtPalletHandle::toggleVisibility()
{
    ArrangementArea* observed = area();
    TOVI_CHECK(observed, "Failed to get the arrangement area!", return );
    ArrangementArea* parent = observed->parent();
    TOVI_CHECK(parent, "Failed to get the parent arrangement area!", return );
    // The observer changes over before submit(), so that what the layout reports while it is
    // applied reaches the handle at its new post.
    if (!observed->visible()) {
        observed->setExpectedVisibility(true);
        observed->setObserver(this);
        removeHidden(parent, this);
    } else {
        observed->setExpectedVisibility(false);
        observed->setObserver(nullptr);
        addHidden(parent, this);
    }
    parent->submit(false);
}

void QtPalletHandle::onArrangementAreaEvent(ArrangementAreaEvent* event)
{
    if (!event)
        return;
    if (event->type() == ArrangementAreaEvent::EType::WindowStateChanged) {
        // Remembered, since layout and desktop events also end in refreshPosition() and must not
        // bring the handle back while the window is minimised.
        m_minimised = static_cast<WindowStateChangedArrangmentAreaEvent*>(event)->states() & Qt::WindowMinimized;
        refreshPosition();
    } else if (event->type() == ArrangementAreaEvent::EType::DesktopStatusChanged) {
        refreshPosition();
    }
}

void QtPalletHandle::onLayoutRefreshed(const ArrangementArea*)
{
    refreshPosition();
}

void QtPalletHandle::mousePressEvent(QMouseEvent*)
{
    ++m_pressing;
    toggleVisibility();
    // An event loop run inside the toggle can deliver a second press: the count goes to 2, the
    // inner call drops it to 1 and deletes nothing, and the outer one reaches 0 and deletes a
    // retired handle.
    if (--m_pressing == 0 && m_retired)
        deleteQtObjectLater(this);
}

void QtPalletHandle::enterEvent(QEvent* event)
{
    // Hover is not stored: enter and leave pass it in, and refreshTheme() asks underMouse()
    // instead.
    refreshPicture(true);
    QLabel::enterEvent(event);
}

void QtPalletHandle::leaveEvent(QEvent* event)
{
    refreshPicture(false);
    QLabel::leaveEvent(event);
}

}  // namespace tovi
