#pragma once

#include <tovi/Export.h>

#include <QLabel>
#include <QPoint>
#include <QSize>

namespace tovi {

/// The pointer's drag as a grip or an edge reports it: moves of at most two pixels add up until
/// they pass; `keep` masks the directions that count.
class ResizeDrag {
public:
    void press(const QPoint& globalPos);
    void release() { m_pressed = false; }
    /// The step to report for a move to `globalPos`, or a null point while there is none.
    QPoint moveTo(const QPoint& globalPos, const QPoint& keep = QPoint(1, 1));

private:
    bool m_pressed = false;
    QPoint m_lastGlobalPos;
};

/// A 16 x 16 grip that keeps itself in its parent's bottom-right corner, above its siblings, and
/// reports drags of more than two pixels; smaller moves add up until they pass.
class TOVI_EXPORT QtResizeGrip : public QLabel {
    Q_OBJECT
public:
    static constexpr int kSide = 16;

    explicit QtResizeGrip(QWidget* parent);

signals:
    void onDraggedAndMoved(int dx, int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ResizeDrag m_drag;
};

/// A thin strip along the left, right or bottom edge of its parent, above its siblings, with the
/// cursor that says which way it resizes. It reports drags as the grip does; a side edge reports
/// only the horizontal part of a drag, the bottom edge only the vertical part.
class TOVI_EXPORT QtResizeEdge : public QWidget {
    Q_OBJECT
public:
    enum class ESide { Left, Right, Bottom };
    static constexpr int kThickness = 4;

    QtResizeEdge(QWidget* parent, ESide side);

    ESide side() const { return m_side; }

signals:
    void onDraggedAndMoved(int dx, int dy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// Lies along its edge of a parent of `size`, clear of the grip's corner.
    void follow(const QSize& size);

    const ESide m_side;
    ResizeDrag m_drag;
};

}  // namespace tovi
