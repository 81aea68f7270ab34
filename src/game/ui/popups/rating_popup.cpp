/*
 * Runs the rating question and the redeem popup. For the rating, the number kept under kAnswerKey
 * decides which of three panels FreshUI turns on, and the click handlers store the answer, then
 * swap panels themselves or close the popup. SubmitSuggestion closes the form first and posts its
 * text afterwards. RedeemPopup totals the goods held by RecodeManager for display; on collecting
 * it has them paid, waits for the save and then closes.
 */
#include "game/ui/popups/rating_popup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/host/preferences.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_input.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/server_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/run/game.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

void CloseTop() {
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->ClosePopup();
}

// The whole text must be a number: "12" and "-3" pass, while "", "12a", " 12", "+12" and values
// beyond 64 bits give nothing, since from_chars skips no space and takes no plus sign.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Used on both sides of zero, so a sum stays within -2147483647 to 2147483647 and converts to int
// unchanged.
constexpr std::int64_t kMost = std::numeric_limits<int>::max();

}  // namespace

void RatingPopup::Show() {
    Game::isPopRating() = true;
    UIBaseScreen::Show();
    FreshUI();
}

void RatingPopup::FreshUI() {
    // Hidden first, so a second showing does not leave the panel of an earlier answer next to the
    // new one.
    SetActive(rateGoodorBad, false);
    SetActive(rateSuggestion, false);
    SetActive(rateLikego, false);
    if (!Preferences::HasKey(kAnswerKey))
        SetActive(rateGoodorBad, true);
    else if (Preferences::GetInt(kAnswerKey) == -1)
        SetActive(rateSuggestion, true);
    else
        SetActive(rateLikego, true);
    RefreshTexts();
}

void RatingPopup::RefreshTexts() {
    using K = LanguageKey;
    // Sets the labels of hidden panels as well, so it need not know which panel is on.
    SetText(rateus_title_Lbl, Strings::Get(K::UI_POPUP_RATE_TITLE));
    SetText(rate_content_Lbl, Strings::Get(K::UI_POPUP_RATE_CONTENT));
    SetText(rate_good_Lbl, Strings::Get(K::UI_POPUP_RATE_BUTTON_GOOD));
    SetText(rate_bad_Lbl, Strings::Get(K::UI_POPUP_RATE_BUTTON_BAD));
    SetText(rate_content2_Lbl, Strings::Get(K::UI_POPUP_RATE_CONTENT_TWO));
    SetText(rateus_title2_Lbl, Strings::Get(K::UI_POPUP_RATE_TITLE_TWO));
    SetText(rate_suggestion_title_Lbl, Strings::Get(K::UI_POPUP_RATE_SUGGESTION_TITLE));
    SetText(rate_suggestion_email_Lbl, Strings::Get(K::UI_POPUP_RATE_SUGGESTION_EMAIL));
    SetText(rate_suggestion_content_Lbl, Strings::Get(K::UI_POPUP_RATE_SUGGESTION_CONTENT));
    SetText(rate_suggestion_submit_Lbl, Strings::Get(K::UI_POPUP_SETTING_INPUT_NAME_SUBMIT));
}

void RatingPopup::OnClickGOOD() {
    // Stored at once, so a player who leaves now meets this panel, not the question, next time.
    Preferences::SetInt(kAnswerKey, 0);
    SetActive(rateGoodorBad, false);
    SetActive(rateLikego, true);
    RefreshTexts();
}

void RatingPopup::OnClickBAD() {
    Preferences::SetInt(kAnswerKey, -1);
    SetActive(rateGoodorBad, false);
    SetActive(rateSuggestion, true);
    RefreshTexts();
}

void RatingPopup::OkClicked() {
    VeskSdk::Instance().Rate();
    Preferences::SetInt(kAnswerKey, -1);
    CloseTop();
}

void RatingPopup::CloseGoodorBad() {
    // Stores nothing, so an unanswered question is asked again at the next showing.
    SetActive(rateGoodorBad, false);
    CloseTop();
}

void RatingPopup::Suggestion() {
    SetActive(Suggestion_obj, true);
}

void RatingPopup::CloseSuggestion() {
    SetActive(Suggestion_obj, false);
    CloseTop();
}

void RatingPopup::SubmitSuggestion() {
    const std::string email = Email_Field ? Email_Field->value() : std::string();
    const std::string text = Suggestion_Field ? Suggestion_Field->value() : std::string();
    // With either field empty nothing is sent and the form stays open for the player to fill in.
    if (email.empty() || text.empty()) return;
    SetActive(Suggestion_obj, false);
    CloseTop();
    // Captures nothing, so the reply may come after the popup is gone; a missing reply is logged
    // as empty text.
    BrennApp::Instance().AddResponse(email, text, [](const std::optional<std::string>& reply) {
        Log::Info("feedback reply {} from {} version {}", reply.value_or(""),
                  ServerManager::Instance().GetPlayerName(),
                  VeskSdk::Instance().GetConfig(VeskSdk::CONFIG_KEY_VERSION_CODE));
    });
}

// Summed wide and kept within an int, as the payment does: a server's numbers cannot overflow them.
std::pair<int, int> RedeemPopup::Sums(const std::vector<RecodeManager::Good>* goods) {
    std::int64_t coins = 0, gems = 0;
    if (goods)
        for (const RecodeManager::Good& good : *goods) {
            const std::optional<std::int64_t> number = WholeNumber(good._num);
            if (!number || good._id.empty()) continue;
            if (good._id != "1" && good._id != "2") continue;
            std::int64_t& sum = good._id == "1" ? coins : gems;
            // The number is clamped before it is added, so the 64-bit sum cannot overflow; then
            // the sum is clamped: 2000000000 twice ends at 2147483647. As this happens good by
            // good, a negative number after that counts down from the cap.
            sum = std::clamp(sum + std::clamp(*number, -kMost, kMost), -kMost, kMost);
        }
    return {static_cast<int>(coins), static_cast<int>(gems)};
}

void RedeemPopup::Show() {
    UIBaseScreen::Show();
    SetText(titleLbl, Strings::Get(LanguageKey::UI_POPUP_REDEEM_TITLE));
    SetText(getLbl, Strings::Get(LanguageKey::UI_POPUP_REDEEM_BUTTON_GET));
    // These two numbers feed the labels; GetRecodeReward pays through RecodeManager and does not
    // read them.
    std::tie(coinAmount, gemAmount) = Sums(RecodeManager::Instance().GetRecodes());
    SetText(coinNum, "X" + std::to_string(coinAmount));
    SetText(gemNum, "X" + std::to_string(gemAmount));
}

// On the disk before the popup closes: the server has used the code up, so a game killed now must not
// lose its goods.
void RedeemPopup::GetRecodeReward() {
    RecodeManager::Instance().GetRecodeGoods();
    PlayerInfo::Instance().SaveIfDirtyAndWait();
    CloseTop();
}

}  // namespace game
