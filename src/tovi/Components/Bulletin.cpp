#include "Bulletin.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/Components/WorkBench.h>

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tovi {

namespace {

/// The widget the cards are placed against: the graphics canvas's, when one is laid out.
QWidget* canvasWidget()
{
    ArrangementAreaContent* canvas = ArrangementAreaContentManager::get()->contentBy(L"GraphicsCanvas");
    return canvas ? canvas->qtWidget() : nullptr;
}

/// How many modal bulletins hold each masked area: the mask goes with the last of them.
struct MaskHold {
    plix::WeakPtr<ArrangementArea> area;
    int count = 0;
};

// Never destroyed, as the list below: bulletins that static objects hold go while the process
// ends, after a registry made on first use would have gone.
std::vector<MaskHold>& maskHolds()
{
    static auto* holds = new std::vector<MaskHold>;
    return *holds;
}

MaskHold& holdOf(ArrangementArea* area)
{
    std::vector<MaskHold>& holds = maskHolds();
    holds.erase(std::remove_if(holds.begin(), holds.end(), [](const MaskHold& hold) { return hold.area.expired(); }),
        holds.end());
    for (MaskHold& hold : holds)
        if (hold.area.get() == area)
            return hold;
    holds.push_back({plix::WeakPtr<ArrangementArea>(area), 0});
    return holds.back();
}

/// Every bulletin alive, so that a change of theme reaches the cards that are up.
std::vector<Bulletin*>& liveBulletins()
{
    static auto* bulletins = new std::vector<Bulletin*>;
    return *bulletins;
}

}  // namespace

Bulletin::Bulletin() : m_pallet(plix::makeOwner<Pallet>(false))
{
    liveBulletins().push_back(this);
    // A card shows without taking the keyboard or the activation from the window being worked
    // in; one that fades in is transparent from its first paint.
    m_pallet->setWindowSetup([this](QWidget& window) {
        window.setAttribute(Qt::WA_ShowWithoutActivating);
        window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        window.setFocusPolicy(Qt::NoFocus);
        if (m_startsTransparent)
            window.setWindowOpacity(0.0);
    });
}

Bulletin::~Bulletin()
{
    std::vector<Bulletin*>& live = liveBulletins();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // A modal bulletin destroyed while up would leave the desktop masked for good.
    retire();
}

QtBulletin* Bulletin::card() const
{
    return m_card.data();
}

void Bulletin::makeCard(BulletinType type, bool modal)
{
    retire();
    m_card = new QtBulletin(canvasWidget(), this, type);
    setModal(modal);
}

void Bulletin::show(BulletinType type, bool modal, bool top)
{
    makeCard(type, modal);
    m_startsTransparent = m_nextTransparent;
    if (m_nextPlace) {
        m_pallet->setX(m_nextPlace->x());
        m_pallet->setY(m_nextPlace->y());
    }
    m_nextPlace.reset();
    m_nextTransparent = false;
    if (QtBulletin* card = m_card)
        card->show();
    noteWhereItOpened();
    if (top)
        showAsTop(true);
    QCoreApplication::processEvents();
}

void Bulletin::fadeIn(BulletinType type, unsigned int duration, bool modal)
{
    makeCard(type, modal);
    m_startsTransparent = true;
    if (QtBulletin* card = m_card)
        card->fadeIn(duration);
    noteWhereItOpened();
    QCoreApplication::processEvents();
}

void Bulletin::fadeOut(unsigned int duration)
{
    setModal(false);
    QtBulletin* card = m_card;
    if (!card)
        return;
    QPointer<QtBulletin> fading(card);
    card->fadeOut(duration, [this, fading] {
        if (m_card == fading)
            retire();
    });
}

// Read before any event is handled: the window system's first report of a card that has just
// opened may put it at the screen's corner.
void Bulletin::noteWhereItOpened()
{
    if (QWidget* window = m_pallet->qtWidget())
        m_openedAt = window->pos();
}

void Bulletin::openNextCardAt(std::optional<QPoint> place, bool transparent)
{
    m_nextPlace = place;
    m_nextTransparent = transparent;
}

void Bulletin::restyleCards()
{
    // Copied: restyling runs no handler, but the list is not ours to hold while it does.
    const std::vector<Bulletin*> live = liveBulletins();
    for (Bulletin* bulletin : live)
        if (QtBulletin* card = bulletin->m_card)
            card->restyle();
}

void Bulletin::close()
{
    retire();
}

void Bulletin::closeByUser()
{
    retire();
    // The listener may destroy this bulletin, and with it the stored listener: call a copy.
    if (const std::function<void(Bulletin*)> listener = m_closeListener)
        listener(this);
}

void Bulletin::retire()
{
    QtBulletin* card = m_card;
    m_card = nullptr;
    if (card) {
        card->stopFading();
        card->forgetBulletin();
    }
    m_pallet->hide(true);
    m_pallet->setQtContent(nullptr, true);
    setModal(false);
}

void Bulletin::switchType(BulletinType type)
{
    if (QtBulletin* card = m_card)
        card->switchType(type);
}

void Bulletin::setText(const std::wstring& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (QtBulletin* card = m_card)
        card->setText(text);
}

void Bulletin::setFrontIcon(const std::wstring& folder)
{
    m_frontIconDir = folder;
    if (QtBulletin* card = m_card)
        card->setFrontIcon(Info(L"", L"", folder));
}

void Bulletin::setRange(unsigned int minimum, unsigned int maximum)
{
    if (QtBulletin* card = m_card)
        if (QProgressBar* bar = card->progressBar())
            bar->setRange(int(minimum), int(maximum));
    m_minimum = minimum;
    m_maximum = maximum;
}

void Bulletin::setValue(unsigned int value)
{
    if (QtBulletin* card = m_card)
        if (QProgressBar* bar = card->progressBar())
            bar->setValue(int(value));
    m_value = value;
}

void Bulletin::showAsTop(bool top)
{
    if (!top)
        return;
    if (QWidget* window = m_pallet->qtWidget())
        window->raise();
}

void Bulletin::setModal(bool modal)
{
    if (m_modal == modal)
        return;
    if (!modal) {
        // The desktop masked may have gone with its stage; then there is nothing to unmask.
        ArrangementArea* masked = m_maskedArea.get();
        m_maskedArea = plix::WeakPtr<ArrangementArea>();
        m_modal = false;
        if (!masked)
            return;
        MaskHold& hold = holdOf(masked);
        if (--hold.count <= 0) {
            hold.count = 0;
            masked->setMasked(false);
        }
        return;
    }
    TOVI_CHECK(WorkBench::exists(), "WorkBench is nullptr", return );
    Desktop* desktop = WorkBench::get()->desktop();
    TOVI_CHECK(desktop, "desktop is nullptr", return );
    ArrangementArea* root = desktop->rootArrangementArea();
    TOVI_CHECK(root, "ArrangementArea is nullptr", return );
    ++holdOf(root).count;
    root->setMasked(true);
    m_maskedArea = plix::WeakPtr<ArrangementArea>(root);
    m_modal = true;
}

}  // namespace tovi
