// The normalised jump parabola that the bound jumps and their coin arcs share: progress t runs from 0
// to 1 between the roots, and the top, of height 1, is at t = 0.5.
#pragma once

#include <algorithm>
#include <cmath>

namespace game::ObliqueMotion {

inline float CalcHeight(float t) {
    return 4 * t * (1 - t);
}

// The progress on the rising half at which the height h is reached. A height above the top has no
// such point; it joins the arc at its top.
inline float CalcTB(float h) {
    return 0.5f - 0.5f * std::sqrt(std::max(0.0f, 1 - h));
}

}  // namespace game::ObliqueMotion
