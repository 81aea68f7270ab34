/*
 * Checks the modes that take the runner over for a while: the mine car, the wall walk, the
 * speed-up, the city change and, in LeftMidway, the flights too. A pickup or a call on game enters
 * a mode, the mode moves the runner, and its ending hands back to running. The tests watch what
 * the modes share: the game's character state, the runner's collisions and the worn power-ups that
 * some modes pause. LeftMidway cuts modes short, by a speed zone or by the menu, and expects the
 * runner to be restored all the same.
 */
#include "game/powerups/coin_magnet.h"
#include "game/powerups/powerup_pickups.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/super_shoes.h"
#include "game/world/mine_black_cat_controller.h"
#include "powerup_fixture.h"

namespace game {
namespace {

class Modes : public PowerupTest, public testing::WithParamInterface<float> {
protected:
    Modes() { StartRun(); }
    float Fps() const { return GetParam(); }

    // Makes a new pickup on a new node at each call, so a test can board a second time. Both flags
    // are set before the runner is told of it.
    MineCarPickUP& CartPickup() {
        MineCarPickUP& pickup = Node::Create("cart").Add<MineCarPickUP>();
        pickup.IsEnter = true;
        pickup.canPickup = true;
        return pickup;
    }
};

TEST_P(Modes, TheMineCarSlidesInThenSteersAndLeavesAtTheExit) {
    mineCar->intoCarAllTime = 0.8f;  // One second of slide-in.
    character->NotifyPickup(CartPickup());
    StepAt(Fps(), 0.5f);
    EXPECT_TRUE(mineCar->isActive);
    EXPECT_TRUE(InState(mineCar));
    EXPECT_FALSE(mineCar->canController);
    mineCar->HandleSwipe(SwipeDir::Left);
    EXPECT_EQ(character->TrackIndexTarget(), 1) << "no steering during the slide-in";
    // 0.5 and 0.7 seconds make 1.2, past the one-second slide-in, so the swipe that was ignored
    // before now moves the target from lane 1 to lane 0.
    StepAt(Fps(), 0.7f);
    EXPECT_TRUE(mineCar->canController);
    mineCar->HandleSwipe(SwipeDir::Left);
    EXPECT_EQ(character->TrackIndexTarget(), 0);

    const float levelSpeed = game->currentLevelSpeed;
    mineCar->StartDownstair(100, 0.3f);
    // The cart needs toMaxSpeedTime to reach mineMaxSpeed; the extra 0.1 second keeps the check
    // clear of the last frames of that rise.
    StepAt(Fps(), mineCar->toMaxSpeedTime + 0.1f);
    EXPECT_NEAR(game->currentSpeed, mineCar->mineMaxSpeed, 1);
    mineCar->EndDownstair();
    StepAt(Fps(), 0.1f);
    EXPECT_NEAR(game->currentSpeed, game->currentLevelSpeed, 1);
    EXPECT_GE(game->currentLevelSpeed, levelSpeed);

    Node& exit = Node::Create("exit");
    Collider& runnerCollider = *character->characterCollider;
    // Called directly, without a real collision. The ride must end inside this call, while the
    // running state is checked after a few more frames.
    exit.Add<MineCarExitPickUp>().OnTriggerEnter(runnerCollider);
    EXPECT_FALSE(mineCar->isActive);
    StepAt(Fps(), 0.1f);
    EXPECT_TRUE(InState(running));
}

TEST_P(Modes, WallWalkingLeapsOntoTheWallRunsItAndDropsBack) {
    const float wallHeight = 30;
    // Side, height and end have to be set before the state change that starts the leap. This wall
    // run is 30 up on the right and ends 300 ahead.
    wall->SetData(SwipeDir::Right, wallHeight, character->z + 300);
    game->ChangeState(wall);
    StepAt(Fps(), wall->aheadDuration + 2 / Fps());
    EXPECT_TRUE(wall->IsActive);
    EXPECT_FALSE(Colliding());
    EXPECT_NEAR(Position().y, wallHeight, 0.5f);
    EXPECT_NEAR(Position().x, wall->deltaX, 0.5f) << "beside the centre lane, towards the wall";
    StepUntilAt(
        Fps(), [this] { return !wall->IsActive; }, 10);
    EXPECT_TRUE(InState(running));
    EXPECT_TRUE(Colliding());
    // endZ goes back to -1, so the end of this wall does not linger after the run along it.
    EXPECT_EQ(wall->endZ, -1);
}

TEST_P(Modes, ASpeedUpRacesAheadThenHandsBackToRunning) {
    const float z = character->z;
    game->StartSpeedUp();
    const float took = StepUntilAt(
        Fps(), [this] { return !speedUp->isActive && InState(running); }, 10);
    EXPECT_NEAR(took, speedUp->totalDuration, 3 / Fps());
    EXPECT_GT(character->z - z, game->currentLevelSpeed * speedUp->totalDuration + 10);
}

// Modes tests defined further down run at these three rates too: googletest joins tests and values
// at start-up, whatever their order in the source.
INSTANTIATE_TEST_SUITE_P(FrameRates, Modes, testing::Values(30.0f, 60.0f, 144.0f));

TEST_P(Modes, ACartWithNoSlideInClipSteersAtOnce) {
    mineCar->intoCarAllTime = 0;
    character->NotifyPickup(CartPickup());
    StepAt(Fps(), 2 / Fps());
    EXPECT_TRUE(mineCar->canController);
    // With a length of 0, a progress worked out as time over length would be 0 / 0, which is NaN
    // and would spread into the cart's position. When there is no cart object, 0 takes the place
    // of its position.
    EXPECT_FALSE(std::isnan(mineCar->mineCar ? mineCar->mineCar->LocalPosition().z : 0.0f));
}

// A magnet that runs through a cart ride follows the cart's magnet; leaving the cart at an exit of the
// run puts it back in the runner's hand, and an end for the menu does not.
TEST_P(Modes, AMagnetGoesToTheCartAndBackToTheHandOnlyAtAnExitOfTheRun) {
    std::vector<std::pair<ModelPart, bool>> shown;
    PowerupServices& services = PowerupServices::Instance();
    services.showPart = [&shown](ModelPart part, bool on) { shown.emplace_back(part, on); };
    const Vec3 cartMagnet{0, 3, 7};
    // Gives a position for the cart's magnet alone, 3 up and 7 ahead of the runner. The hand gets
    // none, so the effect falls back to kPartFallbackHeight above the runner, which the last check
    // relies on.
    services.partPosition = [cartMagnet, this](ModelPart part) -> std::optional<Vec3> {
        if (part != ModelPart::CartMagnet) return {};
        return Position() + cartMagnet;
    };
    // Counts the calls that turn the held magnet on, not those that hide it: 1 once it is worn,
    // still 1 after the end for the menu, 2 after the exit.
    const auto heldShown = [&shown] {
        return std::ranges::count(shown, std::pair{ModelPart::HeldMagnet, true});
    };
    const Ref<Node> effect = character->CharacterPickupParticleSystem->CoinEFX =
        Ref<Node>(character->CharacterPickupParticleSystem->node().AddChild("CoinEFX"));
    Attachments().Add(CoinMagnet::Instance());
    StepAt(Fps(), 0.1f);
    ASSERT_EQ(heldShown(), 1);

    character->NotifyPickup(CartPickup());
    StepAt(Fps(), 0.2f);
    ASSERT_TRUE(CoinMagnet::Instance().IsActive) << "a cart taken at a pickup leaves the magnet on";
    EXPECT_NEAR(glm::length(effect->Position() - (Position() + cartMagnet)), 0, 0.5f)
        << "at the cart's magnet";

    mineCar->EndMineCar(false);
    EXPECT_EQ(heldShown(), 1) << "not for the menu";
    character->NotifyPickup(CartPickup());
    StepAt(Fps(), 0.2f);
    Node::Create("exit").Add<MineCarExitPickUp>().OnTriggerEnter(*character->characterCollider);
    EXPECT_EQ(heldShown(), 2) << "back in the hand";
    EXPECT_TRUE(character->coinMagnetCollider->node().Get<BoxCollider>()->Enabled());
    StepAt(Fps(), 0.1f);
    const Vec3 hand = Position() + kUp * PowerupServices::kPartFallbackHeight;
    EXPECT_NEAR(glm::length(effect->Position() - hand), 0, 0.5f) << "with the hand again";
}

// The speed lines come on with a way down in the cart and go at its end.
TEST_P(Modes, TheSpeedLinesLastAsLongAsAWayDownInTheCart) {
    const Ref<SpeedStripes> stripes = Node::Create("stripes").Add<SpeedStripes>();
    Step();
    character->NotifyPickup(CartPickup());
    StepAt(Fps(), 0.2f);
    mineCar->StartDownstair(300, 0.3f);
    StepAt(Fps(), 1);
    EXPECT_TRUE(stripes->Shown());
    mineCar->EndDownstair();
    // No frame is stepped in between, so the lines must go within EndDownstair itself.
    EXPECT_FALSE(stripes->Shown());
}

using CityChange = PowerupTest;

TEST_F(CityChange, APortalHandsBackToRunningAndIntoTheMineTheCartFollows) {
    StartRun();
    TransltionPickup& portal = Node::Create("portal").Add<TransltionPickup>();
    portal.canPickup = true;
    portal.nextTrackOrder = 3;
    mineCar->intoCarAllTime = 0.5f;
    character->NotifyPickup(portal);
    EXPECT_TRUE(InState(city));
    StepUntil([this] { return InState(running); }, 2);
    EXPECT_EQ(game->curCityType, 3);
    // No cart pickup is handed over here; the change to city 3 brings the cart by itself, within a
    // second of the return to running.
    StepUntil([this] { return InState(mineCar); }, 1);
    EXPECT_TRUE(InState(mineCar)) << "a moment later, on foot still";
}

TEST_F(CityChange, NoCartComesAfterTheRunWentToTheMenu) {
    StartRun();
    TransltionPickup& portal = Node::Create("portal").Add<TransltionPickup>();
    portal.canPickup = true;
    portal.nextTrackOrder = 3;
    character->NotifyPickup(portal);
    StepUntil([this] { return InState(running); }, 2);
    // The menu opens in the gap between the return to running and the cart's arrival, so a cart
    // still pending has to be dropped.
    game->StartTopMenu();
    Wait(0.5f);
    EXPECT_FALSE(game->GetCharacterState());
    EXPECT_FALSE(mineCar->isActive);
}

// Every mode that pauses the worn power-ups or turns the runner's collisions off, replaced from
// outside (a speed zone here) or left for the menu in its middle.
// On the mine's down-stair only the scene's cart in the runner's lane stays, the one it rides on into
// the black cat's set piece.
TEST_F(CityChange, ADownStairLeavesOnlyTheSceneCartOfTheRunnersLane) {
    StartRun();
    Node& set = Node::Create("blackCat");
    MineBlackCatController& cat = set.Add<MineBlackCatController>();
    for (int lane = 0; lane < 3; ++lane)
        cat.mineCarObj.emplace_back(set.AddChild(fmt::format("cart{}", lane)));
    MineBlackCatController::instance() = Ref<MineBlackCatController>(cat);
    mineCar->isActive = true;
    game->ChangeState(mineCar);
    Step();
    mineCar->StartDownstair(100, 0.3f);
    for (int lane = 0; lane < 3; ++lane)
        EXPECT_EQ(cat.mineCarObj[static_cast<std::size_t>(lane)]->ActiveSelf(), lane == character->trackIndex)
            << lane;
    // The static instance outlives this test, so it is cleared before another test could find this
    // controller through it.
    MineBlackCatController::instance() = {};
}

// Puts a table of modes through the same interruptions, with super shoes worn so that a pause left
// on by a mode would show.
class LeftMidway : public PowerupTest {
protected:
    struct Mode {
        const char* name;
        std::function<void()> start;
        std::function<bool()> active;
        bool pausesWornPowerups = true;
    };
    // The lambdas read the runner's position when they are called, not when the table is built, so
    // a mode later in the loop starts from where the runner then stands.
    std::vector<Mode> Modes() {
        return {
            {"jetpack", [this] { game->PickupFlypack(); }, [this] { return flypack->isActive; }},
            {"headstart", [this] { game->Megaheadstart(); }, [this] { return flypack->isActive; }},
            {"pogo", [this] { game->PickupPogostick(true); }, [this] { return pogo->isActive; }},
            {"bound",
             [this] {
                 game->StartBoundJump(70, 400, 400, {Position().x, 0, character->z});
             },
             [this] { return bound->isActive; }},
            {"mine bound",
             [this] {
                 Node& landing = Node::Create("landing");
                 landing.SetPosition({Position().x, 0, character->z + 400});
                 game->StartMineBoundJump(70, 400, 400, {Position().x, 0, character->z}, false, 110,
                                          Ref<Node>(landing));
             },
             [this] { return mineBound->isActive; }},
            {"speed-up", [this] { game->StartSpeedUp(); }, [this] { return speedUp->isActive; }, false},
            {"wall",
             [this] {
                 wall->SetData(SwipeDir::Left, 30, character->z + 500);
                 game->ChangeState(wall);
             },
             [this] { return wall->IsActive; }},
        };
    }

    // The shoes go on before the mode starts, so the mode is what pauses them. Twelve frames later
    // it must still be active, or there would be nothing to interrupt.
    void StartWithShoes(const Mode& mode) {
        StartRun();
        Attachments().Add(SuperShoes::Instance());
        Step();
        mode.start();
        Step(12);
        ASSERT_TRUE(mode.active()) << mode.name;
        ASSERT_EQ(SuperShoes::Instance().Paused, mode.pausesWornPowerups) << mode.name;
    }

    void ExpectRunnerRestored(const Mode& mode) {
        EXPECT_FALSE(mode.active()) << mode.name;
        EXPECT_TRUE(Colliding()) << mode.name;
        EXPECT_TRUE(character->characterCollider->Enabled()) << mode.name;
        EXPECT_FALSE(game->IsInFlypackMode()) << mode.name;
    }
};

TEST_F(LeftMidway, ReplacedFromOutsideItsEndingStillRuns) {
    for (const Mode& mode : Modes()) {
        if (!mode.pausesWornPowerups) continue;  // A speed zone is what replaces the others.
        StartWithShoes(mode);
        // Another state takes over before the mode reaches its own end, so being replaced must
        // itself turn collisions back on and let the shoes go on.
        game->StartSpeedUp();
        Step();
        ExpectRunnerRestored(mode);
        EXPECT_FALSE(SuperShoes::Instance().Paused) << mode.name << ": the shoes go on";
        game->StartTopMenu();
        Step();
    }
}

TEST_F(LeftMidway, QuitToTheMenuLeavesNothingForTheNextRun) {
    for (const Mode& mode : Modes()) {
        StartWithShoes(mode);
        const int jumpReleases = jumpCoinReleases;
        game->StartTopMenu();
        Step();
        ExpectRunnerRestored(mode);
        EXPECT_FALSE(Attachments().IsActive(SuperShoes::Instance())) << mode.name;
        EXPECT_FALSE(character->isJumpingHigher) << mode.name;

        StartRun();
        // Read after StartRun, because starting may itself release rows. From here the count must
        // stand still: a 3 that became 4 during the wait would be the old jump's clean-up reaching
        // into the new run.
        const int releasesAtStart = jumpCoinReleases;
        EXPECT_GE(releasesAtStart, jumpReleases);
        Wait(12);  // Past where the last run's jump would have ended.
        EXPECT_EQ(jumpCoinReleases, releasesAtStart) << mode.name << ": no clean-up from the last run";
        ExpectRunnerRestored(mode);
        EXPECT_TRUE(InState(running)) << mode.name;
        game->StartTopMenu();
        Step();
    }
}

}  // namespace
}  // namespace game
