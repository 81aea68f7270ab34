// The rating popup asks whether the player likes the game: a yes leads to the store's rating page, a
// no to a feedback form posted to the app server. The answer is kept in the preferences. The redeem
// popup shows the coins and gems of a code the app server has just accepted, and pays them.
#pragma once

#include <string>
#include <vector>

#include "game/online/brenn_app.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine

namespace game {

class RatingPopup : public UIBaseScreen {
public:
    static constexpr const char* kAnswerKey = "LIKEOURGAME";  // absent, 0 liked, -1 no more prompts

    Ref<Node> Suggestion_obj;
    Ref<TextInput> Email_Field, Suggestion_Field;
    Ref<Node> rateGoodorBad, rateSuggestion, rateLikego;
    Ref<Label> rateus_title_Lbl, rate_content_Lbl, rate_good_Lbl, rate_bad_Lbl, rate_content2_Lbl,
        rateus_title2_Lbl, rate_suggestion_title_Lbl, rate_suggestion_email_Lbl, rate_suggestion_content_Lbl,
        rate_suggestion_submit_Lbl;

    void Show() override;
    void FreshUI();
    void OnClickGOOD();
    void OnClickBAD();
    void OkClicked();
    void CloseGoodorBad();
    void Suggestion();
    void CloseSuggestion();
    void SubmitSuggestion();

private:
    void RefreshTexts();
};

class RedeemPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, getLbl, coinNum, gemNum;
    int coinAmount = 0, gemAmount = 0;

    // The coins and gems among the goods; a good whose count is no whole number is skipped.
    static std::pair<int, int> Sums(const std::vector<RecodeManager::Good>* goods);

    void Show() override;
    void GetRecodeReward();
};

}  // namespace game
