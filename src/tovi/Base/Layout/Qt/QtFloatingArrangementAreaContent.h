#pragma once

#include <QWidget>

namespace tovi {

class FloatingArrangementAreaContent;
class QtResizeGrip;

/// The frameless tool window of a floating area, framed by a thin line around its puppet, with a
/// resize grip in its bottom-right corner and resizing edges at its sides and bottom (the top is
/// the puppet's, which drags the window). A Qt child of the desktop widget, shown at its area's
/// place. Where no compositor runs, its see-through parts take the theme's background.
///
/// The window owns its grip alone. Every other widget in it was placed there for a content of
/// the floating tree (a content's widget, a pallet's shell), which keeps it: whenever the window
/// goes, also with its Qt parent, those widgets leave it first, hidden and without parent.
class QtFloatingArrangementAreaContent : public QWidget {
public:
    static constexpr int kFrameWidth = 2;

    explicit QtFloatingArrangementAreaContent(FloatingArrangementAreaContent* owner);
    ~QtFloatingArrangementAreaContent() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addEdges();

    FloatingArrangementAreaContent* m_owner;
    QtResizeGrip* m_grip;
};

}  // namespace tovi
