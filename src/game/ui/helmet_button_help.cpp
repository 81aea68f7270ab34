/*
 * Moves a button on and off the screen with a small state machine and keeps its label at the
 * number of boards owned. Show decides whether the button is offered for the run, and events from
 * Helmet and PlayerInfo then slide it in or out. AnimateIn and AnimateOut just set state and time;
 * Update does the moving.
 */
#include "game/ui/helmet_button_help.h"

#include "engine/widgets/label.h"
#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_car.h"
#include "game/run/game.h"

namespace game {

namespace {

int Boards() {
    return PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet);
}

}  // namespace

void HelmetButtonHelp::Awake() {
    // OnEnable and OnDisable use this pointer without a null check, so it must be set before
    // either runs.
    helmet = &Helmet::Instance();
}

void HelmetButtonHelp::OnEnable() {
    // Each handler is removed before it is added, so enabling twice does not make one event call
    // it twice.
    helmet->OnStartHelmet.Unsubscribe(this, &HelmetButtonHelp::OnStartHelmet);
    helmet->OnStartHelmet.Subscribe(this, &HelmetButtonHelp::OnStartHelmet);
    helmet->OnHardReset.Unsubscribe(this, &HelmetButtonHelp::OnHardReset);
    helmet->OnHardReset.Subscribe(this, &HelmetButtonHelp::OnHardReset);
    PlayerInfo& player = PlayerInfo::Instance();
    player.onPowerupAmountChanged.Unsubscribe(this, &HelmetButtonHelp::OnPowerupAmountChanged);
    player.onPowerupAmountChanged.Subscribe(this, &HelmetButtonHelp::OnPowerupAmountChanged);
    RefreshAmount();
}

void HelmetButtonHelp::OnDisable() {
    helmet->OnStartHelmet.Unsubscribe(this, &HelmetButtonHelp::OnStartHelmet);
    helmet->OnHardReset.Unsubscribe(this, &HelmetButtonHelp::OnHardReset);
    PlayerInfo::Instance().onPowerupAmountChanged.Unsubscribe(this,
                                                              &HelmetButtonHelp::OnPowerupAmountChanged);
}

void HelmetButtonHelp::Init() {
    animatingState = AnimatingState::OffScreen;
    _current = 0;
    if (target) target->SetLocalPosition(offScreen);
}

void HelmetButtonHelp::Show() {
    // Not offered at tutorial step 0 or without a board.
    const bool offered = PlayerInfo::Instance().tutorialStep() != 0 && Boards() > 0;
    IsActive = offered;
    node().SetActive(offered);
    if (!offered) return;
    RefreshAmount();
    AnimateIn();
}

void HelmetButtonHelp::OnClick() {
    const Ref<Game> game = Game::Instance();
    if (!game || !game->IsInRunningMode() || game->isDead) return;
    if (const Ref<MineCar> cart = MineCar::Instance(); cart && cart->isActive) return;
    if (Boards() <= 0) return;
    CharacterAttachmentCollection& attachments = game->GetAttachment();
    if (attachments.IsActive(*helmet)) return;
    // The amount is not lowered here; the label follows onPowerupAmountChanged.
    attachments.Add(*helmet);
}

// Turning back half way continues from the mirrored point; from rest the slide starts over.
void HelmetButtonHelp::AnimateIn() {
    if (animatingState == AnimatingState::OnScreen || animatingState == AnimatingState::AnimatingIn) return;
    // With a _duration of 0.5, a slide out caught at 0.2 is 40% done. The slide in then starts at
    // 0.3, 60% done, which is the same point, so the button does not jump.
    _current = animatingState == AnimatingState::AnimatingOut ? _duration - _current : 0;
    animatingState = AnimatingState::AnimatingIn;
}

void HelmetButtonHelp::AnimateOut() {
    if (animatingState == AnimatingState::OffScreen || animatingState == AnimatingState::AnimatingOut) return;
    _current = animatingState == AnimatingState::AnimatingIn ? _duration - _current : 0;
    animatingState = AnimatingState::AnimatingOut;
}

void HelmetButtonHelp::Update() {
    if (animatingState != AnimatingState::AnimatingIn && animatingState != AnimatingState::AnimatingOut)
        return;
    _current += Time::Delta();
    const bool in = animatingState == AnimatingState::AnimatingIn;
    // A _duration of 0 gives 1 at once, so the button jumps to its end without a division by zero.
    const float t = _duration > 0 ? std::min(_current / _duration, 1.0f) : 1.0f;
    const Vec3 from = in ? offScreen : onScreen;
    const Vec3 to = in ? onScreen : offScreen;
    if (target) target->SetLocalPosition(from + (to - from) * t);
    if (t >= 1) animatingState = in ? AnimatingState::OnScreen : AnimatingState::OffScreen;
}

void HelmetButtonHelp::OnStartHelmet() {
    AnimateOut();
}

void HelmetButtonHelp::OnHardReset() {
    // Brings the button back after a reset, but not in a run where Show did not offer it or once
    // the boards are used up.
    if (IsActive && Boards() > 0) AnimateIn();
}

void HelmetButtonHelp::OnPowerupAmountChanged() {
    RefreshAmount();
    if (Boards() <= 0) AnimateOut();
}

void HelmetButtonHelp::RefreshAmount() {
    if (amountLbl) amountLbl->SetText(std::to_string(Boards()));
}

}  // namespace game
