#include "game/platform/free_view_box.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "game/core/load_scene.h"
#include "game/platform/app_counter.h"
#include "game/ui/collection/collection_fixture.h"

namespace game {
namespace {

class FreeViewBoxOnTheStation : public CollectionTest {
protected:
    Ref<FreeViewBox> LoadStation() {
        Draw(kShotWidth, kShotHeight);
        Strings::SetLanguage("english");
        LoadCatalogues();
        content::Register();
        PlayerInfo::Instance().SetTutorialStep(14);
        PlayerInfo::Instance().ReceiveDailyLandingPayout(1, {});  // a quiet menu: no login reward due
        Scene::Current().Load("Merge");
        Step(3);
        LoadScene::finished() = true;
        Step(2);
        screens = UIScreenController::Instance().Get();
        sky = Camera::Main().Get();  // The station's own camera draws the pictures.
        return Scene::Current().Top().GetInChildren<FreeViewBox>(Search::IncludeInactive);
    }
};

// Over a quiet menu the box falls onto the platform, puffs dust as it lands, then bobs.
TEST_F(FreeViewBoxOnTheStation, DropsLandsWithDustAndBobs) {
    const Ref<FreeViewBox> box = LoadStation();
    ASSERT_TRUE(box);
    for (int frame = 0; frame < 600 && !box->isShow; ++frame) Step();
    ASSERT_TRUE(box->isShow);
    Wait(0.2f);
    EXPECT_LT(box->node().Position().y, 10);
    Shot("free_box_falling");
    Wait(0.3f);
    EXPECT_TRUE(box->ps->IsAlive()) << "the landing event plays the dust";
    Shot("free_box_landed");
    Wait(1.5f);
    EXPECT_TRUE(box->anim->IsPlaying("Prop_box_Alert"));
    Shot("free_box_alert");

    // A tap on the box, which no widget covers, asks for the free video popup.
    std::vector<std::string> counters;
    Tracked listener;
    OnAppCounter().Subscribe(&listener, [&counters](std::string name) { counters.push_back(name); });
    const Vec3 at = Camera::Main()->WorldToScreenPoint(box->node().Position() + Vec3{0, 1.2f, 0});
    Input::Instance().Press({at.x, at.y});
    Step(2);
    Input::Instance().Release({at.x, at.y});
    Step(2);
    OnAppCounter().Unsubscribe(&listener);
    ASSERT_FALSE(counters.empty());
    EXPECT_EQ(counters.front(), "into_game_box");
    Wait(0.5f);
    EXPECT_EQ(screens->GetCurrentPopupName(), "WatchVideoPopup");
}

// The station's box hears the screens change, so a long visit to a shop screen sends it away.
TEST_F(FreeViewBoxOnTheStation, LeavesAfterALongVisitToAShopScreen) {
    const Ref<FreeViewBox> box = LoadStation();
    ASSERT_TRUE(box);
    for (int frame = 0; frame < 600 && !box->isShow; ++frame) Step();
    ASSERT_TRUE(box->isShow);
    screens->PushScreen("CharacterScreen");
    Step(2);
    EXPECT_TRUE(box->canReDrop);
    Wait(box->interval + 1);
    EXPECT_FALSE(box->isShow);
    EXPECT_GT(box->node().Position().y, 100) << "parked out of sight";
}

}  // namespace
}  // namespace game
