/*
 * Note claims a slot with an atomic counter and fills it in place; Lines later turns the filled
 * slots into text.
 */
#include "engine/audio/SoundTimes.h"

#include <algorithm>

namespace engine {

void SoundTimes::Note(const std::string& name, Clock::time_point at) {
    // Relaxed order publishes nothing about the slot's contents, so Lines relies on the mixer's
    // thread having stopped first.
    const std::size_t index = count_.fetch_add(1, std::memory_order_relaxed);
    if (index >= kKept) return;
    Heard& heard = heard_[index];
    const std::size_t length = std::min(name.size(), kNameLength);
    std::copy_n(name.data(), length, heard.name.data());
    heard.name[length] = '\0';
    heard.microseconds = std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch()).count();
}

std::vector<std::string> SoundTimes::Lines() const {
    const std::size_t count = count_.load(std::memory_order_relaxed);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < std::min(count, kKept); ++i)
        lines.push_back("'" + std::string(heard_[i].name.data()) + "' first heard at " +
                        std::to_string(heard_[i].microseconds) + " us");
    // The counter rises past kKept: after 4100 sounds, 4096 lines come first and this one says 4.
    if (count > kKept) lines.push_back(std::to_string(count - kKept) + " more sounds heard, their times not kept");
    return lines;
}

} // namespace engine
