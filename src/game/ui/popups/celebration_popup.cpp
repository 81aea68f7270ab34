/*
 * Reveals earned rewards one after another, pays them and can offer a second payment for a watched
 * ad. SetupCelebrationScreen takes a batch from RewardManager and gives each reward a slot, with a
 * box in it for chests. A tap, or the lack of a box, leads through OnReleased to _ShowReward, the
 * routine that plays the reveal, pays and waits for the closing tap. _FinishOpening then goes on
 * to _NextBox, a fresh batch or the close. The steps share _currentReward, the slots and
 * celebrationHasStarted, which keeps a second reveal from starting during one.
 */
#include "game/ui/popups/celebration_popup.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_state.h"
#include "engine/host/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/economy/reward_manager.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/audio_player.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/popups/celebration_label.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/world/chest_effects.h"

namespace game {
namespace {

using Origin = CelebrationRewardOrigin;
using Type = CelebrationRewardType;
using ModelScreen = UIModelController::ModelScreen;

constexpr const char* kPopupName = "CelebrationPopup";
constexpr const char* kGameoverUI = "GameoverUI";
constexpr float kSpeedUp = 4;
// The box swings 10 local units either side of its place. kBobPace multiplies the time inside the
// sine, so a full swing lasts pi seconds. kBobSettle is units per second on the way back: from the
// far end, 10 / 20 gives half a second.
constexpr float kBobHeight = 10, kBobPace = 2, kBobSettle = 20;
constexpr float kPi = 3.14159265f;
constexpr Color kCyan{0, 1, 1, 1};

bool IsChest(Origin origin) {
    return origin == Origin::Chest || origin == Origin::SuperChest || origin == Origin::ChestMini;
}

bool IsUnlock(Origin origin) {
    return origin == Origin::CharacterUnlock || origin == Origin::HelmetUnlock;
}

// These rewards get no box. _ShowReward shows a figure through UIModelController for them and
// takes it down again after the closing tap.
bool OnStage(Origin origin) {
    return IsUnlock(origin) || origin == Origin::NewHighScore;
}

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

void Enable(const Ref<TouchArea>& area, bool enabled) {
    if (area) area->SetEnabled(enabled);
}

// The search includes inactive children. A null box gives an empty Ref, which callers test before
// playing a clip.
Ref<ClipPlayer> ClipsOf(const Ref<Node>& box) {
    return box ? box->GetInChildren<ClipPlayer>(Search::IncludeInactive) : Ref<ClipPlayer>();
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

void CloseCelebration() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    if (screens->GetCurrentPopupName() != kPopupName)
        Log::Warning("CelebrationPopup closes while {} covers it", screens->GetCurrentPopupName());
    screens->ClosePopup();
}

}  // namespace

// Grows linearly with the amount and stops growing at 100000 coins. 20000 coins give 1.5 + 2.5 *
// 0.2 = 2 seconds, and 250000 give the same 4 seconds as 100000.
float CelebrationPopup::CountUpSeconds(int amount) {
    constexpr float kShortest = 1.5f, kLongest = 4, kCoinsForLongest = 100000;
    return kShortest + (kLongest - kShortest) * Clamp01(static_cast<float>(amount) / kCoinsForLongest);
}

// Works by exclusion: a type added to the enum counts as doubleable until it is listed here.
// OnFreeReward and PayoutReward must then know how to pay it a second time.
bool CelebrationPopup::IsDoubleable(CelebrationRewardType type) {
    return type != Type::_notset && type != Type::specialHelm && type != Type::character &&
           type != Type::highscore;
}

// Unsubscribing first leaves a single subscription even if the popup is enabled twice in a row.
void CelebrationPopup::OnEnable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &CelebrationPopup::OnFreeReward);
}

void CelebrationPopup::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

// The fades and moves add up Time::Delta, so a scale of 0 left by the game would hold them still;
// the popup therefore starts from 1. The old scale is saved before SetupCelebrationScreen, because
// that can close the popup at once when there is nothing to show, and Hide puts the saved value
// back.
void CelebrationPopup::Show() {
    UIBaseScreen::Show();
    _timeScaleBeforeCelebrationPopup = Time::Scale();
    Time::SetScale(1);
    if (GlowEffect) GlowEffect->SetEnabled(false);
    SetupCelebrationScreen();
}

void CelebrationPopup::Hide() {
    Time::SetScale(_timeScaleBeforeCelebrationPopup);
    if (rays) rays->SetActive(false);
    UIBaseScreen::Hide();
}

// Escape stands in for a tap at whichever stage the popup is in: it opens a waiting box, speeds up
// a running reveal, or ends the wait for the closing tap. The checks are not exclusive, and the
// guards in OnPressed and OnReleased keep a repeated call from starting a second reveal.
void CelebrationPopup::Update() {
    if (!isActive) return;
    if (!Input::KeyWentDown(Key::Escape)) return;
    if (openButton && openButton->Enabled()) {
        OnPressed();
        OnReleased();
    }
    if (continueButton && continueButton->Enabled() && _maySetTimeScale) Time::SetScale(kSpeedUp);
    if (isWaitingForInput) skipWaitBackButtonPressed = true;
}

// The release of a finger can get lost while the app is in the background, so on return a press
// still held is treated as released. If the reveal is already running, OnReleased does nothing.
void CelebrationPopup::OnApplicationPause(bool paused) {
    if (!paused && _isFingerPressed) OnReleased();
}

void CelebrationPopup::SetControls(bool open, bool cont) {
    Enable(openButton, open);
    Enable(continueButton, cont);
}

// Runs from Show and again from _FinishOpening when more rewards are queued, so it has to clear
// whatever the previous batch left behind.
void CelebrationPopup::SetupCelebrationScreen() {
    if (const Ref<UIModelController> models = UIModelController::Instance();
        models && models->CelebrationPopupAnchor && boxParent)
        boxParent->SetPosition(models->CelebrationPopupAnchor->Position());
    rewardsToUnlock_ = RewardManager::GetRewardsToUnlockForCelebration();
    _numberOfRewards = static_cast<int>(rewardsToUnlock_.size());
    if (doubleLabe) doubleLabe->SetText(Strings::Get(LanguageKey::UI_POPUP_CELEBRATION_DOUBLE));
    if (doubleScriptLabel)
        doubleScriptLabel->SetText(Strings::Get(LanguageKey::UI_POPUP_CELEBRATION_DOUBLE_DESCRIPT));
    if (rewardsToUnlock_.empty()) {
        anotherReward = false;
        CloseCelebration();
        Enable(openButton, false);
        return;
    }
    // True while a further reward follows the current one; _NextBox clears it on reaching the
    // last.
    anotherReward = _numberOfRewards != 1;
    _currentReward = 0;
    InitTapToStart();

    for (const Ref<Node>& slot : slots)
        if (slot) slot->Destroy();
    slots.clear();
    _celebrationRewardContainer.clear();
    for (int i = 0; i < _numberOfRewards && boxParent; ++i) {
        Node& slot = boxParent->AddChild("slot" + std::to_string(i));
        slot.layer = boxParent->layer;
        // Later boxes wait at an offset. Each one is opened in the first slot, where _NextBox
        // brings it when its turn comes.
        slot.SetLocalPosition(i == 0 ? FIRST_SLOT_POSITION : FIRST_SLOT_POSITION + OTHER_SLOT_OFFSET);
        slots.emplace_back(slot);
        const Origin origin = rewardsToUnlock_[static_cast<std::size_t>(i)].CelebrationRewardOrigin;
        const Template& box = origin == Origin::Chest        ? chestTemplate
                              : origin == Origin::SuperChest ? superChestTemplate
                              : origin == Origin::ChestMini  ? miniChestTemplate
                                                             : Template{};
        Ref<Node> made;
        if (IsChest(origin) && box) {
            Node& instance = slot.InstantiateChild(box);
            instance.SetLocalScale(_boxScale);
            instance.SetLocalEulerAngles(_boxRotation);
            instance.SetLayerRecursively(boxParent->layer);
            made = Ref<Node>(instance);
        }
        // An empty Ref is pushed when no box was made, so that an index here matches the same
        // index in rewardsToUnlock_. IsTwoStepsCelebration reads the empty entry as "no box to
        // open".
        _celebrationRewardContainer.push_back(made);
    }
    SetGlowColor(kBlack);
    // Has to follow the loop above, because the effect is made as a child of the first slot.
    InitEffect();
    UpdateGui(rewardsToUnlock_.front());
    // With a box the popup waits for a tap, bobbing meanwhile. Without one there is nothing to
    // open, so the reveal starts by itself.
    if (IsTwoStepsCelebration(0))
        StartIdleAnim(slots.front());
    else
        OnReleased();
}

// Replaces the prompt of the previous batch. It starts transparent: StartIdleAnim shows it with
// the text for opening, and _ShowReward fades it in with the text for continuing. Without a
// template or overlay both refs stay empty, which is why their users test them.
void CelebrationPopup::InitTapToStart() {
    SetControls(true, true);
    ShowDoubleOffer(false);
    if (tapToStartGo) tapToStartGo->Destroy();
    tapToStartGo = {};
    tapToStartLabel = {};
    if (!tapToStartLabelTemplate || !overlay) return;
    Node& prompt = overlay->InstantiateChild(tapToStartLabelTemplate);
    prompt.SetLocalPosition(_continueLabelPosition);
    tapToStartGo = Ref<Node>(prompt);
    tapToStartLabel = prompt.GetInChildren<Label>(Search::IncludeInactive);
    if (tapToStartLabel) tapToStartLabel->SetAlpha(0);
    // One step above the background, so the prompt is not drawn behind it.
    if (const Ref<Panel> panel = prompt.Get<Panel>(); panel && _backgroundPanel)
        panel->depth = _backgroundPanel->depth + 1;
}

// One effect serves the whole batch. It hangs under the first slot, but its position is worked out
// in the space of boxParent, so the slot's own offset does not shift it.
void CelebrationPopup::InitEffect() {
    if (_effectNode) _effectNode->Destroy();
    _effectNode = {};
    _containerEffect = {};
    if (!superChestEffectTemplate) {
        Log::Error("CelebrationPopup: the super chest effect template is not assigned");
    } else if (!slots.empty()) {
        Node& effect = slots.front()->InstantiateChild(superChestEffectTemplate);
        effect.SetPosition(boxParent ? boxParent->TransformPoint(SUPERBOX_EFFECT_POSITION)
                                     : SUPERBOX_EFFECT_POSITION);
        _effectNode = Ref<Node>(effect);
        _containerEffect = effect.GetInChildren<SuperChestEffect>(Search::IncludeInactive);
        if (!_containerEffect)
            Log::Error("CelebrationPopup: the super chest effect template has no SuperChestEffect");
    }
    if (!rewardsToUnlock_.empty()) ToggleSuperChestEffect(rewardsToUnlock_.front().CelebrationRewardOrigin);
}

// Called again for each reward, since the shared effect may still be running or stopped from the
// one before.
void CelebrationPopup::ToggleSuperChestEffect(CelebrationRewardOrigin origin) {
    if (!_containerEffect) return;
    if (origin == Origin::SuperChest) {
        _containerEffect->FastForwardEffect(3);
        _containerEffect->StartEffect();
    } else {
        _containerEffect->StopEffect();
    }
}

// Sets the open button by origin; an origin not named here leaves it as it was. Callers may change
// it afterwards, as _NextBox does while a box slides in.
void CelebrationPopup::UpdateGui(const CelebrationReward& reward) {
    const Origin origin = reward.CelebrationRewardOrigin;
    if (IsChest(origin)) {
        Enable(openButton, true);
    } else if (IsUnlock(origin)) {
        Enable(openButton, false);
    } else if (origin == Origin::NewHighScore) {
        Enable(openButton, false);
        if (overlay && !newHighScoreHandlerTemplate.empty()) {
            _currentNewHighScoreHandler =
                Resources::Instance().Instantiate(newHighScoreHandlerTemplate, overlay);
            if (_currentNewHighScoreHandler) _currentNewHighScoreHandler->SetLayerRecursively(overlay->layer);
        }
    }
}

// Two steps means one tap to open a box and another to close the reveal. The entry is emptied once
// its box has been opened, and an index out of range counts as having no box.
bool CelebrationPopup::IsTwoStepsCelebration(int index) const {
    return index >= 0 && index < static_cast<int>(_celebrationRewardContainer.size()) &&
           _celebrationRewardContainer[static_cast<std::size_t>(index)];
}

void CelebrationPopup::StartIdleAnim(Ref<Node> slot) {
    if (tapToStartLabel) {
        tapToStartLabel->SetText(Strings::Get(LanguageKey::CELEBRATION_POPUP_OPEN));
        tapToStartLabel->SetAlpha(1);
    }
    // Two bobbing routines would both write the slot's position, so the earlier one is stopped
    // first.
    idle_.Stop();
    idle_ = StartRoutine(IdleBob(slot));
}

// The waiting box bobs from a random phase; once asked to settle it sinks back to its place.
Routine CelebrationPopup::IdleBob(Ref<Node> slot) {
    if (!slot) co_return;
    const Vec3 base = slot->LocalPosition();
    stopIdleAnim = false;
    float t = Random::Range(0.0f, 6.0f);
    while (!stopIdleAnim && slot) {
        t += Time::Delta();
        slot->SetLocalPosition({base.x, base.y + kBobHeight * std::sin(kBobPace * t), base.z});
        co_await NextFrame{};
    }
    while (slot) {
        Vec3 at = slot->LocalPosition();
        // Within one step of its place the slot snaps to it, so it cannot overshoot and swing back
        // and forth. From 10 units up with frames of 0.05 s, each step is 1 unit and about ten
        // frames bring it home.
        const float step = kBobSettle * Time::Delta();
        if (std::abs(at.y - base.y) <= step) {
            slot->SetLocalPosition(base);
            co_return;
        }
        at.y += at.y > base.y ? -step : step;
        slot->SetLocalPosition(at);
        co_await NextFrame{};
    }
}

// The flag stays set until _FinishOpening, so a second finger or a repeated press does nothing
// during the reveal. Stopping the bob only lets IdleBob leave its first loop; the slot then sinks
// back while the box opens.
void CelebrationPopup::OnPressed() {
    if (_isFingerPressed) return;
    _isFingerPressed = true;
    stopIdleAnim = true;
    if (!IsTwoStepsCelebration(_currentReward)) return;
    if (const Ref<ClipPlayer> clips =
            ClipsOf(_celebrationRewardContainer[static_cast<std::size_t>(_currentReward)]);
        clips && clips->GetClip("down"))
        clips->Play("down");
}

// Also called without a press, for rewards that have no box. The first line drops a release that
// arrives while a reveal is running, which would otherwise show and pay the same reward twice.
void CelebrationPopup::OnReleased() {
    if (celebrationHasStarted) return;
    Enable(openButton, false);
    if (_containerEffect) _containerEffect->StopEffect();
    if (tapToStartLabel) StartRoutine(AnimateAlpha(tapToStartLabel, tapToStartLabel->alpha(), 0, 0.5f));
    celebrationHasStarted = true;
    reveal_ = StartRoutine(_ShowReward(_currentReward));
}

// Works only between the point where the reward leaves its box and the return of the prompt, the
// stretch in which _ShowReward sets _maySetTimeScale.
void CelebrationPopup::SkipNow() {
    if (_maySetTimeScale) Time::SetScale(kSpeedUp);
}

// The flourish of a character or board coming in: the rays turn behind it and confetti flies.
void CelebrationPopup::Arrival() {
    if (rays) rays->SetActive(true);
    if (confetti) confetti->Play();
}

void CelebrationPopup::PlayJingle(const char* name) {
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound(name, 0.5f, 0.5f, 1.0f);
}

Routine CelebrationPopup::_ShowReward(int index) {
    if (index < 0 || index >= static_cast<int>(rewardsToUnlock_.size())) co_return;
    // A copy, because this routine lasts many frames and SetupCelebrationScreen refills the
    // vector.
    const CelebrationReward reward = rewardsToUnlock_[static_cast<std::size_t>(index)];
    const Origin origin = reward.CelebrationRewardOrigin;
    const bool twoStep = IsTwoStepsCelebration(index);
    const Ref<Node> box =
        twoStep ? _celebrationRewardContainer[static_cast<std::size_t>(index)] : Ref<Node>();
    const Ref<UIModelController> models = UIModelController::Instance();
    PlayerInfo& player = PlayerInfo::Instance();

    // 1. Take the reward.
    if (origin == Origin::Chest) player.stats.Set(Stat::ChestesOpened, player.stats[Stat::ChestesOpened] + 1);
    // This branch has no waits, so the label follows at once. It also leaves _maySetTimeScale off,
    // so these reveals cannot be sped up.
    if (OnStage(origin)) {
        // The figure shown: the unlocked character, the one browsed last for a board, else the player's.
        const Characters::CharacterType figure =
            origin == Origin::CharacterUnlock ? reward.characterType
            : origin == Origin::HelmetUnlock && models
                ? models->currentCharacterModelShown()
                : static_cast<Characters::CharacterType>(player.currentCharacter());
        if (models && !Characters::Find(figure)) Log::Warning("CelebrationPopup: no character row to show");
        if (models && Characters::Find(figure)) {
            if (origin == Origin::CharacterUnlock)
                models->ShowCharacterInCelebration(reward.characterType, reward.characterThemeIndex,
                                                   ModelScreen::CelebrationCharacterUnlock);
            else if (origin == Origin::HelmetUnlock)
                models->ActivateCelebrationHelmWithStripes(reward.helmType,
                                                           ModelScreen::CelebrationHelmUnlock);
            else
                models->ActivateCelebrationHelmWithStripes(
                    static_cast<Helmets::HelmType>(player.currentHelmet()),
                    ModelScreen::CelebrationHighScore);
        }
        PlayJingle("mardo_Hr_unlock");
        Arrival();
    } else {
        // 2. The reward comes out of its box.
        if (GlowEffect) GlowEffect->SetEnabled(true);
        // The model goes into the first slot whatever the index, because that is where _NextBox
        // puts the box being opened.
        if (const Template model = ChooseRewardModel(reward); model && !slots.empty()) {
            Node& made = slots.front()->InstantiateChild(model);
            made.SetLocalPosition(_rewardLocalPosition);
            made.SetLocalScale(_rewardStartScale);
            made.SetLocalEulerAngles(_rewardStartRotation);
            if (boxParent) made.SetLayerRecursively(boxParent->layer);
            rewardModel_ = Ref<Node>(made);
        }
        PlayJingle("mardo_Hr_ChestOpen");
        if (const Ref<ClipPlayer> clips = ClipsOf(box); clips && clips->GetClip("up")) {
            clips->Play("up");
            // The reward starts to grow when the lid clip is half played. The loop also ends if
            // the clip state goes away, so it cannot hang on a destroyed box.
            for (Ref<ClipState> up = clips->State("up"); up && up->NormalizedTime() < 0.5f;)
                co_await NextFrame{};
        }
        // 3. It grows and spins while the box slides away.
        _maySetTimeScale = true;
        if (rewardModel_) {
            StartRoutine(ScaleObject(rewardModel_, _rewardStartScale, _rewardEndScale, 2));
            // RotateObject begins at half the angle, so this sweeps from 750 to 1500 degrees. It
            // stops 60 degrees past four full turns.
            StartRoutine(RotateObject(rewardModel_, {0, 1500, 0}, 4));
        }
        if (box) StartRoutine(MoveObject(box, box->LocalPosition(), _outOfScreenPosition, 0.7f));
        co_await Seconds{0.5f};
        // 4. The glow comes up behind it.
        if (GlowEffect) {
            // This 1.5 s fade is done before the fade to black at step 7, since 1.3 + 0.5 s and
            // the hold of step 6 lie between. Overlapping fades would both write the glow colour
            // in each frame.
            StartRoutine(AnimateColor(GlowEffect, glowColor_, kWhite, 1.5f));
            // The huge angle over a long time gives a slow, nearly steady turn: about 270000 * pi
            // / 4 / 3000, or 71 degrees a second, throughout a reveal.
            StartRoutine(RotateObject(Ref<Node>(&GlowEffect->node()), {0, 0, -270000}, 3000));
        }
        co_await Seconds{1.3f};
    }

    // 5. What it is.
    celPopLabelTemple = InitRewardLabelTemplate(reward);
    if (reward.rewardType != Type::highscore && celPopLabelTemple)
        StartRoutine(AnimateBlockAlpha(celPopLabelTemple, 1, 0.2f));
    co_await Seconds{0.5f};

    // 6. Coins count up; other rewards hold a moment.
    if (reward.rewardType == Type::coins) {
        // The count can outlast this wait. It takes 0.5 s plus CountUpSeconds: 2.5 s for 20000
        // coins but 4.5 s for 100000, so the routine runs beside this one and tests the label
        // before each write.
        StartRoutine(CountUpCoins(reward.amount, celPopLabelTemple));
        co_await Seconds{2.5f};
    } else if (!IsUnlock(origin)) {
        co_await Seconds{1};
    }

    // 7. Paid.
    if (GlowEffect) StartRoutine(AnimateColor(GlowEffect, glowColor_, kBlack, 0.5f));
    // Coins were already added by CountUpCoins; for them this call settles the pending list and
    // saves.
    PayoutReward(reward);
    DecideDoubleOffer(reward);
    if (!IsUnlock(origin)) co_await Seconds{1};

    // 8. The prompt comes back.
    if (tapToStartGo)
        tapToStartGo->SetLocalPosition(origin == Origin::NewHighScore ? _continueHighestscoreLabelPosition
                                                                      : _continueLabelPosition);
    if (tapToStartLabel) {
        tapToStartLabel->SetText(Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE));
        // Starts from the present alpha, so the prompt does not jump if it is not fully faded out.
        StartRoutine(AnimateAlpha(tapToStartLabel, tapToStartLabel->alpha(), 1, 0.5f));
    }
    // Skipping ends here, so the wait and the next reveal run at normal speed.
    _maySetTimeScale = false;
    Time::SetScale(1);
    isWaitingForInput = true;
    // Forgets a press made before the wait, which would otherwise swallow the first closing tap.
    watchPressed_ = false;

    // 9. The closing tap.
    while (true) {
        // Waiting before the first check means that a release in the very frame the prompt
        // appeared does not close it.
        co_await NextFrame{};
        // Reading the flag also clears it, so one press of Escape closes one reward.
        if (std::exchange(skipWaitBackButtonPressed, false)) break;
        if (PointerReleased()) break;
    }
    isWaitingForInput = false;
    ShowDoubleOffer(false);
    if (OnStage(origin) && models) models->DeactivateCelebrationPopupModels();
    if (rays) rays->SetActive(false);
    if (rewardModel_) rewardModel_->Destroy();
    rewardModel_ = {};
    if (celPopLabelTemple) celPopLabelTemple->node().Destroy();
    celPopLabelTemple = {};
    if (box) box->Destroy();
    // The container is empty when there was no boxParent, hence the check. Clearing the entry
    // keeps the index from naming a destroyed box.
    if (index < static_cast<int>(_celebrationRewardContainer.size()))
        _celebrationRewardContainer[static_cast<std::size_t>(index)] = {};
    if (_currentNewHighScoreHandler) _currentNewHighScoreHandler->Destroy();
    _currentNewHighScoreHandler = {};
    // Has to stay last: it can start the next reveal, which uses rewardModel_, celPopLabelTemple
    // and the other members cleared above.
    _FinishOpening();
}

// A release of the first touch ends the wait, unless it was the press of the watch control.
bool CelebrationPopup::PointerReleased() {
    const std::optional<Touch>& touch = Input::CurrentTouch();
    if (!touch || touch->phase != TouchPhase::Ended) return false;
    // The release that belongs to the watch press is ignored and uses up the flag, so the next tap
    // closes the reward as usual.
    return !std::exchange(watchPressed_, false);
}

// Only the press is recorded. The flag is left for PointerReleased to clear, because the release
// must still find it set.
void CelebrationPopup::OnWatchPressed(bool pressed) {
    if (pressed) watchPressed_ = true;
}

// The two flags are cleared first, because _NextBox and SetupCelebrationScreen can both call
// OnReleased, which does nothing while celebrationHasStarted is set.
void CelebrationPopup::_FinishOpening() {
    celebrationHasStarted = false;
    _isFingerPressed = false;
    if (anotherReward) {
        next_ = StartRoutine(_NextBox());
        return;
    }
    for (const Ref<Node>& slot : slots)
        if (slot) slot->Destroy();
    slots.clear();
    _celebrationRewardContainer.clear();
    SetControls(false, true);
    if (tapToStartGo) tapToStartGo->Destroy();
    tapToStartGo = {};
    tapToStartLabel = {};
    // Rewards may have been queued beyond this batch. They are shown in the same popup only if the
    // multiple flag is set; otherwise it closes with them still pending. The flag is dropped once
    // the queue is empty.
    if (RewardManager::rewardsToUnlockCount() <= 0) {
        RewardManager::canShowMultipleQueuedCelebrations() = false;
        CloseCelebration();
    } else if (RewardManager::canShowMultipleQueuedCelebrations()) {
        SetupCelebrationScreen();
    } else {
        CloseCelebration();
    }
}

Routine CelebrationPopup::_NextBox() {
    Time::SetScale(1);
    ++_currentReward;
    // With three rewards, index 1 keeps anotherReward set as 1 < 2, and index 2 clears it, so
    // _FinishOpening ends the batch after that one.
    if (_currentReward >= _numberOfRewards - 1) anotherReward = false;
    if (_currentReward >= static_cast<int>(rewardsToUnlock_.size())) co_return;
    // A reference into the vector, so it is used only before the wait further down.
    const CelebrationReward& reward = rewardsToUnlock_[static_cast<std::size_t>(_currentReward)];
    UpdateGui(reward);
    if (GlowEffect) GlowEffect->SetEnabled(false);
    SetGlowColor(kBlack);
    ToggleSuperChestEffect(reward.CelebrationRewardOrigin);
    // UpdateGui has just enabled the button for a chest. It is turned off again until the box has
    // arrived, so that a tap cannot open it on the way.
    Enable(openButton, false);
    if (!IsTwoStepsCelebration(_currentReward) || slots.empty()) {
        OnReleased();
        co_return;
    }
    const Ref<Node> box = _celebrationRewardContainer[static_cast<std::size_t>(_currentReward)];
    // The box joins the first slot, then slides to that slot's origin. The bob moves the slot and
    // the slide moves the box inside it, so the two do not fight over one position.
    box->SetParent(slots.front(), true);
    StartRoutine(MoveObject(box, box->LocalPosition(), {}, 0.35f));
    StartIdleAnim(slots.front());
    co_await Seconds{0.35f};
    Enable(openButton, true);
}

// Types without a model of their own, and symbols or powerups not listed, fall back to the coins
// model. The result may be an empty template, which _ShowReward tests.
Template CelebrationPopup::ChooseRewardModel(const CelebrationReward& reward) const {
    switch (reward.rewardType) {
        case Type::keys: return rewardKey;
        case Type::symbol:
            if (reward.characterType == Characters::CharacterType::turtlefok) return rewardSymbolTurtlefok;
            if (reward.characterType == Characters::CharacterType::lee) return rewardSymbolLee;
            return rewardCoins;
        case Type::powerup:
            if (reward.powerupType == PropType::scorebooster) return rewardPowerupScoreBooster;
            if (reward.powerupType == PropType::headstart2000) return rewardPowerupHeadstart2000;
            return rewardCoins;
        default: return rewardCoins;
    }
}

// Returns an empty Ref when the template, the overlay or the component is missing. Call it once
// per reward: for symbols it also reports progress to TasksManager, which PayoutReward does not
// do.
Ref<CelebrationPopupLabelTemplate> CelebrationPopup::InitRewardLabelTemplate(
    const CelebrationReward& reward) {
    if (!rewardLabelTemplate || !overlay) return {};
    Node& made = overlay->InstantiateChild(rewardLabelTemplate);
    made.SetLocalPosition(IsUnlock(reward.CelebrationRewardOrigin) ? _labelPositionUnlock : _labelPosition);
    const Ref<CelebrationPopupLabelTemplate> block =
        made.GetInChildren<CelebrationPopupLabelTemplate>(Search::IncludeInactive);
    if (!block) return {};
    block->Init(_backgroundPanel ? _backgroundPanel->depth : 0);
    for (const Ref<Label>& label : {block->bigLabel, block->subLabel}) {
        if (!label) continue;
        label->color = kBlack;
        label->effectColor = kWhite;
    }
    switch (reward.rewardType) {
        case Type::coins: block->SetupCoins(); break;
        case Type::powerup: block->SetupPowerup(reward.powerupType, reward.amount); break;
        case Type::symbol:
            block->SetupSymbol(reward.characterType, reward.amount);
            TasksManager::Instance().PlayerDidThis(TaskTarget::Symbols, reward.amount, -1);
            break;
        case Type::keys: block->SetupKeys(reward.amount); break;
        case Type::specialHelm:
            block->SetupEventSpecialHelm(Strings::Get(Helmets::Get(reward.helmType).name));
            break;
        case Type::character: {
            const CharacterTheme* outfit =
                CharacterThemes::GetThemeForCharacter(reward.characterType, reward.characterThemeIndex);
            const Characters::Model* row = Characters::Find(reward.characterType);
            // The outfit's title wins over the character's name, and with neither the line is
            // empty.
            block->SetupCharacter(outfit ? Strings::Get(outfit->title) : row ? Strings::Get(row->name) : "");
            break;
        }
        // The high score has a display of its own from UpdateGui. The hidden block is still
        // returned so that _ShowReward can destroy it, and that routine skips its fade.
        case Type::highscore: made.SetActive(false); break;
        default: break;
    }
    return block;
}

// Credits powerups, symbols, keys and top run rewards. Coins are added by CountUpCoins or
// OnFreeReward, and the remaining types add nothing to the balances here, but the pending list and
// the save apply to them too.
void CelebrationPopup::PayoutReward(const CelebrationReward& reward, bool first) {
    PlayerInfo& player = PlayerInfo::Instance();
    VeskSdk& sdk = VeskSdk::Instance();
    switch (reward.rewardType) {
        case Type::powerup:
            player.IncreaseUpgradeAmount(reward.powerupType, reward.amount);
            sdk.TrackEvent("gt_get_item",
                           Format("item_type,powerup,item_name,{0},method,celebrate,item_num,{1},lev,{2}",
                                  EnumName(reward.powerupType), reward.amount, Level()));
            break;
        case Type::symbol:
            player.CollectSymbol(reward.characterType, reward.amount);
            sdk.TrackEvent("gt_get_item",
                           Format("item_type,symbol,item_name,{0},method,celebrate,item_num,{1},lev,{2}",
                                  reward.characterType == Characters::CharacterType::lee ? "leeSymbol"
                                                                                         : "turtlefokSymbol",
                                  reward.amount, Level()));
            break;
        case Type::keys:
            // Raised before the event below, so coin_left reports the total after payment.
            player.SetAmountOfKeys(player.amountOfKeys() + reward.amount);
            if (IsChest(reward.CelebrationRewardOrigin)) {
                BrennApp::Instance().Statistics("", "", "get_gems_game_mystery_box", 0, reward.amount);
                sdk.TrackEvent("gt_get_coins",
                               Format("coin_type,key,method,celebration,coin_num,{0},coin_left,{1},lev,{2}",
                                      reward.amount, player.amountOfKeys(), Level()));
            }
            break;
        case Type::topRun:
            if (const Ref<UIScreenController> screens = UIScreenController::Instance())
                screens->PayoutCelebrationReward(reward);
            break;
        default: break;
    }
    // The second payment of a double leaves the pending list alone: the reward left it at the first,
    // and removing it again would take another chest's reward, unshown, in its place.
    if (first) RewardManager::RewardPayedOut(reward);
    player.SaveIfDirty();
}

// The balance rises before the first wait, so closing the popup early does not cost the player the
// coins. What follows only animates the label, then reports the EarnCoin target when the count is
// done.
Routine CelebrationPopup::CountUpCoins(int amount, Ref<CelebrationPopupLabelTemplate> block) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(player.amountOfCoins() + amount);
    BrennApp::Instance().Statistics("", "", "get_coins_game_mystery_box", 0, amount);
    VeskSdk::Instance().TrackEvent(
        "gt_get_coins", Format("coin_type,coin,method,celebration,coin_num,{0},coin_left,{1},lev,{2}", amount,
                               player.amountOfCoins(), Level()));
    const float duration = CountUpSeconds(amount);
    co_await Seconds{0.5f};
    for (float t = 0;;) {
        if (t >= 1) {
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, amount, -1);
            co_return;
        }
        t += Time::Delta() / duration;
        // The smoothstep below starts and ends slowly: for 1000 coins, f = 0.25 shows 156, 0.5
        // shows 500 and 1 shows the full 1000. Clamping makes the last frame land on the exact end
        // of the curve.
        const float f = Clamp01(t);
        if (block)
            block->UpdateCoins(
                static_cast<int>(std::nearbyint(static_cast<float>(amount) * (3 * f * f - 2 * f * f * f))));
        co_await NextFrame{};
    }
}

// An offer needs a network, the game over screen on top and a doubleable type. The reward is kept
// in canDoubleReward until an ad finishes or a later reward decides anew.
void CelebrationPopup::DecideDoubleOffer(const CelebrationReward& reward) {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const bool offer = screens && screens->CheckNetwork() && screens->GetTopScreenName() == kGameoverUI &&
                       IsDoubleable(reward.rewardType);
    if (!offer) {
        SetControls(true, true);
        ShowDoubleOffer(false);
        canDoubleReward.reset();
        return;
    }
    canDoubleReward = reward;
    ShowDoubleOffer(true);
    // Both tap areas are off while the offer is up. A release or Escape still closes the reward,
    // as _ShowReward reads the input itself.
    SetControls(false, false);
    // Without an ad ready the offer stays visible, but its button is disabled and its sprites are
    // tinted.
    const bool ready = VeskSdk::Instance().HasRewardAd();
    Enable(watchDoubleButton, ready);
    for (const Ref<Sprite>& sprite : watchSprites)
        if (sprite) sprite->color = ready ? kWhite : kCyan;
}

void CelebrationPopup::ShowDoubleOffer(bool shown) {
    if (watchDoublePanel) watchDoublePanel->SetActive(shown);
}

// The network and the ad are checked again, since either may have changed after DecideDoubleOffer
// looked. The payment itself waits for OnFreeReward.
void CelebrationPopup::OnDoubleClick() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && !screens->CheckNetwork()) {
        screens->PushPopup("NoNetworkPopup");
    } else if (VeskSdk::Instance().HasRewardAd()) {
        VeskSdk::Instance().ShowRewardAd(kDoubleRewardId);
    } else if (const Ref<UISliderInController> slider = UISliderInController::Instance()) {
        slider->OnNoFreeViewPickedUp();
    }
}

void CelebrationPopup::OnFreeReward(AdEventType type, int rewardId, std::string, int) {
    if (type != AdEventType::RewardAdShowFinished) return;
    // Taking the offer out of canDoubleReward before paying means that a second finished event
    // finds nothing to pay.
    const std::optional<CelebrationReward> reward = std::exchange(canDoubleReward, std::nullopt);
    if (rewardId != kDoubleRewardId || !reward) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const Ref<CelebrationPopupLabelTemplate> block = celPopLabelTemple;
    switch (reward->rewardType) {
        case Type::coins:
            // PayoutReward adds no coins, so the second amount is added here and saved by the call
            // below. For keys only the label changes here: a reward of 3 shows 6, and PayoutReward
            // adds the other 3.
            player.SetAmountOfCoins(player.amountOfCoins() + reward->amount);
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, reward->amount, -1);
            if (block) block->SetDoubleCions(2 * reward->amount);
            break;
        case Type::powerup:
            if (block) block->SetDoublePowerup(reward->powerupType, 2 * reward->amount);
            break;
        case Type::symbol:
            if (block) block->SetupDoubleSymbol(reward->characterType, reward->amount);
            TasksManager::Instance().PlayerDidThis(TaskTarget::Symbols, reward->amount, -1);
            break;
        case Type::keys:
            if (block) block->SetupDoubleKeys(2 * reward->amount);
            break;
        default: break;
    }
    PayoutReward(*reward, false);
    ShowDoubleOffer(false);
    SetControls(true, true);
}

// glowColor_ mirrors the material's colour, so that the next fade can start from what is showing.
// Set the colour through here to keep the two in step.
void CelebrationPopup::SetGlowColor(Color color) {
    glowColor_ = color;
    if (GlowEffect) GlowEffect->OwnMaterial().SetColor(color);
}

// Ends by itself when the label is destroyed, as the loop tests it each frame. The clamp makes the
// last value exactly the target. The duration divides the frame time, so it must be above zero.
Routine CelebrationPopup::AnimateAlpha(Ref<Label> label, float from, float to, float seconds) {
    for (float t = 0; label;) {
        t = Clamp01(t + Time::Delta() / seconds);
        label->SetAlpha(Lerp(from, to, t));
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

Routine CelebrationPopup::AnimateBlockAlpha(Ref<CelebrationPopupLabelTemplate> block, float to,
                                            float seconds) {
    const float from = block ? block->Alpha() : 0;
    for (float t = 0; block;) {
        t = Clamp01(t + Time::Delta() / seconds);
        block->SetAlpha(Lerp(from, to, t));
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

Routine CelebrationPopup::AnimateColor(Ref<MeshRenderer> glow, Color from, Color to, float seconds) {
    // Looks for the popup above the glow so that the colour goes through SetGlowColor and
    // glowColor_ follows the fade. A glow outside a popup has only its material coloured.
    const Ref<CelebrationPopup> self =
        glow ? glow->node().GetInParent<CelebrationPopup>() : Ref<CelebrationPopup>();
    for (float t = 0; glow;) {
        t = Clamp01(t + Time::Delta() / seconds);
        const Color color = Lerp(from, to, t);
        if (self)
            self->SetGlowColor(color);
        else
            glow->OwnMaterial().SetColor(color);
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

Routine CelebrationPopup::MoveObject(Ref<Node> target, Vec3 from, Vec3 to, float seconds) {
    for (float t = 0; target;) {
        t = Clamp01(t + Time::Delta() / seconds);
        // Eases in and out along a sine: a quarter of the time covers about 15 percent of the way,
        // and half the time covers half.
        target->SetLocalPosition(Lerp(from, to, (std::sin((t - 0.5f) * kPi) + 1) / 2));
        if (t >= 1) {
            // Sets the exact end, since the rounded pi can leave the curve a hair short.
            target->SetLocalPosition(to);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine CelebrationPopup::ScaleObject(Ref<Node> target, Vec3 from, Vec3 to, float seconds) {
    for (float t = 0; target;) {
        t = Clamp01(t + Time::Delta() / seconds);
        // The same easing as in MoveObject, written with a cosine: 0 at the start, 0.5 halfway and
        // 1 at the end.
        target->SetLocalScale(Lerp(from, to, 0.5f + 0.5f * std::cos(kPi + kPi * t)));
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

// Turned about the world axes from its start rotation; the factor starts at one half.
Routine CelebrationPopup::RotateObject(Ref<Node> target, Vec3 angles, float seconds) {
    if (!target) co_return;
    const Quat start = target->LocalRotation();
    for (float t = 0; target;) {
        t = Clamp01(t + Time::Delta() / seconds);
        // The cosine runs from 1.5 pi to 2 pi, so the factor goes from 0.5 to 1, fast at first and
        // slowing to a stop. The target therefore jumps to about half the angle in the first frame
        // and sweeps only the other half.
        const float f = 0.5f + 0.5f * std::cos(1.5f * kPi + 0.5f * kPi * t);
        // Built from the stored start rotation each frame, so rounding does not pile up over a
        // long turn.
        target->SetLocalRotation(Euler(angles * f) * start);
        if (t >= 1) co_return;
        co_await NextFrame{};
    }
}

}  // namespace game
