#pragma once

namespace tovi {

class QtMask;

/// Told of the clicks on a mask and of its destruction. The arrangement area that lays the mask
/// over itself is its handler.
class IQtMaskHandler {
public:
    /// The mask is being destroyed other than by `discard`; forget it without deleting it.
    virtual void onDestructed(const QtMask* mask) = 0;
    virtual void onClickedOn(const QtMask* mask) = 0;

protected:
    ~IQtMaskHandler() = default;
};

}  // namespace tovi
