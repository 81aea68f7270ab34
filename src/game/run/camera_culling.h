// The run camera's per-layer cull distances and its full-screen colour fade: from clear to a colour
// and back, as the city change uses it.
#pragma once

#include <array>
#include <memory>

#include "game/prelude.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class CameraCulling : public Component {
public:
    enum class FadeState { FadeIn = 0, FadeOut = 1, White = 2, None = 3 };

    struct FadeData {
        Color color = kWhite;
        float fadeInDuration = 0.3f, onDuration = 0.3f, fadeOutDuration = 0.3f;
    };

    // The cull distance of the transparent effects' layer, handed on to the camera with the others.
    void SetTransparentFXCullingDistance(float distance);

    // The tint runs from 1 (clear) to 0 (all colour) over `fadeup`, holds for `ing`, and goes back
    // over `fadedown`; then the component switches itself off.
    void SetToAndThenBack();
    void SetToAndThenBack(Color color, float fadeup, float ing, float fadedown);
    void SetToAndThenBack(const FadeData& data);

    std::array<float, 32> distances{};
    // The image is drawn through this while the component is enabled: `sheet` lies over the view
    // with it, showing the colour by the share the tint leaves (none at 1, all at 0).
    std::shared_ptr<Material> mat;
    Ref<MeshRenderer> sheet;
    FadeData defaultFadeData;
    FadeState state = FadeState::None;
    float fadeup = 0.3f, ing = 0.3f, fadedown = 0.3f;
    float factor = 0;
    float tint = 1;  // The value last handed to the material.

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(float deltaTime);
    void SetTint(float value);
};

}  // namespace game
