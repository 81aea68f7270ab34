#include "content/models/models.h"
#include "content/scenes/scenes.h"
#include "content/scenes/station.h"
#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "game/core/routine_host.h"

namespace content {

// Components wake and start in the order they are added here.
void BuildMergeScene(Node& root) {
    root.AddChild("RoutineHost").Add<RoutineHost>();
    root.InstantiateChild(sounds::BuildSoundManager, "SoundManager");
    root.InstantiateChild(sounds::BuildAudioPlayer, "AudioPlayer");
    AddModelFactories(root);
    // The runner joins the station's script once the run is part of this scene.
    BuildStation(root, {});
    BuildInterface(true);
}

}  // namespace content
