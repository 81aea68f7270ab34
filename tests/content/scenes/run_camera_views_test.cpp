// The shipped camera through the jumps that throw the runner high: the view follows the runner up and
// down, so that it stays whole in the frame from the take-off to the landing. And the guard closing
// in after a stumble stays below the runner in the frame, so that it never hides the runner's legs,
// and drops back once the start is over. Under a roof or down a stair the camera stays above the
// trains beside.
#include <functional>

#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/spring_jump.h"
#include "game/presentation/points_manager.h"
#include "game/presentation/top_menu_animations.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/world/track_controller.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"
#include "support/gl_test.h"
#include "support/laid_object.h"
#include "support/menu_popups.h"

namespace content {
namespace {

class RunCameraViews : public GlTest {
protected:
    // The shipped game at its menu, with whatever the menu offers on its own put away.
    void LoadToTheMenu() {
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        PlayerInfo::Instance().SetTutorialStep(3);
        Wait(2);
        PutTheMenusPopupsAway([this] { Wait(1); });
    }

    // The menu's first pan may hold the start back for a moment.
    void StartRun(Game& game) {
        for (int tries = 0; tries < 20 && !game.IsInGame.Value(); ++tries) {
            game.StartGame();
            Wait(0.5f);
        }
        ASSERT_TRUE(game.IsInGame.Value()) << "the run is under way";
    }
};

struct HighJump {
    const char* name;
    std::function<void(Game&, Character&)> start;
    std::function<bool()> active;
};

TEST_F(RunCameraViews, TheRunnerStaysInTheFrameThroughEveryHighJump) {
    LoadToTheMenu();
    const Ref<Game> game = Game::Instance();
    const Ref<Character> runner = Character::Instance();
    ASSERT_TRUE(game && runner);
    const auto here = [](Character& character) {
        const Vec3 at = character.node().Position();
        return Vec3{at.x, 0, at.z};
    };
    const std::vector<HighJump> jumps = {
        {"bound jump",
         [here](Game& run, Character& character) { run.StartBoundJump(70, 400, 400, here(character)); },
         [] { return BoundJump::Instance()->isActive; }},
        {"mine bound jump",
         [here](Game& run, Character& character) {
             Node& landing = Node::Create("landing");
             landing.SetPosition(here(character) + Vec3{0, 0, 400});
             run.StartMineBoundJump(70, 400, 400, here(character), false, 110, Ref<Node>(landing));
         },
         [] { return MineBoundJump::Instance()->isActive; }},
        {"pogo", [](Game& run, Character&) { run.PickupPogostick(false); },
         [] { return SpringJump::Instance()->isActive; }},
    };
    for (const HighJump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        StartRun(*game);
        Wait(3);
        jump.start(*game, *runner);
        Step();
        ASSERT_TRUE(jump.active());
        float highest = 0, lowestInView = 1, highestInView = 0;
        for (int frame = 0; frame < 600 && jump.active(); ++frame) {
            Step();
            const Vec3 feet = runner->node().Position();
            const Camera& camera = *Camera::Main();
            const float bottom = camera.WorldToViewportPoint(feet).y;
            const float top = camera.WorldToViewportPoint(feet + Vec3{0, 12, 0}).y;
            highest = std::max(highest, feet.y);
            lowestInView = std::min(lowestInView, bottom);
            highestInView = std::max(highestInView, top);
        }
        EXPECT_FALSE(jump.active()) << "the jump ends";
        EXPECT_GT(highest, 50) << "the runner went high";
        EXPECT_GT(lowestInView, 0.02f) << "the feet stay above the bottom of the frame";
        EXPECT_LT(highestInView, 0.9f) << "the head stays below its top";
        game->StartTopMenu();
        Wait(1);
    }
}

TEST_F(RunCameraViews, TheGuardClosingInStaysBelowTheRunnersFeet) {
    LoadToTheMenu();
    const Ref<Game> game = Game::Instance();
    const Ref<Character> runner = Character::Instance();
    const Ref<Boss> guard = Boss::Instance();
    ASSERT_TRUE(game && runner && guard);
    StartRun(*game);
    // The start's stumble is over and the guard is falling back, before the first obstacle comes.
    for (int tries = 0; tries < 40 && guard->closeToCharacter; ++tries) Wait(0.1f);
    ASSERT_FALSE(guard->closeToCharacter);
    Wait(1);
    runner->HandleStumble(StumbleType::Side, StumbleHorizontalHit::Left, StumbleVerticalHit::Middle, "side");
    ASSERT_TRUE(guard->isShowing);
    float closest = 1000, gap = 1;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Camera& camera = *Camera::Main();
        const Vec3 behind0 = guard->node().Position();
        float cap = -1000;
        for (const Ref<MeshRenderer>& part : guard->node().GetAllInChildren<MeshRenderer>())
            cap = std::max(cap, part->WorldBounds().max.y);
        ASSERT_GT(cap, behind0.y + 8) << "the guard is drawn, cap and all";
        const Vec3 behind = guard->node().Position();
        const float capInView = camera.WorldToViewportPoint({behind.x, cap, behind.z}).y;
        const float feetInView = camera.WorldToViewportPoint(runner->node().Position()).y;
        closest = std::min(closest, runner->node().Position().z - behind.z);
        gap = std::min(gap, feetInView - capInView);
        EXPECT_GT(feetInView, 0.02f) << "the feet stay above the bottom of the frame";
    }
    EXPECT_LT(closest, 25) << "the guard closed in";
    EXPECT_GT(gap, 0) << "the guard's cap stays below the runner's feet in the frame";
}

// At the first start after a launch the station's guard walks to the track behind the runner, where
// the chase takes him over: until it does, the chasing guard, shown from the start, is not seen
// standing idle on the track, as if a second guard waited there.
TEST_F(RunCameraViews, TheStationsGuardIsTheOnlyGuardInTheFrameUntilTheChaseTakesHimOver) {
    LoadToTheMenu();
    const Ref<Game> game = Game::Instance();
    const Ref<Boss> guard = Boss::Instance();
    const Ref<TopMenuAnimations> stage = SceneInstance<TopMenuAnimations>();
    ASSERT_TRUE(game && guard && stage && stage->enemy && !guard->enemies.empty());
    const auto inFrame = [](Vec3 at) {
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(at);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    game->StartGame();
    int framesWithTheChaser = 0, framesWithTheStationsGuard = 0;
    for (int frame = 0; frame < 4 * 60 && !game->IsIntroEnd; ++frame) {
        Step();
        if (const Ref<Node> walker = stage->enemy->thing; walker && inFrame(walker->Position()))
            ++framesWithTheStationsGuard;
        const Vec3 chaser = guard->enemies.front()->Position();
        if (guard->isShowing && chaser.y > -1 && inFrame(chaser)) ++framesWithTheChaser;
    }
    EXPECT_TRUE(game->IsIntroEnd);
    EXPECT_GT(framesWithTheStationsGuard, 0) << "the station's guard is seen making for the track";
    EXPECT_EQ(framesWithTheChaser, 0) << "frames in which the chasing guard stands in view";
}

// A seasoned player's run and a new player's first, on the tutorial track: the guard starts close
// behind, in the stumble every run begins with, and drops back for good once play starts, however the
// end of his walk from the platform falls against the start. Never in the frame between the camera
// and the runner.
TEST_F(RunCameraViews, AfterTheStartTheGuardDropsBackAndNeverHidesTheRunner) {
    LoadToTheMenu();
    const Ref<Game> game = Game::Instance();
    const Ref<Character> runner = Character::Instance();
    const Ref<Boss> guard = Boss::Instance();
    ASSERT_TRUE(game && runner && guard);
    for (const int tutorialStep : {3, 0}) {
        SCOPED_TRACE(tutorialStep == 0 ? "a new player's tutorial" : "a seasoned player's run");
        PlayerInfo::Instance().SetTutorialStep(tutorialStep);
        StartRun(*game);
        float gap = 1;
        int framesClose = 0;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            Step();
            if (!game->IsIntroEnd || !game->IsInRunningMode() || !guard->isShowing) continue;
            const bool atTheHeels = guard->distanceToCharacter < guard->distanceToCharacterMin + 2;
            if (!runner->IsStumbling() && atTheHeels) ++framesClose;
            const Camera& camera = *Camera::Main();
            float cap = -1000;
            for (const Ref<MeshRenderer>& part : guard->node().GetAllInChildren<MeshRenderer>())
                cap = std::max(cap, part->WorldBounds().max.y);
            const Vec3 behind = guard->node().Position();
            const Vec3 feet = runner->node().Position();
            if (camera.WorldToViewportPoint(behind).z <= 0) continue;  // Under or behind the camera.
            gap = std::min(gap, camera.WorldToViewportPoint(feet).y -
                                    camera.WorldToViewportPoint({behind.x, cap, behind.z}).y);
        }
        EXPECT_TRUE(game->IsIntroEnd) << "play started";
        // The fall-back takes a few frames to leave the heels.
        EXPECT_LT(framesClose, 20) << "with the start's stumble over, the guard is no longer at the heels";
        EXPECT_FALSE(guard->closeToCharacter);
        EXPECT_FALSE(guard->isShowing) << "he has dropped out of sight";
        EXPECT_GT(gap, 0) << "the guard's cap stays below the runner's feet in the frame";
        game->StartTopMenu();
        Wait(2);
    }
}

// Under a roof, and down a stair, the view closes in on the runner, but never so low that the
// camera runs into a train in the next lane, as it would beside one the runner has just come down
// from.
TEST_F(RunCameraViews, UnderARoofAndDownAStairTheCameraStaysAboveTheTrainBeside) {
    LoadToTheMenu();
    const Ref<Game> game = Game::Instance();
    const Ref<Character> runner = Character::Instance();
    const Ref<CharacterCamera> view = CharacterCamera::Instance();
    ASSERT_TRUE(game && runner && view);
    for (const char* passage : {"tunnel", "stair"}) {
        SCOPED_TRACE(passage);
        StartRun(*game);
        Wait(3);
        runner->ChangeTrack(-1, 0.2f);
        Wait(0.5f);
        TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 800);
        LayAhead("train", 0, 40, {{"cars", "4"}});
        LayAhead(passage, 0, 80, {{"length", "200"}, {"type", "down"}});
        bool closedIn = false;
        std::string inside;
        const float end = runner->node().Position().z + 320;
        for (int frame = 0; frame < 600 && runner->node().Position().z < end && !game->isDead; ++frame) {
            Step();
            closedIn = closedIn || view->CurrentFollowMode == CameraFollowMode::TunnelTransition ||
                       view->CurrentFollowMode == CameraFollowMode::StairDown;
            for (const Ref<Collider>& solid : Physics::OverlapSphere(view->node().Position(), 1)) {
                if (!solid->isTrigger && solid->tag() == "HitTrain") inside = solid->node().name;
            }
        }
        EXPECT_FALSE(game->isDead);
        EXPECT_GT(runner->node().Position().z, end) << "the runner ran the passage through";
        EXPECT_TRUE(closedIn) << "the view took the passage's";
        EXPECT_EQ(inside, "") << "the camera stayed out of the train";
        game->StartTopMenu();
        Wait(2);
    }
}

}  // namespace
}  // namespace content
