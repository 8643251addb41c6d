#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Export.h>

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPropertyAnimation;

namespace tovi {

/// The widget of a notice card, made anew for each show and handed to the bulletin's pallet,
/// whose window it lives and dies in.
class TOVI_EXPORT QtBulletin : public QWidget {
public:
    static constexpr int kHeight = 48;
    static constexpr int kMargin = 16;
    static constexpr int kSpacing = 8;
    /// Below the top of the canvas's window.
    static constexpr int kCanvasOffset = 35;

    QtBulletin(QWidget* canvas, Bulletin* bulletin, BulletinType type);
    ~QtBulletin() override;

    BulletinType type() const { return m_type; }
    QLabel* textLabel() const { return m_textLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QLabel* closeMark() const { return m_closeLabel; }

    void show();
    void fadeIn(unsigned int duration);
    /// Fades the window out and then runs `done`, unless the fade was stopped first.
    void fadeOut(unsigned int duration, std::function<void()> done);
    /// Stops a running fade; its end no longer runs.
    void stopFading();
    void switchType(BulletinType type);
    void setText(const std::wstring& text);
    void setFrontIcon(const Info& info);
    /// Where the card opens: centred on the main window, near the top of the canvas.
    void position();
    /// Takes the colours and pictures of the current theme.
    void restyle();
    /// The bulletin has let this card go, and may go itself before the card is deleted: from
    /// now on the card reports nothing to it.
    void forgetBulletin() { m_bulletin = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(BulletinType type);
    void applyCardColors();
    void buildCentralWidget(BulletinType type);
    void buildTextLabel();
    void buildProgressBar();
    QPropertyAnimation* fade(unsigned int duration, qreal from, qreal to);
    QString elided(const std::wstring& text) const;

    QPointer<QWidget> m_canvas;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_frontLabel = nullptr;
    QLabel* m_closeLabel = nullptr;
    QPointer<QPropertyAnimation> m_fade;
    Bulletin* m_bulletin;
    BulletinType m_type;
    Info m_frontIcon;
};

}  // namespace tovi
