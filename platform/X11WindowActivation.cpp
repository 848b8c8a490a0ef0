/*
 * Finds and activates another program's window over an xcb connection that is opened and
 * disconnected within each call. The public entry interns the atoms it needs once, then walks each
 * screen's root, lists its top-level windows, reads each title and stops at the first whose title
 * starts with the prefix. Every xcb reply is malloc'd by the library and wrapped by owned(), so it
 * is freed on any return. The Qt-facing wrapper only checks that Qt runs on xcb before delegating.
 */
#include "X11WindowActivation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace platform {
namespace {

// Titles are read up to this many bytes, as the caption search always has.
constexpr std::size_t kMaxTitle = 511;

// A reply pointer that calls free on scope exit, matching how xcb allocates replies.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// only_if_exists is 0, so the server creates the atom if needed; a missing reply gives
// XCB_ATOM_NONE, which callers treat as unavailable.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> topLevelWindows(xcb_connection_t* connection, xcb_window_t root) {
    std::vector<xcb_window_t> windows;
    const xcb_atom_t clientList = atom(connection, "_NET_CLIENT_LIST");
    if (clientList != XCB_ATOM_NONE) {
        // long_length is in 32-bit units, so at most 16384 windows are read from the list.
        const auto reply = owned(xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, root, clientList, XCB_ATOM_WINDOW, 0, 16384), nullptr));
        if (reply && reply->format == 32 && reply->type == XCB_ATOM_WINDOW) {
            const auto* list =
                static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            // The value length is in bytes, so dividing by 4 gives the number of window ids.
            const int count = xcb_get_property_value_length(reply.get()) / 4;
            windows.assign(list, list + count);
        }
    }
    // An absent or empty client list falls back to the root's direct children.
    if (windows.empty()) {
        const auto tree =
            owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            windows.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }
    return windows;
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) {
        return {};
    }
    // (511 + 3) / 4 = 128 words, or 512 bytes, which covers kMaxTitle.
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, (kMaxTitle + 3) / 4),
        nullptr));
    // Format 8 admits only byte strings; type NONE means the window lacks the property.
    if (!reply || reply->format != 8 || reply->type == XCB_ATOM_NONE) {
        return {};
    }
    const char* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const std::size_t length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    std::string title(text, std::min(length, kMaxTitle));
    // Cut at the first NUL, so only the first of several strings counts.
    return title.substr(0, title.find('\0'));
}

struct Atoms {
    xcb_atom_t netWmName;
    xcb_atom_t utf8String;
    xcb_atom_t activeWindow;
    xcb_atom_t wmState;
    xcb_atom_t maximizedVert;
    xcb_atom_t maximizedHorz;
};

// A client message to the window manager about window (format 32, five words).
void sendToRoot(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                xcb_atom_t type, std::array<uint32_t, 5> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void activate(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
              const Atoms& atoms, WindowShow show) {
    // Source indication 1 marks the requests as coming from a normal application rather than a
    // pager.
    constexpr uint32_t kFromApplication = 1;
    // Normal shows the window restored from a maximised state, as a restore does.
    const uint32_t action = show == WindowShow::Maximized ? 1 /* add */ : 0 /* remove */;
    // The five-word _NET_WM_STATE request: the action, both maximised atoms, then the source.
    sendToRoot(connection, root, window, atoms.wmState,
               {action, atoms.maximizedVert, atoms.maximizedHorz, kFromApplication, 0});
    xcb_map_window(connection, window);
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // Asks for activation with the current time and no window of the requester being active.
    sendToRoot(connection, root, window, atoms.activeWindow,
               {kFromApplication, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0});
    // A round trip, so every request has reached the server before we disconnect.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

bool activateX11WindowByCaptionPrefix(const char* display, const std::string& prefix,
                                      WindowShow show) {
    // The deleter disconnects on every return; xcb_connect returns an errored connection rather
    // than null on failure, hence the has_error test.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display, nullptr), &xcb_disconnect);
    if (!connection || xcb_connection_has_error(connection.get())) {
        return false;
    }
    xcb_connection_t* c = connection.get();
    // All six atoms are interned up front, one round trip each, before any window is examined.
    const Atoms atoms{atom(c, "_NET_WM_NAME"),
                      atom(c, "UTF8_STRING"),
                      atom(c, "_NET_ACTIVE_WINDOW"),
                      atom(c, "_NET_WM_STATE"),
                      atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                      atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")};
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(c)); screens.rem;
         xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        for (const xcb_window_t window : topLevelWindows(c, root)) {
            std::string title = textProperty(c, window, atoms.netWmName, atoms.utf8String);
            // An empty UTF-8 title, whether absent or of another type, falls back to WM_NAME of
            // any type.
            if (title.empty()) {
                title = textProperty(c, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
            }
            // An empty prefix matches the first window listed, even one without a title.
            if (title.size() >= prefix.size() && title.compare(0, prefix.size(), prefix) == 0) {
                activate(c, root, window, atoms, show);
                return true;
            }
        }
    }
    return false;
}

bool activateWindowByCaptionPrefix(const std::string& prefix, WindowShow show) {
    // Any other Qt platform, such as Wayland, skips the X connection entirely.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    return activateX11WindowByCaptionPrefix(nullptr, prefix, show);
}

} // namespace platform
