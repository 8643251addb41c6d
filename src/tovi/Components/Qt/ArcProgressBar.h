#pragma once

#include <tovi/Export.h>

#include <QPainter>
#include <QWidget>

namespace drox {

/// A small square that shows progress as a blue arc running clockwise from twelve o'clock over a
/// grey ring on a translucent white disc, with the percentage in the middle. The value -1 shows
/// the caption instead. Offered to hosts; the library makes none itself.
class TOVI_EXPORT ArcProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNoProgress = -1;

    /// A widget fixed at `size` x `size`; it draws with a diameter of at least 4 and a ring at
    /// least 2 wide.
    ArcProgressBar(int size, int width, QWidget* parent, const QString& caption);
    ~ArcProgressBar() override;

    /// Clamps to -1 ... 100 and repaints when the value changed.
    void setValue(int value);
    int value() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_diameter;
    int m_ringWidth;
    int m_value = 0;
    QPainter m_painter;
    QString m_caption;
};

}  // namespace drox
