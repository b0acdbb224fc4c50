#pragma once
#include <exception>
#include <functional>
#include <thread>

namespace engine {

// One piece of work that runs on a thread of its own from construction while the caller
// goes on, such as building the game's pictures while the window opens. Wait returns when
// it is done and throws what it threw. Where there are no threads (the web build) or none
// can be started, the work runs inside Wait. The destructor waits too, so the work never
// outlives what it uses; a failure nobody waited for is dropped there.
class BackgroundJob {
public:
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void Wait();

private:
    void RunWork();

    std::function<void()> work_;
    std::thread thread_;
    std::exception_ptr failure_;
    bool done_ = false;
};

} // namespace engine
