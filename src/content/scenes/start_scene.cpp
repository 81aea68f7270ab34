#include "content/scenes/scenes.h"
#include "game/core/global_init.h"
#include "game/core/real_time_tracker.h"

namespace content {

void BuildStartScene(Node& root) {
    root.AddChild("_RealTimeTracker").Add<RealTimeTracker>();
    // Start-up runs at creation, so it comes before everything else of the scene.
    GlobalInit& init = root.AddChild("GlobalInit").Add<GlobalInit>();
    init.citiesScenename = CityScenes();
    init.cityScenename = init.citiesScenename.empty() ? "" : init.citiesScenename.front();
    init.documentFormat = Strings::DocumentFormat::TXT;
    root.AddChild("Settings").Add<Settings>();
    BuildLoadingScreen(root);
}

}  // namespace content
