/*
 * Routes shader values set by name either to plain fields or to a map for the remaining names, so
 * a field assigned directly and one set by name read back alike. The setter and the getter test
 * the same four names and must change together.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/shared.h"

namespace engine {
namespace {

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color ToColor(Vec4 value) {
    return {value.x, value.y, value.z, value.w};
}

}  // namespace

RenderSettings& RenderSettings::Instance() {
    return Shared<RenderSettings>();
}

void RenderSettings::SetGlobalVector(std::string_view name, Vec4 value) {
    if (name == "_Distort") {
        distort = {value.x, value.y};
        distortStart = value.z;
    } else if (name == "_SkyGradientTopColor") {
        skyTop = ToColor(value);
    } else if (name == "_SkyGradientBottomColor") {
        skyHorizon = ToColor(value);
    } else if (name == "_SkyGradientOffset") {
        skyOffset = value.x;
    } else {
        globals_[std::string(name)] = value;
    }
}

// The fallback serves only names missing from the map; the four special names answer from their
// fields even if never set.
Vec4 RenderSettings::GetGlobalVector(std::string_view name, Vec4 fallback) const {
    if (name == "_Distort") return {distort.x, distort.y, distortStart, 0};
    if (name == "_SkyGradientTopColor") return ToVector(skyTop);
    if (name == "_SkyGradientBottomColor") return ToVector(skyHorizon);
    if (name == "_SkyGradientOffset") return {skyOffset, 0, 0, 0};
    const auto found = globals_.find(name);
    return found == globals_.end() ? fallback : found->second;
}

}  // namespace engine
