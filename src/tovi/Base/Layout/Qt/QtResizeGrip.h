#pragma once

#include <tovi/Export.h>

#include <QLabel>
#include <QPoint>

namespace tovi {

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
    bool m_pressed = false;
    QPoint m_lastGlobalPos;
};

}  // namespace tovi
