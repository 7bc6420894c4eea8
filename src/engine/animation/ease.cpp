/*
 * Turns shares of time into shares of a move, and reads values off keyed curves. Neither function
 * keeps state, and both hold level outside their range.
 */
#include "engine/animation/ease.h"

#include <tweeny/easing.h>

namespace cinnabar {

float Eased(Ease ease, float share) {
    // Both ends are exact whatever the curve, so a finished move lands on its goal.
    if (share <= 0 || share >= 1) return Clamp01(share);
    using Curves = tweeny::easing;
    const auto along = [share](auto curve) { return curve.run(share, 0.f, 1.f); };
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return along(Curves::sinusoidalIn);
        case Ease::OutSine: return along(Curves::sinusoidalOut);
        case Ease::InOutSine: return along(Curves::sinusoidalInOut);
        case Ease::InQuad: return along(Curves::quadraticIn);
        case Ease::OutQuad: return along(Curves::quadraticOut);
        case Ease::InOutQuad: return along(Curves::quadraticInOut);
        case Ease::OutCubic: return along(Curves::cubicOut);
        case Ease::OutExpo: return along(Curves::exponentialOut);
        case Ease::OutBack: return along(Curves::backOut);
    }
    return share;
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time >= keys[i].x) continue;
        // The later key lies after `time` and the earlier one does not, so the divisor is above 0
        // even if keys share a time. A share of 0.25 becomes 0.15625 when smooth.
        const float share = (time - keys[i - 1].x) / (keys[i].x - keys[i - 1].x);
        return Lerp(keys[i - 1].y, keys[i].y, smooth ? share * share * (3 - 2 * share) : share);
    }
    return keys.back().y;
}

}  // namespace cinnabar
