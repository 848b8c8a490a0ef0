#pragma once

// The one thread of an open sheet on which the pages call the modem library,
// so that a library call that answers late holds up nothing but the refresh
// that made it. Jobs run one after the other in the order they were posted:
// the Test page's commands reach the modem in the order the user gave them.
//
// Made inline, the caller runs each job at once on the thread that posts it
// (the widget tests drive refreshes and read the controls right after).
// A threaded caller starts its thread with the first job and ends it at
// finish(), after the jobs already posted.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace linkpanel {

class ModemCaller {
public:
    using Job = std::function<void()>;

    explicit ModemCaller(bool threaded = false);
    // Finishes the thread.
    ~ModemCaller();
    ModemCaller(const ModemCaller&) = delete;
    ModemCaller& operator=(const ModemCaller&) = delete;

    bool isThreaded() const { return threaded_; }
    // Chooses the mode; only while no thread runs (before a sheet opens).
    void setThreaded(bool threaded);

    // Runs job after every job posted before it. A job that needs no more
    // than a pointer and a flag or two is queued without allocating.
    void post(Job job);
    // Returns once every job posted so far has run (at once when inline).
    void waitIdle();
    // Runs what is queued, then ends the thread; a later post starts a new one.
    void finish();

private:
    void run();

    bool threaded_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Job> queue_; // from head_ on: not run yet
    std::size_t head_ = 0;
    bool running_ = false; // a job is running outside the mutex
    bool ending_ = false;
    std::thread thread_;
};

} // namespace linkpanel
