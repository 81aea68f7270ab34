// How a surface is shaded: a shader, a blend, a queue and named properties. Renderers share a material
// until one asks for its own copy, so that a change to it leaves the others as they were.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shader {
    Lit,       // Vertex colour times _Color, lit by the sun and the ambient shade, fogged, bent.
    Unlit,     // Vertex colour times _Color times the texture, fogged, bent.
    Sky,       // The gradient from RenderSettings; drawn behind everything.
    Ui,        // Texture times vertex colour, no fog, no bend, clipped to the draw's clip rectangle.
    Particle,  // Unlit, soft round sprite when there is no texture.
};

enum class Blend { Opaque, Alpha, Additive };

namespace render_queue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace render_queue

class Material {
public:
    explicit Material(Shader shader = Shader::Lit, std::string name = {})
        : shader(shader), name(std::move(name)) {}

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    Shader shader;
    std::string name;
    Blend blend = Blend::Opaque;
    int renderQueue = render_queue::Geometry;
    bool depthWrite = true;
    bool depthTest = true;
    bool cullBack = true;
    std::shared_ptr<Texture> texture;  // "_MainTex"; none draws the colour alone.

    // Named properties. Reading one that was never set gives the fallback. The shaders read:
    //   "_Color", "_MainColor", "_TintColor"  multiplied together into the surface's tint;
    //   "_BlendColor"                         multiplies it as well: a surface fading in or out
    //                                         with an alpha blend; without one of its own, the
    //                                         global value of RenderSettings, white if unset;
    //   "_Emission"                           light of its own, added to a lit surface;
    //   "_MainTex_ST"                         the texture's scale (x, y) and offset (z, w): a
    //                                         coordinate u is sampled at u * scale + offset, so a
    //                                         repeating texture scrolls as the offset moves;
    //   "_ClipDown", "_ClipUp"                a band of the view, from -1 at its bottom to 1 at its
    //                                         top, outside which nothing of the surface is drawn;
    //   "_ClipSharpness"                      if above 0, how fast it fades in from the band's edges.
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view property, Color color) {
        SetVector(property, Vec4(color.r, color.g, color.b, color.a));
    }
    void SetVector(std::string_view property, Vec4 value) { properties_[std::string(property)] = value; }
    bool HasProperty(std::string_view property) const { return properties_.contains(std::string(property)); }
    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property, Color fallback = kWhite) const;
    Vec4 GetVector(std::string_view property, Vec4 fallback = {}) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }

private:
    std::map<std::string, Vec4, std::less<>> properties_;
};

}  // namespace engine
