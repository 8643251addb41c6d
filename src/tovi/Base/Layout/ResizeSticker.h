#pragma once

#include <tovi/Export.h>

#include <QObject>

namespace tovi {

/// The process-wide switch that allows resize sticks over area boundaries. Pop-up boards turn it
/// off while they are open, so that no stick shows through them, and on again when they close.
class TOVI_EXPORT ResizeSticker : public QObject {
public:
    /// The one instance, made on first use and gone at exit.
    static ResizeSticker* get();

    bool m_enabled = true;

private:
    ResizeSticker() = default;
};

}  // namespace tovi
