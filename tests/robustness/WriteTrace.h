#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace robustness::test {

// The writes a traced run of the program told on stderr, in order: "rimshot trace: <stage>
// <key> <value>", the stage "begun" before the write, then "committed" or "failed". A line
// the program was killed in the middle of is not counted.
struct WriteTrace {
    struct Event {
        std::string stage;
        std::string key;
        std::string value;
    };
    std::vector<Event> events;

    static WriteTrace Of(const std::string& err) {
        static const std::string prefix = "rimshot trace: ";
        WriteTrace trace;
        std::size_t start = 0;
        for (std::size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = err.substr(start, end - start);
            if (line.rfind(prefix, 0) != 0) continue;
            std::istringstream words(line.substr(prefix.size()));
            Event event;
            words >> event.stage >> event.key;
            std::getline(words >> std::ws, event.value);
            trace.events.push_back(event);
        }
        return trace;
    }
    static std::size_t CountIn(const std::string& err) { return Of(err).events.size(); }
};

// A key's value as the trace shows it; none when the key is absent. An integer answers both
// defaults alike, so it is read as one without a warning about its type.
inline std::optional<std::string> Stored(const engine::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return std::nullopt;
    const int number = store.GetInt(key, 0);
    return number == store.GetInt(key, 1) ? std::to_string(number) : store.GetString(key);
}

// What the store must hold: each key's last committed value, and the writes under way when
// the program was killed (begun, not yet told committed: one, or a WriteTogether's several),
// which the store may hold or not.
struct Expected {
    std::map<std::string, std::string> committed;
    std::map<std::string, std::string> underWay;

    // False when a write failed.
    bool Take(const WriteTrace& trace) {
        underWay.clear();
        for (const WriteTrace::Event& event : trace.events) {
            if (event.stage == "failed") return false;
            if (event.stage == "begun") underWay[event.key] = event.value;
            if (event.stage == "committed") {
                committed[event.key] = event.value;
                underWay.erase(event.key);
            }
        }
        return true;
    }
    // Every key as expected, with a failure for each that is not; a write under way that made
    // it counts as committed from now on. Answers the number of values lost.
    int Check(const engine::PreferenceStore& store) {
        for (const auto& [key, value] : underWay)
            if (Stored(store, key) == value) committed[key] = value;
        underWay.clear();
        int lost = 0;
        for (const auto& [key, value] : committed) {
            const bool kept = Stored(store, key) == value;
            EXPECT_TRUE(kept) << key << " should hold " << value;
            lost += !kept;
        }
        return lost;
    }
};

} // namespace robustness::test
