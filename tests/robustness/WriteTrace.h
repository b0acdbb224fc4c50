#pragma once
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

} // namespace robustness::test
