// What the coin magnet and the hoverboard's built-in magnet share: the look of the held magnet, the
// height bands a pull stays within, and the pull that flies one coin to the runner.
#pragma once

#include "game/powerups/powerup_services.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Character;
class IPickup;
class OnTriggerObject;

namespace magnet {

// Runner and coin must both be at 70 or above, both from 0 to below 70, or both below 0.
bool SameHeightBand(float runnerY, float coinY);

void SetTriggerEnabled(const Ref<OnTriggerObject>& trigger, bool enabled);
// The held magnet, its arm pose and the trigger; `handler` becomes the trigger's only enter handler.
template <class Owner>
void TakeTrigger(Character& character, Owner* owner, void (Owner::*handler)(Collider&));
void ShowHeldMagnet(bool shown);
// Trigger off, both meshes hidden, the coin effect back at its rest offset, arm pose off.
void SwitchOff(Character& character);
// Where the coin effect follows the magnet.
void MoveCoinEffect(Character& character, ModelPart part);
Vec3 PartPosition(const Character& character, ModelPart part);

// Takes the coin the collider belongs to when it is a coin in the runner's height band: its collider
// goes off and a pull starts on the routine host, towards the cart's magnet during a cart ride and the
// held one otherwise. The pull is dropped when the coin goes back to the pool on the way.
void Capture(Character& character, Collider& collider, float pullSpeed, bool countForMagnet);

}  // namespace magnet
}  // namespace game

#include "game/run/character.h"
#include "game/world/on_trigger_object.h"

namespace game::magnet {

template <class Owner>
void TakeTrigger(Character& character, Owner* owner, void (Owner::*handler)(Collider&)) {
    if (!character.coinMagnetCollider) return;
    character.coinMagnetCollider->OnEnter.Clear();
    character.coinMagnetCollider->OnEnter.Subscribe(owner, handler);
    SetTriggerEnabled(character.coinMagnetCollider, true);
}

}  // namespace game::magnet
