#pragma once

#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/Direction.h>
#include <tovi/Export.h>

#include <QFrame>

namespace tovi {

class Color;

/// A themed line between groups of rows; it belongs to no item.
class TOVI_EXPORT QtSeparator : public QFrame {
public:
    QtSeparator(Direction direction, int lineWidth, QWidget* parent);

    /// The first colour draws the line (the frame's border), the second fills its background. A
    /// hidden line takes its colours when it is next shown.
    void setSeparatorColor(const Color& first, const Color& second);

protected:
    bool event(QEvent* event) override;

private:
    void applyColors();

    QString m_sheet;
    DeferredLook m_look;
};

}  // namespace tovi
