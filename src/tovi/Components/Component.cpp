/*
 * Builds a toolbar and its widget when an arrangement area connects and takes both down when it
 * disconnects. createToolbar passes this object to the configuration reader as the watcher, so
 * onAdded binds buttons to tool definitions before initialize, createQtToolBar and
 * onPostToolbarCreated run, in that order. Theme, geometry and visibility changes of the area are
 * passed on to the toolbar or its widget. Between connections there is no toolbar, so the methods
 * that reach for it test for null first.
 */
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Component.h>

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/TrashBin/Trash.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Any.h>
#include <plix/LogManager.h>
#include <plix/StringUtil.h>
#include <plix/UniqueString.h>

#include <QWidget>

namespace tovi {
namespace {

constexpr int kErrorLogType = 6;

void logUnboundButton(const std::wstring& key)
{
    plix::LogManager* log = plix::LogManager::CreateOrGetForWrite(std::wstring(), std::wstring(), false);
    // A button read from a file names its place in it.
    log->WriteLine(kErrorLogType,
        L"Failed to get the button definition of " + key + L"!" + diagnostics::currentContext().toStdWString(), false);
}

}  // namespace

TOVI_CLASS_TYPE_DEFINE(Component, ArrangementAreaContent)

Component::Component(const std::wstring& contentKey, const std::wstring& toolbarConfiguration)
    : Component(
        contentKey, plix::UniqueString::Find(plix::StringUtil::ToString(contentKey), true), toolbarConfiguration)
{
}

Component::Component(
    const std::wstring& contentKey, const plix::UniqueString* uniqueKey, const std::wstring& toolbarConfiguration)
    : ArrangementAreaContent(contentKey), m_uniqueKey(uniqueKey), m_toolbarConfiguration(toolbarConfiguration)
{
}

Component::~Component()
{
    // Disconnecting here still reaches this class's hook; the base destructor could only unlink.
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    // The widget goes before the toolbar it was made from.
    m_qtToolbar = nullptr;
    m_toolbar = nullptr;
}

// Asks the toolbar for its widget instead of reading m_qtToolbar, so the answer follows the link
// that deleteToolbar cuts.
QWidget* Component::qtWidget() const
{
    return m_toolbar ? m_toolbar->qtItem() : nullptr;
}

void Component::onPostGeometryChanged()
{
    Utility::refreshQtWidgetGeometry(this);
}

void Component::onPostVisibilityChanged()
{
    if (QWidget* widget = qtWidget())
        widget->setVisible(arrangementArea() && arrangementArea()->visible());
}

void Component::onEvent(ArrangementAreaEvent* event)
{
    if (!event || event->type() != ArrangementAreaEvent::EType::PreferencesChanged)
        return;
    // The type test above is what makes this downcast valid.
    const Preferences* preferences = static_cast<PreferencesChangedAreaEvent*>(event)->preferences();
    TOVI_CHECK(preferences, "preferences is nullptr", return );
    if (preferences->changedEntryBy(PreferenceEntry::Theme) && m_toolbar)
        Utility::refreshToolbarAppearance(m_toolbar.get());
}

void Component::onPostConnectedWithArrangementArea()
{
    // The toolbar has to exist before the parent is set, because qtWidget() answers null until
    // then.
    createToolbar(true);
    Utility::setQtWidgetParent(this);
}

void Component::onPreDisconnectedFromArrangementArea()
{
    deleteToolbar();
}

void Component::setVisible(bool visible)
{
    ArrangementArea* area = arrangementArea();
    if (!area || area->visible() == visible)
        return;
    area->setExpectedVisibility(visible);
    area->submit(false);
}

bool Component::visible() const
{
    return arrangementArea() && arrangementArea()->visible();
}

void Component::onPostToolbarCreated() { }

void Component::createToolbar(bool relative)
{
    // A toolbar that is already up is kept, so its buttons are not bound a second time.
    if (m_toolbar)
        return;
    if (!m_toolbarConfiguration.empty()) {
        MajorToolbarConfiguration reader(this, m_uniqueKey);
        m_toolbar = reader.read(m_toolbarConfiguration, relative);
    }
    // A file that is missing or holds no toolbar leaves the component with an empty one, so that
    // the concrete component always has a tree to install itself on.
    if (!m_toolbar)
        m_toolbar = plix::makeOwner<Toolbar>(m_uniqueKey);
    // The handler and appearance are installed first, so createQtToolBar receives a toolbar that
    // is already set up. The hook comes last because it may rely on both objects.
    initialize(m_toolbar.get());
    m_qtToolbar = createQtToolBar(m_toolbar.get());
    onPostToolbarCreated();
}

void Component::deleteToolbar()
{
    if (!m_toolbar)
        return;
    // The widget lives on until its deferred deletion, so its object names are cleared now, before
    // a later connection can build another toolbar.
    if (m_qtToolbar)
        m_qtToolbar->clearQtObjectNames();
    // Toolbar and widget are destroyed separately and later, so the link between them is cut
    // before either is handed over.
    m_toolbar->disconnectFromQtItem();
    // A command of this toolbar may be what took it down: the running dispatcher stays alive with
    // the trashed tree, but must no longer reach this component.
    if (ItemEventDispatcher* dispatcher = m_toolbar->eventDispatcher())
        dispatcher->forgetHandler();
    Trash::deleteLater(m_toolbar);
    // release() gives up ownership without deleting, which leaves the deferred deletion as the one
    // that destroys the widget. Taking it out of its parent keeps the area's widget from deleting
    // it as a child in the meantime.
    if (QtToolbar* widget = m_qtToolbar.release()) {
        widget->setParent(nullptr);
        deleteQtObjectLater(widget);
    }
}

void Component::onAdded(const std::wstring& key, ButtonEx* button) const
{
    ToolDefinition* definition = ToolDefinitionManager::get()->toolDefinitionBy(key);
    // The definition's type tag decides the static_cast. A plain button definition fits whatever
    // kind of button the file made, whereas a dropdown definition also needs a ToolButton; a
    // dropdown key on another button therefore ends in the log.
    if (definition && definition->type() == EItemType::ButtonControl) {
        onButtonAdded(static_cast<ButtonToolDefinition*>(definition)->buttonControl(), key, button);
        return;
    }
    auto* toolButton = dynamic_cast<ToolButton*>(button);
    if (definition && definition->type() == EItemType::DropdownMenuControl && toolButton) {
        auto* menu = static_cast<DropdownMenuToolDefinition*>(definition);
        onButtonAdded(menu->dropdownButtonControl(), key, button);
        // The arrow was sent only to the buttons bound then; the command keeps it for later ones.
        if (!menu->customizeArrowIconPath().empty())
            toolButton->assignCustomizeArrowInfo(Info(L"", L"", menu->customizeArrowIconPath()));
        // The menu fills the button's board, so both must exist; without either one the button
        // still keeps its command binding.
        if (menu->dropdownMenuControl() && toolButton->dropDownBoard())
            menu->dropdownMenuControl()->subscribe(toolButton->dropDownBoard());
        return;
    }
    logUnboundButton(key);
}

// Gives the button the command's look, key and subscription. For a check button, the state read
// from the file goes into bindCheckState and the answer is what the box shows: a box ticked in the
// file ends up unticked if the command had already been set to unticked, and stays ticked if
// nobody had set the command.
void Component::onButtonAdded(ButtonControl* control, const std::wstring& key, ButtonEx* button) const
{
    TOVI_CHECK(control, "buttonCtrl is nullptr", return );
    TOVI_CHECK(button, "button is nullptr", return );
    if (const Info* info = control->info())
        button->assignInfo(*info);
    if (const Info* toggled = control->info2())
        button->assignToggledInfo(*toggled);
    button->setUserData(plix::Any(key));
    button->setIsRecordUI(false);
    control->subscribe(button);
    // Nothing is told while the file is read: the host might answer by taking this toolbar down.
    if (auto* check = itemCast<CheckButton>(button))
        check->showChecked(control->bindCheckState(check->isChecked()));
}

// Looks two levels deep at most, testing a block before its own children. For a toolbar holding
// block A with x and y, followed by z, the order is A, x, y, z; an item nested below x is not
// found. The type must be equal, so a derived kind of item does not match its base kind.
Item* Component::searchItem(EItemType type, const std::function<bool(const Item*)>& accept) const
{
    if (!m_toolbar)
        return nullptr;
    auto matches = [&](Item* item) { return item->type() == type && (!accept || accept(item)); };
    for (Item* child : m_toolbar->children()) {
        if (!child) {
            TOVI_WARN("tbItem为空");
            continue;
        }
        if (matches(child))
            return child;
        if (!itemCast<Block>(child))
            continue;
        for (Item* grandchild : child->children()) {
            if (!grandchild) {
                TOVI_WARN("blkItem为空");
                continue;
            }
            if (matches(grandchild))
                return grandchild;
        }
    }
    return nullptr;
}

void Component::showBalloon(const Item* item, bool show, void* widget, int delayToShow)
{
    Balloon* balloon = Balloon::get();
    // Hiding is settled before the widget is checked, so a caller may pass a null widget with show
    // set to false. The item's own tooltip decides here: when it is empty, nothing is shown even
    // if the widget has a tooltip.
    if (!show || !item || !item->info() || item->info()->tooltip().empty()) {
        if (balloon)
            balloon->hide();
        return;
    }
    auto* qtWidget = static_cast<QWidget*>(widget);
    TOVI_CHECK(qtWidget, "qtWidget为空", return );
    TOVI_CHECK(balloon, "pBalloon为空", return );
    // A balloon still up for another item is hidden before it is moved and given its new caption
    // and delay.
    balloon->hide();
    balloon->setPlanet(*qtWidget);
    std::wstring caption = item->info()->tooltip();
    // The view's tooltip replaces the item's only for buttons; for example, an item tooltip "Open"
    // gives way to a widget tooltip "Open file".
    if (itemCast<ButtonEx>(item) && !qtWidget->toolTip().isEmpty())
        caption = qtWidget->toolTip().toStdWString();
    balloon->setCaption(caption);
    balloon->setShowArrow(true);
    balloon->setDelayToShow(delayToShow);
    balloon->show();
}

}  // namespace tovi
