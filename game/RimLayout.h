#pragma once
#include <string>

// A designed arrangement of the rim: what stands at each of the sixteen places, in order
// of angle counter-clockwise from the top, one letter a place: 'K' a pre-stuck knife, 'O'
// an obstacle, 'C' a coin, '.' nothing. The stage turns it by a random number of places.
struct RimLayout {
    std::string Name;
    std::string Places;

    static constexpr char kKnife = 'K', kObstacle = 'O', kCoin = 'C', kFree = '.';
};
