#include "Composition.h"

#ifdef PLIX_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#endif

namespace plix {

namespace {

bool (*s_query)() = nullptr;

#ifdef PLIX_HAVE_XCB
struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A compositing manager owns the selection "_NET_WM_CM_S<screen>" of each screen it composes.
bool askX11()
{
    if (!std::getenv("DISPLAY"))
        return true;
    int screen = 0;
    static std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, &screen));
    static const int defaultScreen = screen;
    if (!connection || xcb_connection_has_error(connection.get()))
        return true;
    const std::string name = "_NET_WM_CM_S" + std::to_string(defaultScreen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection.get(),
        xcb_intern_atom(connection.get(), 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    if (!atom)
        return true;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection.get(), xcb_get_selection_owner(connection.get(), atom->atom), nullptr);
    const bool composed = owner && owner->owner != XCB_NONE;
    std::free(owner);
    std::free(atom);
    return composed;
}
#else
bool askX11()
{
    return true;
}
#endif

}  // namespace

bool IsCompositionEnabled()
{
    return s_query ? s_query() : askX11();
}

void SetCompositionQuery(bool (*query)())
{
    s_query = query;
}

}  // namespace plix
