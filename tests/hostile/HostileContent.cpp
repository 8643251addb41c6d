/*
 * Plays a host's own panel: a docked pallet that lives while an arrangement area is connected, a
 * floating pallet and a context menu. The area's hooks and the pallets' events arrive here, do
 * their ordinary work and end in HostileHost::answer(), which is given follow-ups that may delete
 * the pallet or repeat the hook. The answer therefore comes last in those methods, and nothing
 * after it relies on a pallet. The three owning pointers can be empty at almost any time, so they
 * are tested before use.
 */
#include "HostileContent.h"

#include "HostileHost.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/UniqueString.h>

#include <QContextMenuEvent>
#include <QLabel>

#include <string>

namespace {

/// The pallet's sheet: a text, and a context menu on a right click.
class Sheet : public QLabel {
public:
    explicit Sheet(HostileContent& content) : QLabel(QStringLiteral("Hostile")), m_content(content)
    {
        // A label takes no focus by default; with this a click moves the keyboard focus into the
        // pallet.
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        m_content.popupMenu(event->globalPos());
        // Accepting keeps the event from going on to the parent widget.
        event->accept();
    }

private:
    HostileContent& m_content;
};

}  // namespace

HostileContent::HostileContent(HostileHost& host) : ArrangementAreaContent(L"HostileContent"), m_host(host) { }

HostileContent::~HostileContent()
{
    // The menu and the pallets were given this object as their handler, so they are released here,
    // while it is still whole. The docked pallet goes after the area has been disconnected;
    // clearing it again is harmless if it has gone by then.
    m_menu = nullptr;
    m_floating = nullptr;
    if (arrangementArea())
        arrangementArea()->disconnectFromArrangementAreaContent();
    m_pallet = nullptr;
}

QWidget* HostileContent::qtWidget() const
{
    m_host.count("ArrangementAreaContent::qtWidget");
    return m_pallet ? m_pallet->qtWidget() : nullptr;
}

void HostileContent::onPostParentChanged()
{
    ArrangementAreaContent::onPostParentChanged();
    m_host.answer("ArrangementAreaContent::onPostParentChanged", {[this] { deletePallet(); }, {}});
}

void HostileContent::onPostGeometryChanged()
{
    tovi::Utility::refreshQtWidgetGeometry(this);
    m_host.answer("ArrangementAreaContent::onPostGeometryChanged",
        {[this] { deletePallet(); }, [this] { onPostGeometryChanged(); }});
}

void HostileContent::onPostVisibilityChanged()
{
    // This goes through the counted method, so the hook adds to the count of qtWidget calls as
    // well. Without an area the widget is hidden, as there is nothing to be visible in.
    if (QWidget* widget = qtWidget())
        widget->setVisible(arrangementArea() && arrangementArea()->visible());
    m_host.answer("ArrangementAreaContent::onPostVisibilityChanged",
        {[this] { deletePallet(); }, [this] { onPostVisibilityChanged(); }});
}

void HostileContent::onPostOpacityChanged()
{
    if (QWidget* widget = qtWidget(); widget && arrangementArea())
        widget->setWindowOpacity(static_cast<double>(arrangementArea()->opacity()));
    m_host.answer("ArrangementAreaContent::onPostOpacityChanged", {[this] { deletePallet(); }, {}});
}

void HostileContent::onEvent(tovi::ArrangementAreaEvent* event)
{
    if (event && m_pallet)
        m_pallet->refresh();
    m_host.answer("ArrangementAreaContent::onEvent", {[this] { deletePallet(); }, {}});
}

void HostileContent::onPostConnectedWithArrangementArea()
{
    makePallet();
    m_host.answer("ArrangementAreaContent::onPostConnectedWithArrangementArea", {[this] { deletePallet(); }, {}});
}

void HostileContent::onPreDisconnectedFromArrangementArea()
{
    if (m_pallet)
        m_pallet->hide(true);
    // Released before the answer, so code running inside the answer already finds no docked
    // pallet. That is why this answer is offered no follow-up to delete it.
    m_pallet = nullptr;
    m_host.answer("ArrangementAreaContent::onPreDisconnectedFromArrangementArea");
}

void HostileContent::makePallet()
{
    // A docked pallet needs an area, so without one m_pallet is left as it is and callers may
    // still find it empty.
    if (!arrangementArea())
        return;
    m_pallet = plix::makeOwner<tovi::Pallet>(arrangementArea(), true);
    tovi::PalletHeader& header = m_pallet->rHeader();
    for (const wchar_t* caption : {L"Sheet", L"Notes"}) {
        plix::OwnerPtr<tovi::Info> tab = plix::makeOwner<tovi::Info>(caption);
        header.addTab(tab);
    }
    plix::OwnerPtr<tovi::Info> button = plix::makeOwner<tovi::Info>(L"", L"Close", L":/images/Close");
    header.addButton(button);
    header.currentTabIndex = 0;
    // The handler is set only after the tabs and the current index, so setting up the header does
    // not reach onHeaderTabChanged().
    m_pallet->setEventHander(this);
    m_pallet->setQtContent(new Sheet(*this), true);
    m_pallet->show();
    tovi::Utility::setQtWidgetParent(this);
}

void HostileContent::deletePallet()
{
    m_pallet = nullptr;
}

void HostileContent::deletePallet(const tovi::Pallet* pallet)
{
    // The address is only compared, never followed. Null is turned away first because an empty
    // owner would compare equal to it.
    if (pallet && pallet == m_floating.get())
        m_floating = nullptr;
    else if (pallet && pallet == m_pallet.get())
        m_pallet = nullptr;
}

void HostileContent::floatPallet()
{
    // A pallet that was merely hidden is kept and shown again with its content; only a deleted one
    // is built anew.
    if (!m_floating) {
        m_floating = plix::makeOwner<tovi::Pallet>(true);
        plix::OwnerPtr<tovi::Info> tab = plix::makeOwner<tovi::Info>(L"Floating");
        m_floating->rHeader().addTab(tab);
        plix::OwnerPtr<tovi::Info> button = plix::makeOwner<tovi::Info>(L"", L"Close", L":/images/Close");
        m_floating->rHeader().addButton(button);
        m_floating->rHeader().currentTabIndex = 0;
        m_floating->setEventHander(this);
        m_floating->setQtContent(new QLabel(QStringLiteral("Floating")), true);
        m_floating->setWidth(240);
        m_floating->setHeight(160);
    }
    m_floating->show(false);
}

void HostileContent::showPallet()
{
    if (!m_pallet)
        makePallet();
}

void HostileContent::toggleArea()
{
    // A deleted pallet takes the whole click: the first click makes it again and leaves the area's
    // visibility alone, and the next one hides or shows the area.
    if (!m_pallet) {
        makePallet();
        return;
    }
    if (tovi::ArrangementArea* area = arrangementArea()) {
        area->setExpectedVisibility(!area->visible());
        area->submit(false);
    }
}

QWidget* HostileContent::palletWidget() const
{
    QWidget* shell = m_pallet ? m_pallet->qtWidget() : nullptr;
    // isVisible() is also false when a parent is hidden, so callers get null for a pallet that
    // exists but cannot be aimed at.
    return shell && shell->isVisible() ? shell : nullptr;
}

QWidget* HostileContent::floatingWidget() const
{
    QWidget* shell = m_floating ? m_floating->qtWidget() : nullptr;
    return shell && shell->isVisible() ? shell : nullptr;
}

void HostileContent::onHeaderTabChanged(tovi::Pallet* pallet)
{
    m_host.answer("IPalletEventHandler::onHeaderTabChanged",
        {[this, pallet] { deletePallet(pallet); },
            [this, pallet] {
                // By the time this follow-up runs the pallet may have been deleted, so the hook is
                // repeated only if one of the two owners still holds that address.
                if (m_pallet.get() == pallet || m_floating.get() == pallet)
                    onHeaderTabChanged(pallet);
            }});
}

// Only the floating pallet is hidden here, and before the answer, since the answer may delete it.
// Being hidden and not deleted, it can be brought back by floatPallet().
void HostileContent::onHeaderButtonClicked(tovi::Pallet* pallet)
{
    // The header's button closes the pallet it is on, as a host's close button does, unless the
    // answer does more.
    if (pallet && pallet == m_floating.get())
        pallet->hide(false);
    m_host.answer("IPalletEventHandler::onHeaderButtonClicked", {[this, pallet] { deletePallet(pallet); }, {}});
}

void HostileContent::onKeyEvent(tovi::Pallet* pallet, EKey)
{
    m_host.answer("IPalletEventHandler::onKeyEvent", {[this, pallet] { deletePallet(pallet); }, {}});
}

void HostileContent::popupMenu(const QPoint& at)
{
    if (!m_menu) {
        // Every new menu gets a number of its own, HostileMenu1, then HostileMenu2, so it does not
        // share a name with an earlier one still waiting to be deleted.
        m_menu = plix::makeOwner<tovi::ContextMenu>(
            plix::UniqueString::Find("HostileMenu" + std::to_string(++m_menus), true));
        m_menu->setEventHandler(this);
        m_menu->addEntry()->setCaption(L"One");
        m_menu->addSeparator();
        m_menu->addEntry()->setCaption(L"Two");
    }
    m_menu->changeAppearanceSetting([](tovi::AppearanceSetting* setting) {
        if (setting)
            setting->setStyle(tovi::AppearanceSetting::EStyle::ContextMenu);
    });
    m_menu->popup(at.x(), at.y());
}

void HostileContent::deleteMenu()
{
    // Handed to the trash and not destroyed on the spot, because this is reached from
    // onCurrentIndexChanged(), a call made on behalf of the menu itself.
    if (m_menu)
        tovi::Trash::deleteLater(m_menu);
}

void HostileContent::onCurrentIndexChanged(tovi::ContextMenu*)
{
    m_host.answer("IItemEventHandler::onCurrentIndexChanged(ContextMenu)", {[this] { deleteMenu(); }, {}});
}
