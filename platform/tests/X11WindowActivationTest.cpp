/*
 * Drives activateX11WindowByCaptionPrefix against a private Xvfb started once for the whole suite.
 * If Xvfb is missing or never reports a display, every test is skipped. Each test connects and
 * redirects the root's substructure, so requests made by the code under test reach this connection
 * as events rather than being carried out. These are map requests and _NET_ACTIVE_WINDOW and
 * _NET_WM_STATE client messages. Helpers create titled windows and set _NET_CLIENT_LIST, and
 * events() gathers what the call sent. Disconnecting in TearDown removes each test's windows.
 */
#include "platform/X11WindowActivation.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A private X server (Xvfb) on which the test plays the window manager: it
// redirects the root's substructure, so the activation requests arrive here
// as events instead of being carried out.
class X11WindowActivationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        int ready[2];
        // Without Xvfb or a pipe, display_ stays empty and SetUp skips every test.
        if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(ready) != 0) {
            return;
        }
        // If fork fails, server_ is -1; the parent closes the write end, its read sees end of
        // file, and display_ stays empty.
        server_ = ::fork();
        if (server_ == 0) {
            ::close(ready[0]);
            // Xvfb gets the pipe's write end as -displayfd, picks a free display and writes the
            // display's number there.
            const std::string fd = std::to_string(ready[1]);
            ::execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp",
                    "-screen", "0", "320x240x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // Xvfb writes its display number once it accepts connections.
        char number[16] = {};
        std::size_t used = 0;
        // Reads until a newline, end of file or 15 bytes; the last byte stays zero, so strchr and
        // strcspn always find an end.
        while (used < sizeof number - 1) {
            const ssize_t count = ::read(ready[0], number + used, sizeof number - 1 - used);
            // If Xvfb exits before writing anything, read returns 0 and no display is set.
            if (count <= 0 || std::strchr(number, '\n')) {
                break;
            }
            used += static_cast<std::size_t>(count);
        }
        ::close(ready[0]);
        if (number[0] != '\0') {
            // For example, "1\n" becomes ":1".
            display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        }
    }

    static void TearDownTestSuite() {
        // Only a server that was actually forked is stopped and reaped.
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
            ::waitpid(server_, nullptr, 0);
        }
    }

    void SetUp() override {
        if (display_.empty()) {
            GTEST_SKIP() << "no Xvfb to test against";
        }
        connection_ = xcb_connect(display_.c_str(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(connection_), 0);
        // The root window of the server's first screen.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Only one client may hold substructure redirect on a window, so the checked request fails
        // if some other client already has it.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        const auto cookie =
            xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        ASSERT_EQ(xcb_request_check(connection_, cookie), nullptr);
    }

    void TearDown() override {
        if (connection_) {
            xcb_disconnect(connection_); // its windows go with it
        }
    }

    // Interns the name, creating the atom if the server does not know it yet.
    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t result = reply->atom;
        std::free(reply);
        return result;
    }

    // An unmapped top-level window titled by WM_NAME or by _NET_WM_NAME.
    xcb_window_t window(const std::string& title, bool utf8Name) {
        // The window is 10x10, unmapped and a direct child of the root. Its title is either STRING
        // in WM_NAME or UTF8_STRING in _NET_WM_NAME, in 8-bit format with one item per byte.
        const xcb_window_t id = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, id, root_, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id,
                            utf8Name ? atom("_NET_WM_NAME") : xcb_atom_t{XCB_ATOM_WM_NAME},
                            utf8Name ? atom("UTF8_STRING") : xcb_atom_t{XCB_ATOM_STRING}, 8,
                            static_cast<uint32_t>(title.size()), title.data());
        // Flushed so the server has the window and title before the code under test looks for them
        // on its own connection.
        xcb_flush(connection_);
        return id;
    }

    void setClientList(const std::vector<xcb_window_t>& windows) {
        // 32-bit items, one per window, in the given order; that order is the one the first test
        // relies on.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_CLIENT_LIST"),
                            XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(windows.size()),
                            windows.data());
        xcb_flush(connection_);
    }

    struct Seen {
        std::vector<xcb_window_t> activated; // _NET_ACTIVE_WINDOW requests
        std::vector<uint32_t> stateActions;  // _NET_WM_STATE: 1 add, 0 remove
        std::vector<xcb_window_t> mapped;    // map requests
    };

    // Takes a round trip first: once the reply arrives, events the server sent earlier have been
    // read, so the poll loop sees them all.
    Seen events() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        Seen seen;
        const xcb_atom_t active = atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t state = atom("_NET_WM_STATE");
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            // The top bit marks events delivered by SendEvent, as these client messages are, so it
            // is masked off before comparing types.
            const int type = event->response_type & 0x7F;
            if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == active) {
                    seen.activated.push_back(message->window);
                } else if (message->type == state) {
                    // data32[0] is the _NET_WM_STATE action.
                    seen.stateActions.push_back(message->data.data32[0]);
                }
            } else if (type == XCB_MAP_REQUEST) {
                seen.mapped.push_back(reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            }
            std::free(event);
        }
        return seen;
    }

    // Static, so one server and display serve every test in the suite.
    static inline pid_t server_ = -1;
    static inline std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

TEST_F(X11WindowActivationTest, FirstWindowWhoseTitleBeginsWithThePrefixIsBroughtForward) {
    // Created in this order, the root's children run: the other program, legacy, modern.
    window("Another program", false);
    const xcb_window_t legacy = window("ADSL modem information (old)", false);
    const xcb_window_t modern = window("ADSL modem information", true);

    // Without a client list the root's children are walked in their order.
    ASSERT_TRUE(activateX11WindowByCaptionPrefix(display_.c_str(), "ADSL modem information",
                                                 WindowShow::Normal));
    // Normal show maps the window, activates it and sends action 0, removing the maximised state.
    Seen seen = events();
    EXPECT_EQ(seen.activated, std::vector<xcb_window_t>{legacy});
    EXPECT_EQ(seen.mapped, std::vector<xcb_window_t>{legacy});
    EXPECT_EQ(seen.stateActions, std::vector<uint32_t>{0});

    // With a client list its order counts; the maximised variant asks for that state.
    setClientList({modern, legacy});
    // "ADSL modem" now matches both windows; modern is first in the client list, so it wins even
    // though legacy comes first among the root's children.
    ASSERT_TRUE(
        activateX11WindowByCaptionPrefix(display_.c_str(), "ADSL modem", WindowShow::Maximized));
    seen = events();
    EXPECT_EQ(seen.activated, std::vector<xcb_window_t>{modern});
    // Maximized sends action 1, adding the state.
    EXPECT_EQ(seen.stateActions, std::vector<uint32_t>{1});
}

// Cases: a lower-case prefix fails; a prefix one character longer than the title fails. The
// 600-byte title is read only to 511 bytes, so a 511-x prefix matches and a 512-x prefix does not.
TEST_F(X11WindowActivationTest, ComparisonIsCaseSensitiveAndBoundedByTheTitleLength) {
    window("ADSL modem information", false);
    window(std::string(600, 'x'), true);
    const struct {
        std::string prefix;
        bool found;
    } cases[] = {
        {"adsl modem information", false},
        {"ADSL modem information ", false},
        {std::string(511, 'x'), true},
        {std::string(512, 'x'), false}, // titles are read up to 511 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(activateX11WindowByCaptionPrefix(display_.c_str(), c.prefix, WindowShow::Normal),
                  c.found)
            << c.prefix.substr(0, 30);
        // Also drains the queue, so each case counts only its own activation: one when found, none
        // otherwise.
        EXPECT_EQ(events().activated.size(), c.found ? 1u : 0u);
    }
}

TEST(X11WindowActivation, DisplayThatCannotBeOpenedActivatesNothing) {
    // With no server on display 9999 the call cannot open it and returns false.
    EXPECT_FALSE(activateX11WindowByCaptionPrefix(":9999", "", WindowShow::Normal));
}

} // namespace
} // namespace platform
