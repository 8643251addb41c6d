#include "Notices.h"

#include "FloorPlan.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>

#include <QCoreApplication>
#include <QPointer>

namespace notices {

namespace {

std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

}  // namespace

void announce(const std::wstring& text, tovi::AnnouncementLevel level)
{
    auto announcement = plix::makeOwner<tovi::LowDegreeAnnouncement>();
    announcement->setText(text);
    announcement->setLevel(level);
    tovi::AnnouncementEventArgs args(std::move(announcement));
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

bool confirmClear()
{
    // The board's close mark answers the button the library calls "取消".
    const std::wstring cancel = plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"取消"));
    tovi::MessageBoard board(shown(QT_TRANSLATE_NOOP("Drafter", "清空平面图")),
        shown(QT_TRANSLATE_NOOP("Drafter", "要删除平面图上所有的墙、门和桌子吗？")),
        {shown(QT_TRANSLATE_NOOP("Drafter", "清空")), cancel}, 1);
    board.contentMargins = {16, 17, 16, 0};
    board.setContentWidth(280);
    board.setAuxiliaryText(shown(QT_TRANSLATE_NOOP("Drafter", "此操作不能撤销。")));
    plix::OwnerPtr<tovi::Info> icon = plix::makeOwner<tovi::Info>(L"", L"", L":/images/Announcement/Warning");
    board.addFrontIcon(icon);
    tovi::Pallet* pallet = board.pallet();
    plix::OwnerPtr<tovi::Info> close = plix::makeOwner<tovi::Info>(L"", L"", L":/images/Close");
    pallet->rHeader().addButton(close);
    pallet->rHeader().bottomBorder = true;
    tovi::PalletFooter& footer = pallet->rFooter();
    footer.layoutMargins = {17, 17, 17, 17};
    footer.spacing = 9;
    footer.buttonMargins = {16, 8, 16, 8};
    const std::uint64_t parent = tovi::WorkBench::exists() ? tovi::WorkBench::get()->windowId() : 0;
    return board.popup(0, 0, parent) == 0;
}

void clearAfterAsking(FloorPlan& plan)
{
    QPointer<FloorPlan> target(&plan);
    if (!confirmClear() || !target)
        return;
    target->clear();
    announce(shown(QT_TRANSLATE_NOOP("Drafter", "平面图已清空")), tovi::AnnouncementLevel::Info);
}

}  // namespace notices
