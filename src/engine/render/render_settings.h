// The light, fog, sky and bend that every lit and unlit surface shares. The cities change them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

struct RenderSettings {
    static RenderSettings& Instance();

    Color skyTop = Color::Hex(0x5FB4F5);
    Color skyHorizon = Color::Hex(0xDDEEFB);
    // Moves the foot of the sky's gradient up (positive) or down, as the sine of an elevation.
    float skyOffset = 0;
    bool fog = true;
    Color fogColor = Color::Hex(0xDDEEFB);
    float fogStart = 150;  // World units from the camera.
    float fogEnd = 600;

    Vec3 sunDirection = Normalized(Vec3(-0.4f, -0.8f, 0.45f));  // The way the light travels.
    Color sunColor = Color::Hex(0xFFF1D6);
    Color ambient = Color::Hex(0x6F7FA8);  // The cool shade of faces turned from the sun.

    // The global "_Distort" bend: the world curves away from the camera, x sideways and y down,
    // by this much per (distance ahead)^2. Orthographic cameras draw without it.
    Vec2 distort{0, 0};
    // How far ahead the bend begins, in world units; nearer things stay straight.
    float distortStart = 0;

    // Global shader values by name. "_Distort" (x, y, start), "_SkyGradientTopColor",
    // "_SkyGradientBottomColor" and "_SkyGradientOffset" set the fields above; any other name is
    // kept for whoever reads it back.
    void SetGlobalVector(std::string_view name, Vec4 value);
    void SetGlobalColor(std::string_view name, Color color) {
        SetGlobalVector(name, Vec4(color.r, color.g, color.b, color.a));
    }
    void SetGlobalFloat(std::string_view name, float value) { SetGlobalVector(name, Vec4(value, 0, 0, 0)); }
    Vec4 GetGlobalVector(std::string_view name, Vec4 fallback = {}) const;
    Color GetGlobalColor(std::string_view name, Color fallback = kWhite) const {
        const Vec4 v = GetGlobalVector(name, Vec4(fallback.r, fallback.g, fallback.b, fallback.a));
        return {v.x, v.y, v.z, v.w};
    }
    float GetGlobalFloat(std::string_view name, float fallback = 0) const {
        return GetGlobalVector(name, Vec4(fallback, 0, 0, 0)).x;
    }

private:
    std::map<std::string, Vec4, std::less<>> globals_;
};

}  // namespace engine
