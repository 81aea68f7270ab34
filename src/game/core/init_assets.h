// The look of the world's scene: the starting city's sky and fog colours, and the materials its
// objects share. Objects of the scene take per-scene copies of registered materials, so that the
// scene can tint them without touching the originals; a few materials, such as the chest box, give a
// fresh copy on every use.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class InitAssets : public Component {
public:
    // The city scene's component; an error in the log and none when the scene has none.
    static Ref<InitAssets> Instance();

    Color fogGradientTop = Color::Hex(0x5FB4F5);
    Color fogGradientBottom = Color::Hex(0xDDEEFB);
    Color fogSilhouetteColor = Color::Hex(0xDDEEFB);
    float fogGradientOffset = 0;

    std::shared_ptr<Material> glowGold;
    Color glowGoldColor = Color::Hex(0xFFD23F);
    float glowGoldFalloff = 200;  // Also how far transparent effects are drawn, in world units.
    std::shared_ptr<Material> chestBox;

    std::set<std::shared_ptr<Material>> dynamicCloneMaterialsSet;
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> original2CloneMaterials;

    // The run's hook into the scene's look, from 0 to 1: called as the run changes city, enters a
    // tunnel or a mine, and with 1 at the intro. The cities' own lighting does the easing.
    void ApplyThemeBlend(float blend);
    float themeBlend() const { return blend_; }
    // The last blend again, as after the application comes back to the foreground.
    void ApplyTheme();

    // A registered material gets its scene copy, or a fresh copy when it is dynamic; none otherwise.
    std::shared_ptr<Material> CloneMaterial(const std::shared_ptr<Material>& material);
    std::shared_ptr<Material> CloneDynmaicMaterial(const std::shared_ptr<Material>& material);
    // Points each renderer whose material is registered at that material's copy.
    void NotifyInitMaterials(const std::vector<Ref<MeshRenderer>>& renderers);
    // Clips a chest shown in a scrolled panel: `clip` is the panel's clip region (centre x, centre y,
    // width, height) and `activeHeight` the interface's height in units.
    void SetChestBox(const std::vector<Ref<MeshRenderer>>& renderers, Vec4 clip, float activeHeight);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Register(const std::shared_ptr<Material>& material);

    float blend_ = 1;
};

// Marks the objects below it as wanting the scene's copies of their materials.
class InitMaterials : public Component {
private:
    void Start() override;
};

}  // namespace game
