/*
 * Lays out the prize cards, offers the double and pays it. InitUIChestRewards must come first: it
 * stores the chest type and prizes that the later steps read, and fits the cards while the panel
 * is parked out of sight. Show then brings the panel in and decides on the offer. A click on the
 * double starts an ad, whose end returns through the ad event to OnFreeReward and from there to
 * Reward. The flag doubled_ ties these together, so that one chest pays its double once.
 */
#include "game/ui/ui_finish_panel.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/online/brenn_app.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/audio_player.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// Both limits are inclusive: a prize of 49999 coins can still be doubled, one of 50000 withdraws
// the whole offer.
constexpr int kMostCoinsToDouble = 49999;
constexpr int kMostKeysToDouble = 19;

// Never below 1, so the ad calls and the analytics get no level 0.
int Level() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

}  // namespace

// The top row has five anchors, 0 to 4, for at most three cards, which is why card 3 goes on at
// anchor 5. Two cards start at 1 and step by 2, leaving the middle anchor free; with four or more
// cards the first three stand at 0, 2 and 4 as for three.
int UIFinishPanel::AnchorFor(int i, int n) {
    if (i >= kOneRowMost) return i + 2;
    const int first = n == 1 ? 2 : n == 2 ? 1 : 0;
    return first + 2 * i;
}

// One prize over its limit refuses the double for all of them, and so does a chest with fewer than
// two prizes. Types other than coins and keys have no upper limit.
bool UIFinishPanel::OffersDouble(ChestType type, const std::vector<PrizeEntry>& entries) {
    if (type != ChestType::Free && type != ChestType::Game) return false;
    if (entries.size() < 2) return false;
    for (const PrizeEntry& entry : entries) {
        if (entry.itemType == PrizeEntryType::Coin && entry.min > kMostCoinsToDouble) return false;
        if (entry.itemType == PrizeEntryType::Key && entry.min > kMostKeysToDouble) return false;
    }
    return true;
}

// ChestRewardCard is a plain interface, so the node's components are tried one by one with a cast.
// The result is null for an index past the list, an empty slot or a node without a card, and
// callers have to test it.
ChestRewardCard* UIFinishPanel::Card(std::size_t i) const {
    if (i >= uiChestRewards.size() || !uiChestRewards[i]) return nullptr;
    Node& node = *uiChestRewards[i];
    for (int c = 0; c < node.ComponentCount(); ++c)
        if (auto* card = dynamic_cast<ChestRewardCard*>(&node.ComponentAt(c))) return card;
    return nullptr;
}

void UIFinishPanel::InitUIChestRewards(ChestType chestType, std::vector<PrizeEntry> entries) {
    // One placement for both kinds of chest until the click says which.
    if (m_checkrewardvideo)
        m_checkrewardvideo->Show(false, "openfreechest", "box_open", "免费宝箱",
                                 AppConfig::Instance().videoAdCodeId, Level());
    Hide();
    _chestType = chestType;
    _entries = std::move(entries);
    // A new chest gets its own double, whatever happened with the one before.
    doubled_ = false;
    const int n = static_cast<int>(_entries.size());
    FitRows(n <= kOneRowMost);
    // The loop runs over the card nodes, so the spare ones are switched off. Prizes beyond the
    // last node get no card, but Reward still pays them because it walks the prizes.
    for (std::size_t i = 0; i < uiChestRewards.size(); ++i) {
        if (!uiChestRewards[i]) continue;
        const bool used = static_cast<int>(i) < n;
        uiChestRewards[i]->SetActive(used);
        if (!used) continue;
        const std::size_t anchor = static_cast<std::size_t>(AnchorFor(static_cast<int>(i), n));
        if (anchor < points.size() && points[anchor]) {
            // Read from the anchor each time and not from the card, so the drop of the single row
            // does not add up from chest to chest.
            Vec3 at = points[anchor]->LocalPosition();
            if (n <= kOneRowMost) at.y -= oneRowDrop;
            uiChestRewards[i]->SetLocalPosition(at);
        }
        if (ChestRewardCard* card = Card(i)) {
            card->Show(_entries[i].itemType, _entries[i].min);
            card->InitProgress(false, 0);
        }
    }
}

// A close-up of zero or less turns the fitting off and leaves the template's layout as it is.
void UIFinishPanel::FitRows(bool oneRow) {
    if (oneRowCloseUp <= 0) return;
    // Read once, before anything has been moved. Read again after a one-row chest, the closed-up
    // sizes would pass for the full ones: a frame of 900 with a close-up of 200 becomes 700, and
    // the next two-row chest needs the 900 back.
    if (!twoRowsRead_) {
        frameHeight_ = frame ? frame->size.y : 0;
        wellHeight_ = well ? well->size.y : 0;
        topAt_ = top ? top->LocalPosition() : Vec3{};
        buttonsAt_ = getGo ? getGo->LocalPosition() : Vec3{};
        twoRowsRead_ = true;
    }
    const float closeUp = oneRow ? oneRowCloseUp : 0;
    if (frame) frame->size.y = frameHeight_ - closeUp;
    if (well) well->size.y = wellHeight_ - closeUp;
    // Half from each side: with a close-up of 200 the title comes down 100 and the buttons go up
    // 100, so the distance between them shrinks by the full 200.
    if (top) top->SetLocalPosition(topAt_ - Vec3{0, closeUp / 2, 0});
    if (getGo) getGo->SetLocalPosition(buttonsAt_ + Vec3{0, closeUp / 2, 0});
}

void UIFinishPanel::Show(Ref<CoinBoxSizer> coinBoxSizer) {
    // Kept for Reward, which refreshes it once the double has been paid.
    _coinBoxSizer = coinBoxSizer;
    // Undoes Hide, which only moves the node away. The panel is not switched off by it, so the ad
    // subscription made in OnEnable stays.
    node().SetLocalPosition({});
    if (okLbl) okLbl->SetText(Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_BTN));
    if (doubleLbl) doubleLbl->SetText(Strings::Get(LanguageKey::BOX_OPEN_SHOW_ALL_REWARD_VIDEO_BTN));
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound("show_reward", true);
    if (anim) {
        // Back to the start first, so that the second chest plays the whole animation too.
        anim->ResetToBeginning();
        anim->PlayForward();
    }
    const bool offersDouble = OffersDouble(_chestType, _entries);
    if (offersDouble && m_checkrewardvideo)
        m_checkrewardvideo->RefreshvideoBtn(_chestType == ChestType::Game ? "show_video_game_box_double"
                                                                          : "show_video_free_box_double");
    ShowDouble(offersDouble);
}

// The OK button stands beside the offer, or alone in the middle of the row.
void UIFinishPanel::ShowDouble(bool offered) {
    if (doubleGo) doubleGo->SetActive(offered);
    if (okGo) {
        // Only x is changed; the height that FitRows or the template gave stays.
        Vec3 at = okGo->LocalPosition();
        at.x = offered ? okBesideDoubleX : 0;
        okGo->SetLocalPosition(at);
    }
}

// A video when one is ready, else an interstitial in its place; chests other than a run's or a
// free one have no double.
void UIFinishPanel::OnDoubleClick() {
    // Once the double is paid, further clicks end here, before the ad helper is asked for
    // anything.
    if (doubled_ || !m_checkrewardvideo) return;
    const Globals::RewardVideoState state = m_checkrewardvideo->ClickCheckVideoState();
    const bool game = _chestType == ChestType::Game;
    const bool doubles = game || _chestType == ChestType::Free;
    const std::string_view position = game ? "opengamechest" : "openfreechest";
    const std::string_view label = game ? "游戏宝箱双倍" : "免费宝箱双倍";
    const AppConfig& config = AppConfig::Instance();
    if (state == Globals::RewardVideoState::Hasvideo) {
        if (!doubles) return;
        BrennApp::Instance().Statistics(
            "", "", game ? "click_video_game_box_double" : "click_video_free_box_double", 0, 0);
        // The id passed here is the one OnFreeReward compares, so rewarded videos started
        // elsewhere under other ids pay nothing here.
        m_checkrewardvideo->ShowVideoByloading(VeskSdk::ADTYPE_VIDEO, kDoubleRewardId, position, "box_open",
                                               label, config.videoAdCodeId, Level());
    } else if (state == Globals::RewardVideoState::HasFullAD) {
        if (doubles) {
            BrennApp::Instance().Statistics(
                "", "", game ? "click_video_game_box_double" : "click_video_free_box_double", 0, 0);
            VeskSdk::Instance().TrackEvent(
                "gt_ad_button_click",
                Format("ad_type,videoad,ad_position,{0},ad_reason,boxopen,ad_reasonid,0,ad_position_type,{1},"
                       "code_id,{2},lev,{3}",
                       position, label, config.generalAdCodeId, Level()));
        }
        m_checkrewardvideo->ShowADbyNOVideo();
    }
}

void UIFinishPanel::OnEnable() {
    // Clears a click left from earlier, so that an interstitial closing later is not taken for an
    // answer to this panel's button.
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Dropping an earlier subscription first leaves one handler however often the panel is
    // enabled.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &UIFinishPanel::OnFreeReward);
}

void UIFinishPanel::OnDisable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

// A rewarded video is recognised by its id. The closing of an interstitial is not matched by id,
// so there the helper's click flag has to be set; it is cleared before paying, and the next
// interstitial to close finds it down.
void UIFinishPanel::OnFreeReward(VeskSdk::AdEventType type, int id, std::string, int) {
    if (type == VeskSdk::AdEventType::FullAdClosed) {
        if (!m_checkrewardvideo || !m_checkrewardvideo->clickVideoBtn) return;
        m_checkrewardvideo->clickVideoBtn = false;
        Reward();
    } else if (type == VeskSdk::AdEventType::RewardAdShowFinished && id == kDoubleRewardId) {
        Reward();
    }
}

// Every prize once more (coins twice over), paid once per chest.
void UIFinishPanel::Reward() {
    if (doubled_) return;
    // Set before the first payment, so a second ad event for the same chest returns above.
    doubled_ = true;
    PlayerInfo& player = PlayerInfo::Instance();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const PrizeEntry& entry = _entries[i];
        const int a = entry.min;
        if (entry.itemType == PrizeEntryType::Coin) {
            player.SetAmountOfCoins(player.amountOfCoins() + 2 * a);
            // The task counts what was really added: a prize of 500 coins adds 1000 and counts as
            // 1000.
            TasksManager::Instance().PlayerDidThis(TaskTarget::EarnCoin, 2 * a, -1);
            VeskSdk::Instance().TrackEvent(
                "gt_get_coins", Format("coin_type,coin,method,openbox,coin_num,{0},coin_left,{1},lev,{2}", a,
                                       player.amountOfCoins(), Level()));
        } else if (entry.itemType == PrizeEntryType::Key) {
            player.SetAmountOfKeys(player.amountOfKeys() + a);
            VeskSdk::Instance().TrackEvent(
                "gt_get_coins", Format("coin_type,key,method,openbox,coin_num,{0},coin_left,{1},lev,{2}", a,
                                       player.amountOfKeys(), Level()));
        } else if (const PrizeEntryTemplate* prize = ChestsData::GetPrizeEntryTemplate(entry.itemType)) {
            // Other types bring their own payout in their template; a type that has none is passed
            // over at this step.
            prize->PayoutReward(_chestType, a);
        }
        // The prize is already paid here, so a missing card costs only the display.
        if (ChestRewardCard* card = Card(i)) {
            card->Show(entry.itemType, 2 * a);
            card->InitProgress(false, 0);
            card->Double(2 * a);
        }
    }
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // Asked after the payouts, so that a level-up popup queued in the course of them is seen too.
    if (screens && screens->IsPopupAlreadyQueued("LevelUpPopup")) ShopManager::Instance().haveLevelup = true;
    if (_coinBoxSizer) _coinBoxSizer->Refresh();
    // One save after the loop covers all the prizes.
    player.SaveIfDirty();
    // Takes the offer away and moves the OK button to the middle.
    ShowDouble(false);
}

}  // namespace game
