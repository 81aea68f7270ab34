/*
 * Runs one use of the magnet as a routine: it registers the timed power-up, shows a magnet, hooks
 * CoinTriggerHit to the runner's trigger and moves the coin effect each frame until the time is up
 * or a stop is asked for. A board can pull coins too, so the start and the end both check whether
 * the board's magnet is on.
 */
#include "game/powerups/coin_magnet.h"

#include "game/economy/prop_type.h"
#include "game/powerups/helmet.h"
#include "game/powerups/magnet_pull.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/presentation/model_factories.h"
#include "game/run/character.h"
#include "game/run/game_stats.h"

namespace game {
namespace {

bool BoardMagnetOn() {
    const Helmet& helmet = Helmet::Instance();
    return helmet.IsActive && helmet.UseMagent();
}

bool InCart() {
    const Ref<MineCar> car = MineCar::Instance();
    return car && car->isActive;
}

}  // namespace

CoinMagnet::CoinMagnet() {
    if (const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance())
        pullSpeed = factory->pullSpeed;
}

Routine CoinMagnet::Begain() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::coinmagnet);
    Paused = false;
    const Ref<Character> character = Character::Instance();
    if (character && character->IsStumbling()) character->StopStumble();
    PlayPowerupSound("bmx_magnet_on");
    bool ownLook = true;
    // The cart is asked first, so during a ride its part is shown even when the board has a
    // magnet.
    if (InCart()) {
        PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::CartMagnet, true);
    } else if (BoardMagnetOn()) {
        // The board's trigger handler pulls already.
        ownLook = false;
    } else {
        magnet::ShowHeldMagnet(true);
    }
    if (ownLook && character) magnet::TakeTrigger(*character, this, &CoinMagnet::CoinTriggerHit);
    // Helmet reads this when it starts and ends: while it is set, the board neither takes the
    // trigger nor switches the pull off.
    IsActive = true;
    // A flag left from an earlier use would end the loop before its first frame.
    Stop = StopFlag::DONT_STOP;

    while (Powerup->timeLeft > 0 && Stop == StopFlag::DONT_STOP) {
        // The part is chosen anew each frame, because a ride can begin or end while the magnet
        // runs.
        if (character)
            magnet::MoveCoinEffect(*character, InCart() ? ModelPart::CartMagnet : ModelPart::HeldMagnet);
        co_await NextFrame{};
    }

    // While the board still pulls, the pull stays on and no closing sound is played.
    if (!BoardMagnetOn()) {
        if (character) magnet::SwitchOff(*character);
        if (Powerup->timeLeft <= 0) PlayPowerupSound("bmx_magnet_off");
    }
    IsActive = false;
}

void CoinMagnet::CheckMagentMineCarEnd(bool isInGame) {
    // Powerup is null until the first use has begun.
    if (!isInGame || !Powerup || Powerup->timeLeft <= 0 || Stop != StopFlag::DONT_STOP || BoardMagnetOn())
        return;
    const Ref<Character> character = Character::Instance();
    if (!character) return;
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::CartMagnet, false);
    magnet::ShowHeldMagnet(true);
    magnet::TakeTrigger(*character, this, &CoinMagnet::CoinTriggerHit);
}

void CoinMagnet::CoinTriggerHit(Collider& collider) {
    if (const Ref<Character> character = Character::Instance())
        magnet::Capture(*character, collider, pullSpeed, true);
}

void CoinMagnet::Pause() {
    Paused = true;
}

void CoinMagnet::Reset() {
    Paused = false;
}

void CoinMagnet::Resume() {
    Paused = false;
}

}  // namespace game
