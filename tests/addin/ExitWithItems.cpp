// Ends the process with std::exit while the application object and an item with a unique key
// still live, as Qt does when the connection to the X server breaks. The process's static objects
// then go in the reverse order of their making, and the item must not reach into one already gone.

#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>

#include <QApplication>

#include <cstdlib>

namespace {

/// Made before the library first registers a unique key, so it goes after that registry.
struct Holder {
    plix::OwnerPtr<tovi::Toolbar> toolbar;
};

}  // namespace

int main(int argc, char** argv)
{
    static Holder holder;
    QApplication application(argc, argv);
    holder.toolbar = plix::makeOwner<tovi::Toolbar>(plix::UniqueString::Find("ExitWithItems"));
    std::exit(0);
}
