#pragma once
#include "field/LerpType.h"

// The easing curves, evaluated in single precision. Every curve maps 0 to 0 and 1 to 1; the
// input is not clamped, so outside 0..1 the same polynomials apply. The in-out curves take
// their second half from t = 0.5 on.
class EasyType {
public:
    EasyType() = delete;

    static float Liner(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);

    // The curve the value names; any value that names no curve (0 included) is linear.
    static float MatchedLerpType(LerpType lerpType, float t);
};
