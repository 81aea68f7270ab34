#include "content/scenes/scenes.h"
#include "content/screens/screens.h"
#include "game/core/routine_host.h"

namespace content {

// Components wake and start in the order they are added here.
void BuildMergeScene(Node& root) {
    root.AddChild("RoutineHost").Add<RoutineHost>();
    BuildInterface(true);
}

}  // namespace content
