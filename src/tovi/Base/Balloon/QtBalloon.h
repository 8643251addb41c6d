#pragma once

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Export.h>

#include <QPolygon>
#include <QWidget>

class QTimer;

namespace tovi {

/// The widget of one balloon tip: a rounded body with an optional icon, a caption and an optional
/// arrow toward the anchor. A caption wider than the tip's greatest width goes on over more lines.
/// It keeps the settings it was made with. Made by `Balloon::show`, retired by the balloon's next
/// `show` or `hide`. A popup that opens, a menu or the list of a combo box, takes the tip off the
/// screen, and a tip whose delay ends while a popup is open stays away, unless the tip is anchored
/// inside that popup, as the tip of one of its buttons is. A tip that came while the pointer was on
/// its anchor goes when the pointer leaves the anchor.
class TOVI_EXPORT QtBalloon : public QWidget {
    Q_OBJECT

public:
    /// The band around the body that leaves room for the arrow.
    static constexpr int kArrowBand = 12;

    explicit QtBalloon(const Balloon& balloon);

    /// Shows the tip after its delay, or at once without one.
    void start();
    /// Hides the tip at once, stops its timers and deletes it later.
    void retire();

    /// The body inside a tip widget of `size`.
    static QRect bodyOf(const QSize& size);
    /// The arrow's three points (first, second, apex) for a body, moved to their place on the
    /// body's edge facing the anchor. An unknown placement warns and gives three equal points.
    static QPolygon GetArrowShapePts(
        const QRect& body, unsigned char placement, unsigned char align, unsigned char showType);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void showQtBalloon();
    void hideQtBalloon();

private:
    void buildContents();
    void maskWithoutCompositor();
    void watchForPopups(bool watch);
    QRect anchor() const;
    /// True when the anchor's middle lies inside `window`'s frame, as a button of that window is.
    bool anchoredIn(const QWidget& window) const;

    const Balloon m_balloon;
    QTimer* m_showTimer = nullptr;
    QTimer* m_hideTimer = nullptr;
    bool m_watching = false;
    bool m_followsPointer = false;
};

}  // namespace tovi
