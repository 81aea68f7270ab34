#include "content/models/models.h"
#include "content/models/track_objects.h"
#include "content/scenes/scenes.h"
#include "content/scenes/station.h"
#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "game/core/init_assets.h"
#include "game/core/routine_host.h"
#include "game/world/air_coins.h"
#include "game/world/track_controller.h"

namespace content {

// Components wake and start in the order they are added here.
void BuildMergeScene(Node& root) {
    root.AddChild("RoutineHost").Add<RoutineHost>();
    MakeFiguresAhead();
    // The scene's look, with the starting city's colours; the tracks, the coins and the shop ask it
    // for their materials and call its hook as the run changes city.
    root.AddChild("InitAssets").Add<InitAssets>();
    root.InstantiateChild(sounds::BuildSoundManager, "SoundManager");
    root.InstantiateChild(sounds::BuildAudioPlayer, "AudioPlayer");
    // Before the city scenes, whose tracks register with it as they load.
    root.AddChild("TrackController").Add<TrackController>();
    AddModelFactories(root);
    root.InstantiateChild(models::BuildCoinPool, "CoinPool");
    BuildRun(root);
    // After the run, whose jetpack bends the flight's coin path with its lane change.
    root.AddChild("InAirCoinsManager").Add<game::InAirCoinsManager>();
    BuildStation(root, root.Find("Character"), root.Find("Main Camera"));
    // The menu is opened by the run once the station's opening view has played; opened at loading as
    // well, it showed twice, and counted two visits of the menu.
    BuildInterface(false);
}

}  // namespace content
