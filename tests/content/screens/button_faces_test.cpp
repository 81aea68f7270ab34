#include <string>
#include <string_view>

#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/core/strings.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "support/interface_test.h"

namespace content {
namespace {

// A fat button's face and lip say "tap me". A mark that takes no tap (a claimed mission or
// achievement, a power-up at its last tier) drawn with them reads as one more button, which a new
// player taps and nothing answers.
class ButtonFaces : public InterfaceTest, public testing::WithParamInterface<const char*> {
protected:
    // Whether a tap on the sprite reaches a button: one on it or around it. A touch area alone may
    // only drag its list.
    static bool Answers(const Node& node) {
        for (Ref<Node> at(const_cast<Node&>(node)); at; at = at->Parent())
            if (at->Get<Button>()) return true;
        return false;
    }
};

// Each opened as the game opens it, so that the lists that fill themselves when shown have their rows.
TEST_P(ButtonFaces, OnlyWhatATapReachesIsDrawnAsAButton) {
    const std::string name = GetParam();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    ASSERT_TRUE(screens);
    if (name.ends_with("Popup") || name == "Box_Open" || name == "Task_popup")
        screens->PushPopup(name);
    else
        screens->PushScreen(name);
    for (int frame = 0; frame < 30; ++frame) Step();
    const Ref<UIBaseScreen> shown = screens->GetScreenFromCache(name);
    ASSERT_TRUE(shown) << name;
    const Ref<Node> root(shown->node());
    int faces = 0;
    for (const Ref<Sprite>& sprite : root->GetAllInChildren<Sprite>(Search::IncludeInactive)) {
        const std::string_view name = sprite->spriteName;
        if (!name.starts_with("btn_face_") && !name.starts_with("btn_lip_")) continue;
        ++faces;
        EXPECT_TRUE(Answers(sprite->node()))
            << sprite->node().Path() << " looks like a button and takes no tap";
    }
    EXPECT_GT(faces, 0) << GetParam() << " has no buttons to look at";
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonFaces,
                         testing::Values("Task_popup", "AchievementScreen", "UpgradesUI_shop", "CoinsUI_shop",
                                         "DailyRewardsPopup", "OnlineRewardsPopup", "LotteryPopup",
                                         "SettingsPopup"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
}  // namespace content
