// The run controller: one component of the run scene that owns a run from the menu stage through the
// intro, play, death and revive back to the menu. It steps the current run state by hand once a
// frame, drives the speed ramp, switches into the movement states when pickups ask for them,
// decides what a fatal hit means and raises the run's life-cycle events.
//
// The platform hooks near the end (analytics counters, trials, the level bands) are defined beside
// the platform code; everything else in game*.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/variable.h"
#include "game/economy/level_exp_manager.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/run/character_types.h"
#include "game/run/swipe_dir.h"

namespace engine {
class CharacterController;
class ClipPlayer;
}  // namespace engine

namespace game {

class Boss;
class BoundJump;
class Character;
class CharacterAttachmentCollection;
class CharacterCamera;
class CharacterRendering;
class CharacterState;
class Die;
class Flypack;
class FollowZ;
class GameStats;
class MineBoundJump;
class MineCar;
class Raft;
class Running;
class SpeedUp;
class SpringJump;
class TopMenuAnimations;
class TrackController;
class TraversingCity;
class Wall;
class WallWalking;

class Game : public Component {
public:
    // The level speed climbs linearly from `min` to `max` over `rampUpDuration` seconds of run time.
    struct SpeedInfo {
        float min = 110;  // Units a second at run time 0; also the unit of NormalizedGameSpeed.
        float max = 220;
        float rampUpDuration = 200;
    };

    struct SwipeInfo {
        // World units between the two ends of the swipe, projected at depth 2 before the camera.
        float distanceMin = 0.1f;
    };

    // One touch, in screen pixels (z 0) and game seconds.
    struct Swipe {
        Vec3 start{};
        Vec3 end{};
        float startTime = 0;
        float endTime = 0;
    };

    static Ref<Game> Instance();
    // The runner's physics capsule, found once by type.
    static Ref<CharacterController> Charactercontroller();

    Game();
    ~Game() override;

    // State machine. With null the old routine stays stored but is no longer stepped. The new
    // routine takes its first step in the next frame's step, not here.
    void ChangeState(Ref<CharacterState> state);

    // The main menu's start button: a new run, then the in-run screen.
    void StartGame();
    // A new run without touching the screens. `duel` is not read.
    void StartNewRun(bool duel);
    void StartTopMenu();
    // Called by the on-foot state when the intro ends.
    void GameStart();
    // Called by the current state after a critical hit: hoverboard, tutorial checkpoint or death.
    void WillDie();
    void Revive();
    Routine SkipRevive();
    void OnCriticalHit(CriticalHitType type);
    void OnStumble(StumbleType stumbleType, StumbleHorizontalHit horizontalHit,
                   StumbleVerticalHit verticalHit, const std::string& colliderName);
    void TriggerPause(bool pauseGame);

    // Per-frame steps that the states call from their routines.
    void LayTrackChunks();
    void UpdateMeters();
    void HandleControls();
    void ResetEnemy();
    SwipeDir AnalyzeSwipe(const Swipe& swipe) const;

    // Moves the ramp clock back by `timeOffset`, so the level speed jumps ahead on its ramp.
    void ChangeCurrentSpeed(float timeOffset);
    // Moves the current city order to the previous one and zeroes the shown-once counter.
    void SetCurrentCityType(float currentCityType);
    void Megaheadstart();
    // Game time since the run started, without the time the run clock stood still.
    float GetDuration() const;
    static float Speed(float t, const SpeedInfo& speedInfo);

    // Pickups and starts of the movement states.
    void PickupFlypack();
    void StartFlypack();
    void PickupPogostick(bool willShowPickup);
    void StartSpringJump(bool willShowPickup);
    void PickupBound(float jumpHeight, float jumpDistance, float totalDistance, float startY);
    void StartBoundJump(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position);
    void PickupMineBound(float jumpHeight, float jumpDistance, float totalDistance, float startY,
                         bool isoutCtl, float curspeed, Ref<Node> endpos);
    void StartMineBoundJump(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position,
                            bool isoutCtl, float curspeed, Ref<Node> endpos);
    void PickupTransition();
    void StartSpeedUp();
    void OnStartWall(SwipeDir dir, Ref<Wall> wall);

    // Read-only views.
    Ref<Flypack> GetJetpack() const { return flypack; }
    Ref<game::MineCar> GetMineCar() const { return minecar; }
    Ref<game::Running> GetRunning() const { return running; }
    Ref<game::SpringJump> GetSpringJump() const { return springJump; }
    game::Raft* GetRaft() const { return raft; }
    CharacterAttachmentCollection& GetAttachment() const { return *attachment; }
    Ref<game::Character> GetCharacter() const { return character; }
    Ref<game::CharacterState> GetCharacterState() const { return characterState; }  // Empty in the menu.
    CriticalHitType HitType() const { return type; }
    bool isPaused() const { return _game_paused; }
    bool GoingBackToCheckpoint() const { return goingBackToCheckpoint; }
    bool HasSuperShoes() const;
    bool IsInFlypackMode() const;
    bool IsInSpringJumpMode() const;
    bool IsInBoundJumpMode() const;
    bool IsInRunningMode() const;  // On foot or in the mine car.
    // The current speed over the start speed: 1 at the start. Power-ups scale their timings by it.
    float NormalizedGameSpeed() const { return currentSpeed / speed.min; }
    static float DefaultSpeedForAnimation() { return 1; }

    // Platform hooks.
    float GetExpCoefficient(int level);
    float GetExpCoefficient();
    void checkvideorecord();
    void SendRunCharCount();
    void NewPlayerRunDuration();
    void NormalPlayerRunDuration();
    void ResetTest(bool quit);
    bool IsInTest() const;
    void TestCharacter(int characterType, int themeId);
    void TestHelmet(int helmType);
    std::map<LevelExpManager::LevelAwardType, int> GetTaskLevelRewards(float level);
    LevelExpManager::PrizeEntry GetLevelFreeViewBox(float level);
    // Every ad event: analytics, and the loading popup closes when the ad begins or fails.
    void OnFreeReward(AdEventType type, int id, std::string tag, int eventType);
    void OnShareEvent(DouYinShareResult result);
    void OnRecordEvent(ScreenRecordResult result, std::string filePath);
    // The platform's answer to a payment: grants the product once, saves at once, closes its popup.
    void PayResult(PaymentResult result, int billId);
    const std::string& lastShowAd() const { return lastShowAd_; }
    void SetlastShowAd(std::string value) { lastShowAd_ = std::move(value); }

    bool isDead = false;
    // Forward speed of the runner this frame: the on-foot state copies the level speed into it.
    float currentSpeed = 0;
    float currentLevelSpeed = 30;
    float distancePerMeter = 8;  // World units to a scored meter.
    SwipeInfo swipe;
    SpeedInfo speed;
    float backToCheckpointDelayTime = 0.7f;
    float backToCheckpointZoomTime = 1;
    Ref<FollowZ> followZ;
    bool canRecord = false, hasRecorded = false, hasRecordedComplete = false, firstrecordshowed = false,
         okguiderecorded = false;
    bool firstStart = false;  // From application start until the first menu pan has ended.

    Event<bool> OnPauseChange;
    Event<> OnStageMenuSequence;
    Event<> OnIntroRun;
    Event<> OnGameEnded;
    Event<> OnGameStarted;
    Event<> OnMenuScreenShown;
    Event<> OnTurboHeadstartInput;
    Variable<bool> IsInGame{false};
    Variable<bool> IsInTopMenu{false};

    bool awakeDone = false;
    bool isReadyForSlideinPowerups = false;
    bool wasButtonClicked = false;
    Ref<TopMenuAnimations> topMenu;
    Ref<ClipPlayer> characterAnimation;
    Ref<CharacterCamera> characterCamera;
    Ref<CharacterRendering> characterRendering;
    Ref<game::Boss> boss;
    std::string playType;  // "endless" or "tutorial".
    bool IsIntroEnd = false;

    // Touch input.
    std::optional<Swipe> currentSwipe;
    int touchCount = 0;
    float doubleTapDelay = 0.5f;
    Vec2 delta{};

    // Run clocks, in game seconds. Frozen time pushes the starts forward.
    float internalStartTime = 0;
    float t = 0;
    int mRunSecond = 0, mLastRunSecond = 0;
    float startTime = 0;
    float startGameTime = 0;

    // Trials and platform flags.
    bool IsTestChar = false, IsTestHelm = false;
    int preCharacter = 0, preCharacterSkin = 0, preHelmet = 0;
    bool closePopupOnAdEvent = true;
    ScreenRecordResult haveVideoRecorded = ScreenRecordResult::Fail;
    float expCoefficient = 0;
    int newPlayerSkipTaskNum = 1;
    std::string localNotificationTitle, localNotificationDesc, ad_position, ad_reason;
    bool GameOverDoubleShowAD = false;
    bool haveAIRecordEditored = false;
    static bool& isPopRating();

    // City orders of the current and the previous city, and a shown-once counter.
    float curCityType = 0, preCityType = 0, cityOnceShowCount = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Subscribe and drop the platform handlers; disabling also ends a trial and saves.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class GameTestAccess;

    Routine GameIntro();
    Routine TopMenu();
    void StageMenuSequence();
    Routine Intro();
    Routine BackToCheckPointSequence();
    Routine StumbleDeathSequence();

    std::unique_ptr<CharacterAttachmentCollection> attachment;
    Ref<game::Character> character;
    Ref<game::TrackController> trackController;
    Ref<game::CharacterState> characterState;
    Routine currentThread;
    bool _game_paused = false;
    bool goingBackToCheckpoint = false;
    CriticalHitType type = CriticalHitType::Train;

    Ref<game::Running> running;
    Ref<game::MineCar> minecar;
    Ref<Flypack> flypack;
    Ref<game::SpringJump> springJump;
    Ref<game::BoundJump> boundJump;
    Ref<game::MineBoundJump> mineBoundJump;
    Ref<game::SpeedUp> speedup;
    Ref<game::TraversingCity> traversingCity;
    game::Raft* raft = nullptr;
    Ref<game::Die> die;
    Ref<game::WallWalking> wallWalking;
    GameStats* stats = nullptr;
    std::string lastShowAd_;
};

}  // namespace game
