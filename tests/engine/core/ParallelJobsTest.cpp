/*
 * Checks work done on other threads in two shapes: a batch of jobs that the caller waits out, and
 * a single job that runs beside the caller. The jobs report through atomics and captured locals,
 * and their final values are read after Run, Collect, Wait or the destructor has returned, since
 * only then is the work known to be finished. Exceptions have to travel from the worker back to
 * the caller that waits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundJob.h"
#include "engine/core/ParallelJobs.h"

namespace {

using engine::BackgroundJob;
using engine::ParallelJobs;

TEST(ParallelJobsTest, EveryJobRunsOnceAndResultsKeepTheMakersOrder) {
    constexpr int kJobs = 200;
    std::vector<std::atomic<int>> runs(kJobs);
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < kJobs; ++i) jobs.push_back([&runs, i] { ++runs[i]; });
    ParallelJobs::Run(jobs);
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;

    std::vector<std::function<std::string()>> makers;
    for (int i = 0; i < kJobs; ++i) makers.push_back([i] { return std::to_string(i * i); });
    const std::vector<std::string> made = ParallelJobs::Collect(makers);
    ASSERT_EQ(made.size(), static_cast<std::size_t>(kJobs));
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(made[i], std::to_string(i * i));
    ParallelJobs::Run({});  // nothing to do is no failure
}

TEST(ParallelJobsTest, AFailingJobLetsTheOthersRunAndIsThrownAfterThem) {
    std::atomic<int> finished{0};
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < 50; ++i)
        jobs.push_back([&finished, i] {
            // The throw comes before the increment, so of 50 jobs exactly 49 can count themselves.
            // The sleep keeps jobs unfinished while this one fails, so a Run that threw early
            // would leave the total below 49.
            if (i == 3) throw std::runtime_error("job 3 failed");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ++finished;
        });
    try {
        ParallelJobs::Run(jobs);
        FAIL() << "the failure was swallowed";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "job 3 failed");
    }
    EXPECT_EQ(finished.load(), 49);
}

TEST(BackgroundJobTest, WorkRunsBesideTheCallerAndWaitReturnsWhenItIsDone) {
    std::atomic<bool> release{false};
    std::atomic<bool> done{false};
    // Not atomic: the worker writes it and the test reads it only after Wait, which orders the
    // two.
    std::thread::id worker;
    BackgroundJob job([&] {
        worker = std::this_thread::get_id();
        while (!release) std::this_thread::yield();  // holds until the caller has gone on
        done = true;
    });
    // Certain to hold, as the worker can't leave its loop before release is set. A constructor
    // that ran the work inline would never get this far.
    EXPECT_FALSE(done);
    release = true;
    job.Wait();
    EXPECT_TRUE(done);
    EXPECT_NE(worker, std::this_thread::get_id());
    job.Wait();  // a second wait has nothing left to wait for
}

TEST(BackgroundJobTest, WaitThrowsWhatTheWorkThrewAndTheDestructorWaits) {
    BackgroundJob failing([] { throw std::invalid_argument("no pictures"); });
    EXPECT_THROW(failing.Wait(), std::invalid_argument);

    std::atomic<bool> done{false};
    {
        BackgroundJob unwaited([&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
    }
    EXPECT_TRUE(done);
    { BackgroundJob failedUnwaited([] { throw std::runtime_error("dropped"); }); }  // no terminate
}

} // namespace
