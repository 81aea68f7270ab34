/*
 * Keeps the guard behind the runner and plays his part at the end of a run. LateUpdate places him
 * from three values: a smoothed x, a height with its own gravity, and distanceToCharacter, which
 * CatchUp and ResetCatchUp move between its near and far limits through timed routines. Events
 * from the runner start delayed copies of jumps and rolls. closeToCharacter decides which of the
 * two distance changes may start, and caught marks the final scene, in which the guard nodes
 * themselves are moved to the runner.
 */
#include "game/run/boss.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/drawable.h"
#include "game/core/my_tween.h"
#include "game/core/profile_services.h"
#include "game/economy/task_target.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/run_services.h"
#include "game/run/running.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kCatchFramesPerSecond = 25;
constexpr float kJumpFollowShare = 0.7f;  // Of the runner's take-off speed.
constexpr float kWaterFallBehind = 5;
constexpr float kWaterMoveTime = 0.5f;
constexpr float kTrainMoveTime = 0.2f, kTrainWait = 0.4f;
constexpr float kLowestPitch = 0.9f, kHighestPitch = 1.05f;

// Returns a pointer into the caller's list, or null when it is empty, so the list must not change
// while the result is in use.
const std::shared_ptr<Clip>* PickRandom(const std::vector<std::shared_ptr<Clip>>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void AddOnce(ClipPlayer& player, const std::shared_ptr<Clip>& clip) {
    if (clip && !player.State(clip->name)) player.AddClip(clip, clip->name);
}

}  // namespace

Ref<Boss> Boss::Instance() {
    return SceneInstance<Boss>();
}

// Has to run before OnEnable, which subscribes to the runner found here and does nothing without
// one.
void Boss::Initialize() {
    game = Game::Instance();
    characterController = Game::Charactercontroller();
    character = Character::Instance();
    if (character) characterTransform = Ref<Node>(character->node());
    enemyRenderers = node().GetAllInChildren<Drawable>(Search::IncludeInactive);
    enemiesStartPos.clear();
    // A null guard still gets an entry, which keeps the two lists parallel for
    // ResetModelRootPosition.
    for (const Ref<Node>& enemy : enemies) enemiesStartPos.push_back(enemy ? enemy->LocalPosition() : Vec3{});
    if (!audioSource) audioSource = node().Get<AudioSource>();
    if (audioSource) audioSource->volume = guardProximityLoopVolume;
    x = SmoothDampFloat(0, xSmoothTime);
    if (game) game->OnPauseChange.Subscribe(this, &Boss::OnPauseChange);
    const Ref<ClipPlayer> runnerAnimation = game ? game->characterAnimation : Ref<ClipPlayer>();
    for (const CatchAnimationSet& set : caughtSets) {
        // A clip shared by several sets is added and set up once, on the first set that names it.
        if (runnerAnimation && set.avatar && !runnerAnimation->State(set.avatar->name)) {
            runnerAnimation->AddClip(set.avatar, set.avatar->name);
            const Ref<ClipState> state = runnerAnimation->State(set.avatar->name);
            state->SetEnabled(false);
            state->layer = 4;
        }
        if (guardAnimation) AddOnce(*guardAnimation, set.guard);
    }
    if (!guardAnimation) return;
    for (const auto* list :
         {&defaultAnimations.jumpGuard, &defaultAnimations.runGuard, &defaultAnimations.introGuard,
          &defaultAnimations.dodgeRigthGuard, &defaultAnimations.dodgeLeftGuard, &defaultAnimations.rollGuard,
          &defaultAnimations.catchupGuard}) {
        for (const auto& clip : *list) AddOnce(*guardAnimation, clip);
    }
}

void Boss::OnEnable() {
    if (!character) return;
    // Heights, x and speeds snap to the runner here, so the guard does not glide in from where he
    // was when last disabled.
    lastGroundedSmooth = y = character->lastGroundedY;
    lastGroundedVelocity = 0;
    x.Value = x.Target = RunnerPosition().x;
    x.valueSpeed = 0;
    distanceToCharacter = distanceToCharacterMin;
    closeToCharacter = true;
    verticalSpeed = 0;
    character->OnJump.Subscribe(this, &Boss::OnJump);
    character->OnRollGuard.Subscribe(this, &Boss::OnRoll);
    character->OnRoll.Subscribe(this, &Boss::OnRollNoAnimation);
    character->OnChangeTrack.Subscribe(this, &Boss::OnChangeTrack);
}

void Boss::OnDisable() {
    if (!character) return;
    character->OnJump.Unsubscribe(this, &Boss::OnJump);
    character->OnRollGuard.Unsubscribe(this, &Boss::OnRoll);
    character->OnRoll.Unsubscribe(this, &Boss::OnRollNoAnimation);
    character->OnChangeTrack.Unsubscribe(this, &Boss::OnChangeTrack);
}

Vec3 Boss::RunnerPosition() const {
    return characterTransform ? characterTransform->Position() : Vec3{};
}

float Boss::JumpSpeed() const {
    return character ? character->CalculateJumpVerticalSpeed() : 0;
}

// Follows after every other step of the frame.
void Boss::LateUpdate() {
    if (!character) return;
    const float frame = Time::Delta();
    const Vec3 runner = RunnerPosition();
    x.Target = runner.x;
    x.Update();
    if (character->isStairing()) {
        // The stair height is taken at the guard's own z, behind the runner, so he climbs each
        // step when he gets there himself.
        lastGroundedSmooth = Running::Instance()->GetStairYAtZ(runner.z - distanceToCharacter);
    } else {
        const float next = SmoothDamp(lastGroundedSmooth, character->lastGroundedY, lastGroundedVelocity,
                                      lastGroundedSmoothTime, frame);
        // The result is the start value of the next frame's smoothing, so a NaN would feed on
        // itself; 0 takes its place before it is stored.
        lastGroundedSmooth = std::isnan(next) ? 0 : next;
    }
    // Gravity acts only above the ground, and the maximum below keeps him from sinking through it.
    // At y 2 with a verticalSpeed of -30 after gravity, a frame of 0.1 s would lead to -1; over
    // ground at 0 he lands on 0.
    if (lastGroundedSmooth < y) verticalSpeed -= gravity * frame;
    y = std::max(y + verticalSpeed * frame, lastGroundedSmooth);
    node().SetPosition({x.Value, y, runner.z - distanceToCharacter});
}

// Sets the distance at once, with no blend. The routines are stopped first because a CloseIn or
// FallBack under way would overwrite it on its next frame.
void Boss::Restart(bool close) {
    StopAllRoutines();
    closeToCharacter = close;
    distanceToCharacter = close ? distanceToCharacterMin : distanceToCharacterMax;
}

void Boss::CatchUp() {
    CatchUp(catchUpDuration);
}

void Boss::CatchUp(float duration) {
    // Already near or closing in, so a second call does not restart the clip, the sound or the
    // blend.
    if (closeToCharacter) return;
    const float from = distanceToCharacter;
    ShowEnemies(true);
    // Ends a FallBack in progress, which would otherwise go on pushing him away and finally hide
    // him. It also drops jumps and rolls still waiting out their delay.
    StopAllRoutines();
    PlayRandom(defaultAnimations.catchupGuard, false, 0);
    QueueRandom(defaultAnimations.runGuard, 0);
    if (audioSource) {
        audioSource->pitch = Random::Range(kLowestPitch, kHighestPitch);
        // Starts silent, because CloseIn raises the volume in step with the approach. The random
        // start position and pitch keep repeated chases from sounding alike.
        audioSource->volume = 0;
        audioSource->Play();
        if (audioSource->clip) audioSource->SetTime(loopStart_.Range(0.0f, audioSource->clip->Length()));
    }
    closeToCharacter = true;
    StartRoutine(CloseIn(from, duration));
}

Routine Boss::CloseIn(float from, float duration) {
    co_await myTween::To(duration, [this, from](float t) {
        distanceToCharacter = SmoothStep(from, distanceToCharacterMin, t);
        if (audioSource) audioSource->volume = SmoothStep(0, guardProximityLoopVolume, t);
    });
}

void Boss::ResetCatchUp() {
    ResetCatchUp(resetCatchUpDuration);
}

void Boss::ResetCatchUp(float duration) {
    if (!closeToCharacter) return;
    // Cleared as the retreat begins, not when it ends, so a CatchUp can turn him round midway,
    // starting from the distance reached so far.
    closeToCharacter = false;
    StartRoutine(FallBack(distanceToCharacter, duration));
}

Routine Boss::FallBack(float from, float duration) {
    // The distance takes `duration`, the loop's fade twice as long.
    co_await myTween::To(2 * duration, [this, from](float t) {
        // With a duration of 1 s the blend lasts 2 s: at t 0.5, after 1 s, the distance is already
        // at its far limit, while the sound goes on fading until t is 1.
        distanceToCharacter = SmoothStep(from, distanceToCharacterMax, std::min(1.0f, 2 * t));
        if (audioSource) audioSource->volume = SmoothStep(guardProximityLoopVolume, 0, t);
    });
    MuteProximityLoop();
    // A retreat that finishes after the runner's death leaves the guards visible for the end of
    // the run.
    if (!(game && game->isDead)) ShowEnemies(false);
}

void Boss::OnPauseChange(bool pause) {
    if (!audioSource) return;
    if (pause) {
        // isPaused records that the pause itself silenced the loop, so resuming does not start one
        // that was not playing.
        if (audioSource->IsPlaying()) {
            audioSource->Pause();
            isPaused = true;
        }
    } else if (isPaused) {
        audioSource->UnPause();
        isPaused = false;
    }
}

void Boss::MuteProximityLoop() {
    if (audioSource) audioSource->Stop();
    isPaused = false;  // A muted loop has nothing for the un-pause to resume.
}

void Boss::ShowEnemies(bool vis) {
    isShowing = vis;
    // Cleared for showing and hiding alike, which lets the guard answer track changes again.
    caught = false;
    for (const Ref<Drawable>& renderer : enemyRenderers) {
        if (renderer) renderer->SetEnabled(vis);
    }
}

// Undoes what MoveGuardsTo leaves behind: it moves the guard nodes themselves, away from their
// places under this node.
void Boss::ResetModelRootPosition() {
    for (std::size_t index = 0; index < enemies.size() && index < enemiesStartPos.size(); ++index) {
        if (!enemies[index]) continue;
        enemies[index]->SetLocalPosition(enemiesStartPos[index]);
        enemies[index]->SetLocalRotation(kNoRotation);
    }
}

// Plays nothing itself but leaves a callback for the end of the guard's menu walk. That can come
// much later, so the conditions are checked when it runs and not here.
void Boss::PlayIntro() {
    RunServices::Call(RunServices::Instance().onGuardPathStop,
                      std::function<void()>([self = Ref<Boss>(*this)] {
                          if (!self) return;
                          // The walk can end after the start's stumble has already sent the guard
                          // back (the intro over, or the tutorial's lead): pulling him in then would
                          // keep him at the runner's heels with nothing to send him back again.
                          if (!self->character || !self->character->IsStumbling()) return;
                          const Ref<TrackController> track = TrackController::Instance();
                          if (self->Enabled() && track && track->IsRunningOnTutorialTrack) return;
                          // CatchUp returns at once while this is set, as it is after OnEnable, so
                          // it is cleared to let the approach run.
                          self->closeToCharacter = false;
                          self->CatchUp(self->catchUpDuration);
                      }));
}

// Mirroring the runner, later by the time the runner takes to cover the distance between them.

void Boss::OnJump() {
    // Counted when the runner jumps, before the guard's delayed jump, and only with the guard at
    // his nearest distance.
    if (distanceToCharacter <= distanceToCharacterMin)
        ProfileServices::Instance().PlayerDidThis(TaskTarget::GuardJump, 1);
    // At 5 units behind and 50 units a second the guard jumps 0.1 s later, about where the runner
    // took off.
    StartRoutine(Jump(distanceToCharacter / game->currentSpeed));
}

Routine Boss::Jump(float delay) {
    co_await Seconds{delay};
    PlayRandom(defaultAnimations.jumpGuard, false, 0);
    QueueRandom(defaultAnimations.runGuard, 0.2f);
    // A runner's take-off speed of 20 gives the guard 14, so his jump is lower; LateUpdate then
    // pulls him down.
    verticalSpeed = kJumpFollowShare * JumpSpeed();
}

// Plays the clip right away, while the downward push comes from OnRollNoAnimation after the delay.
void Boss::OnRoll() {
    if (const auto* clip = PickRandom(defaultAnimations.rollGuard); clip && guardAnimation) {
        if (const Ref<ClipState> state = guardAnimation->State((*clip)->name)) {
            // The state keeps its time and speed from the last use, so both are reset to play the
            // roll from its beginning.
            state->SetTime(0);
            state->speed = 1;
        }
        guardAnimation->CrossFade((*clip)->name, 0.1f);
    }
    QueueRandom(defaultAnimations.runGuard, 0.2f);
}

void Boss::OnRollNoAnimation() {
    StartRoutine(Drop(distanceToCharacter / game->currentSpeed));
}

Routine Boss::Drop(float delay) {
    co_await Seconds{delay};
    // Replaces the vertical speed instead of adding to it, which cuts short a jump the guard is
    // still in.
    verticalSpeed = -JumpSpeed();
}

void Boss::OnChangeTrack(OnChangeTrackDirection direction) {
    if (caught) return;
    if (characterController && characterController->isGrounded()) {
        const auto& clips = direction == OnChangeTrackDirection::Right ? defaultAnimations.dodgeRigthGuard
                                                                       : defaultAnimations.dodgeLeftGuard;
        if (const auto* clip = PickRandom(clips); clip && guardAnimation) {
            guardAnimation->CrossFade((*clip)->name, 0.1f);
            if (const Ref<ClipState> state = guardAnimation->State((*clip)->name))
                state->speed = game->NormalizedGameSpeed();
        }
    }
    // During a jump the run clip is not queued here, since Jump queues its own after the jump
    // clip.
    if (!character->IsJumping()) QueueRandom(defaultAnimations.runGuard, 0.1f);
}

void Boss::PlayRandom(const std::vector<std::shared_ptr<Clip>>& clips, bool crossFade, float fade) {
    const auto* clip = PickRandom(clips);
    if (!clip || !guardAnimation) return;
    if (crossFade) {
        guardAnimation->CrossFade((*clip)->name, fade);
    } else {
        guardAnimation->Play((*clip)->name);
    }
}

void Boss::QueueRandom(const std::vector<std::shared_ptr<Clip>>& clips, float fade) {
    const auto* clip = PickRandom(clips);
    if (clip && guardAnimation) guardAnimation->CrossFadeQueued((*clip)->name, fade);
}

// The end of a run.

void Boss::CatchPlayer(ClipPlayer& characterAnimation) {
    if (game && (game->IsInFlypackMode() || game->IsInSpringJumpMode() || game->IsInBoundJumpMode())) return;
    MuteProximityLoop();
    // Distance blends and delayed jumps must not go on into the catch; a FallBack could even hide
    // the guards during it.
    StopAllRoutines();
    caught = true;
    std::vector<const CatchAnimationSet*> candidates;
    const bool debugPick =
        debugCatchAnimationToPlay >= 0 && debugCatchAnimationToPlay < static_cast<int>(caughtSets.size());
    if (!debugPick) {
        for (const CatchAnimationSet& set : caughtSets) {
            // A set qualifies while its death clip is playing on the runner, so that clip has to
            // be started before this call.
            if (set.death && characterAnimation.IsPlaying(set.death->name)) candidates.push_back(&set);
        }
    }
    if (candidates.empty()) {
        ShowEnemies(false);
        return;
    }
    const CatchAnimationSet& set =
        *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    if (guardAnimation && set.guard) guardAnimation->CrossFade(set.guard->name, 0.2f);
    // The offset counts frames at 25 a second: 50 frames give 2 s, which is also how long the
    // guards take to reach the runner.
    const float catchTime = set.catchAvatarAnimationPlayOffset / kCatchFramesPerSecond;
    OnCatchPlayer(set.avatar ? set.avatar->name : std::string(), catchTime, set.waitTimeBeforeScreen);
    StartRoutine(MoveGuardsTo({}, true, catchTime));
}

// Each guard blends from where it stands toward the target, every frame, over `duration`.
Routine Boss::MoveGuardsTo(Vec3 target, bool toRunner, float duration) {
    co_await myTween::To(duration, [this, target, toRunner](float t) {
        const Vec3 goal = toRunner ? RunnerPosition() : target;
        for (const Ref<Node>& enemy : enemies) {
            // Blending from the current position makes the approach faster than a straight blend.
            // Over a gap of 10, t values of 0.25, 0.5 and 1 leave 7.5, 3.75 and 0, where a fixed
            // start would leave 7.5, 5 and 0.
            if (enemy) enemy->SetPosition(Lerp(enemy->Position(), goal, t));
        }
    });
}

void Boss::FallIntoWater() {
    StartRoutine(FallIntoWaterSequence());
}

Routine Boss::FallIntoWaterSequence() {
    MuteProximityLoop();
    GameStats& stats = GameStats::Instance();
    stats.SetGuardFallWater(stats.guardFallWater() + 1);
    // Fixed once, 5 units behind the runner, so the guards head for that spot even if he moves on.
    const Vec3 target = RunnerPosition() - kWaterFallBehind * kForward;
    co_await MoveGuardsTo(target, false, kWaterMoveTime);
    if (guardAnimation) guardAnimation->Play("FallIntoWater");
}

void Boss::HitByTrainSequence() {
    StartRoutine(HitByTrainRoutine());
}

Routine Boss::HitByTrainRoutine() {
    MuteProximityLoop();
    GameStats& stats = GameStats::Instance();
    stats.SetGuardHitScreen(stats.guardHitScreen() + 1);
    // Follows the runner's current position for 0.2 s; with the 0.4 s wait after it, the death
    // clip starts about 0.6 s into the sequence.
    co_await MoveGuardsTo({}, true, kTrainMoveTime);
    co_await Seconds{kTrainWait};
    if (guardAnimation) guardAnimation->Play("Guard_death_moving");
}

}  // namespace game
