#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QMargins>
#include <QObject>

class QWidget;

namespace tovi {

class FramelessKitPrivate;

/// Gives a frameless top-level widget the behaviour of a framed window: resizing at its borders,
/// moving by a title area of a set height, maximising. Widgets in that area drag the window unless
/// they are made non-dragging; inside a non-dragging one, a dragging one drags again. The kit is
/// the window's event filter, a child of the window, and makes the window's frame handler when the
/// window first gets its native window.
class TOVI_EXPORT FramelessKit : public QObject {
    Q_OBJECT

public:
    explicit FramelessKit(QWidget* parent);
    ~FramelessKit() override;

    void setDraggableMargins(const QMargins& margins);
    void setDraggableMargins(int left, int top, int right, int bottom);
    QMargins draggableMargins() const;
    void setMaximizedMargins(const QMargins& margins);
    void setMaximizedMargins(int left, int top, int right, int bottom);
    QMargins maximizedMargins() const;

    /// A widget keeps its role until it is removed or deleted.
    void addDragWidget(QWidget* widget);
    void removeDragWidget(QWidget* widget);
    void addNonDragWidget(QWidget* widget);
    void removeNonDragWidget(QWidget* widget);

    int titleBarHeight() const;
    /// That of the window's frame handler; 1.0 before it has one.
    double scaleFactor() const;
    /// The maximised state last seen.
    bool isMaximized() const;

public Q_SLOTS:
    void setTitleBarHeight(int height);
    void minimizeWindow();
    void toggleMaximized();
    void closeWindow();

Q_SIGNALS:
    void titleBarHeightChanged(int height);
    void scaleFactorChanged(double factor);
    void maximizedChanged(bool maximized);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    plix::OwnerPtr<FramelessKitPrivate> d;
};

}  // namespace tovi
