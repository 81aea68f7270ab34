/*
 * Follows the free video box as it drops into the main menu, leaves it and comes back. The fixture
 * builds a menu in which the box may appear; the tests then let time pass, change screens or
 * popups, and look at where the box's node stands. The order of setup matters, because the box
 * needs the controller, the run and the profile ready before its first frame.
 */
#include "game/platform/free_view_box.h"

#include "content/content.h"
#include "engine/scene/resources.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/run/game.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

constexpr Vec3 kOnStage{3, 0, 12};

// The shared scene's controller over a bare main menu, a run controller in the menu, and the box.
class FreeBox : public AppTest {
protected:
    FreeBox() {
        content::Register();
        // The first letter picks the folder: FrontUI goes under screens, WatchVideoPopup under
        // popups. Both are bare screens, registered before the scene loads.
        for (const char* name : {"FrontUI", "WatchVideoPopup"})
            Resources::Instance().AddTemplate(
                std::string(name[0] == 'F' ? "Prefabs/screens/" : "Prefabs/popups/") + name,
                [](Node& node) { node.Add<UIBaseScreen>(); });
        Scene::Current().Load("Merge");
        Step(2);
        LoadScene::finished() = true;
        Step(2);
        screens = UIScreenController::Instance();
        game = Game::Instance();  // The shared scene's, if it brings one.
        if (!game) game = Node::Create("game").Add<Game>();
        game->IsInTopMenu.SetValue(true);
        PlayerInfo::Instance().SetTutorialStep(3);
        PlayerInfo::Instance().SetWatchFreeVideoTime(2);
        // The node is put in place before the box is added, so the box starts from the very
        // position that Shown compares with.
        Node& boxNode = Node::Create("box");
        boxNode.SetPosition(kOnStage);
        box = boxNode.Add<FreeViewBox>();
        // Set before the first frame, so the countdown is 2 s: still parked after 1.5 s, down
        // after 2.2 s.
        box->wait = 2;
        Step();
    }

    bool Shown() const { return box->node().Position() == kOnStage; }

    Ref<UIScreenController> screens;
    Ref<Game> game;
    Ref<FreeViewBox> box;
};

TEST_F(FreeBox, DropsOverAQuietMenuLeavesAfterALongShopVisitAndComesBack) {
    ASSERT_EQ(screens->GetTopScreenName(), "FrontUI");
    EXPECT_FALSE(Shown()) << "parked at first";
    Wait(1.5f);
    EXPECT_FALSE(Shown());
    Wait(0.7f);
    EXPECT_TRUE(Shown());

    // The box is told of the change directly; the controller's own top screen stays as it was.
    box->OnChangedScreen("CharacterScreen");
    Wait(5);
    box->OnChangedScreen("FrontUI");
    EXPECT_TRUE(Shown()) << "a short visit leaves it in place";
    box->OnChangedScreen("CharacterScreen");
    Wait(10.5f);
    EXPECT_FALSE(Shown());
    box->OnChangedScreen("FrontUI");
    // Two frames are far less than the 2 s countdown, so the box cannot have waited through a new
    // one.
    Step(2);
    EXPECT_TRUE(Shown()) << "drops again at once";

    game->OnIntroRun();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(box->time, box->wait);
}

TEST_F(FreeBox, WaitsForPopupsAndGoesWhenNoVideoIsLeft) {
    screens->PushPopup("WatchVideoPopup");
    Wait(3);
    EXPECT_FALSE(Shown()) << "the countdown waits while a popup is up";
    // The box is still parked, so this click must not stack a second popup: the single ClosePopup
    // below has to be enough for the countdown to run.
    box->OnClick();
    EXPECT_EQ(screens->GetCurrentPopupName(), "WatchVideoPopup");
    screens->ClosePopup();
    Wait(2.5f);
    EXPECT_TRUE(Shown());
    box->OnClick();
    EXPECT_EQ(screens->GetCurrentPopupName(), "WatchVideoPopup");
    screens->ClosePopup();
    Step(2);

    PlayerInfo::Instance().SetWatchFreeVideoTime(0);
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(box->Enabled());
}

}  // namespace
}  // namespace game
