// Game's life cycle: creation, the per-frame step, the menu stage, the run start and its intro, the
// fatal hit, the revive, the pause, and the operations that pickups call.
#include "game/run/game.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/init_assets.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/prop_type.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/raft.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/powerups/traversing_city.h"
#include "game/powerups/wall_walking.h"
#include "game/presentation/animation_helpers.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/die.h"
#include "game/run/game_stats.h"
#include "game/run/run_services.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/world/pickup_particles.h"
#include "game/world/track_controller.h"
#include "game/world/wall.h"

namespace game {
namespace {

// Intro uses this value three ways: as the speed handed to the pan, as the divisor that turns the
// pan's length into playing time, and as the number of seconds the closing view change lasts. With
// a pan length of 3 the wait is 3 / 0.6 = 5 seconds, and the view moves during the last 0.6 of
// them.
constexpr float kStartPanSpeed = 0.6f;
constexpr float kMenuFieldOfView = 43;
constexpr float kStumbleDeathDelay = 0.2f;
constexpr float kSkipReviveDelay = 0.1f;
constexpr float kMenuMusicFadeUp = 1;

RunServices& Services() {
    return RunServices::Instance();
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

// The lookups may come back empty, and most uses test for that. A run still needs a character and
// a track controller in the scene, because Intro uses both without a test.
void Game::Awake() {
    character = Character::Instance();
    if (character) character->Initialize();
    characterRendering = CharacterRendering::Instance();
    if (characterRendering) characterAnimation = characterRendering->characterAnimation;
    // Fallback for when the rendering component supplies no clip player. StageMenuSequence later
    // replaces either result with the clip player of the character's current model.
    if (!characterAnimation && character) characterAnimation = character->node().GetInChildren<ClipPlayer>();
    trackController = TrackController::Instance();
    characterCamera = CharacterCamera::Instance();
    running = Running::Instance();
    minecar = MineCar::Instance();
    flypack = Flypack::Instance();
    die = Die::Instance();
    wallWalking = WallWalking::Instance();
    springJump = SpringJump::Instance();
    boundJump = BoundJump::Instance();
    mineBoundJump = MineBoundJump::Instance();
    speedup = SpeedUp::Instance();
    traversingCity = TraversingCity::Instance();
    boss = Boss::Instance();
    if (boss) boss->Initialize();
    attachment = std::make_unique<CharacterAttachmentCollection>();
    raft = &Raft::Instance();
    // These two events are how collisions reach this class; OnStumble and OnCriticalHit below turn
    // them into hits on the current state.
    if (character) {
        character->OnStumble.Subscribe(this, &Game::OnStumble);
        character->OnCriticalHit.Subscribe(this, &Game::OnCriticalHit);
    }
    currentLevelSpeed = Speed(0, speed);
    stats = &GameStats::Instance();
    startGameTime = Time::Now();
    awakeDone = true;
}

void Game::Start() {
    StartRoutine(GameIntro());
}

void Game::Update() {
    const float now = Time::Now();
    const float frame = Time::Delta();
    const bool tutorial = trackController && trackController->IsRunningOnTutorialTrack;
    // During a purchase or on the tutorial track the clocks stand still: each start moves forward
    // by the frame time, so the differences do not grow. At now 50 and start 20 the run time is
    // 30; a frame of 0.02 later it is 50.02 - 20.02, still 30. All three starts must move
    // together, or run time and speed ramp would jump when the freeze ends.
    if (SaveMeManager::IS_PURCHASE_RUNNING_INGAME() || tutorial) {
        startTime += frame;
        startGameTime += frame;
        internalStartTime += frame;
    } else {
        t = now - internalStartTime;
        currentLevelSpeed = Speed(t, speed);
        // Tasks are credited in whole seconds, and only the difference since the last report is
        // sent. With startTime 10 and now 14.3 the run second is 4; if 3 was reported last, 1 is
        // sent. A long frame that crosses two second marks sends 2 at once.
        if (TasksManager::Instance().inRun()) {
            mRunSecond = static_cast<int>(now - startTime);
            if (mRunSecond > mLastRunSecond) {
                ProfileServices::Instance().PlayerDidThis(TaskTarget::TimeDeath, mRunSecond - mLastRunSecond);
                mLastRunSecond = mRunSecond;
            }
        }
    }
    // The state steps after the clocks, so it reads this frame's level speed. The test on
    // characterState matters because ChangeState(nullptr) leaves the old routine stored in
    // currentThread. The step does not depend on the pause flag, while the attachments below do.
    if (characterState && currentThread) currentThread.Step();
    if (!_game_paused && characterState) attachment->Update();
    stats->UpdatePowerupTimes(frame);
    if (Input::KeyWentDown(Key::Escape) || Input::KeyWentDown(Key::Home)) RunServices::Call(Services().quit);
}

// With the defaults, t = 100 gives 110 + 110 * 100 / 200 = 165, and from t = 200 on the result
// stays 220. A ramp duration of 0 returns the maximum at t = 0 without reaching the division.
float Game::Speed(float t, const SpeedInfo& speedInfo) {
    if (t < speedInfo.rampUpDuration)
        return speedInfo.min + (speedInfo.max - speedInfo.min) * t / speedInfo.rampUpDuration;
    return speedInfo.max;
}

// Measured from startTime, which ChangeCurrentSpeed leaves alone, so a jump on the speed ramp does
// not lengthen the run.
float Game::GetDuration() const {
    return Time::Now() - startTime;
}

// An offset of 50 at t = 50 makes t 100, which lifts the default level speed from 137.5 to 165.
// The new speed shows at the next Update whose clocks are not frozen.
void Game::ChangeCurrentSpeed(float timeOffset) {
    internalStartTime -= timeOffset;
}

void Game::SetCurrentCityType(float currentCityType) {
    // The old value has to be saved before it is overwritten. Setting the same city twice
    // therefore makes the current and previous city equal.
    preCityType = curCityType;
    curCityType = currentCityType;
    cityOnceShowCount = 0;
}

// The menu stage and the first start.

Routine Game::GameIntro() {
    // Makes TopMenu play the opening pan. TopMenu clears the flag when the pan ends, and later
    // visits to the menu skip it.
    firstStart = true;
    ChangeState(nullptr);
    StartRoutine(TopMenu());
    co_await NextFrame{};
}

void Game::StartTopMenu() {
    ChangeState(nullptr);
    // Whatever the run left running (its intro, a checkpoint return, a stumble death) ends here, or it
    // would reach into the menu and the next run.
    StopAllRoutines();
    // BackToCheckPointSequence pauses the on-foot state and unpauses it after a wait. When the
    // stop above cuts it off during that wait, its own unpause never comes, so it is done here;
    // otherwise the next run would begin with a paused state. The flag must be read before it is
    // cleared.
    if (goingBackToCheckpoint && running) running->SetPause(false);
    goingBackToCheckpoint = false;
    // Has to come after StopAllRoutines, which would otherwise end the menu routine as well.
    StartRoutine(TopMenu());
}

Routine Game::TopMenu() {
    if (minecar) minecar->IntoNewCar = false;
    IsInGame.SetValue(false);
    IsInTopMenu.SetValue(true);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlayMusic("Start_station_bg", kMenuMusicFadeUp);
    if (minecar) minecar->EndMineCar(false);
    if (followZ) followZ->SetEnabled(false);
    if (boss) boss->MuteProximityLoop();
    if (trackController) trackController->DeactivateTrackPieces();
    attachment->Resume();
    attachment->StopWithNoEnding();
    // Update leaves the attachments alone while there is no character state, as in the menu, so
    // this direct call gives them their step after the stop request.
    attachment->Update();
    stats->ClearPowerups();
    ReleaseAirCoins();
    ReleaseJumpCoins();
    StageMenuSequence();
    if (characterCamera) characterCamera->SetCameraToTopMenu();
    // Later visits need no pan, so the menu counts as shown at once. The showMainMenu service is
    // called only on the first-start path below.
    if (!firstStart) {
        OnMenuScreenShown();
        co_return;
    }
    float panSpeed = 1;
    // Without the camera service the length is 0, the loop is skipped and the menu appears
    // immediately.
    float timeLeft =
        Services().playCameraAnimation ? Services().playCameraAnimation("introPan", panSpeed) : 0;
    while (timeLeft > 0) {
        co_await NextFrame{};
        timeLeft -= Time::Delta();
        // Each press doubles the pan speed and halves the wait, so the countdown keeps pace with
        // the camera. With 4 seconds left, one press gives speed 2 and 2 seconds; a second press
        // straight after gives speed 4 and 1 second.
        if (Input::PointerWentDown()) {
            panSpeed *= 2;
            timeLeft /= 2;
            RunServices::Call(Services().setCameraAnimationSpeed, panSpeed);
        }
    }
    // Cleared before the event below, so its handlers already see the first start as over.
    firstStart = false;
    if (Services().hasScreenController && Services().hasScreenController())
        RunServices::Call(Services().showMainMenu);
    OnMenuScreenShown();
}

void Game::StageMenuSequence() {
    // Intro reverses this: it shows the enemies again at once and enables the boss when the pan is
    // over.
    if (boss) {
        boss->ShowEnemies(false);
        if (!boss->enemies.empty() && boss->enemies[0]) boss->enemies[0]->SetLocalPosition({});
        boss->StopAllRoutines();
        boss->SetEnabled(false);
    }
    if (character) {
        character->StopAllRoutines();
        if (const Ref<CharacterModel> model = character->characterModel) {
            if (model->meshBlobShadow) model->meshBlobShadow->SetEnabled(true);
            // WillDie asks this player which death clip is running, so it has to belong to the
            // model now in use.
            if (const Ref<ClipPlayer> animation = model->GetAnimation()) characterAnimation = animation;
        }
    }
    RunServices::Call(Services().startIdleRummages);
    if (characterCamera) {
        characterCamera->SetEnabled(false);
        if (const Ref<Camera> camera = characterCamera->GetCamera())
            camera->fieldOfView = kMenuFieldOfView / Screen::Aspect();
    }
    OnStageMenuSequence();
    if (SuperShoes::Instance().IsActive) {
        SuperShoes::Instance().StopUse();
        // Undoes the higher jump together with the shoes, so that it does not carry over into the
        // next run.
        if (character) character->SetIsJumpingHigher(false);
    }
    Helmet::Instance().HardReset();
    stats->ClearPowerups();
    // WillDie sets this flag and Revive clears it. A run that ends without a revive has it cleared
    // here, before the next run.
    stats->pausePowerups = false;
}

// The run's start.

void Game::StartGame() {
    StartNewRun(false);
    RunServices::Call(Services().pushScreen, "IngameUI");
    SaveMeManager::ResetSaveMeForNewRun();
}

void Game::StartNewRun(bool /*duel*/) {
    // A flag left set would keep the clocks in Update frozen for the new run.
    SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = false;
    IsInTopMenu.SetValue(false);
    IsInGame.SetValue(true);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlaySound("ChristmasGameStart", 0.5f, 1.0f, 1.0f);
    haveVideoRecorded = ScreenRecordResult::Fail;
    haveAIRecordEditored = false;
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetNumberOfRunsPerDay(player.numberOfRunsPerDay() + 1);
    checkvideorecord();
    // Must be set before the event below, which sends it. An endless run at level 7 reports
    // "ectype_type,endless,lev,7,ectype_id,0,ectype_name,0".
    playType = player.tutorialCompleted() ? "endless" : "tutorial";
    VeskSdk::Instance().TrackEvent(
        "gt_start_play",
        Format("ectype_type,{0},lev,{1},ectype_id,0,ectype_name,0", playType, player.amountOfLevel()));
    Preferences::SetInt("NewPlayCanEnterMineAmount", Preferences::GetInt("NewPlayCanEnterMineAmount") + 1);
    // Once-portals missed in the last run must not stay barred in this one, and the last run's
    // fatal hit must not decide how this one revives.
    cityOnceShowCount = 0;
    type = CriticalHitType::Train;
    // With no state, Update steps nothing until Intro switches to the on-foot state. The stop that
    // follows ends a menu pan still in progress and has to precede the start of Intro.
    ChangeState(nullptr);
    StopAllRoutines();
    StartRoutine(Intro());
    SendRunCharCount();
}

// Resets the run while no state is active, waits for the camera pan, then hands control to the
// on-foot state. That state later calls GameStart, which marks the end of the intro.
Routine Game::Intro() {
    stats->Reset();
    attachment->Stop();
    attachment->Update();
    IsIntroEnd = false;
    if (boss) boss->MuteProximityLoop();
    isDead = false;
    if (character && character->CharacterPickupParticleSystem) {
        if (const Ref<Node> coinEffect = character->CharacterPickupParticleSystem->coinEffect.target)
            coinEffect->SetLocalPosition(PickupParticles::coinEfxOffset());
    }
    if (boss) {
        boss->ShowEnemies(true);
        boss->PlayIntro();
    }
    trackController->Restart();
    trackController->ResetALLtrack();
    // Lays the first pieces from z = 0; during the run LayTrackChunks passes the runner's own z
    // instead.
    trackController->LayTrackPieces(0);
    curCityType = preCityType = 0;
    currentLevelSpeed = Speed(0, speed);
    // These clocks start before the pan, so its length counts towards run time and the speed ramp.
    // GameStart later resets only startGameTime.
    startTime = internalStartTime = Time::Now();
    mRunSecond = mLastRunSecond = 0;
    character->Restart();
    canRecord = hasRecorded = hasRecordedComplete = false;
    RunServices::Call(Services().restartSpawnUpgrades);
    // A missing camera service gives length 0: the wait below is skipped and the run view is set
    // at once.
    const float panLength =
        Services().playCameraAnimation ? Services().playCameraAnimation("startPan", kStartPanSpeed) : 0;
    RunServices::Call(Services().onNewGameStart);
    // The start city's look, whatever city the last run ended in.
    if (const Ref<InitAssets> assets = SceneInstance<InitAssets>()) assets->ApplyThemeBlend(1);
    if (minecar) minecar->IntoNewCar = false;
    RunServices::Call(Services().setGetButtonPressed, true);
    OnIntroRun();

    // The pan plays at kStartPanSpeed, so its playing time is its length divided by that speed.
    const float endTime = Time::Now() + panLength / kStartPanSpeed;
    const Ref<Camera> camera = characterCamera ? characterCamera->GetCamera() : Ref<Camera>();
    const float startFieldOfView = camera ? camera->fieldOfView : 0;
    const float endFieldOfView =
        characterCamera
            ? characterCamera->CurrentCameraFollowPlayerConfig().NormalConfig.cameraFOV / Screen::Aspect()
            : 0;
    while (Time::Now() < endTime) {
        // The view holds its start and moves to the run's during the last part of the pan.
        const float weight = Clamp01((endTime - Time::Now()) / kStartPanSpeed);
        // Weight 1 is the starting view and 0 the run's. From 86 to 120 with 0.3 seconds left, the
        // weight is 0.5 and the view 103.
        if (camera) camera->fieldOfView = endFieldOfView + (startFieldOfView - endFieldOfView) * weight;
        co_await NextFrame{};
    }
    // The last frame of the loop still has a weight above 0, so the exact end value is set here.
    if (camera) camera->fieldOfView = endFieldOfView;
    if (characterCamera) characterCamera->StartRun(character->node().Position(), kNoRotation);
    if (boss) boss->SetEnabled(true);
    if (followZ) followZ->SetEnabled(true);
    RunServices::Call(Services().continueChoreography);
    const bool tutorial = trackController->IsRunningOnTutorialTrack;
    if (tutorial && boss) boss->ResetCatchUp();
    isReadyForSlideinPowerups = !tutorial;
    // Comes last, after camera, boss and track are ready. The state takes its first step in a
    // later Update, not inside this call.
    ChangeState(running);
    co_await NextFrame{};
}

void Game::GameStart() {
    // Set before OnGameStarted is raised, so handlers already see the intro as ended.
    IsIntroEnd = true;
    startGameTime = Time::Now();
    // Takes back the value that Intro set to true for the length of the intro.
    RunServices::Call(Services().setGetButtonPressed, false);
    OnGameStarted();
}

// Fatal hits, death and revive.

void Game::OnCriticalHit(CriticalHitType hitType) {
    // In the menu and during the intro there is no state, so a hit is dropped and the stored hit
    // type stays as it was.
    if (!characterState) return;
    // Stored before the state handles the hit, because WillDie and Revive read it to tell a fall
    // into water from other hits.
    type = hitType;
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("mardo_Hr_death", true);
    characterState->HandleCriticalHit(hitType != CriticalHitType::FallIntoWater);
}

void Game::OnStumble(StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&) {
    // The runner raises the event before it marks itself stumbling: a second stumble is fatal.
    if (character && character->IsStumbling() && characterState) StartRoutine(StumbleDeathSequence());
}

Routine Game::StumbleDeathSequence() {
    // Slows the runner to the ramp's start speed for the short wait before the death.
    currentSpeed = speed.min;
    co_await Seconds{kStumbleDeathDelay};
    // Conditions are tested again after the wait, since the run may have ended meanwhile or the
    // runner may have gone into a flypack, spring jump or bound jump. In those cases the stumble
    // does not kill.
    if (!IsInGame.Value() || !characterState || IsInFlypackMode() || IsInSpringJumpMode() ||
        IsInBoundJumpMode())
        co_return;
    if (characterAnimation) characterAnimation->CrossFade("death_bounce", 0.2f);
    // A stumble death is no water death, whatever the last critical hit was.
    type = CriticalHitType::Train;
    // Goes straight to the state rather than through OnCriticalHit, so the death sound there is
    // not played and the hit type has to be set by hand above.
    characterState->HandleCriticalHit(true);
}

// Three outcomes are tried in order: an active helmet absorbs the hit, the tutorial track sends
// the runner back to a checkpoint, and otherwise the run ends. The helmet is asked first, so it is
// used up on the tutorial track too.
void Game::WillDie() {
    Helmet& helmet = Helmet::Instance();
    if (attachment->IsActive(helmet)) {
        // The board takes the hit and the run goes on in the same state.
        if (boss) {
            boss->Restart(true);
            boss->MuteProximityLoop();
            boss->ResetCatchUp();
        }
        helmet.Stop = StopFlag::STOP;
        if (character->IsStumbling()) character->StopStumble();
        stats->RemoveHoverHelmPowerup();
        // After a fall into water the runner cannot simply carry on from the same spot, so it is
        // repositioned, as in Revive.
        if (type == CriticalHitType::FallIntoWater) character->SetFrontToCheckPoint();
        return;
    }
    if (trackController && trackController->IsRunningOnTutorialTrack) {
        // Further hits while the return is under way start no second sequence, and they do not
        // kill either.
        if (!goingBackToCheckpoint) StartRoutine(BackToCheckPointSequence());
        return;
    }
    stats->pausePowerups = true;
    RunServices::Call(Services().activateAutoPilot, character->node().Position().z);
    if (boss) {
        boss->SetEnabled(false);
        if (boss->isShowing) {
            // The clip playing at this moment picks the enemies' reaction: they vanish for
            // "death_moving", follow into the water for "intoWater", and catch the runner for
            // other clips. Without a clip player they are hidden.
            if (characterAnimation && characterAnimation->IsPlaying("death_moving")) {
                boss->ShowEnemies(false);
            } else if (characterAnimation && characterAnimation->IsPlaying("intoWater")) {
                boss->FallIntoWater();
            } else if (characterAnimation) {
                boss->CatchPlayer(*characterAnimation);
            } else {
                boss->ShowEnemies(false);
            }
        }
    }
    isDead = true;
    // Written before OnGameEnded, so its handlers read the final duration.
    stats->duration = Time::Now() - startTime;
    OnGameEnded();
    // Runs after the event, so it also ends routines that handlers started on this component. The
    // death state is entered last.
    StopAllRoutines();
    ChangeState(die);
}

// The flag stays set through both waits, 0.7 + 1 seconds by default, which keeps WillDie from
// starting a second return.
Routine Game::BackToCheckPointSequence() {
    goingBackToCheckpoint = true;
    running->SetPause(true);
    co_await Seconds{backToCheckpointDelayTime};
    running->SetPause(false);
    // The run may have been left during the wait. The on-foot state is unpaused either way, but
    // the runner is moved only if a run is still on.
    if (IsInGame.Value()) {
        character->SetBackToCheckPoint(backToCheckpointZoomTime);
        co_await Seconds{backToCheckpointZoomTime};
    }
    goingBackToCheckpoint = false;
}

// Enables the boss again after WillDie switched it off, but keeps the enemies out of sight.
void Game::ResetEnemy() {
    if (!boss) return;
    boss->SetEnabled(true);
    boss->MuteProximityLoop();
    boss->ResetCatchUp();
    boss->ResetModelRootPosition();
    boss->ShowEnemies(false);
}

// Takes back what WillDie did on death: the disabled boss, the paused power-ups, the death state
// and isDead.
void Game::Revive() {
    ResetEnemy();
    if (character->IsStumbling()) character->StopStumble();
    character->ResetWalls();
    stats->pausePowerups = false;
    IsInGame.SetValue(true);
    StopAllRoutines();
    if (characterCamera) characterCamera->Revive();
    if (type == CriticalHitType::FallIntoWater) character->SetFrontToCheckPoint();
    const bool inCart = minecar && minecar->isActive;
    // A runner who died in a still active mine car continues in it; otherwise the run resumes on
    // foot, whatever movement state came before. Both branches are converted to
    // Ref<CharacterState> because the conditional operator needs one common type.
    ChangeState(inCart ? Ref<CharacterState>(minecar) : Ref<CharacterState>(running));
    isDead = false;
}

Routine Game::SkipRevive() {
    co_await Seconds{kSkipReviveDelay};
    if (die) die->SetSkipRevive();
}

void Game::TriggerPause(bool pauseGame) {
    _game_paused = pauseGame;
    // Resuming sets the scale to 1 rather than to its value before the pause, so a different scale
    // in force at that time is lost.
    Time::SetScale(pauseGame ? 0.0f : 1.0f);
    OnPauseChange(pauseGame);
}

// Track and meters.

void Game::LayTrackChunks() {
    const float z = character->node().Position().z;
    trackController->ChangeBackgroundMusic(z);
    trackController->LayTrackPieces(z);
}

void Game::UpdateMeters() {
    // Taken from the runner's position, not summed up, so a move back to a checkpoint lowers the
    // count. With 8 units to a meter, z = 99 gives 12.375 and counts 12, while z = 100 gives 12.5
    // and counts 13, since std::round takes halves away from zero.
    stats->meters = std::round(character->node().Position().z / distancePerMeter);
}

// Pickups and the movement states.

void Game::PickupFlypack() {
    Instance()->StartFlypack();
    // Pickups are counted here and not in StartFlypack, so starting the state directly adds
    // nothing to the statistics.
    stats->SetFlypackPickups(stats->flypackPickups() + 1);
}

void Game::StartFlypack() {
    if (Flypack* state = flypack.Get()) {
        // Megaheadstart uses the same state with headStart true, so the flag is reset here. Both
        // fields are set before the state change, so they are in place when the state's routine
        // first runs.
        state->headStart = false;
        state->powerType = PropType::flypack;
    }
    ChangeState(flypack);
}

void Game::PickupPogostick(bool willShowPickup) {
    StartSpringJump(willShowPickup);
    // Spring jump, bound and mine bound pickups all add to this one counter.
    stats->SetPowerJumperPickups(stats->powerJumperPickups() + 1);
}

void Game::StartSpringJump(bool willShowPickup) {
    if (SpringJump* state = springJump.Get()) {
        state->powerType = PropType::springJump;
        state->WillShowPickup = willShowPickup;
    }
    ChangeState(springJump);
}

void Game::PickupBound(float jumpHeight, float jumpDistance, float totalDistance, float startY) {
    const Vec3 runner = character->node().Position();
    // The jump starts at the runner's current x and z, but its height comes from the caller.
    StartBoundJump(jumpHeight, jumpDistance, totalDistance, {runner.x, startY, runner.z});
    stats->SetPowerJumperPickups(stats->powerJumperPickups() + 1);
}

void Game::StartBoundJump(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position) {
    if (BoundJump* state = boundJump.Get())
        state->SetBoundJumpData(jumpHeight, jumpDistance, totalDistance, position);
    ChangeState(boundJump);
}

void Game::PickupMineBound(float jumpHeight, float jumpDistance, float totalDistance, float startY,
                           bool isoutCtl, float curspeed, Ref<Node> endpos) {
    const Vec3 runner = character->node().Position();
    StartMineBoundJump(jumpHeight, jumpDistance, totalDistance, {runner.x, startY, runner.z}, isoutCtl,
                       curspeed, endpos);
    stats->SetPowerJumperPickups(stats->powerJumperPickups() + 1);
}

void Game::StartMineBoundJump(float jumpHeight, float jumpDistance, float totalDistance, Vec3 position,
                              bool isoutCtl, float curspeed, Ref<Node> endpos) {
    // The jump data goes in before the state change, so the routine finds it on its first step.
    if (MineBoundJump* state = mineBoundJump.Get())
        state->SetBoundJumpData(jumpHeight, jumpDistance, totalDistance, position, isoutCtl, curspeed,
                                endpos);
    ChangeState(mineBoundJump);
}

void Game::PickupTransition() {
    ChangeState(traversingCity);
}

void Game::OnStartWall(SwipeDir dir, Ref<Wall> wall) {
    // The wall is read here for its height and the z where it ends, and the state receives plain
    // numbers. A wall must be given whenever the wall-walking state exists.
    if (WallWalking* state = wallWalking.Get()) state->SetData(dir, wall->Height(), wall->bounds.max.z);
    ChangeState(wallWalking);
}

void Game::Megaheadstart() {
    // A dead runner must not be lifted out of the death state. The event at the end is raised in
    // both cases.
    if (!isDead) {
        if (Flypack* state = flypack.Get()) {
            state->headStart = true;
            state->powerType = PropType::headstart2000;
        }
        ChangeState(flypack);
    }
    OnTurboHeadstartInput();
}

}  // namespace game
