#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/super_shoes.h"
#include "game/powerups/traversing_city.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering.h"
#include "game/presentation/points_manager.h"
#include "game/presentation/top_menu_animations.h"
#include "game/run/boss.h"
#include "game/run/camera_culling.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/revive.h"
#include "game/run/running.h"
#include "game/world/air_coins.h"
#include "game/world/coin.h"
#include "game/world/coin_bag.h"
#include "game/world/on_trigger_object.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"
#include "game/world/track_layout.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"
#include "support/gl_test.h"
#include "support/laid_object.h"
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

    // Until the stumble every run begins with is over, so that another is no second stumble.
    void WaitForTheStartsStumble(Character& runner) {
        for (int tries = 0; tries < 80 && runner.IsStumbling(); ++tries) Wait(0.1f);
        ASSERT_FALSE(runner.IsStumbling());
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

// The walk from the station onto the start line: the runner treads the track bed all the way, and is
// never sunk into it up to the shoulders until the laid pieces take over.
TEST_F(SharedSceneRun, TheWalkOntoTheStartLineStaysOnTheTrack) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    Step(30);
    const Ref<Game> game = Game::Instance();
    const Ref<Character> runner = Character::Instance();
    ASSERT_TRUE(game && runner);
    game->StartGame();
    float lowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        lowest = std::min(lowest, runner->node().Position().y);
    }
    EXPECT_GT(lowest, -0.5f) << "the runner's feet on the station's track";
}

// Whoever walks at the station is heard walking: the runner onto the start line, the guard to the
// track and the people on the platform off toward its back.
TEST_F(SharedSceneRun, TheStationsWalksAreHeard) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    const Ref<TopMenuAnimations> stage = SceneInstance<TopMenuAnimations>();
    ASSERT_TRUE(stage);
    std::vector<Ref<PointsManager>> paths = stage->managers;
    paths.push_back(stage->player);
    paths.push_back(stage->enemy);
    std::vector<bool> heard(paths.size(), false);
    Game::Instance()->StartGame();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const Ref<AudioSource> steps = paths[i] ? paths[i]->audioSource : Ref<AudioSource>();
            if (steps && steps->IsPlaying() && steps->clip) heard[i] = true;
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_TRUE(heard[i]) << paths[i]->node().name;
}

// The guard closing in is heard: his running boots and keys come up behind the runner.
TEST_F(SharedSceneRun, TheGuardClosingInIsHeard) {
    ASSERT_TRUE(StartARun());
    const Ref<Boss> guard = Boss::Instance();
    ASSERT_TRUE(guard && guard->audioSource);
    guard->ResetCatchUp(0.1f);
    Wait(1);
    guard->CatchUp(0.5f);
    Wait(0.6f);
    EXPECT_TRUE(guard->audioSource->IsPlaying());
    EXPECT_TRUE(guard->audioSource->clip) << "a loop to be heard";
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

// The runner as the scene builds it counts what it does into the run's statistics, through which
// the missions hear of it.
TEST_F(SharedSceneRun, TheRunnersMovesAreCountedIntoTheRun) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const GameStats& stats = GameStats::Instance();
    ASSERT_EQ(stats.jumps(), 0);
    runner->Jump();
    Wait(1);
    runner->Roll();
    Wait(1);
    runner->ChangeTrack(1, 0.2f);
    Wait(1);
    EXPECT_EQ(stats.jumps(), 1);
    EXPECT_EQ(stats.rolls(), 1);
    EXPECT_EQ(stats.rollsCenterTrack(), 1) << "rolled in the middle lane";
    EXPECT_EQ(stats.trackChanges, 1);
}

// A stumble jolts the view for a moment: the camera behind a runner in the middle lane leaves the
// track's centre line and comes back to it.
TEST_F(SharedSceneRun, AStumbleShakesTheCamera) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    WaitForTheStartsStumble(*runner);
    const Ref<CharacterCamera> view = CharacterCamera::Instance();
    ASSERT_TRUE(view && view->CameraShakeController);
    Wait(1);
    const auto sideways = [&] { return std::abs(view->node().Position().x - runner->node().Position().x); };
    EXPECT_LT(sideways(), 0.001f) << "at rest the camera is right behind the runner";
    runner->HandleStumble(StumbleType::Normal, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower,
                          "bush");
    float most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        most = std::max(most, sideways());
    }
    EXPECT_GT(most, 0.1f) << "the stumble shook it";
    Wait(1);
    EXPECT_LT(sideways(), 0.001f) << "and it settled again";
}

// The guard catches the runner from behind: the catch brings him to the runner's own place, where his
// clip must stand him back with his hands at her collar, never inside her or in front of her.
TEST_F(SharedSceneRun, TheGuardCatchesTheRunnerFromBehind) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    PlayerInfo::Instance().SetTutorialStep(3);  // Off the tutorial's track, where a crash is caught.
    const Ref<Game> game = Game::Instance();
    ASSERT_TRUE(game);
    game->StartGame();
    Wait(3);
    const Ref<Character> runner = Character::Instance();
    const Ref<Boss> boss = Boss::Instance();
    ASSERT_TRUE(runner && boss && game->characterAnimation && !boss->enemies.empty());
    const Ref<Node> his = boss->enemies.front()->FindDeep("Chest");
    const Ref<Node> hers = runner->characterModel->node().FindDeep("Chest");
    ASSERT_TRUE(his && hers);
    boss->ShowEnemies(true);
    game->characterAnimation->Play("hitMid");
    game->WillDie();
    constexpr float kChestsApart = 1.4f;  // Two bodies' half depths: closer, his chest is in her back.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        EXPECT_GT(hers->Position().z - his->Position().z, kChestsApart) << "frame " << frame;
    }
    ASSERT_TRUE(boss->caught) << "the catch plays";
    EXPECT_NEAR(his->Position().x, hers->Position().x, 1) << "in the runner's lane";
    EXPECT_LT(hers->Position().z - his->Position().z, 5) << "within an arm's reach of her collar";
}

// The revive's burst shows round the runner for the moment before the run goes on, and is put away.
TEST_F(SharedSceneRun, TheReviveBurstsRoundTheRunner) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<Revive> revive = Revive::Instance();
    ASSERT_TRUE(revive && revive->reviveParticle);
    const Ref<ParticleSystem> burst = revive->reviveParticle;
    EXPECT_FALSE(burst->node().ActiveInHierarchy());
    revive->SendRevive();
    int most = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        if (!burst->node().ActiveInHierarchy()) break;
        most = std::max(most, burst->ParticleCount());
        if (frame == 3)
            if (const auto directory = PictureDirectory())
                WritePng(Draw(540, 960), *directory / "revive.png");
        const float from = glm::length(burst->node().Position() - runner->node().Position());
        EXPECT_LT(from, 10) << "at the runner";
    }
    EXPECT_GT(most, 20);
    Wait(0.5f);
    EXPECT_FALSE(burst->node().ActiveInHierarchy()) << "put away once the runner is back";
}

// The view fades to white and back, as a change of city asks: the middle of the picture turns white,
// then the run shows again and the fade's sheet is put away.
TEST_F(SharedSceneRun, TheViewFadesThroughWhiteAndBack) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<CameraCulling> fade = Camera::Main()->node().Get<CameraCulling>();
    ASSERT_TRUE(fade && fade->sheet);
    ASSERT_EQ(TraversingCity::Instance()->cameraCulling, fade) << "a change of city fades the view";
    const Color before = At(Draw(), kWidth / 2, kHeight * 11 / 20);
    EXPECT_FALSE(Near(before, kWhite, 0.1f));
    fade->SetToAndThenBack();
    Wait(0.45f);
    const Image white = Draw();
    if (const auto directory = PictureDirectory()) WritePng(white, *directory / "fade_white.png");
    EXPECT_TRUE(Near(At(white, kWidth / 2, kHeight * 11 / 20), kWhite, 0.02f))
        << "white at its height: " << At(white, kWidth / 2, kHeight * 11 / 20).r;
    Wait(0.6f);
    EXPECT_FALSE(Near(At(Draw(), kWidth / 2, kHeight * 11 / 20), kWhite, 0.1f)) << "the run shows again";
    EXPECT_FALSE(fade->Enabled());
    EXPECT_FALSE(fade->sheet->Enabled());
    if (const auto directory = PictureDirectory()) {
        fade->SetToAndThenBack();
        Wait(0.15f);
        WritePng(Draw(540, 960), *directory / "fade_half.png");
    }
}

// A headstart streams speed lines over the edges of the view: they fade in from nothing on their own
// copy of the material, leave the middle of the view, where the runner is, as it was, and go at the
// landing.
TEST_F(SharedSceneRun, AHeadstartStreamsSpeedLinesPastTheEdgesOfTheView) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<SpeedStripes> stripes = SpeedStripes::Instance();
    ASSERT_TRUE(stripes && stripes->_renderer && stripes->_animator) << "the stripes have a look";
    EXPECT_FALSE(stripes->_renderer->Enabled());
    Game::Instance()->Megaheadstart();
    Wait(0.1f);
    ASSERT_TRUE(stripes->_renderer->Enabled());
    ASSERT_NE(stripes->_renderer->SharedMaterial(), stripes->_OriginalMaterial);
    EXPECT_LT(stripes->_renderer->SharedMaterial()->GetColor("_MainColor").r, 0.4f) << "fading in";
    Wait(0.6f);
    EXPECT_NEAR(stripes->_renderer->SharedMaterial()->GetColor("_MainColor").r, 1, 0.01f);

    const Image with = DrawWhole();
    if (const auto directory = PictureDirectory()) WritePng(Draw(540, 960), *directory / "speed_lines.png");
    stripes->_renderer->SetEnabled(false);
    const Image without = DrawWhole();
    stripes->_renderer->SetEnabled(true);
    int edge = 0, middle = 0;
    for (int y = 0; y < kHeight; y += 2) {
        for (int x = 0; x < kWidth; x += 2) {
            if (Near(At(with, x, y), At(without, x, y), 0.04f)) continue;
            const bool inMiddle =
                std::abs(x - kWidth / 2) < kWidth / 5 && std::abs(y - kHeight / 2) < kHeight / 5;
            ++(inMiddle ? middle : edge);
        }
    }
    EXPECT_GT(edge, 300) << "lines over the edges";
    EXPECT_EQ(middle, 0) << "the middle left clear";

    for (int tries = 0; tries < 100 && Flypack::Instance()->isActive; ++tries) Wait(0.1f);
    ASSERT_FALSE(Flypack::Instance()->isActive);
    EXPECT_FALSE(stripes->_renderer->Enabled());
    EXPECT_FALSE(stripes->_animator->ActiveSelf());
}

void LayCoins(float x, float ahead, int count) {
    LayAhead("coins", x, ahead, {{"count", std::to_string(count)}});
}

// The runner carries the magnets' reach: with the coin magnet, and with the super shoes' suction,
// a row of coins in the next lane comes to the runner in the middle one; without either it stays.
TEST_F(SharedSceneRun, TheMagnetsPullInTheCoinsOfTheNextLane) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<Game> game = Game::Instance();
    GameStats& stats = GameStats::Instance();
    for (const char* puller : {"nothing", "magnet", "shoes"}) {
        SCOPED_TRACE(puller);
        TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 600);
        const std::string which = puller;
        if (which == "magnet") game->GetAttachment().Add(CoinMagnet::Instance());
        if (which == "shoes") game->GetAttachment().Add(SuperShoes::Instance());
        Step();
        const int before = stats.coins();
        LayCoins(-20, 150, 5);
        Wait(1.1f);
        if (const auto directory = PictureDirectory())
            WritePng(Draw(540, 960), *directory / (which + "_pull.png"));
        Wait(1.4f);
        EXPECT_EQ(runner->trackIndex, 1) << "the runner kept to the middle lane";
        // The pullers reach the coins of the pieces beside the cleared lane as well.
        if (which == "nothing") {
            EXPECT_EQ(stats.coins() - before, 0);
        } else {
            EXPECT_GE(stats.coins() - before, 5);
        }
        if (which == "magnet") {
            EXPECT_GE(stats.coinsCoinMagnet(), 5);
        }
        game->GetAttachment().StopWithNoEnding();
        Step(2);
    }
}

// A relay across the track, like those that set the pigeons and the crocodile off, hears the runner
// once as it runs through: a sound it plays plays once. The runner is one body to the track's
// triggers, however many shapes carry it.
TEST_F(SharedSceneRun, ATrackRelayHearsTheRunnerOncePerCrossing) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 600);
    const float at = runner->node().Position().z + 120;
    Node& relay = Node::Instantiate(
        [at](Node& node) {
            node.SetPosition({0, 0, at});
            BoxCollider& box = node.Add<BoxCollider>();
            box.isTrigger = true;
            box.SetSize({60, 30, 10});
            box.SetCenter({0, 15, 0});
            node.Add<OnTriggerObject>();
        },
        "relay");
    struct Listener : Tracked {};
    Listener listener;
    int heard = 0;
    relay.Get<OnTriggerObject>()->OnEnter.Subscribe(&listener, [&](Collider& other) {
        if (other.layer() == Layers::Instance().Character) ++heard;
    });
    for (int tries = 0; tries < 60 && runner->node().Position().z < at + 40; ++tries) Wait(0.1f);
    ASSERT_GT(runner->node().Position().z, at + 40) << "the runner ran through the relay";
    EXPECT_EQ(heard, 1);
}

// A coin bag's burst spreads round the runner before it is drawn in: its coins move apart, across and up.
TEST_F(SharedSceneRun, ACoinBagBurstsIntoARingRoundTheRunner) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 600);
    const Ref<CoinBag> bag = LayAhead("coinbag", runner->node().Position().x, 120).GetInChildren<CoinBag>();
    ASSERT_TRUE(bag);
    for (int frame = 0; frame < 120 && !bag->Bursting(); ++frame) Step();
    ASSERT_TRUE(bag->Bursting()) << "the runner took the bag";
    const Ref<AudioSource> burstSound = bag->node().Get<AudioSource>();
    ASSERT_TRUE(burstSound && burstSound->clip) << "the bag has a sound of its own";
    EXPECT_TRUE(burstSound->IsPlaying());
    float widest = 0;
    for (int frame = 0; frame < 40 && bag->Bursting(); ++frame) {
        Step();
        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (const Ref<TrackObject>& coin : bag->coinObjs) {
            if (!coin) continue;
            const Vec3 at = coin->node().Position();
            left = std::min(left, at.x), right = std::max(right, at.x);
            low = std::min(low, at.y), high = std::max(high, at.y);
        }
        widest = std::max(widest, std::min(right - left, high - low));
        if (frame == 20)
            if (const auto directory = PictureDirectory())
                WritePng(Draw(540, 960), *directory / "coin_bag.png");
    }
    EXPECT_GT(widest, 12) << "the ring stood round the runner, across and up";
}

// A hoverboard that breaks on a train throws splinters from under the runner, which go on running.
TEST_F(SharedSceneRun, ABreakingBoardThrowsSplinters) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    WaitForTheStartsStumble(*runner);
    const Ref<Game> game = Game::Instance();
    ASSERT_TRUE(runner->helmetCrashParticleSystem);
    const Ref<ParticleSystem> splinters = runner->helmetCrashParticleSystem->Get<ParticleSystem>();
    ASSERT_TRUE(splinters);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 600);
    game->GetAttachment().Add(Helmet::Instance());
    Wait(0.5f);
    LayAhead("train", runner->node().Position().x, 150);
    int most = 0, shot = -1;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        most = std::max(most, splinters->ParticleCount());
        if (shot < 0 && splinters->ParticleCount() > 0) shot = frame + 10;
        if (frame == shot)
            if (const auto directory = PictureDirectory())
                WritePng(Draw(540, 960), *directory / "board_crash.png");
    }
    EXPECT_FALSE(game->isDead) << "the board took the crash";
    EXPECT_GT(most, 20) << "and broke in splinters";
}

// A board on the water in the shipped game: the runner who meets it rides it on the board's run.
TEST_F(SharedSceneRun, TheRunnerRidesAWaterBoardOnTheBoardsRun) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<CharacterRendering> rendering = runner->node().GetInChildren<CharacterRendering>();
    ASSERT_TRUE(rendering);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 600);
    LayAhead("waterboard", runner->node().Position().x, 120);
    for (int frame = 0; frame < 120 && !rendering->isOnWaterBoard; ++frame) Step();
    ASSERT_TRUE(rendering->isOnWaterBoard) << "the runner got on the board";
    Wait(0.3f);
    EXPECT_TRUE(rendering->characterAnimation->IsPlaying("waterBoardRun"));
    if (const auto directory = PictureDirectory()) WritePng(Draw(540, 960), *directory / "water_board.png");
    for (int frame = 0; frame < 300 && rendering->isOnWaterBoard; ++frame) Step();
    EXPECT_FALSE(rendering->isOnWaterBoard) << "and off again at its end";
}

// A bound pad laid with its arc throws the runner up through every coin of it.
TEST_F(SharedSceneRun, ABoundPadThrowsTheRunnerThroughItsArcOfCoins) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    WaitForTheStartsStumble(*runner);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 800);
    const float x = runner->node().Position().x;
    LayAhead("boundpad", x, 120);
    const Ref<BoundJumpCoins> arc = LayAhead("boundcoins", x, 120).GetInChildren<BoundJumpCoins>();
    ASSERT_TRUE(arc);
    ASSERT_EQ(arc->activeobjs.size(), 8u);
    const int before = GameStats::Instance().coins();
    const Ref<Game> game = Game::Instance();
    bool bounded = false;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        bounded = bounded || game->IsInBoundJumpMode();
        if (frame == 130)
            if (const auto directory = PictureDirectory())
                WritePng(Draw(540, 960), *directory / "bound_arc.png");
    }
    EXPECT_TRUE(bounded);
    EXPECT_EQ(GameStats::Instance().coins() - before, 8);
}

// The pogo's jump is ridden on a stick: shown under the runner's feet with its bar in the hands while
// the jump lasts, and put away at its end; a bound pad's jump, on the pogo's clips, shows none.
TEST_F(SharedSceneRun, ThePogosJumpIsRiddenOnAStick) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    WaitForTheStartsStumble(*runner);
    TrackController::Instance()->LayEmptyPieces(runner->node().Position().z, 2400);
    const Node& model = runner->characterModel->node();
    const Ref<Node> body = model.FindDeep("PogoBody");
    ASSERT_TRUE(body);
    const Ref<MeshRenderer> stick = body->Get<MeshRenderer>();
    ASSERT_TRUE(stick);
    EXPECT_FALSE(stick->Enabled()) << "on foot";
    const Ref<Game> game = Game::Instance();
    const auto until = [this](const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) Step();
        return done();
    };

    LayAhead("boundpad", runner->node().Position().x, 120);
    ASSERT_TRUE(until([&] { return game->IsInBoundJumpMode(); }));
    Wait(0.3f);
    EXPECT_FALSE(stick->Enabled()) << "a bound pad throws the runner on nothing";
    ASSERT_TRUE(until([&] { return !game->IsInBoundJumpMode(); }));
    Wait(1.5f);  // Down and running again.

    LayAhead("pogo", runner->node().Position().x, 60);
    ASSERT_TRUE(until([&] { return game->IsInSpringJumpMode(); }));
    for (int moment = 0; moment < 8; ++moment) {
        Wait(0.2f);
        SCOPED_TRACE(moment);
        EXPECT_TRUE(stick->Enabled()) << "in the jump";
        const Mat4 pickup = body->WorldMatrix();  // The pickup's own space: bar 4.8 up, pegs 1.4 down.
        const Vec3 bar(pickup * Vec4(0, 4.8f, 0, 1)), pegs(pickup * Vec4(0, -1.4f, 0, 1));
        const Vec3 hands =
            (model.FindDeep("Hand.L")->Position() + model.FindDeep("Hand.R")->Position()) / 2.0f;
        const float ankles =
            std::min(model.FindDeep("Foot.L")->Position().y, model.FindDeep("Foot.R")->Position().y);
        EXPECT_LT(glm::length(bar - hands), 1.0f) << "the bar in the hands";
        EXPECT_LT(pegs.y, ankles) << "the pegs under the feet";
        EXPECT_GT(pegs.y, ankles - 1.0f) << "and the soles on them";
    }
    ASSERT_TRUE(until([&] { return !game->IsInSpringJumpMode(); }));
    Wait(0.2f);
    EXPECT_FALSE(stick->Enabled()) << "put away at the landing";
}

// The rising pitch of flight coins starts again from the start of its curve once a jetpack flight
// ends, in the shipped scene as well.
TEST_F(SharedSceneRun, TheEndOfAFlightRestartsTheFlightCoinPitch) {
    const Ref<Character> runner = StartARun();
    ASSERT_TRUE(runner);
    const Ref<PickupParticles> feedback = runner->node().GetInChildren<PickupParticles>();
    const Ref<Flypack> flypack = Flypack::Instance();
    ASSERT_TRUE(feedback);
    ASSERT_TRUE(flypack);
    feedback->CoinPitch(95);
    feedback->CoinPitch(95);
    ASSERT_EQ(feedback->flyCount, 2);
    flypack->OnStop();
    EXPECT_EQ(feedback->flyCount, 0);
}

}  // namespace
}  // namespace content
