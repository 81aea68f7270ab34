// The run renderer on a whole run scene, with the authored clips: which clip each runner event
// shows, how long a roll lasts, and how the modes and rides swap and restore the clip names.
#include "game/presentation/character_rendering.h"

#include <functional>
#include <set>

#include "content/clips/run_presentation.h"
#include "content/clips/runner_clips.h"
#include "content/models/models.h"
#include "engine/base/enum_names.h"
#include "engine/particles/particle_system.h"
#include "game/economy/helm_type.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/raft.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/animation_helpers.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering_effects.h"
#include "game/run/run_fixture.h"
#include "game/world/chest_effects.h"
#include "game/world/water_board.h"

namespace game {
namespace {

class RunRendering : public RunTest {
protected:
    RunRendering() {
        Node::Create("cart").Add<MineCar>();
        content::AddCharacterRendering(character->node());
        rendering = character->node().Get<CharacterRendering>();
        // The renderer is initialised before its player is taken and before the run starts, so the
        // run's opening events reach a renderer that is ready.
        rendering->Initialize();
        player = rendering->characterAnimation;
        Step();
        StartRun();
        // Half a second into the run, so tests begin with a runner already under way and whatever
        // the start of a run switches on already on.
        Wait(0.5f);
    }

    // Rounds the time to whole frames, so a wait may end up to half a frame early or late, and one
    // shorter than half a frame steps nothing.
    void Wait(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) Step();
    }

    Ref<CharacterRendering> rendering;
    Ref<ClipPlayer> player;
};

// Each case raises one event on a runner that has just been put back to plain running, then asks
// which clip is playing. The jump accepts three names because any one of them may be shown.
TEST_F(RunRendering, EachRunnerEventShowsItsClip) {
    using H = StumbleHorizontalHit;
    using V = StumbleVerticalHit;
    struct Case {
        const char* what;
        std::function<void(Character&, CharacterRendering&)> raise;
        std::vector<std::string> shown;  // any of these
    };
    // OnLanding takes the node landed on by reference, so the landing case needs a real one that
    // outlives the table.
    Node& ground = Node::Create("ground");
    const std::vector<Case> cases = {
        {"jump", [](Character& c, CharacterRendering&) { c.OnJump(); }, {"jump", "jump2", "jump_salto"}},
        {"hang time", [](Character& c, CharacterRendering&) { c.OnHangtime(); }, {"hangtime"}},
        {"landing", [&ground](Character& c, CharacterRendering&) { c.OnLanding(ground); }, {"landing"}},
        {"roll", [](Character& c, CharacterRendering&) { c.OnRoll(); }, {"roll"}},
        {"dodge left",
         [](Character& c, CharacterRendering&) { c.OnChangeTrack(OnChangeTrackDirection::Left); },
         {"dodgeLeft"}},
        {"dodge right",
         [](Character& c, CharacterRendering&) { c.OnChangeTrack(OnChangeTrackDirection::Right); },
         {"dodgeRight"}},
        {"bush",
         [](Character& c, CharacterRendering&) {
             c.OnStumble(StumbleType::Bush, H::Center, V::Lower, "bush");
         },
         {"stumbleMix"}},
        {"power box",
         [](Character& c, CharacterRendering&) {
             // This hit and the next are both Normal and Upper, yet this one shows stumbleMix and
             // the next hitUpper. They differ only in the side and in the name of the thing hit.
             c.OnStumble(StumbleType::Normal, H::Left, V::Upper, "powerbox");
         },
         {"stumbleMix"}},
        {"hit high",
         [](Character& c, CharacterRendering&) {
             c.OnStumble(StumbleType::Normal, H::Center, V::Upper, "x");
         },
         {"hitUpper"}},
        {"hit middle",
         [](Character& c, CharacterRendering&) {
             // Differs from the case above only in the vertical part, so Upper against Middle is
             // what chooses between hitUpper and hitMid.
             c.OnStumble(StumbleType::Normal, H::Center, V::Middle, "x");
         },
         {"hitMid"}},
        {"side left",
         [](Character& c, CharacterRendering&) { c.OnStumble(StumbleType::Side, H::Left, V::Middle, "x"); },
         {"stumbleLeftSide"}},
        {"side right",
         [](Character& c, CharacterRendering&) { c.OnStumble(StumbleType::Side, H::Right, V::Middle, "x"); },
         {"stumbleRightSide"}},
        {"moving train", [](Character& c, CharacterRendering&) { c.OnHitByTrain(); }, {"death_moving"}},
        {"water", [](Character& c, CharacterRendering&) { c.OnFallIntoWater(); }, {"intoWater"}},
        {"jetpack", [](Character&, CharacterRendering& r) { r.OnSwitchToFlypack(false); }, {"jetpackRun"}},
        {"pogo stick", [](Character&, CharacterRendering& r) { r.SpringJumpOnStart(); }, {"pogoRun"}},
        {"cart", [](Character&, CharacterRendering& r) { r.OnMineCarStart(); }, {"intoMineCar"}},
        {"speed-up", [](Character&, CharacterRendering& r) { r.OnSpeedupStart(); }, {"run"}},
        {"chest",
         [](Character&, CharacterRendering&) { IngameChestPickedHelper::OnPickedChest()(); },
         {"pickChest"}},
    };
    for (const Case& c : cases) {
        // The flight, pogo and cart cases leave their own names in the clip table. Without this
        // switch the following case would look up its clip in the previous mode's names.
        rendering->OnSwitchToRunning();
        player->Play("run");
        Step();
        c.raise(*character, *rendering);
        // No frame is stepped between the event and this check, so the clip has to start within
        // the event call itself.
        const bool shown = std::any_of(c.shown.begin(), c.shown.end(),
                                       [this](const std::string& name) { return player->IsPlaying(name); });
        EXPECT_TRUE(shown) << c.what;
        // Gives the clip and whatever follows it time to run before the next case starts.
        Wait(0.7f);
    }
}

TEST_F(RunRendering, TheCornerStumblesMoveOnlyTheSpineOverTheRun) {
    character->OnStumble(StumbleType::Normal, StumbleHorizontalHit::LeftCorner, StumbleVerticalHit::Middle,
                         "x");
    const Ref<ClipState> corner = player->State("stumbleCornerLeft");
    // State gives an empty Ref for a name the player does not have, so it is checked before it is
    // read.
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->Enabled());
    // The stumble has a layer of its own number, 2, and must be enabled there at once, without
    // waiting for a frame.
    EXPECT_EQ(corner->layer, 2);
    EXPECT_TRUE(player->IsQueued("run")) << "the run comes back after it";
}

TEST_F(RunRendering, ARollLastsAsLongAsItsClip) {
    EXPECT_FLOAT_EQ(player->State("roll")->Length(), content::kRollClipLength);
    // Roll goes through the runner's rules, which set isRolling. The OnRoll event used in the
    // table above only tells the listeners.
    character->Roll();
    ASSERT_TRUE(character->isRolling);
    // The first wait stops 0.1 s before the clip's end, and the second adds 0.15 s, landing 0.05 s
    // past it. The flag of the rules and that of the renderer must change together within that
    // window.
    Wait(content::kRollClipLength - 0.1f);
    EXPECT_TRUE(character->isRolling);
    EXPECT_TRUE(rendering->isRolling);
    Wait(0.15f);
    EXPECT_FALSE(character->isRolling) << "the rules end the roll with the clip";
    EXPECT_FALSE(rendering->isRolling);
}

TEST_F(RunRendering, ARollWithNoClipStillEnds) {
    // An empty list leaves no clip to take a length from. The roll must then end almost at once,
    // or the runner would stay rolling for good.
    rendering->animations.ROLL = {};
    character->Roll();
    Wait(0.1f);
    EXPECT_FALSE(character->isRolling);
}

TEST_F(RunRendering, TheCartLeavesWithAJumpOnlyInARun) {
    rendering->OnMineCarStart();
    // At speed 0.8 a clip 1 s long takes 1.25 s to play, but the time given to the cart would be 1
    // s: Length does not take the speed into account.
    EXPECT_FLOAT_EQ(MineCar::Instance()->intoCarAllTime, player->State("intoMineCar")->Length())
        << "the boarding clip's own length, not slowed by its speed";
    EXPECT_FLOAT_EQ(player->State("intoMineCar")->speed, 0.8f);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"cartRun"});
    // Stopping does two things during a run: it makes the runner jump and it puts the on-foot
    // names back into the table.
    rendering->OnMineCarStop();
    EXPECT_TRUE(character->IsJumping());
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});

    // Lets that jump come down first; otherwise IsJumping could still be true from it when the
    // second stop is checked.
    Wait(2);
    // IsInGame is the only thing changed before the second stop, so it is what decides whether the
    // runner jumps out.
    game->IsInGame.SetValue(false);
    rendering->OnMineCarStop();
    EXPECT_FALSE(character->IsJumping()) << "the menu's stop of the cart is no jump";
}

TEST_F(RunRendering, LeavingAWaterBoardByALaneChangeRunsOnFootAgain) {
    // The argument is the board's lane. Moving to lane 0 takes the runner off, but the 1 is
    // remembered, so a later move back to lane 1 mounts the board again without a new
    // OnGetOnWaterBoard.
    rendering->OnGetOnWaterBoard(1);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"waterBoardRun"});
    rendering->OnHandleWaterBoard(0);
    EXPECT_FALSE(rendering->isOnWaterBoard);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
    rendering->OnHandleWaterBoard(1);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"waterBoardRun"})
        << "back onto the board's lane";
}

// The boards on the water tell whoever listens, not the runner's rendering by name.
TEST_F(RunRendering, AWaterBoardsRideReachesTheRunnerThroughItsEvents) {
    // HandleStumble is used because it puts the runner into the stumbling state that mounting must
    // clear.
    character->HandleStumble(StumbleType::Bush, StumbleHorizontalHit::Center, StumbleVerticalHit::Lower,
                             "bush");
    ASSERT_TRUE(character->IsStumbling());
    // GetOnWaterBoard returns the event itself, and the second pair of brackets raises it with
    // lane 2. The renderer is not called directly anywhere in this test.
    WaterBoard::GetOnWaterBoard()(2);
    EXPECT_TRUE(rendering->isOnWaterBoard);
    EXPECT_FALSE(character->IsStumbling()) << "mounting a board ends the stumble";
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"waterBoardRun"});
    // The table changes during the event, while the clip is looked for only after a frame has run.
    Step();
    EXPECT_TRUE(player->IsPlaying("waterBoardRun"));
    WaterBoard::GetOffWaterBoard()(2);
    EXPECT_FALSE(rendering->isOnWaterBoard);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
}

TEST_F(RunRendering, SuperShoesLeaveTheCartsAndTheFlightsNamesAlone) {
    SuperShoes& shoes = SuperShoes::Instance();
    shoes.IsActive = true;
    rendering->OnSwitchToRunning();
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"superShoesRun"});
    rendering->OnMineCarStart();
    // OnMineCarStart is called on the renderer directly, so the cart's own flag has to be set by
    // hand. SuperShoesOnStop must then see an active cart and leave cartRun alone where it would
    // otherwise write on-foot names.
    MineCar::Instance()->isActive = true;
    rendering->SuperShoesOnStop();
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"cartRun"});
    // Both flags were set by hand and not by a real ride, so no ride's end will clear them.
    MineCar::Instance()->isActive = false;
    shoes.IsActive = false;
}

TEST_F(RunRendering, TheJetpackShowsItsPropsAndPutsAllItsBurstsAwayAtTheEnd) {
    CharacterRenderingEffects& effects = *rendering->characterRenderingEffects;
    rendering->OnSwitchToFlypack(false);
    EXPECT_TRUE(rendering->GetCharacterModel()->meshFlypack[0]->Enabled());
    EXPECT_TRUE(effects.FlypackParticles()->ActiveSelf());
    // These two events light the start and end bursts, so that FlypackOnStop has something burning
    // to put away. The loop below also covers the third burst, which must be off whether or not it
    // was lit.
    rendering->FlypackOnFlyAheadEnd();
    rendering->OnHidTurboHeadstartButtons();
    EXPECT_TRUE(effects.flypackParticleStart->node().ActiveSelf());
    EXPECT_TRUE(effects.flypackParticleEnd->node().ActiveSelf());
    rendering->FlypackOnStop();
    EXPECT_FALSE(rendering->GetCharacterModel()->meshFlypack[0]->Enabled());
    EXPECT_FALSE(effects.FlypackParticles()->ActiveSelf());
    for (const auto& burst :
         {effects.flypackParticleStart, effects.flypackParticleIng, effects.flypackParticleEnd})
        EXPECT_FALSE(burst->node().ActiveSelf());
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
}

// The flame is seen only where the runner is: a flame left where the effects were made burns far
// behind a run that has gone on.
TEST_F(RunRendering, TheJetpackFlameBurnsAtTheNozzleAsTheRunnerFlies) {
    // Carries the runner away from where the effects were created, so a flame that stayed there
    // would be well outside the half unit allowed below.
    Wait(1);
    CharacterRenderingEffects& effects = *rendering->characterRenderingEffects;
    const Ref<Node> nozzle = rendering->GetCharacterModel()->flypackCloudPosition;
    rendering->OnSwitchToFlypack(false);
    // Three checks 0.3 s apart show that the flame follows the nozzle through the flight and is
    // not merely placed there once.
    for (int check = 0; check < 3; ++check) {
        Wait(0.3f);
        EXPECT_LT(glm::distance(effects.FlypackParticles()->Position(), nozzle->Position()), 0.5f)
            << "at z " << character->z;
    }
}

TEST_F(RunRendering, ABoardPlaysInStepAndFallsBackToItsDefaultClip) {
    Helmet& helmet = Helmet::Instance();
    helmet.IsActive = true;
    Node& board = rendering->GetCharacterModel()->GetHelmetRoot()->InstantiateChild(
        content::BoardTemplate(Helmets::HelmType::star), "board");
    // Kept to see the board go: the Ref tests false once the node is destroyed, whereas the plain
    // reference would dangle.
    const Ref<Node> boardRef(board);
    rendering->OnSwitchToHelmet(boardRef);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"hoverRun"});
    // Mounting also sets the clip that a board plays when it lacks the one the runner was asked
    // for. The hang-time check below depends on it.
    EXPECT_EQ(rendering->animations.DEFAULT_ANIMATION, "hover");
    const Ref<ClipPlayer> deck = board.Get<ClipPlayer>();
    EXPECT_TRUE(player->IsPlaying("hoverGetOn"));
    EXPECT_TRUE(deck->IsPlaying("hoverGetOn"));
    // Time for the mounting clip to pass before the next event asks both players for another.
    Wait(0.6f);
    character->OnJump();
    EXPECT_TRUE(player->IsPlaying("hoverJump"));
    EXPECT_TRUE(deck->IsPlaying("hoverJump"));
    character->OnHangtime();
    EXPECT_TRUE(deck->IsPlaying("hover")) << "the board has no hang-time clip of its own";

    // The helmet is marked inactive before the switch, as at the end of a ride. The frame after it
    // lets the board's removal take effect before the Ref is tested.
    helmet.IsActive = false;
    rendering->OnSwitchToRunning();
    Step();
    EXPECT_FALSE(boardRef) << "the board is dropped on foot";
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
}

TEST_F(RunRendering, TheRiddenBoardIsTheEquippedModelAndAFlightHidesItsMount) {
    // The factories have to be in the scene before the service below is asked for a board, since
    // the board's model comes from them.
    content::AddModelFactories(Node::Create("factories"));
    PowerupServices& services = PowerupServices::Instance();
    ASSERT_TRUE(services.addHelmetModel) << "the renderer supplies the ridden board";
    const Ref<Node> board = services.addHelmetModel();
    ASSERT_TRUE(board) << "the equipped board has a model";
    CharacterModel& model = *rendering->GetCharacterModel();
    EXPECT_EQ(board->Parent(), model.GetHelmetRoot());
    EXPECT_TRUE(board->GetInChildren<MeshRenderer>()) << "a board the runner can be seen on";
    EXPECT_TRUE(board->Get<ClipPlayer>()) << "its own player mirrors the runner's clips";

    // The call names the mount, but the flag that changes is on the board itself, so that is what
    // has to come back on afterwards.
    services.showPart(ModelPart::BoardMount, false);
    EXPECT_FALSE(board->ActiveSelf()) << "hidden while a flight pauses the board";
    services.showPart(ModelPart::BoardMount, true);
    EXPECT_TRUE(board->ActiveSelf());
}

TEST_F(RunRendering, TheShadowHiddenByAJumpIsBackOnLandingAndAtTheMenu) {
    PowerupServices& services = PowerupServices::Instance();
    const Ref<MeshRenderer> shadow = rendering->GetCharacterModel()->meshBlobShadow;
    // The shadow must start visible; otherwise the first check after hiding it would prove
    // nothing.
    ASSERT_TRUE(shadow && shadow->Enabled());
    services.showPart(ModelPart::BlobShadow, false);
    EXPECT_FALSE(shadow->Enabled());
    rendering->SpringJumpOnStop();
    EXPECT_TRUE(shadow->Enabled()) << "a pogo or bound jump's landing";
    // Hidden again before each way back, so that each of the three has to restore the shadow by
    // itself and cannot pass on the work of the one before.
    services.showPart(ModelPart::BlobShadow, false);
    rendering->OnSpeedupStop();
    EXPECT_TRUE(shadow->Enabled()) << "a burst's end";
    services.showPart(ModelPart::BlobShadow, false);
    game->StartTopMenu();
    Step();
    EXPECT_TRUE(shadow->Enabled()) << "the menu's stage";
}

// In the air the shadow stays on the ground under the runner, smaller the higher it is; on the
// ground it is where it was built, under the feet.
TEST_F(RunRendering, TheShadowStaysOnTheGroundUnderAJumpAndShrinks) {
    Node& shadow = rendering->GetCharacterModel()->meshBlobShadow->node();
    // The shadow is a child of the feet, so left alone it would rise with them. Staying on the
    // ground means that its local offset is changed while the runner is in the air.
    const Node& feet = *shadow.Parent();
    EXPECT_EQ(shadow.LocalPosition(), Vec3{});
    character->Jump();
    float highest = 0, smallest = 1;
    // Ninety frames have to cover the whole jump, landing included, because the last two checks
    // expect the shadow to be back at rest.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const float height = feet.Position().y - shadow.Position().y;
        // Both values are taken in the same frame: smallest is the scale at the highest point so
        // far, not the least scale seen. The check at the end therefore ties the shrinking to the
        // height.
        if (height > highest) highest = height, smallest = shadow.LocalScale().x;
        EXPECT_NEAR(shadow.Position().x, feet.Position().x, 1e-3f);
        EXPECT_NEAR(shadow.Position().z, feet.Position().z, 1e-3f);
        EXPECT_LT(shadow.Position().y, 2.0f) << "on the floor, frame " << frame;
    }
    EXPECT_GT(highest, 5) << "the jump rose above its shadow";
    EXPECT_LT(smallest, 0.95f) << "and the shadow shrank under it";
    // Compared exactly, without a tolerance: landing must reset the offset and the scale, not just
    // bring them close to their resting values.
    EXPECT_EQ(shadow.LocalPosition(), Vec3{}) << "back under the feet once landed";
    EXPECT_EQ(shadow.LocalScale(), Vec3(1));
}

TEST_F(RunRendering, TheRaftIsLetGoAtTheRidesEnd) {
    Raft& raft = Raft::Instance();
    ASSERT_TRUE(raft.raft) << "the renderer supplies the raft model";
    raft.IsActive = true;
    // Getting on starts the runner's mounting clip, puts the raft's names into the table and takes
    // hold of the raft's own player. OnEndRaft has to undo the last two.
    rendering->OnSwitchToRaft(raft.raft);
    EXPECT_TRUE(rendering->raftAnimation);
    EXPECT_TRUE(player->IsPlaying("raftGetOn"));
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"raftRun"});
    raft.IsActive = false;
    rendering->OnEndRaft();
    EXPECT_FALSE(rendering->raftAnimation);
    EXPECT_EQ(rendering->animations.RUN, std::vector<std::string>{"run"});
}

TEST_F(RunRendering, SnowStartsOnceAtTheIntroAndStopsAtTheMenu) {
    CharacterRenderingEffects& effects = *rendering->characterRenderingEffects;
    // The snow is already falling because the fixture started a run. Nothing in this test has
    // switched it on.
    EXPECT_TRUE(effects.SnowActive());
    EXPECT_TRUE(effects.CurrentSnow()->IsPlaying());
    // Raising the intro a second time must leave the snow on, neither toggling it off nor needing
    // a stop in between.
    game->OnIntroRun();
    EXPECT_TRUE(effects.SnowActive());
    game->OnStageMenuSequence();
    EXPECT_FALSE(effects.SnowActive());
    EXPECT_FALSE(effects.CurrentSnow()->IsPlaying());
}

// Every name that the run, the guard, the power-ups and the renderer play exists on the runner.
TEST_F(RunRendering, EveryClipNameTheRunAsksForExists) {
    // A reference to the live table, not a copy. After the switch to the cart further down, the
    // same a.RUN and a.JUMP read the cart's names.
    const CharacterRendering::Animations& a = rendering->animations;
    // Names written out here are looked up directly; the rest are gathered from the table, so a
    // renamed entry is picked up by itself.
    std::vector<std::string> names = {"run",
                                      "caught",
                                      "hold_magnet",
                                      "superShoesRun",
                                      "stumble",
                                      "stumbleCornerLeft",
                                      "stumbleCornerRight",
                                      "death_bounce",
                                      "death_moving",
                                      "intoWater"};
    for (const auto* entry : {&a.RUN,
                              &a.SUPERRUN,
                              &a.LAND,
                              &a.JUMP,
                              &a.HANGTIME,
                              &a.ROLL,
                              &a.DODGE_LEFT,
                              &a.DODGE_RIGHT,
                              &a.HIT_MID,
                              &a.HIT_UPPER,
                              &a.HIT_LOWER,
                              &a.HIT_MOVING,
                              &a.FALLWATER,
                              &a.PICKCHEST,
                              &a.STUMBLE_MIX,
                              &a.STUMBLE_LEFT_SIDE,
                              &a.STUMBLE_RIGHT_SIDE,
                              &a.STUMBLE_LEFT_CORNER,
                              &a.STUMBLE_RIGHT_CORNER,
                              &a.START_WALLRUN_LEFT,
                              &a.WALLRUN_LEFT,
                              &a.END_WALLRUN_LEFT,
                              &a.START_WALLRUN_RIGHT,
                              &a.WALLRUN_RIGHT,
                              &a.END_WALLRUN_RIGHT,
                              &a.STUMBLE}) {
        // An empty entry would add no names and slip through the loop below unnoticed.
        EXPECT_FALSE(entry->empty());
        names.insert(names.end(), entry->begin(), entry->end());
    }
    // Rewrites the table with the cart's names. The on-foot ones were copied into names above and
    // are still checked.
    rendering->OnSwitchMineCarRun();
    for (const auto* entry : {&a.RUN, &a.JUMP, &a.ROLL, &a.SPEEDUPENDLESS, &a.MINEFALLING, &a.INTOMINECAR,
                              &a.LEAVEMINECAR, &a.STUMBLE_LEFT_CORNER, &a.HIT_MOVING})
        names.insert(names.end(), entry->begin(), entry->end());
    for (const std::string& name : names) {
        const Ref<ClipState> state = player->State(name);
        ASSERT_TRUE(state) << name;
        EXPECT_GT(state->Length(), 0) << name;
    }
    // The caught clip has a layer of its own and must not be enabled until a catch plays it.
    EXPECT_EQ(player->State("caught")->layer, 4);
    EXPECT_FALSE(player->State("caught")->Enabled());
    for (const std::string_view name : content::RunnerClipNames())
        EXPECT_TRUE(content::RunnerClip(name)) << name;
}

// Every clip list of every mode, board, the raft and the guard's catches names clips that are there:
// on the runner for the runner's names, on the ride for the ride's (or its default clip instead).
TEST_F(RunRendering, EveryModeRideAndCatchNamesClipsThatExist) {
    // Uses EXPECT and goes on after a failure, so one run reports all the missing names of a list.
    // The text passed in says which mode or ride the name belongs to.
    const auto onRunner = [&](const std::vector<std::string>& names, const std::string& what) {
        EXPECT_FALSE(names.empty()) << what;
        for (const std::string& name : names) {
            const Ref<ClipState> state = player->State(name);
            EXPECT_TRUE(state && state->Length() > 0) << what << ": " << name;
        }
    };
    const CharacterRendering& r = *rendering;
    const auto& jet = r.jetpackAnimations;
    const auto& pogo = r.pogostickClips;
    const auto& cart = r.MineCarRunAnimations;
    // Reads the lists straight from the renderer's settings, without entering the modes, so a
    // wrong name is found even if no event in these tests would play it.
    for (const ClipList* list : {&jet.run,
                                 &jet.dodgeLeft,
                                 &jet.dodgeRight,
                                 &pogo.run,
                                 &pogo.hangtime,
                                 &pogo.dodgeLeft,
                                 &pogo.dodgeRight,
                                 &r.SuperShoesAnimations.run,
                                 &r.WaterBoardAnimations.run,
                                 &cart.run,
                                 &cart.jump,
                                 &cart.hangtime,
                                 &cart.roll,
                                 &cart.landing,
                                 &cart.dodgeLeft,
                                 &cart.dodgeRight,
                                 &cart.stumble,
                                 &cart.stumbleLeftSide,
                                 &cart.stumbleRightSide,
                                 &cart.stumbleLeftCorner,
                                 &cart.stumbleRightCorner,
                                 &cart.stumbleDeath,
                                 &cart.hitMid,
                                 &cart.hitUpper,
                                 &cart.hitLower,
                                 &cart.hitMoving,
                                 &cart.speedUpEndLess,
                                 &cart.mineFallWater,
                                 &cart.intoMineCar,
                                 &cart.leaveMineCar})
        onRunner(list->Names(), "a mode's list");

    // What a mount writes into the table, and what the ride must answer for each of those names.
    const auto checkRide = [&](const std::string& what, const Ref<ClipPlayer>& ride) {
        // The table holds whatever was mounted last, so checkRide must be called while the ride is
        // on, after OnSwitchToHelmet or OnSwitchToRaft.
        const CharacterRendering::Animations& a = rendering->animations;
        for (const auto* entry : {&a.RUN, &a.LAND, &a.JUMP, &a.HANGTIME, &a.ROLL, &a.DODGE_LEFT,
                                  &a.DODGE_RIGHT, &a.GRIND, &a.GET_ON}) {
            onRunner(*entry, what);
            // A ride without a player has nothing to mirror, so only the runner's side is checked
            // then.
            if (!ride) continue;
            for (const std::string& name : *entry)
                EXPECT_TRUE(ride->State(name) || ride->State(a.DEFAULT_ANIMATION)) << what << ": " << name;
        }
        // A grind named "x" also needs a clip named "x_land" on the runner. That name is put
        // together here and stands in no list, so the loop above would not catch its absence.
        for (const std::string& grind : a.GRIND)
            EXPECT_TRUE(player->State(grind + "_land")) << what << ": " << grind;
        if (ride) {
            EXPECT_TRUE(ride->State(a.DEFAULT_ANIMATION)) << what << ": its default clip";
        }
    };
    Helmet& helmet = Helmet::Instance();
    helmet.IsActive = true;
    int boards = 0;
    for (const Helmets::HelmType type : EnumValues<Helmets::HelmType>()) {
        // notset stands for no board and has no template to try.
        if (type == Helmets::HelmType::notset) continue;
        const std::string board(EnumName(type));
        Node& model = rendering->GetCharacterModel()->GetHelmetRoot()->InstantiateChild(
            content::BoardTemplate(type), "board");
        rendering->OnSwitchToHelmet(Ref<Node>(model));
        checkRide(board, model.Get<ClipPlayer>());
        // SUPERRUN is checked on the runner only, and apart from checkRide, whose list leaves it
        // out.
        onRunner(rendering->animations.SUPERRUN, board);
        rendering->OnSwitchToRunning();
        Step();
        ++boards;
    }
    // Guards against a loop that quietly covers fewer boards. Adding a board type means raising
    // this number.
    EXPECT_EQ(boards, 7);
    helmet.IsActive = false;
    Raft& raft = Raft::Instance();
    raft.IsActive = true;
    rendering->OnSwitchToRaft(raft.raft);
    checkRide("raft", rendering->raftAnimation);
    raft.IsActive = false;
    rendering->OnEndRaft();

    // The guard catches the runner in every pose a fatal crash leaves it in.
    content::AddGuardClips(*boss, boss->node());
    // Collects the names of the poses for which the guard has a catch. The sets must have both a
    // death clip and an avatar, or the lookup by name could not be relied on.
    std::set<std::string> caughtIn;
    for (const Boss::CatchAnimationSet& set : boss->caughtSets) {
        ASSERT_TRUE(set.death && set.avatar);
        caughtIn.insert(set.death->name);
        EXPECT_TRUE(player->State(set.death->name)) << set.death->name;
    }
    // The rides are over and the table is back on foot, so these are the plain run's hits. A hit
    // whose name is not in caughtIn would have no catch to go with it.
    const CharacterRendering::Animations& a = rendering->animations;
    for (const auto* entry : {&a.HIT_MID, &a.HIT_UPPER, &a.HIT_LOWER})
        for (const std::string& name : *entry) EXPECT_TRUE(caughtIn.contains(name)) << name;
    for (const std::string& name : r.defaultAnimations.stumbleDeath.Names())
        EXPECT_TRUE(caughtIn.contains(name)) << name;

    // The menu idles are taken off the runner's player when they stop: none may be a run clip.
    std::set<std::string> run;
    // The names come as views, so they are copied into owned strings for the lookups below.
    for (const std::string_view name : content::RunnerClipNames()) run.insert(std::string(name));
    // Inactive nodes are searched too; otherwise idles that are switched off during a run would be
    // left out.
    for (const Ref<AvatarAnimations>& idles :
         rendering->GetCharacterModel()->node().GetAllInChildren<AvatarAnimations>(Search::IncludeInactive)) {
        // Single clips and lists are put into one vector so that an unset clip, an empty-length
        // one and a shared name are caught in the same loop.
        std::vector<ClipHandle> clips = {idles->Breath, idles->startClip, idles->Celebrate};
        for (const auto* list : {&idles->Idles, &idles->HighscorePopup, &idles->UnlockPopup})
            clips.insert(clips.end(), list->begin(), list->end());
        for (const ClipHandle& clip : clips) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->Length(), 0) << clip->name;
            EXPECT_FALSE(run.contains(clip->name)) << clip->name;
        }
    }
}

}  // namespace
}  // namespace game
