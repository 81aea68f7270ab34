// The tutorial run's gesture arrows, seen from the run's camera as the player swipes through it: each
// arrow first shows clear of the runner, so that the player sees both the runner and what to do.
#include <algorithm>
#include <array>
#include <vector>

#include "content/content.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/run/character.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::Character;

// The box that a world box covers on the screen, in viewport units.
struct ScreenBox {
    Vec2 low{1e9f}, high{-1e9f};
    bool Overlaps(const ScreenBox& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

ScreenBox OnScreen(const Camera& camera, const Bounds& box) {
    ScreenBox seen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
        const Vec3 point = camera.WorldToViewportPoint(at);
        seen.low = glm::min(seen.low, Vec2(point));
        seen.high = glm::max(seen.high, Vec2(point));
    }
    return seen;
}

class TutorialArrows : public PlayJourney {};

TEST_F(TutorialArrows, EachArrowFirstShowsClearOfTheRunner) {
    Start();
    Do("until FrontUI 10");
    Do("wait 1");
    Do("tap start");
    // The swipes of the tutorial's lessons, in seconds after the tap, as its frame-rate test plays them.
    const std::array<std::pair<float, const char*>, 4> swipes{
        {{6.1f, "up"}, {11.7f, "down"}, {15.6f, "left"}, {18.5f, "right"}}};
    std::size_t next = 0;
    int showings = 0;
    bool shown = false;
    for (float time = 0; time < 21; time += 1.0f / 60) {
        if (next < swipes.size() && time >= swipes[next].first)
            Do(std::string("swipe ") + swipes[next++].second);
        Do("wait 0.0166");
        const Ref<Camera> camera = Camera::Main();
        const Ref<Character> runner = Character::Instance();
        ASSERT_TRUE(camera && runner);
        const Ref<Node> arrow = camera->node().Find("Arrow");
        ASSERT_TRUE(arrow);
        const bool showing = arrow->ActiveInHierarchy();
        if (showing && !shown) {
            ++showings;
            const Vec3 feet = runner->node().Position();
            const Bounds body{feet - Vec3{4, 0, 4}, feet + Vec3{4, runner->characterColliderHeight, 4}};
            const ScreenBox drawn = OnScreen(*camera, arrow->Get<MeshRenderer>()->WorldBounds());
            const ScreenBox seen = OnScreen(*camera, body);
            EXPECT_FALSE(drawn.Overlaps(seen))
                << "showing " << showings << " at " << time << " s: arrow " << drawn.low.x << ","
                << drawn.low.y << " to " << drawn.high.x << "," << drawn.high.y;
        }
        shown = showing;
    }
    EXPECT_EQ(showings, 4);
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
