#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Runs independent jobs at once on the machine's cores and returns when all have run.
// Where there are no threads (the web build) or none can be started, they run one after
// the other on the caller. A job that throws does not stop the others; the first
// exception is thrown again here once all are done.
class ParallelJobs {
public:
    static void Run(const std::vector<std::function<void()>>& jobs);

    // Each maker's result, in the makers' order.
    template <typename T>
    static std::vector<T> Collect(const std::vector<std::function<T()>>& makers) {
        std::vector<std::optional<T>> made(makers.size());
        std::vector<std::function<void()>> jobs;
        jobs.reserve(makers.size());
        for (std::size_t i = 0; i < makers.size(); ++i) jobs.push_back([&made, &makers, i] { made[i].emplace(makers[i]()); });
        Run(jobs);
        std::vector<T> results;
        results.reserve(made.size());
        for (std::optional<T>& result : made) results.push_back(std::move(*result));
        return results;
    }

    // False where threads cannot run at all.
    static bool HasThreads();
};

} // namespace engine
