#pragma once

#include <tovi/Export.h>

namespace tovi {

/// The common base of the objects through which other modules reach the library's services, so
/// that the work bench can own them all in one list. Each registers itself when it is made and
/// unregisters when it is destroyed.
class TOVI_EXPORT SdkImplement {
public:
    virtual ~SdkImplement() = default;

protected:
    SdkImplement() = default;
};

}  // namespace tovi
