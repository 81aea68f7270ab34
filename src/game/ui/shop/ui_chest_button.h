// One chest kind as a button: its model, its description and how it is opened, a price in coins or
// gems with a badge while the player can afford it, a free chest with its countdown, or a video
// chest. A tap remembers the kind for the preview and the opening, and tells the listeners.
#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/economy/chest_type.h"
#include "game/prelude.h"

namespace game {

class CheckRewardVideo;

class UIChestButton : public Component {
public:
    CLONEABLE(UIChestButton, Component, chestModelParent, boxCollider, description, buyGo, freeGo, viewGo,
              buyIcon, buyPrice, freeLbl, timeLbl, viewLbl, tipTween, fillSpr, viewSprs, tipGo, amountTipLbl,
              button, onClick, currentChest)

    enum State { Buy = 1, View = 2, FreeReady = 4, FreeCooling = 5 };

    ChestType _chestType = ChestType::Normal;
    Ref<Node> chestModelParent;
    Ref<Button> boxCollider;
    Ref<Label> description;
    Ref<Node> buyGo, freeGo, viewGo;
    Ref<Sprite> buyIcon;
    Ref<Label> buyPrice, freeLbl, timeLbl, viewLbl;
    Ref<Node> tipTween;  // The pointer shown while a free chest is ready.
    Ref<Sprite> fillSpr;
    std::vector<Ref<Sprite>> viewSprs;
    Ref<Node> tipGo;
    Ref<Label> amountTipLbl;
    Ref<Node> button;
    Event<> onClick;
    Ref<Node> currentChest;

    void SetChestType(ChestType type) { _chestType = type; }
    Ref<Node> Init();
    void ShowChestModel();
    void HideChestModel();
    void Refresh(const Ref<CheckRewardVideo>& video);
    template <std::derived_from<Tracked> Owner, class Handler>
    void RegisterOnClickEvent(Owner* owner, Handler handler) {
        onClick.Subscribe(owner, handler);
    }
    void UnregisterOnClickEvent(const Tracked* owner) { onClick.Unsubscribe(owner); }
    void OnClick();

    Ref<Node> chestGo() const { return currentChest; }
    int type() const { return _type; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCoinsChanged();
    void RefreshTip();

    int _type = FreeCooling;
    bool _isActive = false;
};

}  // namespace game
