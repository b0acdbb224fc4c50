#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The daily reward's stored text, whatever it holds, in three time zones: a number it
// decodes to prints back to the same number and unpacks to a moment of the representable
// dates or to none; the reward manager reading it waits at most one period and says the
// reward is due exactly when the wait is over. Answers what went wrong, or nothing.
class DailyRewardTextTarget {
public:
    static std::string Check(const std::uint8_t* data, std::size_t size);

private:
    static std::string CheckDecoding(const std::string& text);
    static std::string CheckReward(const std::string& text);
};

} // namespace fuzz
