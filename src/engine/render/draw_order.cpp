#include "engine/render/draw_order.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/drawable.h"

namespace engine {

void SortForDrawing(std::vector<QueuedDraw>& draws) {
    const std::less<const void*> before;
    std::sort(draws.begin(), draws.end(), [&before](const QueuedDraw& a, const QueuedDraw& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.item->order != b.item->order) return a.item->order < b.item->order;
        if (a.blended != b.blended) return !a.blended;
        if (a.blended) {
            if (a.distance != b.distance) return a.distance > b.distance;
        } else {
            if (a.item->material != b.item->material) return before(a.item->material, b.item->material);
            if (a.item->mesh != b.item->mesh) return before(a.item->mesh, b.item->mesh);
            if (a.distance != b.distance) return a.distance < b.distance;
        }
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
