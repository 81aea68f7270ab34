// One row of the upgrade screen: the power-up's icon, name and description (UpgradeHelper), its tier
// pips (UITierHelper) and its button (BuyButtonIngame), which sells the next tier for coins or, for
// the one power-up on free offer, gives it for a rewarded video.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/prop_type.h"
#include "game/economy/purchase_handler.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"

namespace engine {
class Atlas;
class Button;
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class FatButton;
struct VideoPlacement;

class UITierHelper : public Component {
public:
    static constexpr float kPitch = 71;  // Units from one pip to the next.

    std::shared_ptr<Atlas> usedAtlas;
    std::vector<Ref<Sprite>> _slots, _activeSlots;

    // Once per row: one empty and one filled pip per tier above the first.
    void SetupTiers(PropType type);
    // A filled pip for every tier reached.
    void ResetTiers();

private:
    PropType _type = PropType::_notset;
    bool _hasInited = false;
};

class BuyButtonIngame : public Component, public IPurchaseHandler {
public:
    static constexpr int kRewardId = 8;
    static constexpr float kReenableSeconds = 0.8f;

    Ref<FatButton> fill;  // Yellow to buy, green for the free video.
    Ref<Label> freelbl, priceLbl, upgradeLbl;
    Ref<Node> showGo, hideGo, freeGo, buyGo;
    Ref<Button> btnCollider;
    Ref<Tweener> upgradePs;  // The flourish after an upgrade.
    Ref<CheckRewardVideo> m_checkrewardvideo;

    static const VideoPlacement& Placement();

    void initBuyButton(PropType type) { _type = type; }
    void Reload(bool forceBuy);
    void OnClick();
    void OnFreeRewardCallback(AdEventType type, int id, std::string tag, int adType);
    void PurchaseFailure() override {}
    void PurchaseSuccessful() override;

    PropType type() const { return _type; }
    bool inbuy() const { return _inbuy; }
    bool forceBuy() const { return _forceBuy; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AfterUpgrade();
    Routine ReenableAfterUpgrade();

    PropType _type = PropType::_notset;
    bool _inbuy = true;
    bool _forceBuy = true;
};

class UpgradeHelper : public Component {
public:
    Ref<Sprite> powerupIcon;
    Ref<Label> titleLbl, decriptionLbl;
    Ref<BuyButtonIngame> button;
    Ref<UITierHelper> tierHelper;

    bool InitPermanent(PropType type);
    void RefreshTitle();
    // `freeType` is the power-up on free offer: every other row only sells.
    void RefreshUpgrade(PropType freeType);

    PropType type() const { return _type; }

private:
    bool _hasInited = false;
    PropType _type = PropType::_notset;
};

// The row's title: the power-up's name in capitals, the score booster's with its current bonus.
std::string UpgradeTitle(PropType type);

}  // namespace game
