/*
 * Runs the work once, on its own thread or inside Wait, and hands its failure to the waiter.
 */
#include "engine/core/BackgroundJob.h"

#include <system_error>
#include <utility>

#include "engine/core/ParallelJobs.h"

namespace engine {

BackgroundJob::BackgroundJob(std::function<void()> work) : work_(std::move(work)) {
    if (!ParallelJobs::HasThreads()) return;
    try {
        thread_ = std::thread([this] { RunWork(); });
    } catch (const std::system_error&) {
        // No thread to be had: Wait does the work.
    }
}

BackgroundJob::~BackgroundJob() {
    try {
        Wait();
    } catch (...) {
    }
}

void BackgroundJob::Wait() {
    if (done_) return;
    // Set before anything can throw, so a later Wait, the destructor's included, neither joins nor
    // runs the work again.
    done_ = true;
    if (thread_.joinable())
        thread_.join();
    else
        RunWork();
    // Read only after the join, so the worker has finished writing it.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BackgroundJob::RunWork() {
    try {
        work_();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

} // namespace engine
