#pragma once

#include <tovi/Export.h>

#include <QObject>
#include <QPoint>

#include <deque>
#include <optional>

class QWidget;

namespace tovi {

class Bulletin;
class Fall;

/// The animator of a fall: keeps the cards that stay in order, places each at the height its
/// index gives, runs the pop timer and the fade and slide animations. It never reads a card's
/// position back from its window: moves are asynchronous, and the window system may report a
/// card that has just opened at the screen's corner. It goes by where it put each card.
class TOVI_EXPORT QtFall : public QObject {
public:
    explicit QtFall(Fall* fall);
    ~QtFall() override;

    void push(Bulletin* bulletin);
    void popImmediately();
    /// Lets the card go from the cards that stay; the rest slide (or move at once) into place.
    /// Answers whether it was one of them.
    bool release(const Bulletin* bulletin, bool animated);
    bool isStaying(const Bulletin* bulletin) const;
    /// Where the next pushed card belongs; nothing for the first, which keeps its own place.
    std::optional<QPoint> nextPlace() const;
    int popTimerId() const { return m_popTimer; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QPoint targetOf(std::size_t index) const;
    void placeAll(bool animated);
    void startPushAnimation(QWidget* window);
    void startPopAnimation();
    void startPopTimer();
    void stopPopTimer();

    Fall* m_fall;
    int m_popTimer = -1;
    std::deque<Bulletin*> m_staying;
    /// Where each staying card was last put, or is sliding to.
    std::deque<QPoint> m_places;
    QPoint m_top;
};

}  // namespace tovi
