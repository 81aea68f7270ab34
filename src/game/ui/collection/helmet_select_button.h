// The big button under the hoverboard carousel: equip the board shown, it is equipped, buy it, or reach
// its level first; with the try video that plays one run on it.
#pragma once

#include <string>

#include "game/economy/helmets.h"
#include "game/economy/purchase_handler.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/collection/collection_video.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class FatButton;
class HelmScreen;

class HelmetSelectButton : public Component, public IPurchaseHandler {
public:
    enum class State : std::int32_t { buy = 0, select = 1, level = 2 };

    Ref<Label> watchLbl, tryLbl;
    Ref<FatButton> fillSprite;
    Ref<Sprite> buycoinSprite, buykeySprite;
    Ref<Label> buypriceSprite, selectLabel, levelLabel;
    Ref<Node> buyGo, select, level, tryGo;
    std::string greenBtnSpriteName = "green", blueBtnSpriteName = "blue", grayBtnSpriteName = "grey";
    Color selectOutlineColor = Color::Hex(0x1E6B22), selectedOutlineColor = Color::Hex(0x124C8A);

    Ref<CheckRewardVideo> m_checkrewardvideo;

    Helmets::HelmType currentHelmtype = Helmets::HelmType::normal;
    bool helmunlocked = false;
    State activeState = State::buy;
    int selectInt = -1;

    static const VideoPlacement& TryPlacement();

    void InitButton(HelmScreen* screen);
    void UpdateSelectState(Helmets::HelmType type);
    void OnClick();
    void OnTryClick();
    void OnFreeReward(AdEventType eventType, int id, std::string tag, int kind);
    void PurchaseFailure() override;
    void PurchaseSuccessful() override;
    bool purchaseInProgress() const { return _purchaseInProgress; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetState(State state);

    Helmets::Helm currentHelm;
    bool isInited = false;
    bool _wired = false;
    bool _purchaseInProgress = false;
};

}  // namespace game
