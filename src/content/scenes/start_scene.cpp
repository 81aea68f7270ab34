#include "content/scenes/scenes.h"
#include "game/core/real_time_tracker.h"

namespace content {

void BuildStartScene(Node& root) {
    root.AddChild("_RealTimeTracker").Add<RealTimeTracker>();
}

}  // namespace content
