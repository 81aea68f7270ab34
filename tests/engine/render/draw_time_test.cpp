#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "picture_scene.h"
#include "support/gl_test.h"

namespace engine {
namespace {

using DrawTime = GlTest;

// Not a pass or fail: the figure goes to the test's output, to be compared with the frame budget.
TEST_F(DrawTime, OfTheStreetAtHalfSize) {
    PictureScene scene = BuildPictureScene();
    scene.burst->Emit(60);
    Step(2);
    Renderer& renderer = Renderer::Instance();
    for (const int samples : {4, 0}) {
        renderer.antialiasing = samples;
        renderer.Draw(540, 960);  // Makes the targets for this many samples.
        std::vector<double> times;
        for (int frame = 0; frame < 30; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            renderer.Draw(540, 960);
            glFinish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        const RenderStats stats = renderer.LastStats();
        std::printf("%d samples, %d triangles in %d draw calls: %.1f ms median, %.1f ms worst\n", samples,
                    stats.triangles, stats.drawCalls, times[times.size() / 2], times.back());
        EXPECT_LT(stats.drawCalls, 20);
    }
}

}  // namespace
}  // namespace engine
