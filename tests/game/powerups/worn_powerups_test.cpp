/*
 * Runs the power-ups a runner wears through real frames of a run and checks what each does to the
 * character, the player's data and the run's statistics. A test attaches a power-up through
 * Attachments() or a pickup, steps the scene so that it takes effect, then reads the result. The
 * power-ups are shared instances, so their state is reached the same way from the test and from
 * the game. The duration tests repeat at three frame rates and give their tolerances in frames.
 * Coins are handed straight to the magnet's callbacks, so no test waits for a physics overlap to
 * start a pull.
 */
#include "engine/render/mesh_renderer.h"
#include "game/core/player_info.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/double_score_multiplier.h"
#include "game/powerups/powerup_pickups.h"
#include "game/powerups/raft.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/model_factories.h"
#include "game/world/coin.h"
#include "game/world/pickups.h"
#include "powerup_fixture.h"

namespace game {
namespace {

// The parameter is the frame rate. The run starts in this constructor, after the base class has
// put the states, the magnet trigger and the hooks in place.
class WornPowerups : public PowerupTest, public testing::WithParamInterface<float> {
protected:
    WornPowerups() { StartRun(); }
    float Fps() const { return GetParam(); }
};

TEST_P(WornPowerups, EachLastsItsTiersDurationSwitchingItsEffectOnAndOff) {
    struct Case {
        const char* name;
        ICharacterAttachment& attachment;
        float seconds;
        std::function<bool()> effectOn;
    };
    // Listed by rising duration, 8, 10 and 12 s, because the loop below waits for each in turn on
    // one running clock. With the shoes first, the doubler would be found already over at 12 s
    // instead of 8.
    const std::vector<Case> cases = {
        {"doubler", DoubleScoreMultiplier::Instance(), kDoublerTime,
         [] { return PlayerInfo::Instance().doubleScore(); }},
        {"magnet", CoinMagnet::Instance(), kMagnetTime,
         [this] {
             return CoinMagnet::Instance().IsActive &&
                    character->coinMagnetCollider->node().Get<BoxCollider>()->Enabled();
         }},
        {"shoes", SuperShoes::Instance(), kShoesTime, [this] { return character->isJumpingHigher; }},
    };
    for (const Case& c : cases) Attachments().Add(c.attachment);
    StepAt(Fps(), 0.1f);
    for (const Case& c : cases) EXPECT_TRUE(c.effectOn()) << c.name;
    // Starts at the 0.1 s already stepped, since the timers have been running for that long.
    float elapsed = 0.1f;
    for (const Case& c : cases) {
        elapsed += StepUntilAt(
            Fps(), [&] { return !Attachments().IsActive(c.attachment); }, 20);
        // Two and a half frames of slack: about 0.083 s at 30 fps but only 0.017 s at 144 fps.
        EXPECT_NEAR(elapsed, c.seconds, 2.5f / Fps()) << c.name;
        EXPECT_FALSE(c.effectOn()) << c.name;
    }
    EXPECT_EQ(Stats().pickedUpPowerups(), 3);
}

TEST_P(WornPowerups, TakingOneAgainRestartsItsFullTime) {
    TestCoin& unused = CoinAt({0, -50, 0});
    (void)unused;
    Attachments().Add(DoubleScoreMultiplier::Instance());
    // Leaves 2 s of the first 8. The second Add and 3 more seconds bring the total to 9 s, past
    // the first ending, so the doubler can still be on only if its time began again; it then has 5
    // s left.
    StepAt(Fps(), kDoublerTime - 2);
    Attachments().Add(DoubleScoreMultiplier::Instance());
    EXPECT_FALSE(PlayerInfo::Instance().doubleScore()) << "reset until its next step";
    StepAt(Fps(), 3);
    EXPECT_TRUE(PlayerInfo::Instance().doubleScore());
    EXPECT_TRUE(Attachments().IsActive(DoubleScoreMultiplier::Instance()));
}

TEST_P(WornPowerups, TheHoverboardAbsorbsOneCrashThenCoolsDown) {
    GiveBoards(1);
    const int boards = PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet);
    Helmet& board = Helmet::Instance();
    Attachments().Add(board);
    StepAt(Fps(), 0.2f);
    ASSERT_TRUE(board.IsActive);
    EXPECT_TRUE(character->immuneToCriticalHit);
    EXPECT_EQ(PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet), boards - 1);

    Node& train = TrainAhead(20);
    StepUntilAt(
        Fps(), [&] { return board.Stop == StopFlag::STOP; }, 3);
    ASSERT_EQ(board.Stop, StopFlag::STOP) << Position().z << " train at " << train.Position().z;
    // Removed as soon as the crash has registered, so a second hit on the same train cannot decide
    // what follows.
    train.Destroy();
    EXPECT_FALSE(game->isDead);
    EXPECT_FALSE(board.IsActive);
    EXPECT_TRUE(board.isInCooldown);
    StepUntilAt(
        Fps(), [&] { return character->IsJumping(); }, 2);
    EXPECT_TRUE(character->IsJumping()) << "thrown up to clear the way";
    StepUntilAt(
        Fps(), [&] { return !Attachments().IsActive(board); }, 5);
    EXPECT_FALSE(Attachments().IsActive(board));

    // The attachment is over but the cooldown is not, so putting the board on again gives no ride
    // and no protection, and the next crash kills.
    Attachments().Add(board);
    StepAt(Fps(), 0.1f);
    EXPECT_FALSE(board.IsActive) << "cooling";
    DieOnATrain();
    EXPECT_TRUE(game->isDead);
}

TEST_P(WornPowerups, AJetpackFlightPausesTheBoardWithItsTime) {
    GiveBoards(1);
    Helmet& board = Helmet::Instance();
    Attachments().Add(board);
    StepAt(Fps(), 0.2f);
    // Read just before the flight and compared after it. A board that kept counting would lose at
    // least the 1 s stepped below, far more than the two frames allowed, which are 0.067 s at 30
    // fps.
    const float left = board.Powerup->timeLeft;
    game->PickupFlypack();
    StepAt(Fps(), 1);
    EXPECT_TRUE(board.Paused);
    StepUntilAt(
        Fps(), [&] { return !flypack->isActive; }, 20);
    EXPECT_FALSE(board.Paused);
    EXPECT_NEAR(board.Powerup->timeLeft, left, 2.0f / Fps());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, WornPowerups, testing::Values(30.0f, 60.0f, 144.0f));

class Magnet : public PowerupTest {
protected:
    Magnet() {
        StartRun();
        Attachments().Add(CoinMagnet::Instance());
        Step(2);
    }
    // Stands in for the physics overlap by calling the trigger's callback, so a coin counts as
    // touched at whatever distance the test puts it.
    void Touch(TestCoin& coin) { character->coinMagnetCollider->OnEnter(*coin.pickupCollider); }
};

TEST_F(Magnet, PullsACoinInTheRunnersBandAndCollectsIt) {
    TestCoin& coin = CoinAt(Position() + Vec3{20, 5, 40});
    const float startDistance = glm::length(coin.node().Position() - Position());
    Touch(coin);
    // The coin's own collider goes off as the pull begins, which leaves the pull alone to collect
    // it; the count of exactly 1 below depends on that.
    EXPECT_FALSE(coin.pickupCollider->Enabled());
    Step(3);
    // The offset {20, 5, 40} is 45 long, so after three frames the coin must be less than 46 away.
    // The slack of 1 allows for a slow start of the pull.
    EXPECT_LT(glm::length(coin.node().Position() - Position()), startDistance + 1);
    StepUntil([&] { return coin.collected > 0; }, 2);
    EXPECT_EQ(coin.collected, 1);
    EXPECT_EQ(Stats().coinsCoinMagnet(), 1);
}

TEST_F(Magnet, PullsTheScenesOwnCoins) {
    // The fixture's hook finds only TestCoin, so it is cleared to let the magnet find the scene's
    // Coin by itself.
    PowerupServices::Instance().coinOf = nullptr;
    Node& node = Node::Create("coin");
    node.SetPosition(Position() + Vec3{0, 5, 40});
    auto& collider = node.Add<BoxCollider>();
    collider.isTrigger = true;
    Coin& coin = node.Add<Coin>();
    coin.pickupCollider = collider;
    coin.canPickup = true;
    const int coins = Stats().coins();
    character->coinMagnetCollider->OnEnter(collider);
    // Coin has no counter of its own here, so canPickup turning false is the sign that it was
    // collected.
    StepUntil([&] { return !coin.canPickup; }, 2);
    EXPECT_EQ(Stats().coins(), coins + 1);
    EXPECT_EQ(Stats().coinsCoinMagnet(), 1);
}

TEST_F(Magnet, LeavesCoinsOfAnotherBandAndDropsOnesTakenBackToThePool) {
    // The band is one of height: 75 above the runner is outside it, while the 5 used for the other
    // coins is inside.
    TestCoin& high = CoinAt(Position() + Vec3{0, 75, 30});
    Touch(high);
    EXPECT_TRUE(high.pickupCollider->Enabled()) << "still collectable by touch";

    TestCoin& pooled = CoinAt(Position() + Vec3{0, 5, 60});
    Touch(pooled);
    Step(2);
    pooled.Deactivate();  // Its piece was taken back.

    TestCoin& relaid = CoinAt(Position() + Vec3{0, 5, 60});
    Touch(relaid);
    Step(2);
    // Reactivating a coin in mid-pull has to end the pull. It is moved only afterwards, and the
    // exact position check below would show even one more frame of pulling.
    relaid.OnActivate();  // Back from the pool on a piece far ahead.
    const Vec3 farAhead = Position() + Vec3{0, 5, 900};
    relaid.node().SetPosition(farAhead);

    Step(90);
    EXPECT_EQ(high.collected + pooled.collected + relaid.collected, 0);
    EXPECT_EQ(relaid.node().Position(), farAhead);
    EXPECT_EQ(Stats().coinsCoinMagnet(), 0);
}

TEST_F(Magnet, ThePickupStartsItAndCountsIt) {
    Node& node = Node::Create("magnetPickup");
    CoinMagnetPickup& pickup = node.Add<CoinMagnetPickup>();
    pickup.canPickup = true;
    // The fixture has already put a magnet on. It is taken off first, so the active magnet checked
    // below can only have come from the pickup.
    Attachments().StopWithNoEnding();
    Step(2);
    character->NotifyPickup(pickup);
    character->NotifyPickup(pickup);  // Collected already: nothing more.
    Step();
    EXPECT_TRUE(CoinMagnet::Instance().IsActive);
    EXPECT_EQ(Stats().coinMagnetsPickups(), 1);
}

// The super shoes' long reach: coins fly to the shoes, other collectables are taken at once, bound
// pads are left to be run over, and nothing is reached for while the jetpack flies.
class Suction : public PowerupTest {
protected:
    Suction() {
        StartRun();
        Attachments().Add(SuperShoes::Instance());
        Step(2);
        // Finds the LongMagnet that the base fixture placed on a child of the runner.
        suction = character->node().GetInChildren<LongMagnet>();
    }
    Ref<LongMagnet> suction;
};

TEST_F(Suction, PullsCoinsToTheShoesAndTakesOtherPickupsAtOnce) {
    ASSERT_TRUE(suction);
    EXPECT_TRUE(suction->longMagnetSuction.Value());
    TestCoin& coin = CoinAt(Position() + Vec3{20, 5, 120});
    suction->CoinHit(*coin.pickupCollider);
    EXPECT_FALSE(coin.pickupCollider->Enabled());
    StepUntil([&] { return coin.collected > 0; }, 2);
    EXPECT_EQ(coin.collected, 1);
    EXPECT_EQ(Stats().coinsCoinMagnet(), 0) << "only the magnet counts its coins";

    Node& magnetNode = Node::Create("magnetPickup");
    BoxCollider& magnetCollider = magnetNode.Add<BoxCollider>();
    CoinMagnetPickup& magnetPickup = magnetNode.Add<CoinMagnetPickup>();
    magnetPickup.canPickup = true;
    // Something that is not a coin is taken inside this call, so the count is checked without
    // stepping a frame.
    suction->CoinHit(magnetCollider);
    EXPECT_EQ(Stats().coinMagnetsPickups(), 1) << "taken from the distance";

    Node& padNode = Node::Create("pad");
    BoxCollider& padCollider = padNode.Add<BoxCollider>();
    BoundJumpPickup& pad = padNode.Add<BoundJumpPickup>();
    pad.canPickup = true;
    suction->CoinHit(padCollider);
    // Gives a bound jump a frame in which to start; the runner still being in the running state
    // shows that the pad was left alone.
    Step();
    EXPECT_TRUE(pad.canPickup);
    EXPECT_TRUE(InState(game->GetRunning()));
}

// A coin as the track lays it: the drawn coin on its pivot flies to the shoes and is seen on its way;
// the glow round where it lay goes at once.
TEST_F(Suction, DrawsTheCoinAllTheWayToTheShoes) {
    PowerupServices::Instance().coinOf = nullptr;
    Node& node = Node::Create("coin");
    node.SetPosition(Position() + Vec3{20, 0, 120});
    // The pivot hangs 5 above the node and carries the drawn coin, so the distances below are
    // measured from the pivot, not from the node.
    Node& pivot = node.AddChild("pivot", {0, 5, 0});
    auto& look = pivot.Add<MeshRenderer>();
    Node& shine = node.AddChild("glow", {0, 5, 0.6f});
    shine.Add<MeshRenderer>();
    auto& glow = shine.Add<Glow>();
    auto& collider = node.Add<BoxCollider>();
    collider.isTrigger = true;
    Coin& coin = node.Add<Coin>();
    coin.meshRenderer = look;
    coin.glow = glow;
    coin.pickupCollider = collider;
    coin.canPickup = true;
    Step();
    const float far = glm::length(pivot.Position() - Position());
    const int coins = Stats().coins();
    suction->CoinHit(collider);
    Step(4);
    EXPECT_TRUE(look.Enabled()) << "the coin is seen flying";
    EXPECT_LT(glm::length(pivot.Position() - Position()), far);
    EXPECT_FALSE(glow.meshRenderer->Enabled()) << "no glow left where it lay";
    StepUntil([&] { return !coin.canPickup; }, 2);
    EXPECT_EQ(Stats().coins(), coins + 1);
}

TEST_F(Suction, ReachesForNothingInFlight) {
    game->PickupFlypack();
    Step(2);
    // Without this check, a flight that never began would leave the test saying nothing about
    // flying.
    ASSERT_TRUE(game->IsInFlypackMode());
    TestCoin& coin = CoinAt(Position() + Vec3{0, 0, 120});
    suction->CoinHit(*coin.pickupCollider);
    EXPECT_TRUE(coin.pickupCollider->Enabled());
    Step(60);
    EXPECT_EQ(coin.collected, 0);
}

TEST_F(Suction, LetsGoOfACoinTakenBackToThePool) {
    // At 200 ahead the coin is still on its way after two frames, so it goes back to the pool in
    // mid-pull and not after being collected.
    TestCoin& pooled = CoinAt(Position() + Vec3{0, 5, 200});
    suction->CoinHit(*pooled.pickupCollider);
    Step(2);
    pooled.Deactivate();  // Its piece was taken back.

    TestCoin& relaid = CoinAt(Position() + Vec3{0, 5, 200});
    suction->CoinHit(*relaid.pickupCollider);
    Step(2);
    relaid.OnActivate();  // Back from the pool on a piece far ahead.
    const Vec3 farAhead = Position() + Vec3{0, 5, 900};
    relaid.node().SetPosition(farAhead);

    Step(90);
    EXPECT_EQ(pooled.collected + relaid.collected, 0);
    EXPECT_EQ(relaid.node().Position(), farAhead);
}

using LeftForTheMenu = PowerupTest;

// The timed ones, worn when the run goes back to the menu: each ends there with its effect, its
// timer is gone from the run's list, and the next run starts without it.
TEST_F(LeftForTheMenu, EndsEveryTimedPowerupAndItsEffect) {
    struct Case {
        const char* name;
        ICharacterAttachment& attachment;
        std::function<bool()> effectOn;
    };
    const std::vector<Case> cases = {
        {"doubler", DoubleScoreMultiplier::Instance(), [] { return PlayerInfo::Instance().doubleScore(); }},
        {"magnet", CoinMagnet::Instance(),
         [this] { return character->coinMagnetCollider->node().Get<BoxCollider>()->Enabled(); }},
        {"shoes", SuperShoes::Instance(), [this] { return character->isJumpingHigher; }},
    };
    // Each power-up gets a run of its own, and each round ends back at the menu so that the next
    // starts from the same place.
    for (const Case& c : cases) {
        StartRun();
        Attachments().Add(c.attachment);
        Step(3);
        // The effect has to be seen on first; otherwise finding it off later would prove nothing.
        ASSERT_TRUE(c.effectOn()) << c.name;
        game->StartTopMenu();
        Step(2);
        EXPECT_FALSE(Attachments().IsActive(c.attachment)) << c.name;
        EXPECT_FALSE(c.effectOn()) << c.name;
        StartRun();
        Step(3);
        EXPECT_FALSE(Attachments().IsActive(c.attachment)) << c.name << " in the next run";
        EXPECT_FALSE(c.effectOn()) << c.name << " in the next run";
        EXPECT_TRUE(Stats().GetActivePowerups().empty()) << c.name;
        game->StartTopMenu();
        Step(2);
    }
}

using Hoverboard = PowerupTest;

TEST_F(Hoverboard, AQuietStopAtTheMenuLeavesNoBoardUnderTheRunner) {
    StartRun();
    GiveBoards(1);
    Helmet& board = Helmet::Instance();
    Attachments().Add(board);
    Step(2);
    // The reference does not keep the model alive: it turns empty once the node is destroyed,
    // which is how the test sees that the board is gone from the scene.
    const Ref<Node> model = board.helm;
    ASSERT_TRUE(model);
    game->StartTopMenu();
    Step(2);
    EXPECT_FALSE(model);
    EXPECT_FALSE(board.IsActive);
    EXPECT_FALSE(board.isInCooldown) << "the menu makes it usable again";
}

// The distance after a crash is counted from the frame of the clearing jump: one shorter than that
// frame's run ends the crash in that frame.
TEST_F(Hoverboard, ACrashEndsWhenItsDistanceIsRunFromTheClearingJumpOn) {
    StartRun();
    GiveBoards(1);
    Helmet& board = Helmet::Instance();
    board.slowMotionDistance = 0.01f;
    Attachments().Add(board);
    Step(2);
    ASSERT_TRUE(board.IsActive);
    // Raises by hand the flag that a crash sets, so no train is needed and the runner's position
    // plays no part.
    board.Stop = StopFlag::STOP;
    StepUntil([&] { return character->IsJumping(); }, 2);
    ASSERT_TRUE(character->IsJumping());
    EXPECT_FALSE(Attachments().IsActive(board)) << "over in the frame of the jump";
}

// A ride that runs out keeps its timer for the cooling, telling the fraction left as it goes.
TEST_F(Hoverboard, ARideThatRunsOutCoolsDownFromOneToNothingThenFreesTheBoard) {
    StartRun();
    // One board for the ride that runs out and one for the ride after the cooling.
    GiveBoards(2);
    Helmet& board = Helmet::Instance();
    std::vector<float> cooling;
    Stats().OnHelmetInCooling.Subscribe(&spy, [&cooling](float left) { cooling.push_back(left); });
    Attachments().Add(board);
    Step(2);
    ASSERT_TRUE(board.IsActive);
    const float coolFor = board.WaitForParticlesDelay + PlayerInfo::Instance().GetHelmCoolDown();
    // Lands halfway through the cooling: the full ride of 6 s, then half of the particle delay and
    // cooldown together. The wait further down covers the other half plus 0.2 s of slack.
    Wait(kBoardTime + coolFor / 2);
    EXPECT_FALSE(board.IsActive);
    EXPECT_TRUE(board.isInCooldown);
    ASSERT_EQ(Stats().GetActivePowerups().size(), 1u) << "the timer stays while it cools";
    Wait(coolFor / 2 + 0.2f);
    EXPECT_FALSE(board.isInCooldown);
    EXPECT_TRUE(Stats().GetActivePowerups().empty());
    // Enough readings for the order check below to mean something, since an empty or single-entry
    // list would pass it.
    ASSERT_GT(cooling.size(), 10u);
    EXPECT_NEAR(cooling.front(), 1, 0.02f);
    EXPECT_NEAR(cooling.back(), 0, 0.02f);
    // Read backwards the values must not fall, so forwards they may repeat but never rise: 1, 0.5,
    // 0.5, 0 passes and 1, 0.5, 0.6 does not.
    EXPECT_TRUE(std::is_sorted(cooling.rbegin(), cooling.rend())) << "it only goes down";
    Attachments().Add(board);
    Step(2);
    EXPECT_TRUE(board.IsActive) << "and the next board can ride";
}

// The board and the magnet take their tuning from the scene's board factory when they are made.
using TuningOfTheBoards = AppTest;

TEST_F(TuningOfTheBoards, ComesFromTheScenesBoardFactory) {
    HelmetModelPreviewFactory& factory = Node::Create("boards").Add<HelmetModelPreviewFactory>();
    factory.pullSpeed = 320;
    factory.slowMotionDistance = 60;
    factory.WaitForParticlesDelay = 0.8f;
    factory.RemoveObstaclesDistance = 400;
    // The tuning is read when the instance is made, so the factory has to be filled in before this
    // first call. That is also why the test builds on AppTest and not on the power-up fixture.
    const Helmet& board = Helmet::Instance();
    EXPECT_EQ(board.slowMotionDistance, 60);
    EXPECT_EQ(board.WaitForParticlesDelay, 0.8f);
    EXPECT_EQ(board.RemoveObstaclesDistance, 400);
    EXPECT_EQ(board.pullSpeed, 200) << "the board's own pull keeps its value";
    EXPECT_EQ(CoinMagnet::Instance().pullSpeed, 320);
}

using Raft_ = PowerupTest;

TEST_F(Raft_, RidesUntilTheRunStopsItAndAlwaysHasAModel) {
    StartRun();
    Node& node = Node::Create("raftPickup");
    RaftPickup& pickup = node.Add<RaftPickup>();
    pickup.meshRenderer = node.Add<MeshRenderer>();
    pickup.canPickup = true;
    character->NotifyPickup(pickup);
    EXPECT_FALSE(pickup.meshRenderer->Enabled()) << "the raft on the water is the one ridden now";
    Raft& raft = Raft::Instance();
    EXPECT_EQ(game->GetRaft(), &raft) << "the run hands out the one raft";
    EXPECT_TRUE(Attachments().IsActive(raft));
    // Far longer than the longest duration in the fixture's table, 12 s, so a raft that had picked
    // up one of those timers would be over by now.
    Wait(30);
    EXPECT_TRUE(raft.IsActive) << "no timer";
    EXPECT_TRUE(raft.raft) << "a stand-in when the scene gives none";
    EXPECT_TRUE(character->immuneToCriticalHit);
    game->StartTopMenu();
    Step();
    // The immunity has to go together with the raft, or the runner would carry it into the next
    // run.
    EXPECT_FALSE(raft.IsActive);
    EXPECT_FALSE(character->immuneToCriticalHit);
    EXPECT_FALSE(Attachments().IsActive(raft));
}

}  // namespace
}  // namespace game
