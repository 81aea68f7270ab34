// The guard who chases the runner: far behind while the run goes well, close after a stumble, and
// the one who catches the runner at the end. It mirrors the runner's jumps, rolls and lane changes
// with a delay that matches its distance, and positions itself after every other step of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/smooth_damp_float.h"
#include "game/prelude.h"
#include "game/run/character_types.h"

namespace engine {
class AudioSource;
class CharacterController;
class ClipPlayer;
class Drawable;
class Clip;
}  // namespace engine

namespace game {

class Character;
class Game;

class Boss : public Component {
public:
    // The guard's clip lists; each play picks one clip of its list at random.
    struct DefaultAnimations {
        std::vector<std::shared_ptr<Clip>> introGuard, runGuard, jumpGuard, dodgeLeftGuard, dodgeRigthGuard,
            rollGuard, catchupGuard;
    };
    // One catch: chosen when the runner's `death` clip plays.
    struct CatchAnimationSet {
        std::shared_ptr<Clip> death, avatar, guard;
        float catchAvatarAnimationPlayOffset = 0;  // Frames at 25 a second.
        float waitTimeBeforeScreen = 0;            // Seconds, passed on to the catch's subscribers.
    };

    static Ref<Boss> Instance();

    void Initialize();
    // Stops the guard's routines and puts it close behind, or far.
    void Restart(bool closeToCharacter);
    void CatchUp();
    void CatchUp(float duration);
    void ResetCatchUp();
    void ResetCatchUp(float duration);
    void ShowEnemies(bool vis);
    void MuteProximityLoop();
    void ResetModelRootPosition();
    void PlayIntro();
    void CatchPlayer(ClipPlayer& characterAnimation);
    void FallIntoWater();
    void HitByTrainSequence();

    DefaultAnimations defaultAnimations;
    float distanceToCharacterMin = 10;
    float distanceToCharacterMax = 50;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    float lastGroundedSmoothTime = 0.3f;
    float xSmoothTime = 0.1f;
    float gravity = 200;
    bool isShowing = false;
    Ref<ClipPlayer> guardAnimation;
    std::vector<CatchAnimationSet> caughtSets;
    int debugCatchAnimationToPlay = -1;
    std::vector<Ref<Node>> enemies;
    // The runner's caught clip, the catch-up time in seconds, the wait before the game-over screen.
    Event<const std::string&, float, float> OnCatchPlayer;
    float guardProximityLoopVolume = 0.9f;
    Ref<AudioSource> audioSource;

    bool caught = false;
    Ref<game::Character> character;
    Ref<CharacterController> characterController;
    Ref<Node> characterTransform;
    Ref<game::Game> game;
    bool closeToCharacter = false;
    float distanceToCharacter = 0;
    std::vector<Vec3> enemiesStartPos;
    std::vector<Ref<Drawable>> enemyRenderers;
    // The loop was playing when a pause interrupted it, so the un-pause resumes it.
    bool isPaused = false;
    float lastGroundedSmooth = 0, lastGroundedVelocity = 0;
    float verticalSpeed = 0;
    SmoothDampFloat x{0, 0.1f};
    float y = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnPauseChange(bool pause);
    void OnJump();
    void OnRoll();
    void OnRollNoAnimation();
    void OnChangeTrack(OnChangeTrackDirection direction);
    Routine Jump(float delay);
    Routine Drop(float delay);
    Routine CloseIn(float from, float duration);
    Routine FallBack(float from, float duration);
    Routine MoveGuardsTo(Vec3 target, bool toRunner, float duration);
    Routine FallIntoWaterSequence();
    Routine HitByTrainRoutine();
    void PlayRandom(const std::vector<std::shared_ptr<Clip>>& clips, bool crossFade, float fade);
    void QueueRandom(const std::vector<std::shared_ptr<Clip>>& clips, float fade);
    Vec3 RunnerPosition() const;
    float JumpSpeed() const;

    // Where the loop starts is drawn apart from the game's draws, which it must not change.
    RandomSource loopStart_{0x6a17d};
};

}  // namespace game
