/*
 * Runs the horizontal status bar: `initialize` makes the component the toolbar's event handler, so
 * list picks and hovers arrive here. A pick goes to the list manager under the key kept in the
 * list's user data, and a hover drives the shared balloon.
 */
#include <tovi/Components/BottomToolbar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>

#include <drox/DroxListCtrlManager.h>
#include <plix/Any.h>
#include <plix/UniqueString.h>

#include <QWidget>

namespace tovi {
namespace {

// Used both to register the component and to look it up in `get`, so the two can't drift apart.
constexpr const wchar_t* kContentKey = L"BottomToolbar";
constexpr int kBalloonDelay = 1000;
constexpr int kBalloonDuration = 3000;

}  // namespace

BottomToolbar::BottomToolbar()
    : Component(kContentKey, plix::UniqueString::Find("BottomToolbar", true), L"BottomToolbar.xml")
{
}

BottomToolbar::~BottomToolbar() = default;

BottomToolbar* BottomToolbar::get()
{
    ArrangementAreaContent* content = ArrangementAreaContentManager::get()->contentBy(kContentKey);
    return dynamic_cast<BottomToolbar*>(content);
}

ProgressBar* BottomToolbar::getProgressBar() const
{
    return itemCast<ProgressBar>(searchItem(EItemType::ProgressBar, {}));
}

Text* BottomToolbar::getText() const
{
    return itemCast<Text>(searchItem(EItemType::Text, {}));
}

void BottomToolbar::onCurrentIndexChanged(List* list, int index)
{
    // A negative index is not a pick, and a list without user data has no key to report under.
    if (!list || index < 0 || list->userData().empty())
        return;
    const std::wstring* key = list->userData().tryCast<std::wstring>();
    if (!key)
        return;
    if (drox::IDroxListCtrlManager* manager = drox::IDroxListCtrlManager::Get())
        manager->SetCurrentSelection(*key, index);
}

void BottomToolbar::onHovered(Item* item, bool hovered, void* context)
{
    Balloon* balloon = Balloon::get();
    // Leaving an item and entering one without a tooltip both end here, so no balloon of an
    // earlier item stays up.
    if (!hovered || !item || !item->info() || item->info()->tooltip().empty()) {
        balloon->hide();
        return;
    }
    // A cast from `void*` is unchecked: the sender must have passed exactly a `QWidget*`.
    auto* widget = static_cast<QWidget*>(context);
    TOVI_CHECK(widget, "qtWidget为空", return );
    balloon->hide();
    balloon->setPlanet(*widget);
    std::wstring caption = item->info()->tooltip();
    // For a button, a non-empty tooltip on the widget takes precedence over the one in the item's
    // info.
    if (itemCast<ButtonEx>(item) && !widget->toolTip().isEmpty())
        caption = widget->toolTip().toStdWString();
    // Tests the item's own tooltip, not `caption`, so this text also replaces one taken from the
    // widget.
    if (item->info()->tooltip() == L"启动新UI框架")
        caption = L"底部状态栏balloon延时一秒显示，三秒后自动隐藏";
    balloon->setCaption(caption);
    balloon->setShowHowLong(kBalloonDuration);
    balloon->setDelayToShow(kBalloonDelay);
    balloon->show();
}

void BottomToolbar::initialize(Toolbar* toolbar)
{
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::BottomToolbar);
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    toolbar->setAppearanceSetting(setting);
}

plix::OwnerPtr<QtToolbar> BottomToolbar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

}  // namespace tovi
