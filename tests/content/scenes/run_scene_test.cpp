#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "game/core/load_scene.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/air_coins.h"
#include "game/world/coin.h"
#include "game/world/track_layout.h"
#include "game/world/track_object.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

class SharedSceneRun : public GlTest {
protected:
    // The shared scene loaded and a run three seconds under way; its runner.
    Ref<Character> StartARun() {
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        const Ref<Game> game = Game::Instance();
        if (!game) return {};
        game->StartGame();
        Wait(3);
        return Character::Instance();
    }
};

// The shared scene as it ships, with the first city: a run started from the menu moves the runner
// down the laid track, on its floor.
TEST_F(SharedSceneRun, ARunStartedFromTheMenuCarriesTheRunnerDownTheTrack) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    Step(30);
    const Ref<Game> game = Game::Instance();
    ASSERT_TRUE(game);
    const Ref<Character> runner = Character::Instance();
    ASSERT_TRUE(runner);
    const float start = runner->node().Position().z;
    game->StartGame();
    Wait(4);
    EXPECT_GT(runner->node().Position().z, start + 100);
    EXPECT_GT(runner->node().Position().y, -1) << "the laid pieces carry the runner on their floor";
    if (const auto directory = PictureDirectory()) WritePng(Draw(540, 960), *directory / "first_run.png");
}

// The runner as the scene builds it rises to the shoes' height on their jump, as it does to a
// plain jump's height without them.
TEST_F(SharedSceneRun, TheShoesJumpRisesToItsHeight) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    for (const bool shoes : {false, true}) {
        SCOPED_TRACE(shoes);
        runner->SetIsJumpingHigher(shoes);
        const float ground = runner->node().Position().y;
        runner->Jump();
        float top = ground;
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            top = std::max(top, runner->node().Position().y);
        }
        EXPECT_NEAR(top - ground, shoes ? runner->jumpHeightSuperShoes : runner->jumpHeight, 2);
    }
}

// Stairs laid as the cities lay them: no jump starts on their steps, and jumping comes back past
// each, even for a runner who rolls off the last step.
TEST_F(SharedSceneRun, OnlyTheStepsOfAStairBarJumping) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const float z = runner->node().Position().z;
    Node& holder = Node::Create("stairs");
    for (const char* type : {"down", "up"}) {
        const float at = z + (type[0] == 'd' ? 100.0f : 400.0f);
        const TrackLayout layout = ParseTrackLayout(
            fmt::format("piece p\nkind Normal\ncity NewYork\nlength 900\nstair z {} length 200 type {}\n", at,
                        type),
            "Tracks/NewYork/p");
        cities::PieceObjectKinds().at("stair")(holder, layout.objects.at(0));
    }
    const Ref<Running> running = Running::Instance();
    ASSERT_TRUE(running);
    const auto runTo = [&](float to) {
        for (int frame = 0; frame < 1200 && runner->node().Position().z < to; ++frame) Step();
    };
    runTo(z + 150);
    EXPECT_TRUE(running->inStair);
    runTo(z + 350);
    EXPECT_FALSE(running->inStair);
    runTo(z + 450);
    EXPECT_TRUE(running->inStair);
    runTo(z + 570);
    runner->Roll();  // Rolling off the last step.
    runTo(z + 700);
    EXPECT_FALSE(running->inStair);
}

// A flight in the shipped game lays its coins high along the way it flies, and a return to the menu
// in the middle of it hands them back to the pool.
TEST_F(SharedSceneRun, AFlightLaysItsCoinsInTheAirAndTheMenuTakesThemBack) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<InAirCoinsManager> flight = SceneInstance<InAirCoinsManager>();
    ASSERT_TRUE(flight) << "the shared scene holds the flight's coins";
    const int before = GameStats::Instance().coins();
    Game::Instance()->Megaheadstart();
    Wait(3);
    EXPECT_GT(GameStats::Instance().coins(), before) << "the runner takes those in its lane";
    ASSERT_GT(flight->coins.size(), 30u);
    for (const Ref<TrackObject>& coin : flight->coins) {
        ASSERT_TRUE(coin);
        EXPECT_GT(coin->node().Position().y, 50);
        EXPECT_TRUE(coin->node().Get<Coin>()->canPickup || coin->node().Position().z < runner->z + 10);
    }
    if (const auto directory = PictureDirectory()) WritePng(Draw(540, 960), *directory / "flight_coins.png");
    Game::Instance()->StartTopMenu();
    Wait(1);
    EXPECT_TRUE(flight->coins.empty());
}

}  // namespace
}  // namespace content
