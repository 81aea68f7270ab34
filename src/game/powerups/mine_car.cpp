/*
 * Drives a cart ride as one routine that runs frame by frame until the active flag drops. Begin
 * clears the runner's powerups, slides the cart in, and then sets speed, movement and camera on
 * each frame. The passage callbacks talk to that loop through `inStair`, which changes its speed
 * rule and its camera height and makes HandleSwipe ignore input. EndMineCar clears the flags, so
 * the loop leaves when it next resumes. Landing and stumble events from the runner add effects on
 * the side.
 */
#include "game/powerups/mine_car.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "game/core/init_assets.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/helmet.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/speed_stripes.h"
#include "game/powerups/wall_walking.h"
#include "game/presentation/character_model.h"
#include "game/run/camera_shake_controller.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/mine_black_cat_controller.h"

namespace game {
namespace {

// The cart slides in from 20 units behind its resting place, at an unchanged local height.
const Vec3 kCartStart{0, 2.5f, -20};
const Vec3 kCartEnd{0, 2.5f, 0};
// Slide progress gained per second: with a clip of 1 second the cart needs 1.25 seconds to arrive.
constexpr float kSlideRate = 0.8f;
constexpr float kCameraHeightOffStair = 0.5f;
constexpr float kStairCameraTime = 1;

void ShakeCamera() {
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        if (const Ref<CameraShakeController> shake = camera->node().GetInChildren<CameraShakeController>())
            shake->Shake();
}

}  // namespace

Ref<MineCar> MineCar::Instance() {
    return SceneInstance<MineCar>();
}

// Without a runner in the scene at this point neither event is hooked, and the landing burst, its
// sound and the stumble shake stay out.
void MineCar::Awake() {
    if (const Ref<Character> character = Character::Instance()) {
        character->OnLanding.Subscribe(this, &MineCar::Landed);
        character->OnStumble.Subscribe(this, &MineCar::Stumbled);
    }
}

// The runner reports landings on foot too, so those outside a ride are dropped.
void MineCar::Landed(Node& /*ground*/) {
    if (!isActive) return;
    if (mineCarLandingParticle) {
        mineCarLandingParticle->SetActive(true);
        if (const Ref<ParticleSystem> burst = mineCarLandingParticle->Get<ParticleSystem>()) burst->Play();
    }
    PlayPowerupSound("mine_landing");
}

void MineCar::Stumbled(StumbleType, StumbleHorizontalHit, StumbleVerticalHit, const std::string&) {
    ShakeCamera();
}

// May be entered again during a ride: the cart slides in anew and the timers restart, but the
// powerup clearing and the steering lock below are skipped.
Routine MineCar::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    if (!game || !character) co_return;
    game->ResetEnemy();
    inStair = false;
    // The cart is the runner model's own: take it from the model the runner wears.
    if (!mineCar) {
        // Looked up just while `mineCar` is empty, so a cart that was set earlier is kept together
        // with its landing burst.
        if (const Ref<CharacterModel> model = character->node().GetInChildren<CharacterModel>()) {
            mineCar = model->mineCar;
            if (model->mineCarLandingParticle)
                mineCarLandingParticle = Ref<Node>(model->mineCarLandingParticle->node());
        }
    }
    if (mineCar) {
        mineCar->SetLocalPosition(kCartStart);
        mineCar->SetActive(true);
    }
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::MineCar, true);
    // Has to be tested before the flag is raised further down, as it tells a fresh ride from a
    // repeated Begin.
    if (!isActive) {
        PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::CartMagnet, false);
        CharacterAttachmentCollection& attachments = game->GetAttachment();
        attachments.Resume();
        attachments.StopWithNoEnding();
        attachments.Update();
        GameStats::Instance().ClearPowerups();
        Helmet::Instance().HardReset();
        // Swipes are refused until the slide has finished.
        canController = false;
        OnMineCarStart();
    }
    isActive = true;
    // `stairTime` starts from 0 here and then grows during stair frames.
    slideFactor = slideRatio = stairTime = 0;
    PlayPowerupSound("mine_loop");
    if (const Ref<InitAssets> assets = SceneInstance<InitAssets>()) assets->ApplyThemeBlend(0);

    while (isActive) {
        const float frame = Time::Delta();
        if (inStair) {
            // The speed climbs in a straight line: from 100 towards 300 over 2 seconds, one second
            // on the stair gives 200. The clamp then holds it at the maximum.
            stairTime += frame;
            game->currentSpeed =
                beforUpSpeed + (mineMaxSpeed - beforUpSpeed) * std::min(stairTime / toMaxSpeedTime, 1.0f);
        } else {
            game->currentSpeed = game->currentLevelSpeed;
        }
        slideFactor += frame * kSlideRate;
        // A clip of no length puts the cart in place at once.
        slideRatio = intoCarAllTime > 0 ? slideFactor / intoCarAllTime : 2;
        if (mineCar)
            mineCar->SetLocalPosition(kCartStart + (kCartEnd - kCartStart) * std::min(slideRatio, 1.0f));
        // Strictly above 1, so a ratio of exactly 1 waits one more frame.
        if (slideRatio > 1) canController = true;
        // The camera comes last because it needs the position after this frame's gravity and
        // forward movement; earlier it would trail by a frame.
        game->LayTrackChunks();
        game->HandleControls();
        character->ApplyGravity();
        character->MoveForward();
        Vec3 position = character->node().Position();
        // Off the stairs the camera is given a fixed height, so the runner's jumps are not passed
        // on to it; on a stair it gets the real height.
        if (!inStair) position.y = kCameraHeightOffStair;
        if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
            camera->UpdatePosition(position, kNoRotation, frame, false);
        co_await NextFrame{};
    }
    OnMineCarStop();
}

// The shake is optional, but any critical hit during a ride goes on to the game's death handling.
void MineCar::HandleCriticalHit(bool isShake) {
    if (isShake) ShakeCamera();
    if (const Ref<Game> game = Game::Instance()) game->WillDie();
}

// Ignored while the cart slides in, on a stair and while `IntoNewCar` is set.
void MineCar::HandleSwipe(SwipeDir swipeDir) {
    if (!canController || inStair || IntoNewCar) return;
    const Ref<Character> character = Character::Instance();
    const Ref<Game> game = Game::Instance();
    if (!character || !game) return;
    switch (swipeDir) {
        case SwipeDir::Up: character->Jump(); break;
        case SwipeDir::Down: character->Roll(); break;
        case SwipeDir::Left:
        case SwipeDir::Right: {
            // Side swipes do nothing while the runner is forced to one way; jumping and rolling
            // still work.
            if (character->forceToOneway) break;
            // A wall within reach takes precedence: the wall run starts and there is neither a
            // lane change nor a side sound.
            if (const Ref<Wall> wall = character->CanWallWithSwipeDir(swipeDir)) {
                game->OnStartWall(swipeDir, wall);
                break;
            }
            PlayPowerupSound("mine_side");
            const Ref<Running> running = game->GetRunning();
            // Without a running state the length falls back to 30, which at speed 120 gives a
            // change of 0.25 seconds.
            const float length = running ? running->characterChangeTrackLength : 30;
            character->ChangeTrack(swipeDir == SwipeDir::Left ? -1 : 1,
                                   length / std::max(game->currentSpeed, 1e-3f));
            break;
        }
        default: break;
    }
}

// Also clears `inStair`, so a ride that ends on a stair does not leave the next one blocked. The
// exit flag is passed on to the coin magnet, which handles its own side of the ride's end.
void MineCar::EndMineCar(bool isInGameExit) {
    OnMineCarStop();
    inStair = false;
    isActive = false;
    if (mineCar) mineCar->SetActive(false);
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::MineCar, false);
    StopPowerupSound("mine_loop");
    CoinMagnet::Instance().CheckMagentMineCarEnd(isInGameExit);
}

void MineCar::StartTunnel(float /*tunnelLength*/) {
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->SetCameraToTunnleTransition();
}

// Raising `inStair` switches Begin's loop to the climbing speed and blocks swipes until
// EndUpstair.
void MineCar::StartUpstair(float /*stairLength*/, float /*slopeOfTunnel*/) {
    inStair = true;
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->SetCameraTransition(CameraFollowMode::StairUp, kStairCameraTime);
}

void MineCar::StartDownstair(float /*stairLength*/, float /*slopeOfTunnel*/) {
    // Stored before `inStair` goes up, because the loop uses it as the start of the speed ramp.
    if (const Ref<Game> game = Game::Instance()) beforUpSpeed = game->currentSpeed;
    if (const Ref<SpeedStripes> stripes = SpeedStripes::Instance()) stripes->MineStartSpeedUp();
    inStair = true;
    if (const Ref<MineBlackCatController> cat = MineBlackCatController::instance()) cat->HideMineCar();
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->SetCameraTransition(CameraFollowMode::StairDown, kStairCameraTime);
    OnMineCarSpeedUp();
}

void MineCar::EndUpstair() {
    inStair = false;
}

void MineCar::EndDownstair() {
    inStair = false;
    // The speed lines belong to the way down; a passage without the leap from the cart, which takes
    // them away too, would otherwise leave them on for the rest of the run.
    if (const Ref<SpeedStripes> stripes = SpeedStripes::Instance()) stripes->MineStopSpeedUp();
    // Makes the height at the foot of the stair the last grounded one, replacing a value from
    // before the descent.
    if (const Ref<Character> character = Character::Instance())
        character->lastGroundedY = character->node().Position().y;
}

}  // namespace game
