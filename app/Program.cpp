#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/AttemptReport.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/DesktopProgram.h"
#include "app/GameSession.h"
#include "app/OutputPath.h"
#include "app/ProductName.h"
#include "app/RunTally.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/EndRequest.h"
#include "engine/render/PictureLibrary.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ShownText.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdl/SdlClipboardSharer.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "scenes/GameplayScene.h"

namespace {

// With this variable set, every value set in the store is told on stderr, once as its write
// begins and once as it has committed (or failed), so a test that kills the program knows
// which values the store must hold afterwards.
constexpr const char* kTraceWritesVariable = "RIMSHOT_TRACE_WRITES";

void TraceWrites(engine::PreferenceStore& store) {
    store.ObserveWrites([](std::string_view key, std::string_view value, engine::PreferenceStore::WriteStage stage) {
        static constexpr const char* kStages[] = {"begun", "committed", "failed"};
        std::fprintf(stderr, "rimshot trace: %s %.*s %.*s\n", kStages[static_cast<int>(stage)],
                     static_cast<int>(key.size()), key.data(), static_cast<int>(value.size()), value.data());
    });
}

// Opens the store of the data folder, holding the folder against a second copy first.
// Answers the exit status when the program must stop: 2 for a data folder asked for that
// cannot be one, 1 when another copy of the game runs on it (having written nothing).
std::optional<int> OpenStore(const Options& options) {
    DataFolder::Choice data = DataFolder::Pick(options.dataDir);
    if (!data.error.empty()) {
        std::fprintf(stderr, "rimshot: %s\n", data.error.c_str());
        return 2;
    }
    if (data.folder.empty()) {
        engine::Log::Warning(data.warning + "; progress will not be kept this session");
        engine::Preferences::Use(engine::PreferenceStore::InMemory());
        return std::nullopt;
    }
    std::string problem;
    const std::string shown = engine::ShownText::Of(data.folder);
    switch (DataFolderLock::Take(data.folder, problem)) {
    case DataFolderLock::Outcome::Busy:
        std::fprintf(stderr, "rimshot: the game is already running on the data folder '%s'\n", shown.c_str());
        return 1;
    case DataFolderLock::Outcome::Unlockable:
        engine::Log::Warning("The data folder '" + shown + "' cannot be locked (" + problem +
                             "); a second copy of the game on it would not be noticed");
        break;
    case DataFolderLock::Outcome::Held:
    case DataFolderLock::Outcome::ReadOnly: break;
    }
    engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(data.folder));
    return std::nullopt;
}

// The store goes in before any scene is built; the desktop opens addresses with the system's
// browser and shares through the clipboard; headless runs keep the recording opener and the
// logging sharer. Answers the exit status when the program
// must stop (see OpenStore).
std::optional<int> InstallServices(const Options& options) {
    if (std::optional<int> stop = OpenStore(options)) return stop;
    if (std::getenv(kTraceWritesVariable)) TraceWrites(engine::Preferences::Current());
    if (options.headless) return std::nullopt;
    engine::Platform::UseUrlOpener(std::make_unique<engine::SdlUrlOpener>());
    engine::Platform::UseTextSharer(std::make_unique<engine::SdlClipboardSharer>());
    return std::nullopt;
}

// 2 when a file to write (--screenshot, --report) is the store's, its lock's, or no regular
// file, said on stderr.
std::optional<int> RefuseOutputPaths(const Options& options) {
    const std::string folder = DataFolder::Pick(options.dataDir).folder;
    const std::string store = folder.empty() ? "" : engine::PreferenceStore::FileInFolder(folder);
    const std::string lock = folder.empty() ? "" : (std::filesystem::path(folder) / DataFolderLock::kFileName).string();
    for (const auto& [option, path] : {std::pair{"--screenshot", options.desktop.screenshot}, std::pair{"--report", options.report}}) {
        const std::string refusal = path.empty() ? "" : OutputPath::Refusal(option, path, store, lock);
        if (refusal.empty()) continue;
        std::fprintf(stderr, "rimshot: %s\n", refusal.c_str());
        return 2;
    }
    return std::nullopt;
}

// A catalogue that breaks a condition of play is a fault of the build, reported at once.
bool CatalogueIsPlayable() {
    std::vector<std::string> problems = GameplayScene::CatalogueProblems();
    for (const std::string& problem : problems) std::fprintf(stderr, "rimshot: stage catalogue: %s\n", problem.c_str());
    return problems.empty();
}

// Without --frames or --stages a headless run is this long.
constexpr std::int64_t kDefaultFrames = 60;
// Where a seeded run's virtual tick count starts, in milliseconds since the device started.
constexpr std::int64_t kFirstTickMillis = 5000;

} // namespace

int Program::Main(const std::vector<std::string>& args) {
    engine::Log::SetProgramName(ProductName::kCommand);
    engine::Log::SetEchoDebug(std::getenv(ProductName::kDebugVariable) != nullptr);
    engine::EndRequest::CatchSignals();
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
    if (!CatalogueIsPlayable()) return 1;
    if (std::optional<int> stop = InstallServices(options)) return *stop;
    if (std::optional<int> stop = RefuseOutputPaths(options)) return *stop;
    if (!options.desktop.screenshot.empty()) return DesktopProgram::Screenshot(options);
    std::shared_ptr<AttemptReport> report;
    if (!options.report.empty()) {
        std::string error;
        report = AttemptReport::Create(options.report, error);
        if (!report) {
            std::fprintf(stderr, "rimshot: %s\n", error.c_str());
            return 2;
        }
    }
    if (!options.headless) {
        const int status = DesktopProgram::Run(options, report);
        return status != 0 ? status : engine::EndRequest::Status();
    }
    return RunHeadless(options, std::move(report));
}

int Program::RunHeadless(const Options& options, std::shared_ptr<AttemptReport> report) {
    auto started = std::chrono::steady_clock::now();
    auto clock = std::make_unique<engine::ManualClock>();
    // The game reseeds its draws from the device's tick count; on the virtual clock the
    // seed sets where that count starts, so that the seed chooses the whole run.
    if (options.seed) clock->SetTickMillis(kFirstTickMillis + *options.seed);
    if (options.startLocalSeconds) clock->SetLocalSeconds(*options.startLocalSeconds);
    engine::Runtime runtime(std::move(clock));
    RunTally tally;
    engine::PictureLibrary::KeepPixels(false);  // nothing is drawn: pictures are only their sizes
    GameSession::Start(runtime, options, std::move(report));
    std::optional<std::int64_t> frameLimit = options.frames;
    if (!frameLimit && !options.stages) frameLimit = kDefaultFrames;
    std::int64_t frames = 0;
    while ((!frameLimit || frames < *frameLimit) && (!options.stages || tally.StagesEnded() < *options.stages) &&
           !engine::EndRequest::Made()) {
        runtime.Frame(1.0f / 60.0f);
        engine::Platform::Ads().AdvanceVirtual(runtime.Clock().UnscaledDeltaTime());
        tally.Observe();
        ++frames;
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s\n", tally.Json(frames, runtime.Clock().Time(), wall).c_str());
    return engine::EndRequest::Status();
}
