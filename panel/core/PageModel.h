#pragma once

// The part of a timed page that needs no window: what it fetches from the
// modem for a line state and how it turns its records into the fields it
// shows. The page's window (CRefreshPage) runs it under the applet lock;
// adslstat runs the same model and prints the same fields.
//
// One refresh, as the window runs it:
//   1. queryLineState (outside the applet lock; the connection stays open),
//   2. take the applet lock; stop here when the applet is closing, or when
//      ShownFields::startRefresh finds nothing to do (a StateChange page
//      whose line state has not changed),
//   3. fetch(modem, context): the model requests what it shows for that state
//      and keeps it; whatever it does not request or fails to get is zero,
//   4. fields(): the texts and marks of the records it keeps,
//   5. ShownFields::update picks the writes by the page's rewrite rule,
//   6. the window writes them and releases the lock.

#include "PageFields.h"
#include "panel/modem/ModemLibrary.h"

#include <atomic>
#include <cstdint>

namespace linkpanel {

struct RefreshContext {
    // The line state just queried: the modem state, or -1 when the query failed.
    std::int32_t lineState = -1;
    // The refresh that runs as the page becomes the visible one (not a timer event).
    bool activation = false;
    // The applet's closing flag: a model that makes several requests makes
    // no further one once it is set (null: never closing).
    const std::atomic<bool>* closing = nullptr;

    bool closingNow() const { return closing != nullptr && closing->load(); }
};

class PageModel {
public:
    virtual ~PageModel() = default;

    // Forgets the records: the model then holds what the form shows before
    // its first refresh.
    virtual void clear() = 0;
    // Requests the page's records for the context over the open connection.
    virtual void fetch(modem::ModemLibrary& modem, const RefreshContext& context) = 0;
    // The fields of the records held, in the order the page writes them.
    PageFields fields() const {
        PageFields made;
        writeFields(made);
        return made;
    }
    // The same into `fields`, whose storage is reused: once it has held the
    // fields, formatting texts no longer than before allocates nothing.
    virtual void writeFields(PageFields& fields) const = 0;
};

} // namespace linkpanel
