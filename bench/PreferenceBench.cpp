// One preference write on a file store: each setter commits before it returns.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

// A fresh temporary folder, removed with everything in it.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rimshot-prefs-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so after success pattern holds the real
        // folder name; on failure path_ is left empty.
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_SetInt(benchmark::State& state) {
    Folder folder;
    // Declared after folder, so the store is destroyed before its files are removed.
    auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    if (!store->IsPersistent()) state.SkipWithError("no file store in the temporary folder");
    int coins = 0;
    // Each write differs from the last: 1, 2, 3 and so on, leaving coins at the number of writes
    // for the check below.
    for (auto _ : state) store->SetInt("QUILLMERE_COINS", ++coins);
    if (store->GetInt("QUILLMERE_COINS") != coins) state.SkipWithError("the last write was not kept");
}
BENCHMARK(BM_SetInt)->Unit(benchmark::kMicrosecond);

void BM_SetString(benchmark::State& state) {
    Folder folder;
    auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    if (!store->IsPersistent()) state.SkipWithError("no file store in the temporary folder");
    long long next = 639000000000000000LL;
    std::string value;
    for (auto _ : state) {
        // Every text has 18 digits, the first ending in 1; making it is part of the measured time.
        value = std::to_string(++next);
        store->SetString("QUILLMEREGAMES_DAILY_REWARD_TIME", value);
    }
    if (store->GetString("QUILLMEREGAMES_DAILY_REWARD_TIME") != value) state.SkipWithError("the last write was not kept");
}
BENCHMARK(BM_SetString)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
