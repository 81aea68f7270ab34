// The station menu's framing: the runner stands under the title, with its head clear of the title's
// ribbon, on a phone of the usual shape and on narrower and taller ones.
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/run/character.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

using engine::Ref;

struct Shape {
    int width, height;
};

class MenuFraming : public PlayJourney, public testing::WithParamInterface<Shape> {};

TEST_P(MenuFraming, TheRunnersHeadIsClearOfTheTitlesRibbon) {
    const Shape shape = GetParam();
    Start();
    engine::Screen::Instance().Resize(shape.width, shape.height);
    Do("wait 4");
    PassPopupsUntil("FrontUI");
    Do("wait 1");

    const Ref<game::UIBaseScreen> menu = game::UIScreenController::Instance()->GetScreenFromCache("FrontUI");
    ASSERT_TRUE(menu);
    const Ref<engine::Node> plate = menu->node().FindDeep("plate");
    const Ref<engine::UiRoot> root = engine::UiRoot::Instance();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Ref<game::Character> runner = game::Character::Instance();
    ASSERT_TRUE(plate && root && camera && runner);

    float ribbonBottom = static_cast<float>(shape.height);  // Screen pixels, from the bottom up.
    for (const engine::Vec3& corner : plate->Get<engine::Sprite>()->WorldCorners())
        ribbonBottom = std::min(ribbonBottom, root->WorldToScreen(corner).y);
    float headTop = 0;
    int parts = 0;
    for (const Ref<engine::SkinnedMeshRenderer>& part :
         runner->node().GetAllInChildren<engine::SkinnedMeshRenderer>()) {
        const engine::Bounds bounds = part->WorldBounds();
        headTop = std::max(
            headTop, camera->WorldToScreenPoint({bounds.Center().x, bounds.max.y, bounds.Center().z}).y);
        ++parts;
    }
    ASSERT_GT(parts, 0);
    // A gap of a few interface units at least, so that hair and ribbon read apart.
    const float unit = root->PixelsPerUnit();
    EXPECT_GT(ribbonBottom - headTop, 12 * unit)
        << shape.width << "x" << shape.height << ": ribbon at " << ribbonBottom << ", head at " << headTop;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuFraming,
                         testing::Values(Shape{540, 960}, Shape{450, 1000}, Shape{1080, 2400}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace content
