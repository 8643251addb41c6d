#include <tovi/Export.h>

// The add-in entry points that a host's loader looks for. Everything the library needs exists
// once it is loaded (see Load.cpp), so both do nothing.
extern "C" {
TOVI_EXPORT void InitializeAddin() { }
TOVI_EXPORT void UnInitializeAddin() { }
}
