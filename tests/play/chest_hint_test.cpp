// An opened chest waits for a touch: on the chest, or on the hint under it that says to go on, which is
// where a newcomer's finger goes. Either lifts the lid and pays the next prize.
#include "content/content.h"
#include "engine/host/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/chest_type.h"
#include "game/economy/in_app.h"
#include "game/ui/popups/open_box_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

class ChestHint : public PlayJourney {};

TEST_F(ChestHint, ATouchOnTheHintOpensTheChest) {
    StartAtTheMenuPastTheGuidedStart();
    game::ShopManager::Instance().chestType = game::ChestType::Gold;
    Do("open Box_Open");
    Do("wait 3");
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<game::OpenBoxPopup> popup =
        screens->GetScreenFromCache("Box_Open")->node().Get<game::OpenBoxPopup>();
    ASSERT_TRUE(popup && popup->tapToCollectLabel);
    const int before = popup->openCount();
    ASSERT_GT(before, 0) << "prizes wait";
    const Vec2 at = screens->root->WorldToScreen(popup->tapToCollectLabel->node().Position());
    Do(fmt::format("tap {} {}", at.x, static_cast<float>(engine::Screen::Height()) - at.y));
    Do("wait 2");
    EXPECT_EQ(popup->openCount(), before - 1) << "one prize out";
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
