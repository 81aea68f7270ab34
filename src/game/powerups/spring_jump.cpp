/*
 * Carries the runner along an arc of jumpDistance, with coin rows on the way and, if asked for, a
 * mystery box past the landing point. Awake builds the box and its weighted draw list; Begin lays
 * out a jump and then moves the runner frame by frame. A jump ends through EndSpring, on landing
 * or on a swipe down, or through OnReplaced when another state takes over. RemovePickups runs
 * beside Begin and clears the coins and box later.
 */
#include "game/powerups/spring_jump.h"
#include "game/powerups/lane_swipe.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "game/economy/prop_type.h"
#include "game/economy/upgrades.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/powerup_services.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/running.h"
#include "game/world/i_pickup.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kLaneWidth = 20;
constexpr float kBoxPastLanding = 20;
constexpr float kCleanUpPastLanding = 100;
const Vec3 kBoxParking{0, -200, 0};

void SetCollisions(const Ref<Character>& character, bool on) {
    if (character && character->characterController) character->characterController->detectCollisions = on;
}

}  // namespace

Ref<SpringJump> SpringJump::Instance() {
    return SceneInstance<SpringJump>();
}

// The run controller is added after the states, so it is found once everything has woken.
void SpringJump::Start() {
    if (const Ref<Game> game = Game::Instance())
        game->OnStageMenuSequence.Subscribe(this, &SpringJump::HandleOnStageMenu);
}

// Creates the one box that later jumps move and show again. Without a template both pickup lists
// get nothing here and a jump has no box.
void SpringJump::Awake() {
    if (!mysteryBoxTemplate) return;
    Node& box = Node::Instantiate(mysteryBoxTemplate, "mysteryBox");
    box.SetPosition(kBoxParking);
    mysteryBox = box;
    list = box.GetAllInChildren<IPickup>(Search::IncludeInactive);
    // Each pickup takes as many slots as its kind's spawn weight; rows the table lacks give none.
    for (const pickupWeight& entry : weightList) {
        const Upgrade* row = Upgrades::Find(entry.type);
        // Also keeps a negative weight from turning into a huge unsigned count below. Weights of 3
        // and 1 fill four slots, three of them with the first pickup.
        if (!row || row->spawnProbability <= 0) continue;
        for (const Ref<IPickup>& pickup : list)
            if (pickup && pickup->node().name == entry.pickupName)
                weightedList.insert(weightedList.end(), static_cast<std::size_t>(row->spawnProbability),
                                    pickup);
    }
    box.SetActive(false);
}

// A swipe that ChangeLaneBySwipe accepts ends here; of the rest only down acts, ending the jump
// before the roll starts.
void SpringJump::HandleSwipe(SwipeDir swipeDir) {
    if (ChangeLaneBySwipe(swipeDir, characterChangeTrackLength) || swipeDir != SwipeDir::Down) return;
    if (const Ref<Character> character = Character::Instance()) {
        EndSpring();
        character->Roll();
    }
}

void SpringJump::Stop() {
    isActive = false;
    reachedHangtime = false;
    OnStop();
}

void SpringJump::RestoreRunner() {
    SetCollisions(Character::Instance(), true);
    if (const Ref<Game> game = Game::Instance()) game->GetAttachment().Resume();
}

// Cleans up after a jump that another state cut short. After EndSpring isActive is already false,
// so nothing is done twice.
void SpringJump::OnReplaced() {
    if (!isActive) return;
    Stop();
    RestoreRunner();
}

// Clears isActive before ChangeState so that OnReplaced finds nothing to do.
// transitionFromPogostick is also set ahead of the change, for Running to find, while the vertical
// speed is set after it.
void SpringJump::EndSpring() {
    isActive = false;
    OnStop();
    SetCollisions(Character::Instance(), true);
    const Ref<Game> game = Game::Instance();
    if (!game) return;
    if (const Ref<Running> running = game->GetRunning()) running->transitionFromPogostick = true;
    game->ChangeState(game->GetRunning());
    if (const Ref<Character> character = Character::Instance())
        character->verticalSpeed = character->CalculateJumpVerticalSpeed(0);
    game->GetAttachment().Resume();
    reachedHangtime = false;
}

void SpringJump::HandleOnStageMenu() {
    // The clean-up of a jump cut short must not reach into the next run.
    StopAllRoutines();
    // StopAllRoutines has also ended RemovePickups, so its clean-up is done here at once.
    ReleaseJumpCoins();
    if (mysteryBox) mysteryBox->SetActive(false);
    ResetPickup();
}

void SpringJump::ResetPickup() {
    for (const Ref<IPickup>& pickup : list)
        if (pickup) pickup->node().SetActive(true);
}

// Waits until the runner is 100 past the landing point: a jump of 400 from z 1000 is cleared at
// 1500. With no runner it cleans up at once, and self is tested after the wait because the
// component may be gone by then.
Routine SpringJump::RemovePickups(Ref<SpringJump> self, float endPosition) {
    while (true) {
        const Ref<Character> character = Character::Instance();
        if (!character || character->z >= endPosition + kCleanUpPastLanding) break;
        co_await NextFrame{};
    }
    if (!self) co_return;
    ReleaseJumpCoins();
    if (self->mysteryBox) self->mysteryBox->SetActive(false);
    self->ResetPickup();
}

Routine SpringJump::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    if (!game || !character || !track) co_return;
    PowerupServices& services = PowerupServices::Instance();

    isActive = true;
    ToggleLines(true);
    PowerupServices::Call(services.showPart, ModelPart::BlobShadow, false);
    game->ResetEnemy();
    character->inAirJump = false;
    character->IsGrounded.SetValue(false);
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    game->GetAttachment().PauseInFlypackMode();
    if (character->IsStumbling()) character->StopStumble();
    SetCollisions(character, false);
    OnStart();

    // With a distance of 400 and 20 rows, rows lie 20 apart and row 5 sits at z + 100, at the
    // height for progress 0.25. Both row limits are exclusive.
    const float step = jumpDistance / static_cast<float>(std::max(rows, 1));
    for (int i = startRowPosition + 1; i < endRowPosition; ++i)
        PlaceJumpCoinRow(character->z + static_cast<float>(i) * step,
                         Height(static_cast<float>(i) / static_cast<float>(rows)));
    // Draws of 0, 1 and 2 give an x of -20, 0 and 20.
    const float boxX = kLaneWidth * static_cast<float>(Random::Range(0, 3)) - kLaneWidth;
    startPosition = character->node().Position();
    endPosition = startPosition + kForward * jumpDistance;
    // Started before the flight loop, so a jump ended early by a swipe is still cleaned up.
    StartRoutine(RemovePickups(this, endPosition.z));
    if (mysteryBox && WillShowPickup) {
        mysteryBox->SetPosition({boxX, Height(1), endPosition.z + kBoxPastLanding});
        mysteryBox->SetActive(true);
        if (!weightedList.empty()) {
            const Ref<IPickup> drawn = Random::Pick(weightedList);
            for (const Ref<IPickup>& pickup : list)
                if (pickup) pickup->Deactivate();
            if (drawn) drawn->Activate();
        }
    }
    // Read once, so the whole jump keeps the speed it started with.
    const float speed = game->currentSpeed;
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    if (camera) {
        camera->SetCameraTransition(CameraFollowMode::SpringUp, 1);
        camera->SetStartPositionY(camera->node().Position().y);
    }

    while (character->z < endPosition.z) {
        // May run HandleSwipe and so EndSpring, which has then already handed over to Running; the
        // check must come before the runner is moved.
        game->HandleControls();
        if (!isActive) co_return;  // A swipe down ended the jump.
        character->z += speed * Time::Delta();
        const float progress = (character->z - startPosition.z) / jumpDistance;
        Vec3 pivot = track->GetPosition(character->x, character->z) + kUp * Height(progress);
        // Eases from the take-off height into the arc: at half of fadeInPosition, a start of 10
        // and an arc height of 30 give 20.
        if (progress <= fadeInPosition)
            pivot.y = startPosition.y + (pivot.y - startPosition.y) * (progress / fadeInPosition);
        // Fires OnHangtime once per jump; Stop and EndSpring clear the flag for the next.
        if (progress > hangtimePosition && !reachedHangtime) {
            OnHangtime();
            reachedHangtime = true;
        }
        character->node().SetPosition(pivot);
        if (camera) {
            camera->SetCurrentSpringProgress(progress);
            camera->UpdatePosition(pivot, kNoRotation, Time::Delta(), false);
        }
        game->UpdateMeters();
        game->LayTrackChunks();
        co_await NextFrame{};
    }
    EndSpring();
}

}  // namespace game
