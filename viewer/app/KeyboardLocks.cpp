/*
 * Reads the keyboard lights from the X server through the running Qt GUI application's X11
 * connection. It gives nullopt when there is no GUI application, no X11 connection or no reply.
 */
#include "KeyboardLocks.h"

#include <cstdlib>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace viewer {

std::optional<KeyboardLocks> queryKeyboardLocks() {
    // The cast is null when there is no application or it is not a GUI one.
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return std::nullopt;
    }
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    xcb_get_keyboard_control_reply_t* reply =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    // Lights 1, 2 and 3 of the core keyboard are Caps, Num and Scroll Lock.
    const KeyboardLocks locks{(reply->led_mask & 1u) != 0, (reply->led_mask & 2u) != 0,
                              (reply->led_mask & 4u) != 0};
    // The reply is allocated by xcb and freed here, after its bits have been copied.
    std::free(reply);
    return locks;
}

} // namespace viewer
