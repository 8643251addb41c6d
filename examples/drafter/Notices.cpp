/*
 * Speaks to the user in two ways: message boards that wait for a button, and short announcements
 * sent through the notification center that stay out of the way. The confirmations turn the index
 * of the pressed button into yes or no. Clearing a plan uses both: it asks, clears, announces the
 * result, and takes the announcement back by its text once the plan holds something again.
 */
#include "Notices.h"

#include "FloorPlan.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <vector>

namespace notices {

namespace {

std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

/// Gives a board of the drafter its look: an icon ahead of the text, a close mark over a line,
/// roomy buttons; then runs it over the main window and answers the button that ended it.
int popupDressed(tovi::MessageBoard& board, int contentWidth, const wchar_t* iconFolder)
{
    board.contentMargins = {16, 17, 16, 0};
    board.setContentWidth(contentWidth);
    plix::OwnerPtr<tovi::Info> icon = plix::makeOwner<tovi::Info>(L"", L"", iconFolder);
    board.addFrontIcon(icon);
    tovi::Pallet* pallet = board.pallet();
    plix::OwnerPtr<tovi::Info> close = plix::makeOwner<tovi::Info>(L"", L"", L":/images/Close");
    pallet->rHeader().addButton(close);
    pallet->rHeader().bottomBorder = true;
    tovi::PalletFooter& footer = pallet->rFooter();
    footer.layoutMargins = {17, 17, 17, 17};
    footer.spacing = 9;
    footer.buttonMargins = {16, 8, 16, 8};
    // Without a work bench there is no main window to sit over, and the board is given 0 as its
    // parent.
    const std::uint64_t parent = tovi::WorkBench::exists() ? tovi::WorkBench::get()->windowId() : 0;
    return board.popup(0, 0, parent);
}

}  // namespace

// The arguments take over the announcement and live on the stack, so they are valid only until
// send returns.
void announce(const std::wstring& text, tovi::AnnouncementLevel level)
{
    auto announcement = plix::makeOwner<tovi::LowDegreeAnnouncement>();
    announcement->setText(text);
    announcement->setLevel(level);
    tovi::AnnouncementEventArgs args(std::move(announcement));
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

// True only for button 0, the one that clears; cancelling gives another index and so false. The
// caption of the cancel button comes from the library's own translations, not the drafter's, so
// that it equals the one the close mark looks for in any language.
bool confirmClear(const QString& title)
{
    // The board's close mark answers the button the library calls "取消".
    const std::wstring cancel = plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"取消"));
    tovi::MessageBoard board(shown(QT_TRANSLATE_NOOP("Drafter", "清空平面图")),
        QCoreApplication::translate("Drafter", "要删除“%1”上所有的墙、门和桌子吗？").arg(title).toStdWString(),
        {shown(QT_TRANSLATE_NOOP("Drafter", "清空")), cancel}, 1);
    board.setAuxiliaryText(shown(QT_TRANSLATE_NOOP("Drafter", "此操作不能撤销。")));
    return popupDressed(board, 280, L":/images/Announcement/Warning") == 0;
}

bool confirmClose()
{
    const std::wstring cancel = plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"取消"));
    tovi::MessageBoard board(shown(QT_TRANSLATE_NOOP("Drafter", "关闭 Drafter")),
        shown(QT_TRANSLATE_NOOP("Drafter", "打开的平面图不会保存，关闭后就没有了。")),
        {shown(QT_TRANSLATE_NOOP("Drafter", "关闭")), cancel}, 1);
    // Button 0 is the one that closes, so any other answer keeps the application open.
    return popupDressed(board, 320, L":/images/Announcement/Warning") == 0;
}

std::wstring helpText()
{
    // The adjacent literals join into one string, which is also the translation key: changing a
    // single character here loses the existing translation until that is updated too.
    return shown(QT_TRANSLATE_NOOP("Drafter",
        "Drafter 是一个小小的平面图编辑器，也是本界面库的示例。\n\n"
        "“新建平面图”打开一张有几个房间的平面图；“墙”“门”“桌子”往当前平面图上添加，"
        "“清空”先问再删。从“家具”面板把一个类型拖到平面图上，就在那里放下一件。\n\n"
        "在平面图上输入字母再按空格也能执行命令：WA 墙，DR 门，TB 桌子，NP 新建平面图，NV 新建视图。\n\n"
        "拖动“概况”面板的标签行可让它浮动或停靠到别处，双击标签行送回原处；“通用工具”“绘图”“平面图属性”面板固定在原处。"
        "把视图的标签拖出标签栏，它就有了自己的窗口。"));
}

void showHelp()
{
    tovi::MessageBoard board(shown(QT_TRANSLATE_NOOP("Drafter", "Drafter 帮助")), helpText(),
        {shown(QT_TRANSLATE_NOOP("Drafter", "知道了"))}, 0);
    // The single button leaves nothing to decide, so the answer is dropped.
    popupDressed(board, 420, L":/images/Announcement/Info");
}

void clearAfterAsking(FloorPlan& plan)
{
    // The board runs a loop of its own, in which the plan may be deleted. The guarded pointer then
    // turns null, and it is tested after the question has returned, not before.
    QPointer<FloorPlan> target(&plan);
    if (!confirmClear(plan.title) || !target)
        return;
    target->clear();
    const std::wstring cleared = shown(QT_TRANSLATE_NOOP("Drafter", "平面图已清空"));
    announce(cleared, tovi::AnnouncementLevel::Info);
    // The notice tells what holds now: it goes as soon as something is drawn on the plan again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(target, &FloorPlan::changed, target, [target, connection, cleared] {
        // A change that leaves the plan empty, such as clearing it again, keeps the notice. Walls,
        // doors and furniture must all be empty for that.
        if (!target || (target->walls.empty() && target->doors.empty() && target->furniture.empty()))
            return;
        // The first drawing ends the watch, so later changes do not search for the notice again.
        // The connection is shared with the lambda because it is known only after connect has
        // returned. With the plan as context, the watch also ends when the plan is deleted.
        QObject::disconnect(*connection);
        withdraw(cleared);
    });
}

// Finds cards by their exact text, so the caller must pass the very string it announced, and cards
// that read alike go together. When no card matches, as when the notice has already gone, nothing
// happens.
void withdraw(const std::wstring& text)
{
    tovi::AnnouncementManager* manager = tovi::AnnouncementManager::get();
    tovi::Fall* fall = manager ? manager->lowFall() : nullptr;
    if (!fall)
        return;
    // Matches are gathered first and removed afterwards, since removing a card while walking the
    // fall's list could invalidate the loop.
    std::vector<const tovi::Bulletin*> shownWithText;
    for (const plix::OwnerPtr<tovi::Bulletin>& card : fall->bulletins())
        if (card && card->text() == text)
            shownWithText.push_back(card.get());
    for (const tovi::Bulletin* card : shownWithText)
        fall->remove(card);
}

}  // namespace notices
