/*
 * Runs a window's title bar: it turns clicks on bound buttons into window actions, shows the
 * active view's caption as the title, and keeps the buttons' pictures, colours and enabled states
 * up to date. Buttons are recognised by the key in their user data, and items are looked up in the
 * toolbar on each use, so a configuration without a title, dropdown or button simply makes the
 * matching calls do nothing. View news arrives through the input channel and updates the title
 * unless a caller holds it. The bar must be uncoupled from its arrangement area before it is
 * destroyed, and a click may destroy the bar itself.
 */
#include <tovi/Components/WindowTitleBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ItemInteriorEvent.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DisplayUnit.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>
#include <plix/WeakPtr.h>

#include <QTextDocument>
#include <QWidget>

namespace tovi {
namespace {

// These must be spelled exactly like the keys the button commands are registered with, because a
// click is matched to its action by comparing this text.
const wchar_t* const kMinimizeKey = L"toviMinimizeWindow";
const wchar_t* const kMaximizeRestoreKey = L"toviMaximizeRestoreWindow";
const wchar_t* const kCloseKey = L"toviCloseWindow";
const wchar_t* const kReturnKey = L"toviReturnToMainWindow";

constexpr int kBalloonDelay = 200;
const Color kCloseHoverColor(215, 115, 115);

/// The key a configured button carries in its user data; null for any other item.
const std::wstring* boundKey(const Item* item)
{
    return item ? item->userData().tryCast<std::wstring>() : nullptr;
}

bool isBoundTo(const Item* item, const wchar_t* key)
{
    // Compares the characters, not the pointers, so a key read from a configuration matches the
    // constant with the same text.
    const std::wstring* bound = boundKey(item);
    return bound && *bound == key;
}

/// The pictures that only title bars give their buttons, shared by all of them.
struct SharedInfos {
    Info back;
    Info maximize;
    Info restore;
};

const SharedInfos& sharedInfos()
{
    // Built on the first call, when the translator is needed, and then kept for the rest of the
    // program. That lets setInfo be given plain addresses of these members, and it also means the
    // tooltips are translated just once.
    static const SharedInfos infos = [] {
        const plix::TranslatorManager* translator = plix::TranslatorManager::Get();
        auto tr = [translator](
                      const wchar_t* text) { return translator->Translate("ZantheraFramework", std::wstring(text)); };
        return SharedInfos {Info(std::wstring(), tr(L"返回至主窗口"), L":/images/Window/Back"),
            Info(std::wstring(), tr(L"最大化"), L":/images/Window/Maximize"),
            Info(std::wstring(), tr(L"恢复"), L":/images/Window/Restore")};
    }();
    return infos;
}

const std::wstring& emptyTitle()
{
    // windowTitle returns a reference, so the empty answer needs a string that outlives the call.
    static const std::wstring empty;
    return empty;
}

}  // namespace

const wchar_t* const WindowTitleBar::defaultKey = L"WindowTitleBar";
const wchar_t* const WindowTitleBar::defaultConfig = L"WindowTitleBar.xml";

WindowTitleBar::WindowTitleBar(
    QtWindow* window, const std::wstring& key, const std::wstring& configuration, bool relative)
    : Component(key, configuration), m_window(window)
{
    TOVI_CHECK(window, "The window title bar must exist in a QtWindow!");
    NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
    createToolbar(relative);
}

WindowTitleBar::~WindowTitleBar()
{
    TOVI_CHECK(!m_coupledArea, "The coupled arrangement area should be nullptr!");
    // Unsubscribing comes before the toolbar goes, so that no view news can reach the title code
    // while its items are being deleted.
    NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this);
    deleteToolbar();
}

plix::OwnerPtr<IQtWindowTitleBar> WindowTitleBar::make(
    QtWindow& window, const std::wstring& key, const std::wstring& fileName, bool relative)
{
    return plix::makeOwner<WindowTitleBar>(&window, key, fileName, relative);
}

WindowTitleBar* WindowTitleBar::get()
{
    // Looks under the default key alone; a bar made with another key is not found here. The cast
    // from void* is valid because QueryObject hands out exactly a WindowTitleBar pointer for this
    // class type.
    ArrangementAreaContent* content = ArrangementAreaContentManager::get()->contentBy(defaultKey);
    return content ? static_cast<WindowTitleBar*>(content->QueryObject(ClassType())) : nullptr;
}

const char* WindowTitleBar::ClassType()
{
    static const char* const type = internClassType("WindowTitleBar");
    return type;
}

const char* WindowTitleBar::ObjectKind() const
{
    return ClassType();
}

void* WindowTitleBar::QueryObject(const char* classType) const
{
    // The class type is compared by address. A caller has to pass the pointer ClassType() returns;
    // equal text stored elsewhere does not match unless it was interned too.
    if (classType && classType == ClassType())
        return const_cast<WindowTitleBar*>(this);
    return Component::QueryObject(classType);
}

QWidget* WindowTitleBar::qtWidget() const
{
    return Component::qtWidget();
}

void WindowTitleBar::coupleWith(ArrangementArea* area)
{
    // One area at a time: a second coupling is refused until uncoupleFrom has been called with the
    // area that is coupled now.
    TOVI_CHECK(!m_coupledArea && area, "Failed to couple with the arrangement area! Fix it soon!", return );
    m_coupledArea = area;
}

void WindowTitleBar::uncoupleFrom(ArrangementArea* area)
{
    TOVI_CHECK(
        m_coupledArea && area == m_coupledArea, "Failed to uncouple from the arrangement area! Fix it soon!", return );
    m_coupledArea = nullptr;
}

bool WindowTitleBar::hasNothingAt(int x, int y) const
{
    Toolbar* toolbar = rawToolbar();
    if (!toolbar)
        return false;
    SearchItemAtPositionItemInteriorEvent search(toolbar, x, y, true);
    toolbar->sendInteriorEvent(&search);
    const Item* found = search.result();
    // True needs an item at the point that is neither kind of button, such as the title text. A
    // point where the search finds no item at all gives false, as does a missing toolbar.
    return found && found->type() != EItemType::PushButton && found->type() != EItemType::DropDownButton;
}

void WindowTitleBar::mouseClickOnBlank()
{
    if (m_coupledArea)
        m_coupledArea->setDirectDisplayUnitActive(true);
}

void WindowTitleBar::updateIconBy(bool maximized)
{
    // The picture shows what the next click will do: a maximized window gets the restore look, any
    // other the maximize look. onClicked does not change the picture, so this has to be called
    // when the window's state changes.
    if (ButtonEx* button = pushButtonBoundTo(kMaximizeRestoreKey))
        button->setInfo(maximized ? &sharedInfos().restore : &sharedInfos().maximize);
}

void WindowTitleBar::setWindowTitle(const std::wstring& title)
{
    Text* text = titleText();
    if (!text)
        return;
    // Keeps the text as it was given, so windowTitle returns the plain title and not the escaped
    // form the label may get. Without a title item nothing is stored.
    m_title = title;
    // Titles are names from users' files, and a read-only text's label takes markup for markup.
    QString shown = QString::fromStdWString(title);
    // A title like "<b>plan</b>" would otherwise appear as a bold "plan"; after conversion the
    // label shows the tags as ordinary characters. Titles that do not look like markup are passed
    // on unchanged.
    if (Qt::mightBeRichText(shown))
        shown = Qt::convertFromPlainText(shown, Qt::WhiteSpaceNoWrap);
    text->setText(shown.toStdWString(), false);
}

const std::wstring& WindowTitleBar::windowTitle() const
{
    return titleText() ? m_title : emptyTitle();
}

void WindowTitleBar::setWindowTitleVisible(bool visible)
{
    if (Text* text = titleText())
        text->setVisible(visible);
}

bool WindowTitleBar::isWindowTitleVisible() const
{
    const Text* text = titleText();
    return text && text->visible();
}

bool WindowTitleBar::hasProjectDropdown() const
{
    return projectDropdown() != nullptr;
}

bool WindowTitleBar::isProjectDropdownVisible() const
{
    const DropDownButton* button = projectDropdown();
    return button && button->visible();
}

bool WindowTitleBar::isProjectDropdownEnable() const
{
    const DropDownButton* button = projectDropdown();
    return button && button->enabled();
}

void WindowTitleBar::setProjectDropdownVisible(bool visible)
{
    if (DropDownButton* button = projectDropdown())
        button->setVisible(visible);
}

void WindowTitleBar::setProjectDropdownEnable(bool enable)
{
    DropDownButton* button = projectDropdown();
    if (!button)
        return;
    button->setEnabled(enable);
    DropDownBoard* board = button->dropDownBoard();
    // Disabling stops at the button and leaves the board's items as they are. Enabling goes on to
    // enable each item in each group, including items that had been disabled one by one.
    if (!enable || !board)
        return;
    for (DropDownBoard::Group& group : board->rawContents()) {
        for (plix::OwnerPtr<Item>& menuItem : group) {
            TOVI_CHECK(menuItem, "menuItem为空", continue);
            menuItem->setEnabled(true);
        }
    }
}

void WindowTitleBar::setEnabled(bool enabled)
{
    Toolbar* toolbar = rawToolbar();
    // A repeated call with the same value returns here, so states that buttons were given
    // separately since then are not overwritten. Without a toolbar m_enabled stays unchanged too,
    // and the same call can still take effect later.
    if (enabled == m_enabled || !toolbar)
        return;
    toolbar->setEnabled(enabled);
    setProjectDropdownEnable(enabled);
    for (Item* content : toolbar->rawContents()) {
        TOVI_CHECK(content, "one为空", continue);
        auto* block = itemCast<Block>(content);
        if (!block)
            continue;
        for (Item* item : block->rawContents()) {
            TOVI_CHECK(item, "item为空", continue);
            // Only push buttons directly inside a block are switched here; the project dropdown
            // has been handled by the call above, and texts are not touched one by one.
            if (item->type() == EItemType::PushButton)
                item->setEnabled(enabled);
        }
    }
    m_enabled = enabled;
}

void WindowTitleBar::assignBackIcon()
{
    if (ButtonEx* button = pushButtonBoundTo(kReturnKey))
        button->setInfo(&sharedInfos().back);
}

void WindowTitleBar::respondTo(const Preferences* preferences)
{
    PreferencesChangedAreaEvent event(nullptr, preferences);
    Component::onEvent(&event);
    // The window buttons' own settings hold colours of the palette they were made with.
    if (!preferences || !preferences->changedEntryBy(PreferenceEntry::Theme))
        return;
    // Makes new settings for the buttons instead of changing the old ones, since the colours are
    // read from the palette at the moment a setting is created.
    if (rawToolbar())
        setCustomizeBtnAppearanceSetting(rawToolbar());
    // The window's edge takes the new theme's line colour.
    if (m_window)
        m_window->update();
}

void WindowTitleBar::initialize(Toolbar* toolbar)
{
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::WindowTitleBar);
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    toolbar->setAppearanceSetting(setting);
    setCustomizeBtnAppearanceSetting(toolbar);
}

plix::OwnerPtr<QtToolbar> WindowTitleBar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

void WindowTitleBar::onPostToolbarCreated()
{
    // In a narrow window the title gives way, so that the window's buttons stay whole: the title
    // and the block around it may become narrower than the title's text.
    const Text* text = titleText();
    QWidget* title = text && text->qtItem() ? text->qtItem()->castQWidget() : nullptr;
    // A minimum of one pixel stands for the text's own, which a label would keep.
    for (QWidget* widget = title; widget && widget != qtWidget(); widget = widget->parentWidget()) {
        // Applied from the title up through its parents, stopping short of the bar's own widget:
        // one parent that kept its wide minimum would be enough to stop the title from shrinking.
        // The vertical policy is carried over, so heights behave as before.
        widget->setMinimumWidth(1);
        widget->setSizePolicy(QSizePolicy::Preferred, widget->sizePolicy().verticalPolicy());
    }
}

void WindowTitleBar::onClicked(Item* item)
{
    const std::wstring* key = boundKey(item);
    // Keys that match none of the branches below, such as "toviShowHideDeveloperToolbar", pass
    // through without effect here; their own command handles the click.
    if (!key || !m_window)
        return;
    // Each action may end the window and this bar with it: nothing is touched afterwards.
    if (*key == kMinimizeKey)
        m_window->showMinimized();
    else if (*key == kMaximizeRestoreKey && m_window->isMaximized())
        m_window->showNormal();
    else if (*key == kMaximizeRestoreKey)
        m_window->showMaximized();
    else if (*key == kCloseKey)
        m_window->close();
    else if (*key == kReturnKey)
        returnToMainWindow();
}

void WindowTitleBar::onHovered(Item* item, bool hovered, void* qtWidget)
{
    if (!item)
        return;
    // When the pointer leaves, this is false for each item, so the early return below is not taken
    // and showBalloon still hears of it. The return button is not among the exempted keys, so its
    // tooltip is passed on.
    const bool speaks
        = hovered && item->info() && !item->info()->tooltip().empty() && item->type() == EItemType::PushButton;
    // The window buttons explain themselves by their pictures; the balloon stays as it is.
    if (speaks && (isBoundTo(item, kMinimizeKey) || isBoundTo(item, kMaximizeRestoreKey) || isBoundTo(item, kCloseKey)))
        return;
    showBalloon(item, speaks, qtWidget, kBalloonDelay);
}

void WindowTitleBar::onEvent(INotificationCenterEventArgs* args)
{
    auto* display
        = args ? static_cast<AssetDisplayEventArgs*>(args->QueryObject(AssetDisplayEventArgs::ClassType())) : nullptr;
    if (!display || !display->assetDisplay() || !m_syncWindowTitle)
        return;
    const AssetDisplayEventArgs::EType type = display->type();
    IAssetDisplay* view = display->assetDisplay();
    if (type == AssetDisplayEventArgs::EType::Activated) {
        // The host may activate another view inside the send of this news: the activation it made
        // last names the title, though it is heard first.
        if (display->serial() < m_titledSerial)
            return;
        m_titledSerial = display->serial();
        m_titledView = view->id();
        m_titled = view;
    } else if (type == AssetDisplayEventArgs::EType::Closed && view == m_titled.get()) {
        // The title keeps its caption until another view is activated, but a held title is not
        // given back to a closed view.
        m_titled = nullptr;
        return;
    } else if (type != AssetDisplayEventArgs::EType::CaptionChanged || view->id() != m_titledView) {
        // A view renamed off the screen leaves the title to the one it names.
        return;
    }
    // The active view is recorded above even while the title is held; just the display is skipped.
    // releaseTitle can therefore show the view that is active by then, not the one from before the
    // hold.
    if (!m_titleHeld)
        showViewTitle(view->fullCaption());
}

void WindowTitleBar::holdTitle(const std::wstring& title)
{
    // Later activations and caption changes leave the text alone until releaseTitle. The held text
    // goes to the bar's title item only; the window's own title keeps the last view caption.
    m_titleHeld = true;
    setWindowTitle(title);
}

void WindowTitleBar::releaseTitle()
{
    m_titleHeld = false;
    // If the recorded view has closed, or the title does not follow views, there is no caption to
    // return to and the held text stays until something else sets it.
    IAssetDisplay* view = m_syncWindowTitle ? m_titled.get() : nullptr;
    if (view)
        showViewTitle(view->fullCaption());
}

void WindowTitleBar::showViewTitle(const std::wstring& title)
{
    setWindowTitle(title);
    // The window gets the plain caption, without the markup escaping that setWindowTitle applies
    // for the label.
    if (m_window)
        m_window->setWindowTitle(QString::fromStdWString(title));
}

plix::OwnerPtr<ButtonAppearanceSetting> WindowTitleBar::createCustomizeBtnAppearanceSetting(ButtonType type)
{
    auto setting = plix::makeOwner<ButtonAppearanceSetting>();
    setting->setIconSize(EIconSize::Size16);
    setting->setArrowSize(EIconSize::Size16);
    // As small as the content allows; the layout's minimum-size constraint does the rest.
    setting->setWidth(1);
    setting->setHeight(1);
    setting->setFontSize(12);
    setting->setSpacing(4);
    setting->setPadding(Region {16, 6, 16, 6});
    setting->setBorderRadius(0);

    const Color& background = Color::fromCode(ColorCode::TopB1);
    setting->setBackgroundColor(background);
    setting->setBorderColor(background);
    // Hover, press and selection share one colour, so a button looks the same in all three states.
    // The close button uses its own colour here and also when disabled, while the other buttons
    // fade into the bar's background when disabled.
    const Color& active = type == CloseButton ? kCloseHoverColor : Color::fromCode(ColorCode::TopTag1);
    setting->setHoverColor(active);
    setting->setPressedColor(active);
    setting->setSelectedColor(active);
    setting->setHoveredBorderColor(active);
    setting->setPressedBorderColor(active);
    setting->setSelectedBorderColor(active);
    const Color& disabled = type == CloseButton ? kCloseHoverColor : background;
    setting->setDisabledColor(disabled);
    setting->setDisabledBorderColor(disabled);

    const Color& text = Color::fromCode(ColorCode::TopT2);
    setting->setTextColor(text);
    setting->setHoveredTextColor(text);
    setting->setPressedTextColor(text);
    setting->setSelectedTextColor(text);
    setting->setDisabledTextColor(Color::fromCode(ColorCode::TopT2, true));
    return setting;
}

void WindowTitleBar::setCustomizeBtnAppearanceSetting(Toolbar* toolbar)
{
    for (Item* content : toolbar->rawContents()) {
        TOVI_CHECK(content, "itemBlock为空", continue);
        auto* block = itemCast<Block>(content);
        if (!block)
            continue;
        for (Item* item : block->rawContents()) {
            auto* button = itemCast<ButtonEx>(item);
            // Items without user data carry no key and keep the look they already have, as do
            // buttons whose key is not one of the four tested below.
            if (!button || item->userData().empty())
                continue;
            if (isBoundTo(item, kMinimizeKey) || isBoundTo(item, kMaximizeRestoreKey) || isBoundTo(item, kReturnKey))
                button->assignCustomizeAppearanceSetting(createCustomizeBtnAppearanceSetting(WindowButton));
            else if (isBoundTo(item, kCloseKey))
                button->assignCustomizeAppearanceSetting(createCustomizeBtnAppearanceSetting(CloseButton));
        }
    }
}

Text* WindowTitleBar::titleText() const
{
    // The cast relies on the search being limited to text items; the empty filter accepts any of
    // them. The result is null when the configuration has no text, so callers test it.
    return static_cast<Text*>(searchItem(EItemType::Text, {}));
}

DropDownButton* WindowTitleBar::projectDropdown() const
{
    return static_cast<DropDownButton*>(searchItem(EItemType::DropDownButton, {}));
}

ButtonEx* WindowTitleBar::pushButtonBoundTo(const wchar_t* key) const
{
    return static_cast<ButtonEx*>(searchItem(EItemType::PushButton, [key](const Item* candidate) {
        TOVI_CHECK(candidate, "candidate为空", return false);
        return isBoundTo(candidate, key);
    }));
}

void WindowTitleBar::returnToMainWindow()
{
    ArrangementArea* area = m_coupledArea;
    // The type is checked before any work is done, because the static_cast below is valid for an
    // isolated area alone.
    const bool isolated = area && area->isPractical() && area->type() == ArrangementArea::Isolated;
    TOVI_CHECK(isolated, "Failed to get the isolated arrangement area! Fix it, soon!", return );
    // The window's contents ask the host to activate its view, and the host may close the window
    // in its answer, or bring every window back: then there is nothing left to close.
    const plix::WeakPtr<ArrangementArea> window(area);
    area->setDirectDisplayUnitActive(true);
    const bool closedByHost = !window;
    if (!closedByHost) {
        IsolatedArrangementAreaContent* content
            = static_cast<IsolatedArrangementArea*>(area)->isolatedArrangementAreaContent();
        TOVI_CHECK(content, "Failed to get the isolated arrangement area content! Fix it, soon!", return );
        // The close ends the window and this bar with it: nothing of this object is touched after.
        content->close(true);
    }
    // From here on just locals and the display unit group are used, as this object may no longer
    // exist.
    DisplayUnit* top = DisplayUnitGroup::get()->top();
    // A host that closed the window itself may already have activated the top unit, or there may
    // be none, so both are accepted. After our own close the top unit is expected to exist and be
    // inactive, and is then activated.
    if (closedByHost) {
        if (top && !top->isActive())
            top->setActive(true);
        return;
    }
    TOVI_CHECK(top && !top->isActive(), "The top display unit should be not active! Fix it, soon!", return );
    top->setActive(true);
}

}  // namespace tovi
