// "TryHoverboardPopup": the current offer of the trial rotation, a character in an outfit or a board,
// on the menu model stage, with its skills, the days and hours left, and the slots of trial runs
// towards owning it. A video grants one run with it; coins or gems buy it at once. Opened from the
// result screen's play-again button, closing it starts the next run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/purchase_handler.h"
#include "game/economy/trial_manager.h"
#include "game/platform/sdk_results.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;
struct VideoPlacement;

class TrialPopup : public UIBaseScreen, public IPurchaseHandler {
public:
    static constexpr int kRewardId = 11;

    Ref<Label> titleLbl, tryLbl, messageLbl, timeLbl, skillLbl, skill1Lbl, skill2Lbl, tipTitleLbl, tipOneLbl,
        tipTwoLbl, tipThreeLbl, priceLbl, sliderLbl;
    Ref<Sprite> thingIcon, buyIcon, skill1Icon, skill2Icon;
    // The well behind the skills: with no skill lines it closes up around its heading.
    Ref<Sprite> skillBox;
    float skillBoxHeadingOnlyHeight = 0;
    Ref<Node> tryGo, buyGo, tipGo;
    std::vector<Ref<Sprite>> slots;
    Ref<Sprite> slotBg;
    Ref<CheckRewardVideo> m_checkrewardvideo;
    float slotBgOriginWidth = 0;

    static bool& startNewGame();
    static const VideoPlacement& Placement();
    // The countdown: whole days, the day unit, a blank, hours and the hour unit; "----" once over.
    static std::string TimeText(TimeSpan left);
    // The slot sprites for `current` runs done of `aim`; empty for a hidden slot.
    static std::vector<std::string> SlotSprites(int current, int aim, int slots);

    void Init() override;
    void Show() override;
    void AfterShow() override;
    void PrepareHide() override;
    void Hide() override;
    void GainFocus() override;
    void LooseFocus() override;

    void OnTryClick();
    void OnBuyClick();
    void OnQuestionClick();
    void OnQuestionClose();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);
    void PurchaseFailure() override {}
    void PurchaseSuccessful() override;

    const std::optional<TrialInfo>& trialInfo() const { return _trialInfo; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReloadUI();
    void ReloadTime();
    void RefreshSlots(int current, int aim);
    void FitSkillBox(bool hasLines);
    void StartRun();
    void CloseSelf();

    std::optional<TrialInfo> _trialInfo;
    Vec3 _tryLocalPos{}, _buyLocalPos{};
    float _skillBoxHeight = 0;
    Vec3 _skillLblLocalPos{};
};

class RoleVideoUnlockPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, tipLbl;

protected:
    void OnEnable() override;
};

}  // namespace game
