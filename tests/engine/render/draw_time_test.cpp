/*
 * Times thirty draws of one scene under each of three smoothing modes and prints the median and
 * worst. The scene is built, given its burst and stepped once before the loop, with no step
 * between draws. Only the draw-call count is asserted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "picture_scene.h"
#include "support/gl_test.h"

namespace engine {
namespace {

using DrawTime = GlTest;

// Not a pass or fail: the figure goes to the test's output, to be compared with the frame budget.
TEST_F(DrawTime, OfTheStreetAtHalfSize) {
    PictureScene scene = BuildPictureScene(2);
    scene.burst->Emit(60);
    Step(2);
    Renderer& renderer = Renderer::Instance();
    using Smoothing = Renderer::Smoothing;
    for (const Smoothing smoothing : {Smoothing::Multisample, Smoothing::EdgeBlend, Smoothing::None}) {
        renderer.smoothing = smoothing;
        // This draw stays outside the clock, so the set-up cost cannot show up as the worst frame.
        renderer.Draw(540, 960);  // Makes the targets for this many samples.
        std::vector<double> times;
        for (int frame = 0; frame < 30; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            renderer.Draw(540, 960);
            // GL calls can return before the card has done their work, so the clock is read after
            // this, not straight after Draw.
            renderer.Finish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // Sorted, the 30 times can be read by position: times[15] is the upper of the two middle
        // ones, the last the slowest.
        std::sort(times.begin(), times.end());
        const RenderStats stats = renderer.LastStats();
        std::printf("%s: %d triangles in %d draw calls, %.1f ms median, %.1f ms worst\n",
                    smoothing == Smoothing::Multisample ? "multisampled"
                    : smoothing == Smoothing::EdgeBlend ? "edges blended"
                                                        : "unsmoothed",
                    stats.triangles, stats.drawCalls, times[times.size() / 2], times.back());
        EXPECT_LT(stats.drawCalls, 20);
    }
}

}  // namespace
}  // namespace engine
