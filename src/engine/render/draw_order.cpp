/*
 * Sorts one camera's draws in two passes. The first orders everything by stage and lines up copies
 * of the same mesh and material; the second takes each opaque stage, notes every batch's nearest
 * distance and sorts again by it. Blended stages are final after the first pass.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <functional>

#include "engine/render/drawable.h"

namespace engine {
namespace {

bool SameBatch(const QueuedDraw& a, const QueuedDraw& b) {
    return a.item->material == b.item->material && a.item->mesh == b.item->mesh;
}

bool SameStage(const QueuedDraw& a, const QueuedDraw& b) {
    return a.queue == b.queue && a.item->order == b.item->order && a.blended == b.blended;
}

}  // namespace

void SortForDrawing(std::vector<QueuedDraw>& draws) {
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise.
    const std::less<const void*> before;
    const auto byBatch = [&before](const QueuedDraw& a, const QueuedDraw& b) {
        if (a.item->material != b.item->material) return before(a.item->material, b.item->material);
        if (a.item->mesh != b.item->mesh) return before(a.item->mesh, b.item->mesh);
        // Nearest first within a batch, so the batch's first draw holds its nearest distance when
        // the loop below reads it.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.sequence < b.sequence;
    };
    std::sort(draws.begin(), draws.end(), [&](const QueuedDraw& a, const QueuedDraw& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.item->order != b.item->order) return a.item->order < b.item->order;
        if (a.blended != b.blended) return !a.blended;
        if (a.blended) {
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.sequence < b.sequence;
        }
        return byBatch(a, b);
    });
    // Opaque batches go nearest first, so that the depth test spares the pixels they hide; each
    // batch is placed by its nearest copy.
    for (auto stage = draws.begin(); stage != draws.end();) {
        const auto stageEnd =
            std::find_if_not(stage, draws.end(), [&](const QueuedDraw& d) { return SameStage(d, *stage); });
        if (!stage->blended) {
            for (auto batch = stage; batch != stageEnd;) {
                const auto batchEnd = std::find_if_not(
                    batch, stageEnd, [&](const QueuedDraw& d) { return SameBatch(d, *batch); });
                for (auto d = batch; d != batchEnd; ++d) d->nearest = batch->distance;
                batch = batchEnd;
            }
            // Copies of A at 5 and 20 and one of B at 10 come out as A5, A20, B10: A stays whole.
            // When two batches tie on `nearest`, byBatch keeps their copies from mingling.
            std::sort(stage, stageEnd, [&](const QueuedDraw& a, const QueuedDraw& b) {
                if (a.nearest != b.nearest) return a.nearest < b.nearest;
                return byBatch(a, b);
            });
        }
        stage = stageEnd;
    }
}

}  // namespace engine
