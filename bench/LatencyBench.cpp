// From a tap to the screen and to the sound device, as a player meets the game: taps made
// by the X server's test extension (XTest) on a server this benchmark starts, timed
//  - to photon: to the first change of the waiting knife's pixels in the server's own
//    screen (Xvfb's screen file, read as the server draws, XvfbScreen), and
//  - to sound: to when the mixer handed the device the buffer holding the throw's first
//    audible sample (the game's --sound-times log, on the same monotonic clock).
// The game runs as a player starts it (450 x 800, SDL's software renderer, SDL's disk audio
// driver writing to /dev/null: a device that takes a buffer as often as one lasts), presses
// PLAY and plays; each tap comes once the knife's place has been still for 100 ms, and a
// random 0-50 ms later so that taps fall anywhere in the game's frame. A tap counts when it
// threw (a throw's sound followed it before the next tap); taps on a loss's panels or during
// a stage change throw nothing and are left out (a tap on RESTART starts play again). The
// game is started again every kTapsPerRun taps until kTaps taps have thrown. Figures: the
// median and the worst of those taps, in ms, with the goals beside them (the knife moves in
// the next frame, within 20 ms; the sound within 30 ms). Each run of the game must show 95 %
// of its frames and never be held still, else the benchmark fails, as it does when a
// throw's knife never shows. The underruns of the runs' sound are counted too.
//
// BM_UnderrunsUnderLoad plays a minute (3,600 frames, the autoplayer) in the same window and
// device while one busy thread per core loads the machine, and fails on any underrun.
//
// Run it from a Release build; it needs Xvfb with XTest, not a display:
//   build/release/bench/LatencyBench
#include <benchmark/benchmark.h>

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/PrivateXServer.h"
#include "bench/ProgramRun.h"
#include "bench/ShownFrames.h"
#include "bench/XTapper.h"
#include "bench/XvfbScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kTaps = 100, kTapsPerRun = 50, kMostRuns = 12, kWidth = 450, kHeight = 800;
constexpr double kPhotonGoalMs = 20, kSoundGoalMs = 30;
constexpr std::chrono::milliseconds kStill{100}, kStillAtMost{3000}, kPhotonAtMost{250}, kHeldDown{30};
const std::vector<std::string> kEnvironment{"SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=disk",
                                            "SDL_DISKAUDIOFILE=/dev/null"};

// The bench's own X server with its screen in a file, and a tapper on it.
struct Rig {
    std::string folder;
    std::optional<bench::PrivateXServer> server;
    std::optional<bench::XvfbScreen> screen;
    std::optional<bench::XTapper> tapper;

    bool Open() {
        char made[] = "/tmp/rimshot-latency-XXXXXX";
        if (!mkdtemp(made)) return false;
        folder = made;
        if (auto started = bench::PrivateXServer::Start("1200x2000x24", folder)) server.emplace(std::move(*started));
        if (auto mapped = server ? bench::XvfbScreen::Map(folder) : std::nullopt) screen.emplace(std::move(*mapped));
        if (auto opened = screen ? bench::XTapper::Open() : std::nullopt) tapper.emplace(std::move(*opened));
        return tapper.has_value();
    }
    ~Rig() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};
Rig* OurRig() {
    static Rig rig;
    static const bool open = rig.Open();
    return open ? &rig : nullptr;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
std::int64_t Microseconds(Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

// A point of the window, given as shares of its width and height.
struct Point {
    int x, y;
};
Point At(const bench::ScreenRect& window, double x, double y) {
    return {window.x + static_cast<int>(x * window.width), window.y + static_cast<int>(y * window.height)};
}

// Waits until the rect's pixels have not changed for kStill (at most kStillAtMost).
void WaitUntilStill(const bench::XvfbScreen& screen, const bench::ScreenRect& rect) {
    const Clock::time_point giveUp = Clock::now() + kStillAtMost;
    std::vector<std::uint8_t> seen = screen.Copy(rect);
    Clock::time_point since = Clock::now();
    while (Clock::now() - since < kStill && Clock::now() < giveUp) {
        std::this_thread::sleep_for(1ms);
        std::vector<std::uint8_t> now = screen.Copy(rect);
        if (now != seen) {
            seen = std::move(now);
            since = Clock::now();
        }
    }
}

// A tap and when the knife's pixels first changed after it, if they did within kPhotonAtMost.
struct Tap {
    Clock::time_point at;
    std::optional<Clock::time_point> photon;
};
Tap TapAndWatch(const Rig& rig, Point point, const bench::ScreenRect& knife) {
    const std::vector<std::uint8_t> before = rig.screen->Copy(knife);
    Tap tap{Clock::now(), std::nullopt};
    rig.tapper->Press(point.x, point.y);
    while (!tap.photon && Clock::now() - tap.at < kPhotonAtMost) {
        if (rig.screen->Copy(knife) != before) tap.photon = Clock::now();
        else std::this_thread::sleep_for(100us);
    }
    std::this_thread::sleep_until(tap.at + kHeldDown);
    rig.tapper->Release();
    return tap;
}

// The times in the log's lines "Audio: 'NAME' first heard at T us", in order.
std::vector<std::int64_t> HeardTimes(const std::string& log, const std::string& name) {
    std::vector<std::int64_t> times;
    const std::string line = "Audio: '" + name + "' first heard at ";
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        times.push_back(std::atoll(log.c_str() + at + line.size()));
    return times;
}

// What the log's line "Audio: N underruns in S s of sound, B buffers of F frames" tells.
struct Sound {
    long underruns = 0, buffers = 0, frames = 0;
    double seconds = 0;
};
std::optional<Sound> SoundOf(const std::string& log) {
    Sound sound;
    for (std::size_t at = log.find("Audio: "); at != std::string::npos; at = log.find("Audio: ", at + 1))
        if (std::sscanf(log.c_str() + at, "Audio: %ld underruns in %lf s of sound, %ld buffers of %ld frames", &sound.underruns,
                        &sound.seconds, &sound.buffers, &sound.frames) == 4)
            return sound;
    return std::nullopt;
}

// What the runs measured so far.
struct Tally {
    std::vector<double> photonMs, soundMs;
    long untaken = 0, unseen = 0, underruns = 0, bufferFrames = 0;
    double soundSeconds = 0;
};

// The run's taps that threw: each tap followed by a throw's sound before the next tap.
void Count(const std::vector<Tap>& taps, const std::vector<std::int64_t>& throws, Tally& tally) {
    for (std::size_t i = 0; i < taps.size() && tally.soundMs.size() < static_cast<std::size_t>(kTaps); ++i) {
        const std::int64_t from = Microseconds(taps[i].at);
        const std::int64_t until = i + 1 < taps.size() ? Microseconds(taps[i + 1].at) : INT64_MAX;
        const auto heard = std::find_if(throws.begin(), throws.end(), [&](std::int64_t t) { return t >= from && t < until; });
        if (heard == throws.end()) {
            ++tally.untaken;
            continue;
        }
        tally.soundMs.push_back(static_cast<double>(*heard - from) / 1e3);
        if (taps[i].photon) tally.photonMs.push_back(Ms(*taps[i].photon - taps[i].at));
        else ++tally.unseen;
    }
}

// One run of the game: started, PLAY pressed, kTapsPerRun taps, ended, its taps counted.
// Empty, or what went wrong.
std::string PlayARun(const Rig& rig, std::mt19937& random, Tally& tally) {
    const std::string data = rig.folder + "/data";
    std::filesystem::remove_all(data);
    std::optional<bench::ProgramRun::Running> game = bench::ProgramRun::Start(
        {bench::ProgramRun::Game(), "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir", data,
         "--sound-times"},
        kEnvironment);
    if (!game || !game->ReadUntil("first frame shown")) return "the game did not start or show a frame";
    const std::optional<bench::ScreenRect> window = rig.tapper->FindWindow(kWidth, kHeight);
    if (!window) {
        kill(game->pid, SIGTERM);
        bench::ProgramRun::Finish(*game);
        return "the game's window is not on the screen";
    }
    // The waiting knife stands at the bottom's middle; the throw's tap is above the rim,
    // where a game over's RESTART is.
    const bench::ScreenRect knife{window->x + window->width * 44 / 100, window->y + window->height * 86 / 100,
                                  window->width * 12 / 100, window->height * 14 / 100};
    std::this_thread::sleep_for(1s);
    rig.tapper->Press(At(*window, 0.5, 0.69).x, At(*window, 0.5, 0.69).y);  // PLAY
    std::this_thread::sleep_for(kHeldDown);
    rig.tapper->Release();
    std::uniform_int_distribution<int> phase(0, 50'000);
    std::vector<Tap> taps;
    for (int i = 0; i < kTapsPerRun; ++i) {
        WaitUntilStill(*rig.screen, knife);
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        taps.push_back(TapAndWatch(rig, At(*window, 0.5, 0.56), knife));
    }
    kill(game->pid, SIGTERM);
    const std::optional<bench::ProgramRun> ended = bench::ProgramRun::Finish(*game);
    if (!ended) return "the game did not end cleanly";
    const std::optional<bench::ShownFrames> shown = bench::ShownFrames::Of(ended->log);
    if (!shown) return "the game did not tell the frames it presented";
    if (std::string fault = shown->Fault(); !fault.empty()) return fault;
    const std::optional<Sound> sound = SoundOf(ended->log);
    if (!sound) return "the game did not tell its sound's underruns";
    tally.underruns += sound->underruns;
    tally.soundSeconds += sound->seconds;
    tally.bufferFrames = sound->frames;
    Count(taps, HeardTimes(ended->log, "throwKnife"), tally);
    return "";
}

double Median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    const std::size_t n = figures.size();
    return n == 0 ? 0 : n % 2 ? figures[n / 2] : (figures[n / 2 - 1] + figures[n / 2]) / 2;
}
double Worst(const std::vector<double>& figures) {
    return figures.empty() ? 0 : *std::max_element(figures.begin(), figures.end());
}

void BM_TapToPhotonAndSound(benchmark::State& state) {
    const Rig* rig = OurRig();
    if (!rig) {
        state.SkipWithError("cannot start Xvfb with its screen in a file and XTest");
        return;
    }
    std::mt19937 random(28);
    Tally tally;
    for (auto _ : state) {
        for (int runs = 0; tally.soundMs.size() < static_cast<std::size_t>(kTaps); ++runs) {
            const std::string error = runs < kMostRuns ? PlayARun(*rig, random, tally) : "too many taps threw nothing";
            if (!error.empty()) {
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    if (tally.unseen > 0) {
        state.SkipWithError((std::to_string(tally.unseen) + " throws whose knife never moved on screen").c_str());
        return;
    }
    state.counters["taps"] = static_cast<double>(tally.soundMs.size());
    state.counters["taps_that_threw_nothing"] = static_cast<double>(tally.untaken);
    state.counters["photon_median_ms"] = Median(tally.photonMs);
    state.counters["photon_worst_ms"] = Worst(tally.photonMs);
    state.counters["photon_goal_ms"] = kPhotonGoalMs;
    state.counters["sound_median_ms"] = Median(tally.soundMs);
    state.counters["sound_worst_ms"] = Worst(tally.soundMs);
    state.counters["sound_goal_ms"] = kSoundGoalMs;
    state.counters["underruns"] = static_cast<double>(tally.underruns);
    state.counters["sound_s"] = tally.soundSeconds;
    state.counters["buffer_frames"] = static_cast<double>(tally.bufferFrames);
}

// One busy thread per core for as long as it lives.
class Load {
public:
    Load() {
        for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
            threads_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~Load() {
        stop_ = true;
        for (std::thread& thread : threads_) thread.join();
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

void BM_UnderrunsUnderLoad(benchmark::State& state) {
    const Rig* rig = OurRig();
    if (!rig) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    const std::string data = rig->folder + "/minute";
    std::optional<bench::ProgramRun> run;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const Load load;
        run = bench::ProgramRun::Of({bench::ProgramRun::Game(), "--autoplay", "--seed", "1", "--frames", "3600", "--size",
                                     std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir", data},
                                    kEnvironment);
    }
    const std::optional<bench::ShownFrames> shown = run ? bench::ShownFrames::Of(run->log) : std::nullopt;
    const std::optional<Sound> sound = run ? SoundOf(run->log) : std::nullopt;
    if (!shown || !sound) {
        state.SkipWithError("the game failed, or did not tell its frames and underruns");
        return;
    }
    state.counters["underruns"] = static_cast<double>(sound->underruns);
    state.counters["sound_s"] = sound->seconds;
    state.counters["buffer_frames"] = static_cast<double>(sound->frames);
    state.counters["shown_share"] = static_cast<double>(shown->presented + shown->unchanged) / static_cast<double>(shown->ran);
    state.counters["cores_loaded"] = std::max(1u, std::thread::hardware_concurrency());
    if (sound->underruns > 0)
        state.SkipWithError((std::to_string(sound->underruns) + " underruns in a minute of play under load").c_str());
    else if (std::string fault = shown->Fault(); !fault.empty())
        state.SkipWithError(fault.c_str());
}

BENCHMARK(BM_TapToPhotonAndSound)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnderrunsUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
