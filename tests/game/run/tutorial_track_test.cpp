/*
 * Lays trigger zones on the track, runs the character through them and checks what leaving them
 * sets off: a queued message, a sliding arrow or the end of the tutorial. The fixture switches the
 * track to tutorial mode and places a hint at z 150 and an end zone at z 400 before any run
 * starts, and the tests then steer by the runner's z. Messages come back through a RunServices
 * callback into a list. The popup test needs no run: it clicks a button directly and records the
 * services it calls.
 */
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/platform/platform_fixture.h"
#include "game/powerups/helmet.h"
#include "game/run/run_fixture.h"
#include "game/run/tutorial.h"
#include "game/world/track_object.h"

namespace game {
namespace {

// StartRun is left to the tests, so that they can add zones or turn tutorial mode off first.
class TutorialTrack : public PlatformTest {
protected:
    TutorialTrack() {
        RunServices::Instance().queueMessage = [this](const std::string& text) { messages.push_back(text); };
        trackController->IsRunningOnTutorialTrack = true;
        hint = &Zone("hint", 150);
        hint->Get<Tutorial>()->displayText = true;
        hint->Get<Tutorial>()->text = "UI_TOP_TIP_GOOD_JOB";
        end = &Zone("end", 400);
        end->Get<Tutorial>()->endTutorial = true;
        end->Get<Tutorial>()->allowHelmet = true;
    }

    // A zone across all lanes, as a tutorial piece lays it.
    Node& Zone(const std::string& name, float z) {
        // The box reaches 30 to each side of the middle, past the outer lanes at 20, and 5 before
        // and behind `z`. The TrackObject is what a test activates to lay the zone again.
        Node& zone = Node::Create(name);
        zone.SetPosition({0, 10, z});
        auto& box = zone.Add<BoxCollider>();
        box.SetSize({60, 20, 10});
        box.isTrigger = true;
        zone.Add<TrackObject>();
        zone.Add<Tutorial>();
        return zone;
    }

    void RunTo(float z) {
        // Stops on the first frame beyond `z`, so the runner ends slightly past it.
        StepUntil([this, z] { return Position().z > z; }, 10);
    }

    Node* hint = nullptr;
    Node* end = nullptr;
    std::vector<std::string> messages;
};

TEST_F(TutorialTrack, AZoneFiresOnceWhenLeftAndAgainOnceItIsLaidAgain) {
    StartRun();
    RunTo(140);
    EXPECT_TRUE(messages.empty());  // Inside the zone: nothing yet.
    RunTo(170);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(Helmet::Instance().isAllowed);

    // A fatal hit sends the runner back to the checkpoint, where the zone is passed again unheard.
    game->OnCriticalHit(CriticalHitType::Train);
    // On the tutorial track a fatal hit starts a return instead of a death; the next test shows
    // the same hit killing once the tutorial is over.
    EXPECT_FALSE(game->isDead);
    EXPECT_TRUE(game->GoingBackToCheckpoint());
    game->OnCriticalHit(CriticalHitType::Train);  // Ignored while the return runs.
    const float heldAt = Position().z;
    Wait(0.6f);
    EXPECT_NEAR(Position().z, heldAt, 0.01);
    Wait(1.2f);
    EXPECT_FALSE(game->GoingBackToCheckpoint());
    // Below 100 the runner is in front of the hint again, so the run to 170 really crosses it a
    // second time.
    EXPECT_LT(Position().z, 100);
    RunTo(170);
    EXPECT_EQ(messages.size(), 1u);

    // Laid again further on, the zone speaks again.
    hint->SetPosition({0, 10, Position().z + 50});
    hint->Get<TrackObject>()->Activate();
    // The target is worked out before running: the zone now ends 55 ahead, so 80 leaves it well
    // behind.
    RunTo(Position().z + 80);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TutorialTrack, TheEndZoneHandsTheRunToTheEndlessTrack) {
    StartRun();
    RunTo(300);
    EXPECT_NEAR(game->GetDuration(), 0, 1e-3);  // The run clock stands still on the tutorial.
    RunTo(420);
    EXPECT_FALSE(trackController->IsRunningOnTutorialTrack);
    EXPECT_EQ(PlayerInfo::Instance().tutorialStep(), 1);
    EXPECT_EQ(Preferences::GetInt("IsNewPlayerStatus"), 1);
    EXPECT_EQ(Preferences::GetInt("NewPlayerFirstSaveStatus"), 1);
    EXPECT_THAT(bridge->Events("gt_guide"),
                testing::ElementsAre(fmt::format("guide_id,0,guide_name,handleguide,lev,{}",
                                                 PlayerInfo::Instance().amountOfLevel())));
    EXPECT_TRUE(Helmet::Instance().isAllowed);
    // The clock read 0 at z 300, so a small value here shows that it started late, and the wait
    // below that it keeps real time.
    const float counted = game->GetDuration();
    EXPECT_LT(counted, 0.3f);  // Counted from the end zone on.
    Wait(1);
    EXPECT_NEAR(game->GetDuration() - counted, 1, 0.02);
    game->OnCriticalHit(CriticalHitType::Train);
    EXPECT_TRUE(game->isDead);
    EXPECT_EQ(game->GetCharacterState(), Ref<CharacterState>(die));
}

TEST_F(TutorialTrack, ADoneTutorialSwitchesItsZonesOff) {
    PlayerInfo::Instance().SetTutorialStep(1);
    // Undoes the fixture's setting before the run starts; the hint still has its text and would
    // otherwise be heard by z 170.
    trackController->IsRunningOnTutorialTrack = false;
    StartRun();
    RunTo(170);
    EXPECT_TRUE(messages.empty());
}

// The gesture arrow slides up through its anchor in front of the camera, and leaves the view at once
// when the run ends under it.
TEST_F(TutorialTrack, TheArrowSlidesThroughItsAnchorAndIsParkedWhenTheRunEnds) {
    Node& arrow = Scene::Current().Top().Find("camera")->AddChild("Arrow");
    // Starts switched off, so finding it active later proves that the zone turned it on.
    arrow.SetActive(false);
    Node& zone = Zone("arrow", 150);
    zone.Get<Tutorial>()->displayMesh = true;
    zone.Get<Tutorial>()->time = 1;
    StartRun();
    RunTo(170);
    ASSERT_TRUE(arrow.ActiveSelf());
    const float firstY = arrow.LocalPosition().y;
    EXPECT_NEAR(arrow.LocalPosition().z, 20, 1e-3);
    EXPECT_LT(firstY, 0);
    Wait(0.4f);
    EXPECT_GT(arrow.LocalPosition().y, firstY);

    game->IsInGame.SetValue(false);
    Step();
    // Being parked shows in the position, one frame after the run ends. The active flag is checked
    // only 0.7 seconds later, when more than 1.1 seconds have passed since the arrow was first
    // seen, longer than the zone's `time` of 1.
    EXPECT_EQ(arrow.LocalPosition(), Vec3(1000, 1000, 0));
    Wait(0.7f);
    EXPECT_FALSE(arrow.ActiveSelf());
}

// The buttons of the old tutorial popups open what they introduce, and every one closes its popup.
TEST_F(TutorialTrack, ATutorialPopupButtonOpensWhatItIntroducesAndClosesThePopup) {
    using Type = TutorialButton::TutorialPopupType;
    std::vector<std::string> calls;
    RunServices& services = RunServices::Instance();
    // All three callbacks write to one list, so the comparison also checks that the popup closes
    // after the new screen is asked for. They hold `calls` by reference and may run only during
    // this test.
    services.queuePopup = [&](std::string_view name) { calls.push_back(fmt::format("queue {}", name)); };
    services.pushScreen = [&](std::string_view name) { calls.push_back(fmt::format("push {}", name)); };
    services.closePopup = [&] { calls.emplace_back("close"); };
    struct Case {
        Type type;
        TutorialButton::ButtonAction action;
        std::vector<std::string> calls;
        int boardsGiven;
    };
    const auto ok = TutorialButton::ButtonAction::Ok, cancel = TutorialButton::ButtonAction::Cancel;
    // Only Ok on Helmets gives boards; Cancel on the same popup just closes it. ChangeLog and
    // _notSet open nothing but must still close.
    const std::vector<Case> cases = {
        {Type::Tasks1, ok, {"queue Task_popup", "close"}, 0},
        {Type::ChangeLogEndGame, ok, {"queue Task_popup", "close"}, 0},
        {Type::CollectFromFriends, ok, {"push FriendsUI", "close"}, 0},
        {Type::Helmets, ok, {"queue HelmetPopup", "close"}, 3},
        {Type::Helmets, cancel, {"close"}, 0},
        {Type::ChangeLog, ok, {"close"}, 0},
        {Type::_notSet, ok, {"close"}, 0},
    };
    auto& button = Node::Create("tutorialOk").Add<TutorialButton>();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        calls.clear();
        // Boards given by an earlier case stay with the player, so each case compares the change:
        // after the three from Helmets, Cancel still expects 0.
        const int boards = PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet);
        button.tutorialType = c.type;
        button.buttonAction = c.action;
        button.OnClick();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet) - boards, c.boardsGiven);
    }
    // The logged text ends in the name the button's node was created with.
    EXPECT_TRUE(Logged("tutorialType was not defined in tutorialOk"));
}

}  // namespace
}  // namespace game
