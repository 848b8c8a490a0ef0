#pragma once

// The hand-over of one page's refresh between the user-interface thread and
// the modem caller. The user-interface thread starts a refresh only when none
// is in flight; the caller then owns what the refresh fills in (the model,
// the copy of what is shown, the writes) until it either ends the refresh
// with nothing to write or marks its writes ready and posts them. The
// release and acquire of the step order the caller's writes before the
// user-interface thread's reads, whatever carries the post.

#include <atomic>
#include <cstdint>

namespace linkpanel {

class RefreshInFlight {
public:
    // User-interface thread: false while a refresh is in flight, else the
    // refresh is started and the caller owns its data from here on.
    bool tryStart() {
        if (step_.load(std::memory_order_acquire) != Step::Idle) {
            return false;
        }
        step_.store(Step::Running, std::memory_order_relaxed);
        return true;
    }
    // Caller: the refresh ends without writes.
    void endWithoutWrites() { step_.store(Step::Idle, std::memory_order_release); }
    // Caller: the writes are filled in and handed over.
    void writesReady() { step_.store(Step::Ready, std::memory_order_release); }
    // User-interface thread: true when writes were handed over; the data is
    // its own to read until end().
    bool writesArrived() const { return step_.load(std::memory_order_acquire) == Step::Ready; }
    // User-interface thread: the writes are applied.
    void end() { step_.store(Step::Idle, std::memory_order_release); }

    bool inFlight() const { return step_.load(std::memory_order_acquire) != Step::Idle; }

private:
    enum class Step : std::uint8_t { Idle, Running, Ready };
    std::atomic<Step> step_{Step::Idle};
};

} // namespace linkpanel
