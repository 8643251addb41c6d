// Every object that exists from load to unload, constructed here one after another so that load
// order does not depend on link order. Registries are function-local statics and outlive them.
// Nothing here makes a widget or a pixmap, or reads a file.

namespace tovi {
namespace {

struct LoadedObjects {
    LoadedObjects() = default;
};

const LoadedObjects g_loadedObjects;

}  // namespace
}  // namespace tovi
