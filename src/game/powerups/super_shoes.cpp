/*
 * Runs one pickup of the shoes from start to end in a single routine. Begain counts and registers
 * the powerup, switches on the higher jump, the shoe model and the suction, then waits a frame at
 * a time until the registered time is used up or Stop is changed. Both endings fall through to the
 * same cleanup below the loop.
 */
#include "game/powerups/super_shoes.h"

#include "game/economy/prop_type.h"
#include "game/powerups/long_magnet.h"
#include "game/powerups/powerup_services.h"
#include "game/run/character.h"
#include "game/run/game_stats.h"

namespace game {
namespace {

Ref<LongMagnet> FindLongMagnet(const Ref<Character>& character) {
    return character ? character->node().GetInChildren<LongMagnet>(Search::IncludeInactive)
                     : Ref<LongMagnet>();
}

void ShowShoes(bool shown) {
    PowerupServices::Call(PowerupServices::Instance().showPart, ModelPart::SuperShoes, shown);
}

}  // namespace

Routine SuperShoes::Begain() {
    GameStats& stats = GameStats::Instance();
    stats.SetPickedUpPowerups(stats.pickedUpPowerups() + 1);
    Powerup = stats.RegisterPowerup(PropType::supershoes);
    const Ref<Character> character = Character::Instance();
    if (character) character->SetIsJumpingHigher(true);
    Paused = false;
    if (character && character->IsStumbling()) character->StopStumble();
    ShowShoes(true);
    IsActive = true;
    if (const Ref<LongMagnet> suction = FindLongMagnet(character)) suction->Activate();
    OnSwitchToSuperShoes();
    // Set just before the wait, so a stop value left over from an earlier use does not end this
    // one on its first check.
    Stop = StopFlag::DONT_STOP;

    while (Powerup->timeLeft > 0 && Stop == StopFlag::DONT_STOP) co_await NextFrame{};

    ShowShoes(false);
    IsActive = false;
    if (const Ref<LongMagnet> suction = FindLongMagnet(character)) suction->Deactivate();
    // The sound marks a timeout; with time left and Stop changed, the shoes end without it.
    if (Powerup->timeLeft <= 0) PlayPowerupSound("mardo_Hr_powerDown");
    if (character) character->SetIsJumpingHigher(false);
    SuperShoesOnStop();
}

void SuperShoes::StopUse() {
    IsActive = false;
    ShowShoes(false);
}

void SuperShoes::Pause() {
    Paused = true;
}

void SuperShoes::Reset() {
    Paused = false;
    if (const Ref<Character> character = Character::Instance()) character->SetIsJumpingHigher(false);
}

void SuperShoes::Resume() {
    Paused = false;
}

}  // namespace game
