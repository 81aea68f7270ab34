// The currency top bar of the shop screens and the chest popup: the player's picture, coins, gems,
// level and experience.
// In automatic mode it follows the profile's change events; in manual mode it shows "origin" values
// that its owner moves by deltas during a count-up and commits at the end.
#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class TouchArea;
class UiTexture;
class Anchor;
}  // namespace engine

namespace game {

class ProgressBar;

class CoinBoxSizer : public Component {
public:
    Ref<Node> _coinsParent, _keysParent, _levelParent, _closeParent;
    Ref<Node> coinAdd, keyAdd;
    Ref<TouchArea> levelCollider;
    Ref<Label> coinAmountLabel, keyAmountLabel, levelAmountLabel, expAmountLabel;
    Ref<ProgressBar> expSlider;
    Ref<UiTexture> headTexture;  // The player's picture from the server, once it is known.
    float _depthOffset_default = -1;

    // Experience a level needs before the next: (level - 1) x its band's coefficient + 8.
    static float Needed(int level);

    void Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, bool updateAutomatically);
    void EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled);
    void Refresh();
    void RefreshCoins(int amount);
    void RefreshKeys(int amount);
    void RefreshLevel(int level);
    void RefreshExp(int level, int amount);

    bool updateAutomatically() const { return _updateAutomatically; }
    void SetUpdateAutomatically(bool value);

    // Shows the server's picture of the player; keeps the current one while none is known.
    void RefreshHeadUI();
    void OnCoinsChanged();
    void OnKeysChanged();
    void OnExpChanged();
    void OnLevelChanged();

    void AddCoins(int add);
    void AddKeys(int add);
    void AddLevel(int add);
    void AddExps(int add);
    void AddOriginCoins(int add);
    void AddOriginKeys(int add);
    void AddOriginLevel(int add);
    void AddOriginExps(int add);
    void OnCoinPlusClick() {}
    void OnKeyPlusClick() {}

    int originCoins() const { return _originCoinAmount; }
    int originLevel() const { return _originLevelAmount; }
    int originExp() const { return _originExpAmount; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Manual(const Ref<Node>& group) const {
        return !_updateAutomatically && group && group->ActiveSelf();
    }
    bool Automatic(const Ref<Node>& group) const {
        return _updateAutomatically && group && group->ActiveSelf();
    }

    int _originCoinAmount = 0, _originKeyAmount = 0, _originExpAmount = 0, _originLevelAmount = 1;
    bool _updateAutomatically = true;
    bool isInitialized = false;
};

}  // namespace game
