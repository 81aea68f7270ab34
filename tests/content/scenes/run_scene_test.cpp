#include "content/content.h"
#include "game/core/load_scene.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

using SharedSceneRun = GlTest;

// The shared scene as it ships, with the first city: a run started from the menu moves the runner
// down the laid track.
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
    if (const auto directory = PictureDirectory()) WritePng(Draw(540, 960), *directory / "first_run.png");
}

}  // namespace
}  // namespace content
