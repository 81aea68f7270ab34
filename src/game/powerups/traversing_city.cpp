/*
 * Swaps the city around the runner during a fade, then hands the run to the next state. Begin
 * fades in, changes the city, places the runner and the camera, lays the new track chunks and sets
 * the snow, with a frame between the main steps. Leaving the mine skips the fade and those waits,
 * so that path runs without suspending. A change into the mine goes to running first, and
 * StartMineRide follows from a delayed call.
 */
#include "game/powerups/traversing_city.h"

#include "game/core/delay_invoke.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/run/camera_culling.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kMineRideDelay = 0.1f;  // Real seconds on foot before the cart comes.
constexpr float kHandOverBeforeFadeOut = 0.1f;

}  // namespace

Ref<TraversingCity> TraversingCity::Instance() {
    return SceneInstance<TraversingCity>();
}

Routine TraversingCity::Begin() {
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = Character::Instance();
    const Ref<TrackController> track = TrackController::Instance();
    if (!game || !character || !track) co_return;
    const Ref<MineCar> car = MineCar::Instance();
    const float mineOrder = car ? car->MineCityOrder : 3;
    const bool fromMine = game->preCityType == mineOrder;

    float f = 0;
    float onDuration = 0;
    if (!fromMine && cameraCulling) {
        const CameraCulling::FadeData& fade = cameraCulling->defaultFadeData;
        cameraCulling->SetToAndThenBack(fade);
        onDuration = fade.onDuration;
        while (f < fade.fadeInDuration) {
            co_await NextFrame{};
            f += Time::Delta();
        }
    }
    // The count starts again at the switch. The frames awaited between the steps add to it, so
    // they shorten the final wait instead of lengthening the fade.
    f = 0;
    track->ChangeToNextCity(true);
    if (!fromMine) track->SetCharacterPosition(*character);
    position = character->node().Position();
    if (!fromMine) {
        co_await NextFrame{};
        f += Time::Delta();
    }
    if (const Ref<CharacterCamera> camera = CharacterCamera::Instance())
        camera->Reset(position, kNoRotation, true);
    if (!fromMine) {
        co_await NextFrame{};
        f += Time::Delta();
    }
    game->LayTrackChunks();
    const City* city = track->GetCity(track->nextTrackOrder);
    PowerupServices::Call(PowerupServices::Instance().activateSnow, city && city->allowSnow);
    if (!fromMine) {
        co_await NextFrame{};
        f += Time::Delta();
        // With an onDuration of 0.5 this waits until 0.4 has passed since the city change. Without
        // a fade onDuration is 0 and the loop ends at once.
        while (f < onDuration - kHandOverBeforeFadeOut) {
            co_await NextFrame{};
            f += Time::Delta();
        }
    }
    // A cart that is still active keeps the run; otherwise the runner goes on by foot.
    if (static_cast<float>(track->nextTrackOrder) != mineOrder) {
        const bool inCart = car && car->isActive;
        game->ChangeState(inCart ? Ref<CharacterState>(car) : Ref<CharacterState>(game->GetRunning()));
    } else {
        game->ChangeState(game->GetRunning());
        DelayInvoke::delayDo(
            [self = Ref<TraversingCity>(this)] {
                if (self) self->StartMineRide();
            },
            kMineRideDelay, true);
    }
}

void TraversingCity::StartMineRide() {
    // A death or the menu in the meantime has the last word.
    const Ref<Game> game = Game::Instance();
    if (!game || !game->IsInGame.Value() || game->isDead) return;
    // A state other than running means something else took over during the delay, so the ride is
    // dropped.
    if (game->GetCharacterState() != Ref<CharacterState>(game->GetRunning())) return;
    game->ChangeState(game->GetMineCar());
}

}  // namespace game
