#pragma once
#include <cmath>
#include <vector>

namespace bench {

// The mean and the sample standard deviation of a few figures.
struct Spread {
    double mean = 0, deviation = 0;
    static Spread Of(const std::vector<double>& figures) {
        Spread s;
        if (figures.empty()) return s;
        for (double f : figures) s.mean += f;
        s.mean /= static_cast<double>(figures.size());
        for (double f : figures) s.deviation += (f - s.mean) * (f - s.mean);
        if (figures.size() > 1) s.deviation = std::sqrt(s.deviation / static_cast<double>(figures.size() - 1));
        else s.deviation = 0;
        return s;
    }
};

} // namespace bench
