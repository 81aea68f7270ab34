/*
 * Registers the scene builders, models, screens, sounds and cities, and assembles one scene that
 * holds every city found. Templates are stored under path names and looked up again by those
 * names, so the names used to add and to find must agree. CityScenes reads that registry, and so
 * has an answer only after Register has run.
 */
#include "content/content.h"

#include "content/cities/cities.h"
#include "content/models/models.h"
#include "content/models/track_objects.h"
#include "content/scenes/scenes.h"
#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "content/style/style.h"
#include "engine/widgets/glyphs.h"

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
    scene.NameLayer(layer::RunnerBody, "RunnerBody");
}

}  // namespace

// Cities without a registered template are skipped, and the rest keep the table's order.
std::vector<std::string> CityScenes() {
    static constexpr std::array kCities = {"NewYork", "Paris", "Bangkok", "Mine"};
    std::vector<std::string> present;
    for (const char* city : kCities) {
        if (Resources::Instance().FindTemplate(fmt::format("Scenes/{}", city))) present.emplace_back(city);
    }
    return present;
}

void BuildAllCitiesScene(Node& root) {
    for (const std::string& city : CityScenes()) {
        // The lookup is dereferenced unchecked because CityScenes has just returned only names
        // that it finds.
        root.InstantiateChild(*Resources::Instance().FindTemplate(fmt::format("Scenes/{}", city)), city);
    }
}

void Register() {
    NameLayers(Scene::Current());

    Resources& resources = Resources::Instance();
    resources.AddTemplate("Scenes/Start", BuildStartScene);
    resources.AddTemplate("Scenes/Merge", BuildMergeScene);
    // Added ahead of the cities themselves, which works because the builder looks them up when it
    // runs, not here.
    resources.AddTemplate(fmt::format("Scenes/{}", kAllCitiesScene), BuildAllCitiesScene);
    RegisterModels();
    RegisterScreens(resources);
    sounds::RegisterSounds(resources);
    models::RegisterTrackObjects(resources);
    models::RegisterTrackObjectKinds();
    cities::RegisterCities(resources);
}

void PrepareFirstScene() {
    style::PrepareKitAtlas();
    engine::Glyphs::FindFontsAhead();
}

}  // namespace content
