/*
 * Plays one chest opening as a chain of routines over prizes that are already paid. Show rolls and
 * pays through First, SetupOpenBox picks the first prize, and InitChestBox brings the chest in and
 * turns the buttons on. A press plays the Open clip, the release takes one off _openCount and
 * starts ShowReward, and FinishOpen either arms the button for the next prize or hands over to the
 * finish panel. Since the payment is done in First, the later steps are display, which lets Skip
 * cut them short. _openCount drives the chain: it picks the entry to reveal and tells FinishOpen
 * when to stop.
 */
#include "game/ui/popups/open_box_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/host/input.h"
#include "engine/particles/particle_system.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/vesk_sdk.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/model_factories.h"
#include "game/run/game_stats.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/popups/chest_reward_card.h"
#include "game/ui/reward_fly.h"
#include "game/ui/ui_finish_panel.h"

namespace game {
namespace {

constexpr float kAppearWaitSeconds = 0.1f;
constexpr float kAppearClipShare = 0.9f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kCardFrames = 4;
constexpr int kFinishFrames = 10;
constexpr float kShortestCountUp = 1.5f, kLongestCountUp = 3;
constexpr float kCountUpFullAmount = 1000;

bool IsExperience(PrizeEntryType kind) {
    return kind == PrizeEntryType::SEB || kind == PrizeEntryType::MEB || kind == PrizeEntryType::LEB;
}

int Level() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

void SetAlpha(const Ref<Label>& label, float alpha) {
    if (label) label->SetAlpha(alpha);
}

void Enable(const Ref<TouchArea>& area, bool on) {
    if (area) area->SetEnabled(on);
}

}  // namespace

std::vector<int> OpenBoxPopup::GameChestIndexes(int chestPickups, int entryCount) {
    std::vector<int> indexes;
    // Bit i stands for slot i. Pickups 11 (binary 1011) with three entries give {0, 1}: bit 3 has
    // no slot. The stop at 31 keeps the shift below the width of a 32-bit int and off its sign
    // bit.
    for (int i = 0; i < entryCount && i < 31; ++i)
        if (chestPickups >> i & 1) indexes.push_back(i);
    return indexes;
}

float OpenBoxPopup::CountUpSeconds(int amount) {
    // 500 gives f = 0.5 and 2.25 s; the clamp keeps 5000 at 3 s and a negative amount at 1.5 s.
    const float f = std::clamp(static_cast<float>(amount) / kCountUpFullAmount, 0.0f, 1.0f);
    return kShortestCountUp + (kLongestCountUp - kShortestCountUp) * f;
}

void OpenBoxPopup::Init() {
    UIBaseScreen::Init();
    if (const Ref<Node> bar = InstantiateCoinbox()) {
        coinBoxSizer = bar->GetInChildren<CoinBoxSizer>(Search::IncludeInactive);
        if (coinBoxSizer) coinBoxSizer->Init(false, true, true, false);
    }
}

void OpenBoxPopup::Show() {
    UIBaseScreen::Show();
    First();
    SetupOpenBox();
}

// Every prize that opens is paid and saved here, before anything is revealed.
void OpenBoxPopup::First() {
    if (skipLbl) skipLbl->SetText(Strings::Get(LanguageKey::BOX_OPEN_SKIP));
    _chestType = ShopManager::Instance().chestType;
    _currentChest = ChestsData::GetChest(_chestType);
    _priceEntries = _currentChest ? _currentChest->Roll() : std::vector<PrizeEntry>{};
    const int entryCount = static_cast<int>(_priceEntries.size());
    // Rebuilt for every showing: a second game chest must not open the first one's prizes again.
    _gameChestIndexs.clear();
    // _priceEntries keeps the whole roll, because _gameChestIndexs points into it by position;
    // opened holds just the prizes that are paid, counted and listed.
    std::vector<PrizeEntry> opened;
    if (_chestType == ChestType::Game) {
        _gameChestIndexs = GameChestIndexes(GameStats::Instance().chestPickups(), entryCount);
        for (const int i : _gameChestIndexs) opened.push_back(_priceEntries[static_cast<std::size_t>(i)]);
    } else {
        opened = _priceEntries;
    }
    _openCount = static_cast<int>(opened.size());
    for (const PrizeEntry& prize : opened) PayoutReward(prize);

    if (numberLbl) numberLbl->SetText(std::to_string(_openCount));
    if (numberAnim) numberAnim->node().SetActive(false);
    if (tapToCollectLabel) tapToCollectLabel->SetText(Strings::Get(LanguageKey::CELEBRATION_POPUP_CONTINUE));
    SetAlpha(tapToCollectLabel, 0);
    Enable(openButton, false);
    SetAlpha(skipLbl, 0);
    Enable(skipButton, false);
    // The result panel gets its list now, so it is complete even when Skip ends the show before
    // the first tap.
    if (finishPanel) finishPanel->InitUIChestRewards(_chestType, opened);
    if (uiChestReward) uiChestReward->node().SetLocalScale(0);
    if (_chestType != ChestType::Game)
        TasksManager::Instance().PlayerDidThis(TaskTarget::OpenAnyChestCount, 1);
    StartRoutine(InitChestBox());
}

void OpenBoxPopup::PayoutReward(const PrizeEntry& prize) {
    PlayerInfo& player = PlayerInfo::Instance();
    const int n = prize.min;
    const bool game = _chestType == ChestType::Game;
    if (prize.itemType == PrizeEntryType::Key) {
        // The balance is set before the event is sent, so coin_left is the new total: 5 keys plus
        // a prize of 3 report coin_num 3 and coin_left 8.
        player.SetAmountOfKeys(player.amountOfKeys() + n);
        BrennApp::Instance().Statistics("", "", game ? "get_gems_game_chest" : "get_gems_shop_chest", 0, n);
        VeskSdk::Instance().TrackEvent(
            "gt_get_coins", Format("coin_type,key,method,openbox,coin_num,{0},coin_left,{1},lev,{2}", n,
                                   player.amountOfKeys(), Level()));
    } else if (prize.itemType == PrizeEntryType::Coin) {
        player.SetAmountOfCoins(player.amountOfCoins() + n);
        TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, n);
        BrennApp::Instance().Statistics("", "", game ? "get_coins_game_chest" : "get_coins_shop_chest", 0, n);
        VeskSdk::Instance().TrackEvent(
            "gt_get_coins", Format("coin_type,coin,method,openbox,coin_num,{0},coin_left,{1},lev,{2}", n,
                                   player.amountOfCoins(), Level()));
    } else if (const PrizeEntryTemplate* kind = ChestsData::GetPrizeEntryTemplate(prize.itemType)) {
        kind->PayoutReward(_chestType, n);
    }
    player.SaveIfDirty();
}

// The next prize to reveal; with the count going down this walks the opened prizes in order.
void OpenBoxPopup::SetupOpenBox() {
    const int count = _chestType == ChestType::Game ? static_cast<int>(_gameChestIndexs.size())
                                                    : static_cast<int>(_priceEntries.size());
    // With three prizes and _openCount at 2, next is 1, the second prize. For a game chest next is
    // a position in _gameChestIndexs: {0, 2} turns 1 into roll entry 2.
    const int next = count - _openCount;
    if (_openCount <= 0 || next < 0 || next >= count) return;
    const std::size_t i = static_cast<std::size_t>(
        _chestType == ChestType::Game ? _gameChestIndexs[static_cast<std::size_t>(next)] : next);
    if (i < _priceEntries.size()) _currentEntry = _priceEntries[i];
}

Routine OpenBoxPopup::InitChestBox() {
    const Ref<ChestModelFactory> factory = ChestModelFactory::Instance();
    const Template* model = factory ? factory->GetChestForOpen(_chestType) : nullptr;
    if (boxParent && model && *model) {
        Node& chest = boxParent->InstantiateChild(*model, "chest");
        chest.ResetLocalPose();
        chest.SetLayerRecursively(boxParent->layer);
        // Kept inactive through the short wait below, so the chest comes in together with its
        // Appear clip and the badge, after appearPs has started.
        chest.SetActive(false);
        _currentChestBox = Ref<Node>(chest);
    }
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlaySound("mardo_Hr_ChestOpen", 0.5f, 0.5f, 1.0f);
    if (appearPs) appearPs->Play();

    float waited = 0;
    while (waited < kAppearWaitSeconds) {
        co_await NextFrame{};
        waited += Time::Delta();
    }

    if (numberAnim) {
        numberAnim->node().SetActive(true);
        numberAnim->ResetToBeginning();
        numberAnim->PlayForward();
    }
    if (_currentChestBox) {
        _chestBoxAnim = _currentChestBox->Get<ClipPlayer>();
        _currentChestBox->SetActive(true);
    }
    if (endPs) endPs->Play();
    if (_chestBoxAnim && _chestBoxAnim->Play("Appear")) {
        const ClipHandle clip = _chestBoxAnim->GetClip("Appear");
        // Input opens at 90% of the clip: 1.8 s into one of 2 s. The loop also ends when the state
        // is gone or disabled, so a clip that is stopped early cannot leave the buttons off.
        const float until = clip ? clip->Length() * kAppearClipShare : 0;
        for (;;) {
            const Ref<ClipState> state = _chestBoxAnim->State("Appear");
            if (!state || !state->Enabled() || state->Time() >= until) break;
            co_await NextFrame{};
        }
    }

    if (appearPs) appearPs->Stop(true);
    Enable(openButton, true);
    Enable(skipButton, true);
    StartRoutine(Fade(tapToCollectLabel, 1, kFadeSeconds));
    StartRoutine(Fade(skipLbl, 1, kFadeSeconds));
}

Routine OpenBoxPopup::Fade(Ref<Widget> widget, float to, float seconds) {
    if (!widget) co_return;
    const float from = widget->alpha();
    float factor = 0;
    while (factor < 1) {
        factor = std::min(1.0f, factor + Time::Delta() / seconds);
        // Checked again after each wait: the widget may have gone during the frame.
        if (!widget) co_return;
        widget->SetAlpha(from + (to - from) * factor);
        if (factor >= 1) break;
        co_await NextFrame{};
    }
}

void OpenBoxPopup::Update() {
    // Escape acts as a full tap, and only while openButton is enabled, so it does nothing while
    // the chest comes in or a prize is being shown.
    if (openButton && openButton->Enabled() && Input::KeyWentDown(Key::Escape)) {
        OnPressed();
        OnReleased();
    }
}

void OpenBoxPopup::OnPressed() {
    // The flag stays set until FinishOpen, so a second press during the same prize does not
    // restart the Open clip.
    if (std::exchange(_isFingerPressed, true)) return;
    if (_chestBoxAnim && _chestBoxAnim->GetClip("Open")) {
        _chestBoxAnim->Stop();
        _chestBoxAnim->Play("Open");
    }
}

void OpenBoxPopup::OnReleased() {
    // _openHasStarted lets one release through per prize; without it a second release would take
    // another prize off the count while ShowReward is still running. FinishOpen clears it.
    if (_openCount <= 0 || std::exchange(_openHasStarted, true)) return;
    Enable(openButton, false);
    --_openCount;
    if (numberLbl) numberLbl->SetText(std::to_string(_openCount));
    if (_openCount == 0 && numberAnim) numberAnim->node().SetActive(false);
    StartRoutine(ShowReward());
}

Routine OpenBoxPopup::ShowReward() {
    if (uiChestReward) uiChestReward->node().SetLocalScale(0);
    co_await NextFrame{};
    const PrizeEntry entry = _currentEntry;
    const int amount = entry.min;
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("kapai_open", true);
    if (uiChestReward) {
        uiChestReward->Show(entry.itemType, amount);
    }
    for (int frame = 0; frame < kCardFrames; ++frame) co_await NextFrame{};
    if (openPs) openPs->Play();
    float length = uiChestReward ? uiChestReward->Appear() : 0;
    float waited = 0;
    while (waited < length) {
        co_await NextFrame{};
        waited += Time::Delta();
    }
    // After the last prize the routine waits for the flight, or the finish panel would come up
    // before it ends; earlier flights run on beside the next steps.
    if (IsExperience(entry.itemType) && fly) {
        if (_openCount == 0)
            co_await fly->Begain();
        else
            StartRoutine(fly->Begain());
    }
    if (uiChestReward) uiChestReward->InitProgress(true, amount);
    // Experience is counted in points, not items: 3 items of a kind worth 10 each count up 30.
    // Kinds other than experience, coins and keys start no count-up. The routine is started, not
    // awaited, so with its 1.5 s or more it may still be running when FinishOpen brings the button
    // back.
    if (IsExperience(entry.itemType)) {
        const PrizeEntryTemplate* kind = ChestsData::GetPrizeEntryTemplate(entry.itemType);
        StartRoutine(CountUp(entry.itemType, amount * (kind ? kind->ExpPoint : 0)));
    } else if (entry.itemType == PrizeEntryType::Coin || entry.itemType == PrizeEntryType::Key) {
        StartRoutine(CountUp(entry.itemType, amount));
    }
    if (openPs) openPs->Stop(true);
    for (int frame = 0; frame < kFinishFrames; ++frame) co_await NextFrame{};
    FinishOpen();
}

Routine OpenBoxPopup::CountUp(PrizeEntryType kind, int amount) {
    const float duration = CountUpSeconds(amount);
    float factor = 0;
    for (;;) {
        if (!coinBoxSizer) co_return;
        if (factor >= 1) {
            if (IsExperience(kind))
                coinBoxSizer->AddOriginExps(amount);
            else if (kind == PrizeEntryType::Key)
                coinBoxSizer->AddOriginKeys(amount);
            else
                coinBoxSizer->AddOriginCoins(amount);
            co_return;
        }
        factor += Time::Delta() / duration;
        const float f = std::clamp(factor, 0.0f, 1.0f);
        // An ease from 0 to the amount, slow at both ends: with 1000, f = 0.25 gives 156 and f =
        // 0.5 gives 500. shown is the total so far, not this frame's step.
        const int shown =
            static_cast<int>(std::nearbyint(static_cast<float>(amount) * (3 * f * f - 2 * f * f * f)));
        if (IsExperience(kind))
            coinBoxSizer->AddExps(shown);
        else if (kind == PrizeEntryType::Key)
            coinBoxSizer->AddKeys(shown);
        else
            coinBoxSizer->AddCoins(shown);
        co_await NextFrame{};
    }
}

void OpenBoxPopup::FinishOpen() {
    _isFingerPressed = false;
    _openHasStarted = false;
    if (_openCount > 0) {
        Enable(openButton, true);
        SetupOpenBox();
        return;
    }
    if (endPs) endPs->Stop(true);
    Enable(openButton, false);
    SetAlpha(skipLbl, 0);
    Enable(skipButton, false);
    if (_currentChestBox) _currentChestBox->Destroy();
    // The references go with the chest, so OnPressed cannot reach the clip player of a destroyed
    // one.
    _currentChestBox = {};
    _chestBoxAnim = {};
    if (uiChestReward) uiChestReward->node().SetLocalScale(0);
    SetAlpha(tapToCollectLabel, 0);
    if (finishPanel) finishPanel->Show(coinBoxSizer);
}

void OpenBoxPopup::Skip() {
    // Stopped first, so that a ShowReward cut off halfway cannot call FinishOpen a second time.
    // The count-ups stop with it, wherever they are, which is why the bar is refreshed next.
    StopAllRoutines();
    if (coinBoxSizer) coinBoxSizer->Refresh();
    if (uiChestReward) uiChestReward->Stop();
    if (openPs) openPs->Stop(true);
    if (appearPs) appearPs->Stop(true);
    // Zero sends FinishOpen to its closing branch; the unopened prizes were paid in First.
    _openCount = 0;
    if (numberAnim) numberAnim->node().SetActive(false);
    FinishOpen();
}

}  // namespace game
