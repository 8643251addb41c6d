#pragma once

#include <tovi/Export.h>

#include <QPushButton>

namespace tovi {

class ArrangementArea;
class IQtMaskHandler;

/// An invisible button laid over an arrangement area to catch clicks on it. Reports each click
/// and its own destruction to its handler, the area that owns it.
class TOVI_EXPORT QtMask : public QPushButton {
public:
    /// A hidden, parentless, transparent button; a null handler warns and makes a mask whose
    /// clicks go nowhere.
    explicit QtMask(IQtMaskHandler* handler);
    /// Tells a still-set handler `onDestructed`.
    ~QtMask() override;

    /// Parents, places, sizes, raises and shows the mask over the area.
    void appearOn(const ArrangementArea* area);
    /// Retires the mask once, silently: hide, unparent, delete later.
    void discard();

private:
    IQtMaskHandler* m_handler;
};

}  // namespace tovi
