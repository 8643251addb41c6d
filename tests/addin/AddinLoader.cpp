// Loads the library the way a host's add-in loader does, by file name at run time, calls its two
// entry points and unloads it. Answers 0 when all of that worked.
//     tovi_addin_loader LIBRARY

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    using EntryPoint = void (*)();
    const auto initialize = reinterpret_cast<EntryPoint>(dlsym(library, "InitializeAddin"));
    const auto uninitialize = reinterpret_cast<EntryPoint>(dlsym(library, "UnInitializeAddin"));
    if (!initialize || !uninitialize) {
        std::fprintf(stderr, "%s lacks an add-in entry point\n", argv[1]);
        dlclose(library);
        return 1;
    }
    initialize();
    uninitialize();
    if (dlclose(library) != 0) {
        std::fprintf(stderr, "cannot unload %s: %s\n", argv[1], dlerror());
        return 1;
    }
    return 0;
}
