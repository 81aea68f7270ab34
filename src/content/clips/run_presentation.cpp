#include "content/clips/run_presentation.h"

#include <initializer_list>

#include "content/clips/runner_clips.h"
#include "content/models/models.h"
#include "engine/particles/particle_system.h"
#include "game/presentation/animation_helpers.h"
#include "game/presentation/character_rendering.h"
#include "game/presentation/character_rendering_effects.h"
#include "game/presentation/helmet_rendering.h"
#include "game/run/boss.h"

namespace content {
namespace {

ClipList Clips(std::initializer_list<const char*> names) {
    ClipList list;
    for (const char* name : names) list.clips.push_back(RunnerClip(name));
    return list;
}

void FillOnFoot(CharacterRendering::AnimationClipLists& d) {
    d.run = Clips({"run"});
    d.superRun = Clips({"superRun"});
    d.startWallRunLeft = Clips({"startWallRunLeft"});
    d.wallRunLeft = Clips({"wallRunLeft"});
    d.endWallRunLeft = Clips({"endWallRunLeft"});
    d.startWallRunRight = Clips({"startWallRunRight"});
    d.wallRunRight = Clips({"wallRunRight"});
    d.endWallRunRight = Clips({"endWallRunRight"});
    d.jump = Clips({"jump", "jump2", "jump_salto"});
    d.hangtime = Clips({"hangtime"});
    d.landing = Clips({"landing"});
    d.dodgeLeft = Clips({"dodgeLeft"});
    d.dodgeRight = Clips({"dodgeRight"});
    d.roll = Clips({"roll"});
    d.hitMid = Clips({"hitMid"});
    d.hitUpper = Clips({"hitUpper"});
    d.hitLower = Clips({"hitLower"});
    d.hitMoving = Clips({"death_moving"});
    d.fallWater = Clips({"intoWater"});
    d.pickChest = Clips({"pickChest"});
    d.stumble = Clips({"stumble"});
    d.stumbleMix = Clips({"stumbleMix"});
    d.stumbleDeath = Clips({"death_bounce"});
    d.stumbleLeftSide = Clips({"stumbleLeftSide"});
    d.stumbleRightSide = Clips({"stumbleRightSide"});
    d.stumbleLeftCorner = Clips({"stumbleCornerLeft"});
    d.stumbleRightCorner = Clips({"stumbleCornerRight"});
}

void FillCart(CharacterRendering::MineCarRunClips& m) {
    m.run = Clips({"cartRun"});
    m.jump = Clips({"cartJump"});
    m.hangtime = Clips({"cartHangtime"});
    m.roll = Clips({"cartRoll"});
    m.landing = Clips({"cartLanding"});
    m.dodgeLeft = Clips({"cartDodgeLeft"});
    m.dodgeRight = Clips({"cartDodgeRight"});
    m.stumble = Clips({"cartStumble"});
    m.stumbleLeftSide = Clips({"cartStumbleLeftSide"});
    m.stumbleRightSide = Clips({"cartStumbleRightSide"});
    m.stumbleLeftCorner = Clips({"stumbleCornerLeft"});
    m.stumbleRightCorner = Clips({"stumbleCornerRight"});
    m.stumbleDeath = Clips({"death_bounce"});
    // The crashes are the on-foot ones, which the guard's catches know.
    m.hitMid = Clips({"hitMid"});
    m.hitUpper = Clips({"hitUpper"});
    m.hitLower = Clips({"hitLower"});
    m.hitMoving = Clips({"death_moving"});
    m.speedUpEndLess = Clips({"cartSpeedUp"});
    m.mineFallWater = Clips({"intoWater"});
    m.intoMineCar = Clips({"intoMineCar"});
    m.leaveMineCar = Clips({"leaveMineCar"});
}

constexpr float kFlameTilt = 120;  // Degrees from the running direction, past straight down.
constexpr float kStreaksUp = 6, kStreaksAhead = 30;

// The jetpack flame: a hot core and a cloud, blown back along the track.
ParticleSystem& Emitter(Node& node, Color from, Color to, float rate, float lifetime, float size) {
    auto& system = node.Add<ParticleSystem>();
    system.playOnAwake = true;
    system.rate = rate;
    system.lifetime = lifetime;
    system.lifetimeSpread = lifetime * 0.3f;
    system.size = size;
    system.sizeSpread = size * 0.3f;
    system.color = from;
    system.endColor = to;
    return system;
}

// A burst that follows the jetpack's smoke point; active when made, so that it hides itself.
void Burst(Node& root, const char* name, Ref<ParticleFollow>& into, Color color, float rate) {
    Node& node = root.AddChild(name);
    node.SetRotation(Euler(Vec3(0, 180, 0)));
    ParticleSystem& system = Emitter(node, color, Color::Hex(0xFFFFFF, 0), rate, 0.5f, 1.4f);
    system.speed = 8;
    system.coneAngle = 35;
    system.endSize = 2.5f;
    auto& follow = node.Add<ParticleFollow>();
    follow.TweenTime = 0.02f;
    into = Ref<ParticleFollow>(follow);
}

// Snow falls from a cloud that keeps ahead of the runner (the effects place it `kSnowAhead` beyond
// the runner's depth) and above the street. A flake fades out over its short life, so that it has
// gone by the time the runner overtakes it and the camera never passes through one, which would fill
// the picture with a large blot; at the start speed the camera meets flakes no younger than their
// life, at the top speed at half their life and above its own height.
constexpr float kSnowAhead = 170;
constexpr float kSnowHeight = 78, kSnowReach = 46;  // the cloud's middle and its half-size
constexpr float kSnowFall = 10, kSnowLife = 1.7f;   // units a second, seconds

ParticleSystem& Snow(Node& root, const char* name, float rate) {
    Node& node = root.AddChild(name, {0, kSnowHeight, 0});
    node.SetRotation(Euler(Vec3(90, 0, 0)));
    ParticleSystem& snow =
        Emitter(node, Color::Hex(0xFFFFFF), Color::Hex(0xF4F8FC, 0), rate, kSnowLife, 0.85f);
    snow.lifetimeSpread = kSnowLife * 0.15f;
    snow.playOnAwake = false;
    snow.radius = kSnowReach;
    snow.speed = kSnowFall;
    snow.speedSpread = 3;
    snow.coneAngle = 20;
    snow.maxParticles = static_cast<int>(rate * kSnowLife * 1.5f);
    return snow;
}

void BuildEffects(Node& root) {
    auto& effects = root.Add<CharacterRenderingEffects>();
    // Down from the nozzle and back along the track, following the jetpack as its bursts do; its
    // follower hides it when made.
    Node& flame = root.AddChild("JetpackFlame");
    flame.SetRotation(Euler(Vec3(kFlameTilt, 0, 0)));
    // A hot yellow core, large enough to read from the camera far behind, reddening as it tapers.
    ParticleSystem& plume = Emitter(flame, Color::Hex(0xFFE07A), Color::Hex(0xFF7A40, 0), 70, 0.3f, 2.4f);
    plume.speed = 16;
    plume.endSize = 0.35f;
    flame.Add<ParticleFollow>().TweenTime = 0.02f;
    effects.flypackParticles = Ref<Node>(flame);
    Burst(root, "JetpackStart", effects.flypackParticleStart, Color::Hex(0xFFFFFF), 80);
    Burst(root, "JetpackLoop", effects.flypackParticleIng, Color::Hex(0xFFE0A0), 30);
    Burst(root, "JetpackEnd", effects.flypackParticleEnd, Color::Hex(0xDDEEFB), 50);

    // The streaks rush past the runner from ahead and around: their emitter rides ahead of the
    // follower, which keeps to the runner's feet.
    Node& streaks = root.AddChild("SpeedStreaks");
    Node& streakFollow = streaks.AddChild("Follow");
    Node& ahead = streakFollow.AddChild("Lines", {0, kStreaksUp, kStreaksAhead});
    ahead.SetLocalRotation(Euler(Vec3(0, 180, 0)));
    ParticleSystem& lines =
        Emitter(ahead, Color::Hex(0xFFFFFF, 0.9f), Color::Hex(0xDDEEFB, 0), 70, 0.35f, 1.6f);
    lines.radius = 14;
    lines.endSize = 0.3f;
    lines.speed = 90;
    auto& follow = streakFollow.Add<ParticleFollow>();
    effects.speedup = Ref<Node>(streaks);
    effects.speedupFollow = Ref<ParticleFollow>(follow);

    Node& dust = root.AddChild("RollDust");
    ParticleSystem& puff = Emitter(dust, Color::Hex(0xE8DCC8, 0.9f), Color::Hex(0xE8DCC8, 0), 0, 0.6f, 1.5f);
    puff.playOnAwake = false;
    puff.looping = false;
    puff.duration = 0.15f;
    puff.rate = 120;
    puff.coneAngle = 80;
    puff.speed = 6;
    puff.endSize = 3;
    puff.drag = 2;
    effects.jumpRoolPs = Ref<ParticleSystem>(puff);
    effects.jumpRollFollow = Ref<ParticleFollow>(dust.Add<ParticleFollow>());

    effects._snow = Ref<ParticleSystem>(Snow(root, "Snow", 420));
    effects._snowLow = Ref<ParticleSystem>(Snow(root, "SnowLow", 110));
    effects._zOffset = kSnowAhead;
    Node& stars = root.AddChild("Stars", {0, 80, 300});
    stars.SetActive(false);
    effects._stars = Ref<Node>(stars);
}

AnimationPairs Pairs(std::initializer_list<const char*> names, ClipHandle (*ride)(std::string_view)) {
    AnimationPairs pairs;
    for (const char* name : names) pairs.push_back({RunnerClip(name), ride(name)});
    return pairs;
}

}  // namespace

void AddCharacterRendering(Node& runner) {
    auto& rendering = runner.Add<CharacterRendering>();
    FillOnFoot(rendering.defaultAnimations);
    rendering.jetpackAnimations = {Clips({"jetpackRun"}), Clips({"jetpackDodgeLeft"}),
                                   Clips({"jetpackDodgeRight"})};
    rendering.SuperShoesAnimations.run = Clips({"superShoesRun"});
    rendering.pogostickClips = {Clips({"pogoRun"}), Clips({"pogoHangtime"}), Clips({"pogoDodgeLeft"}),
                                Clips({"pogoDodgeRight"})};
    FillCart(rendering.MineCarRunAnimations);
    rendering.WaterBoardAnimations.run = Clips({"waterBoardRun"});
    // The flame bends back and stretches over the first half of the climb, then holds.
    rendering.jetpackParticleOffsetCurve = Curve::EaseInOut(0, 0, 0.5f, 1);
    rendering.characterModelPrefab = CharacterModelTemplate();
    rendering.characterRenderingEffectsPrefab = CharacterRenderingEffectsTemplate();
    rendering.raftPrefab = RaftTemplate();
}

Template CharacterRenderingEffectsTemplate() {
    return BuildEffects;
}

void AddBoardRendering(Node& root) {
    auto& rendering = root.Add<HelmetRendering>();
    rendering.defaultHelmetAnimation = BoardClip("hover");
    rendering.runAnimations = Pairs({"hoverRun"}, BoardClip);
    rendering.superRunAnimations = Pairs({"hoverSuperRun"}, BoardClip);
    rendering.landAnimations = Pairs({"hoverLand"}, BoardClip);
    rendering.jumpAnimations = Pairs({"hoverJump"}, BoardClip);
    rendering.hangtimeAnimations = Pairs({"hoverHangtime"}, BoardClip);
    rendering.rollAnimations = Pairs({"hoverRoll"}, BoardClip);
    rendering.dodgeLeftAnimations = Pairs({"hoverDodgeLeft"}, BoardClip);
    rendering.dodgeRightAnimations = Pairs({"hoverDodgeRight"}, BoardClip);
    rendering.grindAnimations = Pairs({"hoverGrind"}, BoardClip);
    rendering.grindLandAnimations = Pairs({"hoverGrind_land"}, BoardClip);
    rendering.getOnHelmAnimations = Pairs({"hoverGetOn"}, BoardClip);
}

void AddRaftRendering(Node& root) {
    auto& player = root.Add<ClipPlayer>();
    player.clip = RaftClip("raftIdle");
    auto& rendering = root.Add<RaftRendering>();
    rendering.defaultAnimation = RaftClip("raftIdle");
    rendering.runAnimations = Pairs({"raftRun"}, RaftClip);
    rendering.landAnimations = Pairs({"raftLand"}, RaftClip);
    rendering.jumpAnimations = Pairs({"raftJump"}, RaftClip);
    rendering.hangtimeAnimations = Pairs({"raftHangtime"}, RaftClip);
    rendering.rollAnimations = Pairs({"raftRoll"}, RaftClip);
    rendering.dodgeLeftAnimations = Pairs({"raftDodgeLeft"}, RaftClip);
    rendering.dodgeRightAnimations = Pairs({"raftDodgeRight"}, RaftClip);
    rendering.grindAnimations = Pairs({"raftGrind"}, RaftClip);
    rendering.grindLandAnimations = Pairs({"raftGrind_land"}, RaftClip);
    rendering.getOnRaftAnimations = Pairs({"raftGetOn"}, RaftClip);
}

void AddGuardClips(Boss& boss, Node& model) {
    constexpr float kCatchOffset = 10;  // Frames at 25 a second before the runner is lifted.
    constexpr float kWaitBeforeScreen = 1.2f;
    boss.guardAnimation = model.GetInChildren<ClipPlayer>(Search::IncludeInactive);
    Boss::DefaultAnimations& lists = boss.defaultAnimations;
    lists.introGuard = {RunnerClip("run")};
    lists.runGuard = {RunnerClip("run")};
    lists.jumpGuard = {RunnerClip("jump")};
    lists.dodgeLeftGuard = {RunnerClip("dodgeLeft")};
    lists.dodgeRigthGuard = {RunnerClip("dodgeRight")};
    lists.rollGuard = {RunnerClip("roll")};
    lists.catchupGuard = {RunnerClip("superRun")};
    for (const char* death : {"hitMid", "hitUpper", "hitLower", "death_bounce"})
        boss.caughtSets.push_back({RunnerClip(death), RunnerClip("caught"), GuardClip("guardCatch"),
                                   kCatchOffset, kWaitBeforeScreen});
    if (boss.guardAnimation)
        for (const char* name : {"Guard_death_moving", "FallIntoWater"})
            boss.guardAnimation->AddClip(GuardClip(name));
}

}  // namespace content
