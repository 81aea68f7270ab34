#include "content/content.h"

#include "content/models/track_objects.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_table.h"

namespace content {
namespace {

void NameLayers(Scene& scene) {
    scene.NameLayer(layer::Default, "Default");
    scene.NameLayer(layer::TransparentFX, "TransparentFX");
    scene.NameLayer(layer::HitBounceOnly, "HitBounceOnly");
    scene.NameLayer(layer::KeepOnHelmet, "KeepOnHelmet");
    scene.NameLayer(layer::Gui3D, "3DGUI");
    scene.NameLayer(layer::Celebration, "CELEBRATION");
    scene.NameLayer(layer::Gui2D, "2DGUI");
    scene.NameLayer(layer::Character, "Character");
    scene.NameLayer(layer::LoadScreen, "LoadScreenLayer");
    scene.NameLayer(layer::Obstacle, "Obstacle");
}

}  // namespace

void Register() {
    NameLayers(Scene::Current());

    Resources& resources = Resources::Instance();
    resources.AddTemplate("Scenes/Start", BuildStartScene);
    resources.AddTemplate("Scenes/Merge", BuildMergeScene);
    sounds::RegisterSounds(resources);
    models::RegisterTrackObjects(resources);
}

}  // namespace content
