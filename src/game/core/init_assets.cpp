/*
 * Gives the scene its own copies of shared materials and hands them to renderers, so that tints
 * and clipping stay off the originals. Awake registers the copies, Start then tints the registered
 * glow copy, and InitMaterials swaps the copies into the renderers below its node. CloneMaterial
 * makes the choice for both the swap and the chest clipping.
 */
#include "game/core/init_assets.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/application_resumed.h"
#include "game/core/shaders.h"

namespace game {

Ref<InitAssets> InitAssets::Instance() {
    const Ref<InitAssets> found = SceneInstance<InitAssets>();
    if (!found) Log::Error("Could not find ThemeAssets instance.");
    return found;
}

void InitAssets::Awake() {
    ApplicationResumed().Subscribe(this, &InitAssets::ApplyTheme);
    // An entry already in the map is kept, so renderers holding that copy still share the one that
    // Start tints.
    if (glowGold && !original2CloneMaterials.contains(glowGold)) Register(glowGold);
    if (chestBox) {
        dynamicCloneMaterialsSet.insert(chestBox);
        Register(chestBox);
    }
    RenderSettings::Instance().SetGlobalFloat(Shaders::Instance().Factor, 1);
}

void InitAssets::Start() {
    ApplyThemeBlend(1);
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->background = fogGradientBottom;
        const int effects = Scene::Current().LayerByName("TransparentFX");
        // A scene without the layer gives a negative index, which must not reach the array.
        if (effects >= 0) camera->layerCullDistances.at(static_cast<std::size_t>(effects)) = glowGoldFalloff;
    }
    if (glowGold) {
        // Relies on Awake having registered glowGold: at() throws for a material that is not in
        // the map.
        const std::shared_ptr<Material>& glow = original2CloneMaterials.at(glowGold);
        glow->SetColor(Shaders::Instance().MainColor, glowGoldColor);
        glow->SetFloat(Shaders::Instance().Falloff, glowGoldFalloff);
    }
}

void InitAssets::OnDestroy() {
    // The subscription was made with this component's pointer, so it has to go before the
    // component does.
    ApplicationResumed().Unsubscribe(this);
}

// The sky and fog belong to the lighting of the city whose track is current, which eases them as
// the run changes city; the blend is only kept, so that a resume can ask for it again.
void InitAssets::ApplyThemeBlend(float blend) {
    blend_ = Clamp01(blend);
}

void InitAssets::ApplyTheme() {
    ApplyThemeBlend(blend_);
}

void InitAssets::Register(const std::shared_ptr<Material>& material) {
    original2CloneMaterials[material] = CloneDynmaicMaterial(material);
}

// The dynamic set is asked first because a dynamic material is in the map too, and finding it
// there would make its users share one copy. An unregistered or null material yields null, which
// callers take as "leave it alone".
std::shared_ptr<Material> InitAssets::CloneMaterial(const std::shared_ptr<Material>& material) {
    if (dynamicCloneMaterialsSet.contains(material)) return CloneDynmaicMaterial(material);
    const auto found = original2CloneMaterials.find(material);
    return found == original2CloneMaterials.end() ? nullptr : found->second;
}

std::shared_ptr<Material> InitAssets::CloneDynmaicMaterial(const std::shared_ptr<Material>& material) {
    std::shared_ptr<Material> copy = material->Copy();
    copy->name = "clone_" + material->name;
    return copy;
}

void InitAssets::NotifyInitMaterials(const std::vector<Ref<MeshRenderer>>& renderers) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // Repeating the pass is harmless: a renderer already switched holds a copy, and copies are
        // not keys of the map.
        if (std::shared_ptr<Material> copy = CloneMaterial(renderer->SharedMaterial())) {
            renderer->SetSharedMaterial(std::move(copy));
        }
    }
}

void InitAssets::SetChestBox(const std::vector<Ref<MeshRenderer>>& renderers, Vec4 clip, float activeHeight) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !renderer->SharedMaterial()) continue;
        // A material the scene does not list is clipped on the renderer's own copy: the shared one
        // also draws the chests of every other screen.
        const std::shared_ptr<Material> clone = CloneMaterial(renderer->SharedMaterial());
        Material& material = clone ? *clone : renderer->OwnMaterial();
        // Both values are the clip region's edges as fractions of half the interface height. With
        // centre y 50, height 400 and activeHeight 1000 the edges lie at 250 and -150, giving 500
        // / 1000 = 0.5 and -300 / 1000 = -0.3.
        material.SetFloat(Shaders::Instance().ClipUp, (clip.w + 2 * clip.y) / activeHeight);
        material.SetFloat(Shaders::Instance().ClipDown, (2 * clip.y - clip.w) / activeHeight);
        if (clone) renderer->SetSharedMaterial(clone);
    }
}

void InitMaterials::Start() {
    if (const Ref<InitAssets> assets = InitAssets::Instance()) {
        // Inactive objects are included so that those switched on later already carry the scene's
        // copies.
        assets->NotifyInitMaterials(node().GetAllInChildren<MeshRenderer>(Search::IncludeInactive));
    }
}

}  // namespace game
