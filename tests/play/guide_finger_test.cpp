// The guided start's finger on the station menu, at each step that shows it, for a player whose menu
// has all its buttons: the hand must lie over no button but the one its tip points at, or a new
// player reads it as pointing there, and on the screen, or a new player never sees it.
#include "engine/host/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/player_info.h"
#include "game/ui/main_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"
#include "support/widget_boxes.h"

namespace content {
namespace {

using engine::Button;
using engine::Ref;
using engine::Sprite;

class GuideFinger : public PlayJourney, public testing::WithParamInterface<int> {};

TEST_P(GuideFinger, TheHandCoversNoButtonButTheOneItPointsAt) {
    Start();
    PastTheGuidedStart();
    game::PlayerInfo::Instance().SetTutorialStep(GetParam());
    Relaunch();
    Start();
    Do("wait 3");
    PassPopupsUntil("FrontUI");
    Do("wait 1");

    const Ref<game::UIBaseScreen> menu = game::UIScreenController::Instance()->GetScreenFromCache("FrontUI");
    ASSERT_TRUE(menu);
    const Ref<game::MainScreen> screen = menu->node().Get<game::MainScreen>();
    ASSERT_TRUE(screen && screen->finger);
    const Ref<engine::Node> target = screen->PointedAt();
    ASSERT_TRUE(target) << "no finger at step " << GetParam();
    const Ref<Sprite> hand = screen->finger->GetInChildren<Sprite>();
    ASSERT_TRUE(hand);
    for (const Ref<Button>& button : menu->node().GetAllInChildren<Button>()) {
        const Ref<Sprite> face = button->node().Get<Sprite>();
        if (!face || &button->node() == &*target) continue;
        EXPECT_FALSE(Overlapping(*hand, *face))
            << button->node().name << " under the finger pointing at " << target->name;
    }
    const Ref<engine::UiRoot> root = engine::UiRoot::Instance();
    ASSERT_TRUE(root);
    for (const engine::Vec3& corner : hand->WorldCorners()) {
        const engine::Vec2 at = root->WorldToScreen(corner);
        EXPECT_TRUE(at.x >= 0 && at.x <= engine::Screen::Width() && at.y >= 0 &&
                    at.y <= engine::Screen::Height())
            << "the finger pointing at " << target->name << " leaves the screen at " << at.x << ", " << at.y;
    }
}

// A player who folded the side menu away still finds the missions button where the finger points,
// and reaches it with one tap.
using GuideFingerFolded = PlayJourney;

TEST_F(GuideFingerFolded, TheMissionsButtonStaysOutWhenTheSideMenuIsFolded) {
    Start();
    PastTheGuidedStart();
    game::PlayerInfo::Instance().SetTutorialStep(4);
    game::PlayerInfo::Instance().SetMenuSliderShow(false);
    Relaunch();
    Start();
    Do("wait 3");
    PassPopupsUntil("FrontUI");
    Do("wait 1");
    EXPECT_EQ(State()["guide"], "missions");
    EXPECT_TRUE(CanTap("missions")) << "folded away under the finger";
    EXPECT_FALSE(CanTap("daily"));
    Do("tap missions");
    Do("until Task_popup 2");
}

// The steps at which the menu's finger shows: the shop, the missions, the online gifts, the
// missions again and the chest.
INSTANTIATE_TEST_SUITE_P(Steps, GuideFinger, testing::Values(2, 4, 6, 10, 12));

}  // namespace
}  // namespace content
