#pragma once

#include <tovi/Export.h>

#include <QWidget>

namespace tovi {

/// The mark of the place the keyboard is at where the widget there shows none of its own, such as
/// a ribbon button or a row of a board: a ring in the accent colour, lifted on the dark theme,
/// laid over that widget. A Qt child of the widget it is drawn in; the mouse goes through it.
class TOVI_EXPORT QtKeyboardRing : public QWidget {
public:
    explicit QtKeyboardRing(QWidget* parent);

    /// Rings `place`, a widget inside the ring's parent, and shows the ring above its siblings.
    void ringAround(const QWidget& place);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tovi
