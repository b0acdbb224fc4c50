/*
 * Shares a list of jobs between the calling thread and its helpers through one atomic counter,
 * then joins the helpers and reports a failure.
 */
#include "engine/core/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Takes jobs by index until none is left, keeping the first exception.
class JobQueue {
public:
    explicit JobQueue(const std::vector<std::function<void()>>& jobs) : jobs_(jobs) {}

    void Work() {
        // The atomic increment gives each index to one worker; with 3 jobs, a worker that draws 3
        // or more stops.
        for (std::size_t i = next_++; i < jobs_.size(); i = next_++) {
            try {
                jobs_[i]();
            } catch (...) {
                // Workers may fail at the same moment; the first to take the lock is kept, not the
                // lowest index.
                std::lock_guard<std::mutex> lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
            }
        }
    }

    void RethrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    const std::vector<std::function<void()>>& jobs_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::exception_ptr failure_;
};

} // namespace

bool ParallelJobs::HasThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

void ParallelJobs::Run(const std::vector<std::function<void()>>& jobs) {
    JobQueue queue(jobs);
    std::vector<std::thread> helpers;
    if (HasThreads()) {
        // hardware_concurrency may return 0 when the count is unknown.
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t wanted = std::min(cores, jobs.size());
        try {
            // Starts at 1 because the caller works too: 8 cores and 3 jobs make two helpers.
            for (std::size_t i = 1; i < wanted; ++i) helpers.emplace_back([&queue] { queue.Work(); });
        } catch (const std::system_error&) {
            // Fewer helpers than asked for: the caller and those started do all the jobs.
        }
    }
    queue.Work();
    // Helpers use the queue on this stack, so they must end before it does, even when a job
    // failed.
    for (std::thread& helper : helpers) helper.join();
    queue.RethrowFailure();
}

} // namespace engine
