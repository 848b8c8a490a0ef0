#include "ModemCaller.h"

#include <utility>

namespace linkpanel {

namespace {
// Jobs in the queue at once: one refresh per page and a few commands.
constexpr std::size_t kQueueReserve = 16;
} // namespace

ModemCaller::ModemCaller(bool threaded) : threaded_(threaded) {
    queue_.reserve(kQueueReserve);
}

ModemCaller::~ModemCaller() {
    finish();
}

void ModemCaller::setThreaded(bool threaded) {
    finish();
    threaded_ = threaded;
}

void ModemCaller::post(Job job) {
    if (!threaded_) {
        job();
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) {
        ending_ = false;
        thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ModemCaller::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return head_ == queue_.size() && !running_; });
}

void ModemCaller::finish() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            return;
        }
        ending_ = true;
        wake_.notify_one();
    }
    thread_.join();
}

void ModemCaller::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return head_ < queue_.size() || ending_; });
        if (head_ == queue_.size()) {
            return; // ending, with nothing left to run
        }
        Job job = std::move(queue_[head_++]);
        if (head_ == queue_.size()) {
            // Everything is taken: the storage is used again from the front.
            queue_.clear();
            head_ = 0;
        } else if (head_ >= kQueueReserve) {
            // A queue that never runs empty drops what was taken all the same.
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        running_ = true;
        lock.unlock();
        job();
        job = nullptr; // what the job holds goes outside the lock
        lock.lock();
        running_ = false;
        if (head_ == queue_.size()) {
            idle_.notify_all();
        }
    }
}

} // namespace linkpanel
