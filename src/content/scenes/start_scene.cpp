#include "content/scenes/scenes.h"
#include "game/core/global_init.h"
#include "game/core/real_time_tracker.h"
#include "game/online/online_services.h"
#include "game/online/server_clock.h"

namespace content {

void BuildStartScene(Node& root) {
    root.AddChild("_RealTimeTracker").Add<RealTimeTracker>();
    // Start-up runs at creation, so it comes before everything else of the scene.
    GlobalInit& init = root.AddChild("GlobalInit").Add<GlobalInit>();
    init.citiesScenename = {"Mine"};
    init.cityScenename = "Mine";
    init.documentFormat = Strings::DocumentFormat::TXT;
    root.AddChild("Settings").Add<Settings>();
    // Online: the sign-in counts its frames from here, and the clock asks at once.
    ConnectOnlineServices();
    root.AddChild("SecondManager").Add<SecondManager>();
    root.AddChild("ServeTimeUpdate").Add<ServeTimeUpdate>();
}

}  // namespace content
