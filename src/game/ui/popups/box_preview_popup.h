// "BoxPreviewPopup": what a chest of the shop's chosen kind can hold, its two headline prizes and a
// card for each kind of prize, and the big chest button that opens it the way the kind is paid
// for: coins or gems, free once the cool-down is over, or a video. Every way ends in "Box_Open".
#pragma once

#include <vector>

#include "game/economy/chests_data.h"
#include "game/economy/purchase_handler.h"
#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class UICard;
class UIChestButton;

class BoxPreviewPopup : public UIBaseScreen, public IPurchaseHandler {
public:
    static constexpr const char* kName = "BoxPreviewPopup";
    static constexpr int kRewardId = 16;
    static constexpr int kTutorialStep = 2;

    Ref<Node> scoreView;
    Ref<Label> titleLbl, rewardLbl;
    Ref<Node> chestModelParent;
    Ref<Sprite> oneSpr;
    Ref<Label> oneLbl;
    Ref<Sprite> twoSpr;
    Ref<Label> twoLbl;
    Ref<Node> featureParent;
    Ref<UICard> defaultFeature, cusomFeature;
    // Builds another card like cusomFeature, for chests with more kinds than the template's two.
    Template featureTemplate;
    Ref<UIChestButton> chestButton;
    // Builds the copy of the chest button that the guided start lifts above its cover.
    Template tutorialButton;
    Ref<CheckRewardVideo> m_checkrewardvideo;

    void GainFocus() override;
    void Hide() override;
    void LooseFocus() override;
    void Show() override;
    void AfterShow() override;
    void PurchaseFailure() override;
    void PurchaseSuccessful() override;

    void OnButtonClick();
    void OnFreeViewClick();
    void OnFreeReward(VeskSdk::AdEventType type, int id, std::string tag, int eventType);

    const std::vector<Ref<UICard>>& featureCards() const { return features; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenChest();
    void ShowFeatures();
    Routine CloseNextFrame();

    std::vector<Ref<UICard>> features;
    Vec3 _distanceBetweenButtons{};
    ChestType _chestType = ChestType::None;
    const ChestTemplate* _template = nullptr;
    bool _purchaseInProgress = false;
};

}  // namespace game
