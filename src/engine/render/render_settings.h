// The light, fog, sky and bend that every lit and unlit surface shares. The cities change them.
#pragma once

#include "engine/base/math.h"

namespace engine {

struct RenderSettings {
    static RenderSettings& Instance();

    Color skyTop = Color::Hex(0x5FB4F5);
    Color skyHorizon = Color::Hex(0xDDEEFB);
    bool fog = true;
    Color fogColor = Color::Hex(0xDDEEFB);
    float fogStart = 150;  // World units from the camera.
    float fogEnd = 600;

    Vec3 sunDirection = Normalized(Vec3(-0.4f, -0.8f, 0.45f));  // The way the light travels.
    Color sunColor = Color::Hex(0xFFF1D6);
    Color ambient = Color::Hex(0x6F7FA8);  // The cool shade of faces turned from the sun.

    // The global "_Distort" bend: the world curves away from the camera, x sideways and y down,
    // by this much per (distance ahead)^2.
    Vec2 distort{0, 0};
};

}  // namespace engine
