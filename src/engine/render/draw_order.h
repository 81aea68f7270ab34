// The order in which one camera's draws reach the GPU.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct DrawItem;

struct QueuedDraw {
    const DrawItem* item = nullptr;
    int queue = 0;
    bool blended = false;
    float distance = 0;          // From the camera to the item's centre.
    std::uint32_t sequence = 0;  // Order of collection, the last tie-breaker, so the order is stable.
    float nearest = 0;           // Of an opaque draw's batch: the distance of its nearest copy.
};

// By render queue, then the item's order; blended draws far to near; opaque ones grouped by
// material and mesh (so that copies of one mesh can go as one instanced draw), the groups near to
// far by their nearest copy, and near to far within a group.
void SortForDrawing(std::vector<QueuedDraw>& draws);

}  // namespace engine
