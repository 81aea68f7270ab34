// The chest button: one chest kind's 3D model, its description and how it is opened, a price in
// coins or gems with a badge when the player can afford it, a free chest with the countdown to the
// next one, or a video chest. A tap stores the kind as the shop's chosen chest and tells the
// listeners: the shop opens the chest preview, the preview acts by the button's state.
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "game/economy/chest_type.h"
#include "game/prelude.h"

namespace game {

class CheckRewardVideo;

class UIChestButton : public Component {
public:
    CLONEABLE(UIChestButton, Component, chestModelParent, boxCollider, description, buyGo, freeGo, viewGo,
              buyIcon, buyPrice, freeLbl, timeLbl, viewLbl, tipTween, fillSpr, viewSprs, tipGo, amountTipLbl,
              button, onClick, currentChest)

    enum State { Buy = 1, Video = 2, FreeReady = 4, FreeCoolingDown = 5 };

    Ref<Node> chestModelParent;
    Ref<TouchArea> boxCollider;
    Ref<Label> description;
    Ref<Node> buyGo, freeGo, viewGo;
    Ref<Sprite> buyIcon;
    Ref<Label> buyPrice;
    Ref<Label> freeLbl, timeLbl, viewLbl;
    Ref<Tweener> tipTween;  // Its node is the pointer shown while a free chest is ready.
    // While the guide's finger points at this button (or at its copy) the button's own pointer stays
    // hidden, so that one finger, not two, says where to tap.
    bool guided = false;
    Ref<Sprite> fillSpr;
    std::vector<Ref<Sprite>> viewSprs;
    Ref<Node> tipGo;  // The affordable badge; may be absent, as may its number.
    Ref<Label> amountTipLbl;
    Ref<Node> button;
    Event<> onClick;

    void SetChestType(ChestType type) { _chestType = type; }
    ChestType chestType() const { return _chestType; }
    Ref<Node> Init();
    void ShowChestModel();
    void HideChestModel();
    void Refresh(Ref<CheckRewardVideo> video);
    void OnClick();
    void OnCoinsChanged();

    Ref<Node> chestGo() const { return currentChest; }
    int type() const { return _type; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PollFree();

    ChestType _chestType = ChestType::Normal;
    Ref<Node> currentChest;
    int _type = 0;
    bool _isActive = false;
};

}  // namespace game
