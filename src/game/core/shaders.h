// The material properties that the game's own code sets, named once. Materials take properties by
// name, so each entry is that name.
#pragma once

#include <string_view>

namespace game {

// Keeps the material property names in one constant table, so code refers to a member and does not
// repeat a literal. Instance() hands out a static constexpr object, so there is no start-up order
// to respect and no later change to guard against. The members are views of string literals, which
// stay valid for the whole run. Nothing here compares a name with a material, so each must match
// its property letter for letter, underscore included.
struct Shaders {
    static const Shaders& Instance() {
        static constexpr Shaders names;
        return names;
    }

    std::string_view MainTex = "_MainTex";
    std::string_view ClipTex = "_ClipTex";
    std::string_view MainColor = "_MainColor";
    std::string_view Color = "_Color";
    std::string_view TintColor = "_TintColor";
    std::string_view Falloff = "_Falloff";
    std::string_view TintValue = "_TintValue";
    std::string_view Factor = "_Factor";
    std::string_view SkyGradientTopColor = "_SkyGradientTopColor";
    std::string_view SkyGradientBottomColor = "_SkyGradientBottomColor";
    std::string_view FogSilhouetteColor = "_FogSilhouetteColor";
    std::string_view SkyGradientOffset = "_SkyGradientOffset";
    std::string_view Fade = "_Fade";
    std::string_view ShiftColor = "_ShiftColor";
    std::string_view FlowLightOffset = "_FlowLightOffset";
    std::string_view IsOpenFlowLight = "_IsOpenFlowLight";
    std::string_view WidthRate = "_WidthRate";
    std::string_view HeightRate = "_HeightRate";
    std::string_view OffsetXRate = "_OffsetXRate";
    std::string_view OffsetYRate = "_OffsetYRate";
    std::string_view ClipSharpness = "_ClipSharpness";
    std::string_view ClipUp = "_ClipUp";
    std::string_view ClipDown = "_ClipDown";
};

}  // namespace game
