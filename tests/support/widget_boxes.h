// Where widgets lie on the screen's plane, for the tests of a layout: the box a widget covers, turned
// or not, and whether two such boxes overlap.
#pragma once

#include <array>
#include <utility>

#include "engine/widgets/widget.h"

inline std::pair<engine::Vec3, engine::Vec3> PlaneBox(const engine::Widget& widget) {
    const std::array<engine::Vec3, 4> corners = widget.WorldCorners();
    engine::Vec3 low = corners[0], high = corners[0];
    for (const engine::Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

inline bool Overlapping(const engine::Widget& a, const engine::Widget& b) {
    const auto [aLow, aHigh] = PlaneBox(a);
    const auto [bLow, bHigh] = PlaneBox(b);
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}
