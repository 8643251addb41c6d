#pragma once

#include <tovi/Export.h>

#include <QPointer>

#include <string>

class QRect;
class QWidget;

namespace tovi {

class QtBalloon;

/// The anchor of a balloon: the rectangle of the item it points at, in global screen pixels.
struct Planet {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The hover tip of the application: one per process, reached with `get`. A user calls `hide`
/// (which also resets every setting), sets the anchor and what else it wants, then `show`:
///
///     Balloon* balloon = Balloon::get();
///     balloon->hide();
///     balloon->setPlanet(corner.x(), corner.y(), widget->width(), widget->height());
///     balloon->setCaption(tooltip);
///     balloon->show();
///
/// Each `show` makes a new tip widget, which lives until the next `show` or `hide`.
class TOVI_EXPORT Balloon {
public:
    /// Sides of the anchor, as for `ItemPositionCalculator`.
    enum Placement : unsigned char {
        Above = 1,
        Right = 2,
        Below = 4,
        Left = 8,
    };
    /// Where the arrow sits on the body's edge.
    enum Align : unsigned char {
        Centre = 1,
        Start = 2,  ///< the left or top end
        End = 4,  ///< the right or bottom end
    };
    enum ShowType : unsigned char {
        Plain = 1,
        Tip = 2,  ///< a pale yellow body with a border
    };

    static Balloon* get();

    Balloon() = default;
    /// Copies take the settings; the tip widget stays with the original.
    Balloon(const Balloon& other) : m_settings(other.m_settings) { }
    Balloon& operator=(const Balloon& other);
    ~Balloon();

    /// Retires the tip on screen, if any, and shows a new one for the current settings after
    /// `delayToShow`. Nothing happens for an empty anchor or caption; before the `QApplication`
    /// exists nothing happens either, with a warning.
    void show();
    /// Takes the tip off the screen at once, stopping its timers, and resets every setting.
    void hide();
    /// True while a tip is on screen.
    bool visible() const;
    /// True while a tip is on screen, or one with a caption is set up to be anchored on exactly
    /// `widget`: Qt's own tooltip of that widget stays away then.
    bool speaksFor(const QWidget& widget) const;

    const Planet& planet() const { return m_settings.planet; }
    void setPlanet(int x, int y, int width, int height) { m_settings.planet = {x, y, width, height}; }
    /// Anchors the tip on `widget`'s rectangle as it is on the screen now.
    void setPlanet(const QWidget& widget);
    unsigned char placement() const { return m_settings.placement; }
    void setPlacement(unsigned char placement) { m_settings.placement = placement; }
    unsigned char align() const { return m_settings.align; }
    void setAlign(unsigned char align) { m_settings.align = align; }
    unsigned char showType() const { return m_settings.showType; }
    void setShowType(unsigned char showType) { m_settings.showType = showType; }
    const std::wstring& caption() const { return m_settings.caption; }
    void setCaption(const std::wstring& caption) { m_settings.caption = caption; }
    /// The path of a picture shown before the caption; empty for none.
    const std::wstring& icon() const { return m_settings.icon; }
    void setIcon(const std::wstring& icon) { m_settings.icon = icon; }
    bool wantArrow() const { return m_settings.wantArrow; }
    void setShowArrow(bool show) { m_settings.wantArrow = show; }
    /// Milliseconds from `show` to the tip appearing; not positive for at once.
    int delayToShow() const { return m_settings.delayToShow; }
    void setDelayToShow(int milliseconds) { m_settings.delayToShow = milliseconds; }
    /// Milliseconds the tip stays; not positive for until hidden.
    int showHowLong() const { return m_settings.showHowLong; }
    void setShowHowLong(int milliseconds) { m_settings.showHowLong = milliseconds; }

    /// Keeps tips off `window` while it is shown, such as an open drop-down board, whose rows the
    /// tip of its button would cover: a tip that would stand over the window, anchored on something
    /// outside it, stays off the screen, also when it was still waiting for its delay. Tips of the
    /// window's own rows still come up. Owns nothing; a window that goes is forgotten.
    static void holdBackWhileShown(const QWidget& window);
    /// True when a tip at `body` (global pixels) anchored on `anchor` would stand over a shown
    /// window given to `holdBackWhileShown` while its anchor lies outside that window.
    static bool heldBack(const QRect& body, const QRect& anchor);

    /// The tip widget of the last `show`, or null; for tests and placement checks.
    QtBalloon* qtBalloon() const;

private:
    struct Settings {
        Planet planet;
        unsigned char placement = Below;
        unsigned char align = Start;
        unsigned char showType = Plain;
        std::wstring caption;
        std::wstring icon;
        bool wantArrow = false;
        int delayToShow = -1;
        int showHowLong = -1;
    };

    void retireQtBalloon();

    Settings m_settings;
    QPointer<QtBalloon> m_qtBalloon;
};

}  // namespace tovi
