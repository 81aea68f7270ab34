/*
 * Runs the daily reward popup, its day tiles and the tip about a coming free character. The
 * profile's days in a row, together with whether today's award has been taken, decide what the
 * tiles and buttons show. The get button asks for a single payout and a finished video for a
 * double one; either reports back to ShowCloseButton, which repaints the tiles and lets the player
 * leave. Closing may then open the tip, whose days left and character sit in data shared through
 * static accessors.
 */
#include "game/ui/popups/daily_landing_popup.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr int kQuestCharacterDays[] = {3, 6};  // 0-based: days 4 and 7

// One instance is shared through DailyLandingTipPopup's accessors, which return references, so the
// daily popup can write it without having a tip popup at hand.
struct TipData {
    int remainDays = 0;
    Characters::CharacterType characterType = Characters::CharacterType::nijia;
    int characterThemeId = 0;
};

template <class W>
void SetActive(const Ref<W>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}

int Cycle() {
    return static_cast<int>(DailyLandingAwards::awards().size());
}

// An outfit's title wins over the character's name; a character found in neither table gives an
// empty string.
std::string AwardName(Characters::CharacterType type, int theme) {
    if (const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(type, theme))
        return Strings::Get(outfit->title);
    if (const Characters::Model* model = Characters::Find(type)) return Strings::Get(model->name);
    return {};
}

std::string AwardIcon(const DailyLandingAward& award) {
    using Kind = DailyLandingAward::DailyLandingRewardType;
    switch (award.type) {
        case Kind::Coins: return UIPosScalesAndAtlas::Values().coin;
        case Kind::Keys: return UIPosScalesAndAtlas::Values().key;
        case Kind::Chest: return "chest_normal";
        case Kind::Character: break;
    }
    return "menu_character";
}

// n is 0-based, the count of days before today's award: 3 stands for day 4.
bool QuestCharacterDay(int n) {
    if (!PlayerInfo::Instance().isFirst7DaysQuest()) return false;
    for (const int day : kQuestCharacterDays)
        if (n == day) return true;
    return false;
}

}  // namespace

// dayId counts from 1. A first7Day tile names its character and keeps the icon it was built with.
// A day without an award keeps its number but leaves the widgets as they are.
void DailyLandingHelp::Init(int dayId, bool first7Day) {
    dayIndex = dayId;
    const DailyLandingAward* found = DailyLandingAwards::GetDailyLandingAwardByID(dayId);
    hasAward_ = found != nullptr;
    if (!found) return;
    award = *found;
    if (rewardIcon && !first7Day) rewardIcon->spriteName = AwardIcon(award);
    if (first7Day) {
        SetText(rewardLbl, AwardName(award.characterType, award.characterThemeIndex));
    } else if (award.type == DailyLandingAward::DailyLandingRewardType::Chest) {
        SetActive(rewardLbl, false);
    } else {
        SetText(rewardLbl, std::to_string(award.Amount));
    }
}

void DailyLandingHelp::Show() {
    node().SetActive(true);
    Refresh();
}

// With a count of 3 and today's award taken, n is 2: tile 3 reads as today and is checked, tiles 1
// and 2 are checked, and tile 4 onwards is inactive. Before it was taken, a count of 2 gave the
// same n, with tile 3 unchecked.
void DailyLandingHelp::Refresh() {
    bool isToday = false;
    const int inRow = PlayerInfo::Instance().GetDailyLandingDaysInRow(isToday);  // sets isToday first
    const int n = DailyLandingPopup::TodayIndex(inRow, isToday, Cycle());
    const UITuning& colours = UIPosScalesAndAtlas::Values();
    const auto paint = [&](bool active) {
        if (dayLbl) dayLbl->color = active ? colours.dayLblActive : colours.dayLblInactive;
        if (rewardLbl) rewardLbl->color = active ? colours.rewardLblActive : colours.rewardLblInactive;
        SetActive(backgroundActive, active);
        SetActive(backgroundInactive, !active);
    };
    if (dayIndex == n + 1) {
        SetText(dayLbl, Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));
        paint(true);
        SetActive(checkMskSpr, isToday);
    } else if (dayIndex - 1 >= n) {
        // Equality was handled above, so these are days still to come.
        SetText(dayLbl, Format(Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY), dayIndex));
        paint(false);
        SetActive(checkMskSpr, false);
    } else {
        SetText(dayLbl, Format(Strings::Get(LanguageKey::DAILY_CHALLENGE_DAY), dayIndex));
        paint(true);
        SetActive(checkMskSpr, true);
    }
}

// One placement serves the reports, the request and the payment check, so they agree on the reward
// id.
const VideoPlacement& DailyLandingPopup::Placement() {
    static const VideoPlacement placement{kRewardId,     "click_video_double_daily", "show_video_daily",
                                          "doubledaily", "dailylandingpopup",        "签到双倍"};
    return placement;
}

// Once today's award is taken the count has moved on, so it is stepped back by one, wrapping: with
// 7 awards, 3 gives 2 and 0 gives 6, the last day. Adding cycle - 1 instead of subtracting 1 keeps
// the remainder from going negative.
int DailyLandingPopup::TodayIndex(int inRow, bool isToday, int cycle) {
    if (!isToday || cycle <= 0) return inRow;
    return (inRow + cycle - 1) % cycle;
}

void DailyLandingPopup::Init() {
    UIBaseScreen::Init();
    for (std::size_t k = 0; k < helps.size(); ++k)
        if (helps[k]) helps[k]->Init(static_cast<int>(k) + 1, false);
    if (help_4) help_4->Init(4, true);
    if (help_7) help_7->Init(7, true);
    // Kept before a Refresh can move the button, as Refresh starts by restoring this position.
    if (getGo) getOrigin_ = getGo->LocalPosition();
}

void DailyLandingPopup::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // Drops an earlier subscription first, so a repeated enable cannot leave two handlers that
    // would both pay for one video.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &DailyLandingPopup::OnFreeView);
}

void DailyLandingPopup::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
}

void DailyLandingPopup::Show() {
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    UIBaseScreen::Show();
    Refresh();
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_DAILY_TITLE));
    SetText(getLbl, Strings::Get(LanguageKey::UI_POPUP_DAILY_BUTTON_GET));
    SetText(adLbl, Strings::Get(LanguageKey::UI_POPUP_DAILY_AD_DOUBLE_TIP));
    SetText(tomorrowLbl, Strings::Get(LanguageKey::UI_POPUP_DAILY_KEEP_CONTINUE));
}

void DailyLandingPopup::RefreshTiles() {
    const bool quest = PlayerInfo::Instance().isFirst7DaysQuest();
    for (std::size_t k = 0; k < helps.size(); ++k) {
        if (!helps[k]) continue;
        // The tiles of days 4 and 7, which give way to help_4 and help_7 during the first-week
        // quest.
        const bool special = k == 3 || k == 6;
        if (quest && special)
            helps[k]->Hide();
        else
            helps[k]->Show();
    }
    for (const Ref<DailyLandingHelp>& help : {help_4, help_7}) {
        if (!help) continue;
        if (quest)
            help->Show();
        else
            help->Hide();
    }
}

void DailyLandingPopup::Refresh() {
    PlayerInfo& player = PlayerInfo::Instance();
    bool isToday = false;
    const int n = player.GetDailyLandingDaysInRow(isToday);
    // The tip runs until day 3 has been collected. The days left agree before and after
    // collecting: day 2 gives 3 - 1 and then 4 - 2. On day 4 itself n is 3 with the award untaken,
    // so no tip follows.
    _showTipPopup = player.DailyLandingTrigger() && (n < 3 || (n == 3 && isToday));
    DailyLandingTipPopup::remainDays() = isToday ? 4 - n : 3 - n;
    RefreshTiles();
    // Back where the template has it: only the first week's character days move it.
    if (getGo) getGo->SetLocalPosition(getOrigin_);
    if (isToday) {
        SetActive(viewGo, false);
        SetActive(getGo, false);
        SetActive(tomorrowLbl, true);
        SetActive(closeSpr, true);
        return;
    }
    SetActive(getGo, true);
    SetActive(tomorrowLbl, false);
    // There is no close button while an award waits; ShowCloseButton brings it up after the
    // payout.
    SetActive(closeSpr, false);
    if (QuestCharacterDay(n)) {
        // A character day offers no video double, so the get button moves to its own place for
        // that case.
        SetActive(viewGo, false);
        if (getGo) getGo->SetLocalPosition(kQuestDayGetPosition);
    } else {
        SetActive(viewGo, true);
        RefreshVideoButton(m_checkrewardvideo, Placement());
    }
}

void DailyLandingPopup::OnReceiceClick() {
    const Ref<DailyLandingPopup> self(this);
    // The buttons change when the payout calls back, not on the tap.
    PlayerInfo::Instance().ReceiveDailyLandingPayout(1, [self] {
        if (self) self->ShowCloseButton();
    });
}

// Asks for the video and pays nothing itself; the award comes through OnFreeView.
void DailyLandingPopup::OnDoubleClick() {
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

void DailyLandingPopup::OnFreeView(AdEventType type, int rewardId, std::string, int) {
    // The ad event is not tied to this popup, so whatever does not pay this placement is dropped
    // here.
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, rewardId)) return;
    const Ref<DailyLandingPopup> self(this);
    PlayerInfo::Instance().ReceiveDailyLandingPayout(2, [self] {
        if (self) self->ShowCloseButton();
    });
}

void DailyLandingPopup::ShowCloseButton() {
    SetActive(closeSpr, true);
    // Refresh and not Show, which would switch on the tiles that RefreshTiles has hidden.
    for (const Ref<DailyLandingHelp>& help : helps)
        if (help) help->Refresh();
    if (help_4) help_4->Refresh();
    if (help_7) help_7->Refresh();
    SetActive(viewGo, false);
    SetActive(getGo, false);
    SetActive(tomorrowLbl, true);
}

void DailyLandingPopup::OnCloseClick() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens) return;
    screens->ClosePopup();
    // Set before the push, so that the tip popup's Show finds them; remainDays was already written
    // by Refresh.
    DailyLandingTipPopup::characterType() = Characters::CharacterType::nijia;
    DailyLandingTipPopup::characterThemeId() = 0;
    if (_showTipPopup) screens->PushPopup("GetFreeRolePopup");
}

int& DailyLandingTipPopup::remainDays() {
    return Shared<TipData>().remainDays;
}

Characters::CharacterType& DailyLandingTipPopup::characterType() {
    return Shared<TipData>().characterType;
}

int& DailyLandingTipPopup::characterThemeId() {
    return Shared<TipData>().characterThemeId;
}

void DailyLandingTipPopup::Show() {
    UIBaseScreen::Show();
    // The tags colour just the second part, which carries the character's or outfit's name.
    SetText(titleLbl, Format(Strings::Get(LanguageKey::UI_POPUP_GET_FREE_ROLE_TITLE1), remainDays()) +
                          " [cc6600]" +
                          Format(Strings::Get(LanguageKey::UI_POPUP_GET_FREE_ROLE_TITLE2),
                                 AwardName(characterType(), characterThemeId())) +
                          "[-]");
    SetText(knowLbl, Strings::Get(LanguageKey::UI_POPUP_GET_FREE_ROLE_BUTTON));
    if (const Ref<UIModelController> stage = UIModelController::Instance())
        stage->ActivateDailyRoleModel(characterType(), characterThemeId());
}

void DailyLandingTipPopup::OnKnowClick() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
    // Takes down the model that Show put on the stage, even when there is no screen controller.
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ClearModels();
}

}  // namespace game
