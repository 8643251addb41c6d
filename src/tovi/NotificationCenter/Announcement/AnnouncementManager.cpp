/*
 * Takes announcements from input events and routes them by type to a stack of cards or a modal
 * board. Low ones are copied into a queue that a single loop drains, so a call that re-enters
 * while a card is being shown only adds to the queue. High ones are built, run and stored within
 * one call. The constructor publishes the instance and subscribes it, and the destructor undoes
 * both before the falls and the last board go.
 */
#include "AnnouncementManager.h"

#include <tovi/Base/Check.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/MessageBoard.h>
#include <tovi/Components/Pallet.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QApplication>

namespace tovi {

namespace {

// Returned by reference so that constructor and destructor can write it; it starts null, which
// get() reports until a manager exists.
AnnouncementManager*& instance()
{
    static AnnouncementManager* s_instance = nullptr;
    return s_instance;
}

const wchar_t* const kCloseIconDir = L":images/Announcement/Close";
constexpr int kBoardContentWidth = 302;

/// Where a third or fourth button of a high announcement goes in the board's footer.
enum EButtonKind { eNothing = 0, eText = 2, eButton = 3 };
constexpr std::uint8_t kSkippedItem = 4;

}  // namespace

AnnouncementManager::AnnouncementManager() : m_lowFall(plix::makeOwner<Fall>()), m_midFall(plix::makeOwner<Fall>())
{
    // The defaults of m_duration and m_speed are already in place, since the constructor body runs
    // after all member initializers.
    m_lowFall->setDuration(m_duration);
    m_lowFall->setSpeed(m_speed);
    m_lowFall->setDirectionFrom(Fall::eFadeIn);
    m_midFall->setDirectionFrom(Fall::eNoAnimation);
    // Published before subscribing, so an event handled from then on finds get() filled.
    instance() = this;
    NotificationCenter::get()->subscribe(ENotificationChannel::eInput, this);
}

AnnouncementManager::~AnnouncementManager()
{
    // Unsubscribed first, so that no event is delivered to a manager whose falls are already gone.
    NotificationCenter::get()->unsubscribe(ENotificationChannel::eInput, this);
    // Cleared only if it still points here; another manager constructed later keeps its own entry.
    if (instance() == this)
        instance() = nullptr;
    m_messageBoard.reset();
    m_midFall.reset();
    m_lowFall.reset();
}

AnnouncementManager* AnnouncementManager::get()
{
    return instance();
}

void AnnouncementManager::setDuration(int milliseconds)
{
    m_lowFall->setDuration(milliseconds);
    // Read back from the fall, so that duration() reports what the fall holds, not merely what was
    // asked for.
    m_duration = m_lowFall->duration();
}

void AnnouncementManager::setSpeed(int milliseconds)
{
    m_lowFall->setSpeed(milliseconds);
    m_speed = m_lowFall->speed();
}

void AnnouncementManager::clear()
{
    // The queue is emptied first: if this runs while addLowAnnouncement is showing a card, its
    // loop then finds nothing left to show.
    m_waitingLow.clear();
    while (m_lowFall->size() > 0)
        m_lowFall->pop();
}

void AnnouncementManager::onEvent(INotificationCenterEventArgs* args)
{
    auto* event
        = args ? static_cast<AnnouncementEventArgs*>(args->QueryObject(AnnouncementEventArgs::ClassType())) : nullptr;
    // An event that does not answer to this class is passed over without a warning.
    if (!event)
        return;
    const Announcement* announcement = event->announcement();
    TOVI_CHECK(announcement, "announcement is null", return );
    // Cards and boards are windows: a module that speaks while it loads, before the application
    // exists, is not shown.
    TOVI_CHECK(qobject_cast<QApplication*>(QCoreApplication::instance()),
        "no QApplication: the announcement is not shown", return );
    switch (announcement->type()) {
    case AnnouncementType::Low:
        // A null from QueryObject is handled by the callee: addLowAnnouncement warns through its
        // check, showHighAnnouncement returns silently.
        addLowAnnouncement(
            static_cast<const LowDegreeAnnouncement*>(announcement->QueryObject(LowDegreeAnnouncement::ClassType())));
        return;
    case AnnouncementType::Mid:
        return;
    case AnnouncementType::High:
        showHighAnnouncement(
            static_cast<const HighDegreeAnnouncement*>(announcement->QueryObject(HighDegreeAnnouncement::ClassType())));
        return;
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    TOVI_WARN("it is impossible");
}

void AnnouncementManager::addLowAnnouncement(const LowDegreeAnnouncement* announcement)
{
    TOVI_CHECK(announcement, "announcement is null", return );
    const Info* info = announcement->info();
    TOVI_CHECK(info, "announcement info is null", return );
    TOVI_CHECK(m_lowFall, "m_lowAnnouncementFall is null", return );
    if (m_quitHookedTo != QCoreApplication::instance()) {
        // Cards are windows: they go while the application still stands. A process may make
        // one application after another, and each one's quit clears them.
        m_quitHookedTo = QCoreApplication::instance();
        // Looks the manager up at quit time instead of capturing this, so a manager destroyed by
        // then is simply skipped.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
            if (AnnouncementManager* manager = AnnouncementManager::get())
                manager->clear();
        });
    }
    // The card holds its own strings, so it does not depend on the announcement while it waits.
    m_waitingLow.push_back(
        {info->caption(), info->iconDir(), announcement->hasCloseButton(), announcement->showAsTop()});
    // A nested call stops here. If showing A brings in B and C, both are queued, and the outer
    // loop shows B and then C after A.
    if (m_showingLow)
        return;
    m_showingLow = true;
    while (!m_waitingLow.empty()) {
        // Copied out because pop_front destroys the element; the local copy also stays valid when
        // nested calls push to the queue or clear it.
        const LowCard card = m_waitingLow.front();
        m_waitingLow.pop_front();
        showLowCard(card);
    }
    m_showingLow = false;
}

void AnnouncementManager::showLowCard(const LowCard& card)
{
    if (m_lowFall->isExistSameBulletin(card.text))
        return;
    // With a limit of 3 and three cards up, one goes and the new card makes three again. With a
    // limit of 0, the last test keeps an empty fall from being popped, and the new card is still
    // shown.
    if (m_lowLimit >= 0 && m_lowFall->size() >= std::uint64_t(m_lowLimit) && m_lowFall->size() > 0)
        m_lowFall->popImmediately();
    auto bulletin = plix::makeOwner<Bulletin>();
    bulletin->setFrontIcon(card.iconDir);
    bulletin->setHasCloseButton(card.hasCloseButton);
    bulletin->setText(card.text);
    m_lowFall->prepare(*bulletin);
    bulletin->show(BulletinType::Text, false, card.showAsTop);
    // The fall takes ownership here, so everything that uses the bulletin has to come before this
    // line.
    m_lowFall->push(std::move(bulletin), 500);
}

void AnnouncementManager::showHighAnnouncement(const HighDegreeAnnouncement* announcement)
{
    if (!announcement)
        return;
    const Info* title = announcement->titleInfo();
    auto board = plix::makeOwner<MessageBoard>(
        title ? title->caption() : std::wstring(), announcement->text(), std::vector<std::wstring>(), 0);
    board->contentMargins = {16, 17, 16, 0};
    board->setContentWidth(kBoardContentWidth);
    if (const Info* info = announcement->info()) {
        // The board gets an Info of its own, made from the announcement's, which is const here.
        plix::OwnerPtr<Info> icon = plix::makeOwner<Info>(info);
        board->addFrontIcon(icon);
    }
    Pallet* pallet = board->pallet();
    // Leaving here destroys the unshown board and keeps the previous one in m_messageBoard.
    TOVI_CHECK(pallet, "pPallet为空", return );
    if (announcement->hasCloseButton()) {
        plix::OwnerPtr<Info> close = plix::makeOwner<Info>(L"", L"", kCloseIconDir);
        pallet->rHeader().addButton(close);
    }
    PalletHeader& header = pallet->rHeader();
    header.leftBorder = false;
    header.topBorder = false;
    header.rightBorder = false;
    header.bottomBorder = true;
    if (title)
        header.setIcon(plix::makeOwner<Info>(title));
    PalletFooter& footer = pallet->rFooter();
    footer.layoutMargins = {17, 17, 17, 17};
    footer.spacing = 9;
    footer.buttonMargins = {16, 8, 16, 8};
    const std::vector<ButtonDefinition>& buttons = announcement->buttons();
    // The first two buttons go to the board and the next two to the footer's left side by kind.
    // Kinds 3, 3, 2, 0 give two board buttons, a label and a skipped item; a fifth button is not
    // read.
    for (std::size_t i = 0; i < buttons.size() && i < 4; ++i) {
        const std::wstring& caption = buttons[i].information.caption();
        if (i < 2) {
            board->addButton(caption);
            continue;
        }
        switch (buttons[i].kind) {
        case eText:
            footer.leftItems.emplace_back(std::uint8_t(PalletFooter::EItemKind::Label), caption);
            break;
        case eButton:
            footer.leftItems.emplace_back(std::uint8_t(PalletFooter::EItemKind::Button), caption);
            break;
        case eNothing:
            // Kind 0 still adds an entry to leftItems, whereas an unlisted kind such as 1 adds
            // none.
            footer.leftItems.emplace_back(kSkippedItem, caption);
            break;
        default:
            break;
        }
    }
    board->popup(0, 0, 0);
    // Only now, with its modal run over, does this board replace the last one.
    m_messageBoard = std::move(board);
}

}  // namespace tovi
