#pragma once

#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QWidget>

class QLabel;
class QProgressBar;

namespace tovi {

/// The widget of a `ProgressBar`: a thin rounded bar with its percentage in a label to its right.
/// Made by the block view; follows the item through `setRange`, `setValue` and its visibility.
/// The capsule's radius follows the bar's real height; its colours are the current theme's.
class TOVI_EXPORT QtProgressBar : public QtItemWith<QWidget, ProgressBar> {
public:
    explicit QtProgressBar(ProgressBar* item);

    void setRange(int min, int max);
    void setValue(int value);
    /// 4 (appearance setting) takes the theme's colours again; others do nothing.
    void refresh(QtItem::EWhatDirty what) override;

    QProgressBar* bar() const { return m_progressBar; }
    QLabel* valueLabel() const { return m_valueLabel; }

protected:
    bool event(QEvent* event) override;
    /// The capsule's radius follows the bar's height, which its layout settles after it shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLook();

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_valueLabel = nullptr;
    DeferredLook m_look;
};

/// The style sheets of a progress bar whose bar is `barHeight` pixels high, in the theme's colours.
struct ProgressBarSheets {
    QString bar;
    QString label;
};
TOVI_EXPORT ProgressBarSheets progressBarSheets(int barHeight);

}  // namespace tovi
