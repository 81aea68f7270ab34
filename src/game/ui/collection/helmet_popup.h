// "HelmetPopup": the single-use hoverboard explained, with the player's coins, gems and board count, a
// pack of boards for coins and three boards for a video. UIHelmetUpdateLabel shows the board count in
// any template and counts a rise up one by one, each step with a flash and a floating "+1".
#pragma once

#include "game/economy/purchase_handler.h"
#include "game/platform/sdk_results.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;

class HelmetPopup : public UIBaseScreen {
public:
    Ref<Label> popupTitle, helmetAmountLabel, helmetDescription1, helmetDescription2, adLbl, coinsLabel,
        gemsLabel, getLbl;
    Ref<Tweener> tweenScale;  // Pops the count.

    void Show() override;
    void UpdateLabels();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoinsChanged();
    void KeysChanged();
};

class BuyHelmetButton : public Component, public IPurchaseHandler {
public:
    static constexpr int kVideoBoards = 3;

    int number = 5;  // Boards per pack.
    Ref<Node> freeViewGo;
    Ref<Label> freeViewLbl, priceLabel;
    Ref<CheckRewardVideo> m_checkrewardvideo;

    static const VideoPlacement& VideoPlacementOfPopup();

    void OnBuyClick();
    void OnFreeViewClick();
    void OnFreeReward(AdEventType eventType, int id, std::string tag, int kind);
    void PurchaseFailure() override {}
    void PurchaseSuccessful() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UIHelmetUpdateLabel : public Component {
public:
    static constexpr float kFlashRate = 4;     // Per second: a flash lasts a quarter of a second.
    static constexpr float kStepPause = 0.1f;  // Seconds between steps.

    Ref<Label> amountLabel;
    Ref<Sprite> blinkSprite;
    Template scrollingLabelTemplate;  // Must carry a ScrollingTextLabel.

    int lastAmountSet() const { return _lastAmountSet; }
    void UpdateAmount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountUp();
    void SetShown(int amount);

    bool _countUpRoutineRunning = false;
    int _lastAmountSet = -1;
};

}  // namespace game
