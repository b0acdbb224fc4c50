#include "app/Program.h"

#include <chrono>
#include <cstdio>

#include "app/CommandLine.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"

int Program::Main(const std::vector<std::string>& args) {
    CommandLine::Result parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "rimshot: %s\n", parsed.error.c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLine::Help().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("rimshot %s\n", RIMSHOT_VERSION);
        return 0;
    }
    return RunHeadless(options);
}

int Program::RunHeadless(const Options& options) {
    auto started = std::chrono::steady_clock::now();
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    if (options.seed) runtime.Rng().Seed(*options.seed);
    runtime.RegisterScene("Empty", [](engine::Runtime&) {});
    runtime.LoadNow("Empty");
    std::int64_t frames = options.frames.value_or(60);
    for (std::int64_t i = 0; i < frames; ++i) runtime.Frame(1.0f / 60.0f);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("{\"frames\":%lld,\"simulatedSeconds\":%.3f,\"wallSeconds\":%.3f}\n", static_cast<long long>(frames),
                runtime.Clock().Time(), wall);
    return 0;
}
