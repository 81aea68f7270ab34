/*
 * Draws the player's currency, level and experience from one of two sources. In automatic mode the
 * profile's events redraw each group that is visible; in manual mode those events are ignored and
 * the labels show stored base amounts plus the deltas passed in. Refresh reads the profile into
 * the bases whatever the mode, so it also discards a count-up in progress. The preview calls leave
 * the bases alone, while the AddOrigin calls move them.
 */
#include "game/ui/coin_box_sizer.h"

#include "engine/widgets/anchor.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/economy/level_exp_manager.h"
#include "game/online/server_manager.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/main_screen_top_ui.h"

namespace game {

// Level 1 needs 8 whatever its coefficient; level 3 with a coefficient of 10 needs 2 x 10 + 8 =
// 28. The result must stay above zero, because RefreshExp divides by it and the level loops end by
// it.
float CoinBoxSizer::Needed(int level) {
    return static_cast<float>(level - 1) * static_cast<float>(LevelExpManager::GetExpCoefficient(level)) + 8;
}

// May be called again to change the visible groups or the mode; the amounts are read here only the
// first time.
void CoinBoxSizer::Init(bool fundsEnabled, bool coinsEnabled, bool keysEnabled, bool automatic) {
    EnableElements(fundsEnabled, coinsEnabled, keysEnabled);
    _updateAutomatically = automatic;
    if (const Ref<Node> parent = node().Parent()) {
        if (parent->Get<Anchor>()) {
            const Vec3 at = parent->LocalPosition();
            // Only the depth is replaced; x and y stay where they were.
            parent->SetLocalPosition({at.x, at.y, _depthOffset_default});
        }
    }
    if (isInitialized) return;
    Refresh();
    isInitialized = true;
}

// The funds flag drives the close group and the level's touch area, not the level group itself.
// Both plus buttons go off whatever the flags.
void CoinBoxSizer::EnableElements(bool fundsEnabled, bool coinsEnabled, bool keysEnabled) {
    if (_closeParent) _closeParent->SetActive(fundsEnabled);
    if (_coinsParent) _coinsParent->SetActive(coinsEnabled);
    if (_keysParent) _keysParent->SetActive(keysEnabled);
    if (coinAdd) coinAdd->SetActive(false);
    if (keyAdd) keyAdd->SetActive(false);
    if (levelCollider) levelCollider->SetEnabled(fundsEnabled);
}

void CoinBoxSizer::Refresh() {
    const PlayerInfo& player = PlayerInfo::Instance();
    _originCoinAmount = player.amountOfCoins();
    _originKeyAmount = player.amountOfKeys();
    _originExpAmount = player.amountOfExp();
    _originLevelAmount = player.amountOfLevel();
    RefreshCoins(_originCoinAmount);
    RefreshKeys(_originKeyAmount);
    RefreshLevel(_originLevelAmount);
    RefreshExp(_originLevelAmount, _originExpAmount);
}

void CoinBoxSizer::RefreshCoins(int amount) {
    if (coinAmountLabel) coinAmountLabel->SetText(std::to_string(amount));
}

void CoinBoxSizer::RefreshKeys(int amount) {
    if (keyAmountLabel) keyAmountLabel->SetText(std::to_string(amount));
}

void CoinBoxSizer::RefreshLevel(int level) {
    if (levelAmountLabel) levelAmountLabel->SetText("LV. " + std::to_string(level));
}

void CoinBoxSizer::RefreshExp(int level, int amount) {
    const float needed = Needed(level);
    if (expAmountLabel) expAmountLabel->SetText(MainScreenTopUI::ExpText(amount, needed));
    if (expSlider) expSlider->SetValue(static_cast<float>(amount) / needed);
}

void CoinBoxSizer::SetUpdateAutomatically(bool value) {
    _updateAutomatically = value;
    // Events ignored during manual mode are made up for here by redrawing from the profile. The
    // base amounts do not move.
    if (!value) return;
    OnCoinsChanged();
    OnKeysChanged();
    OnExpChanged();
    OnLevelChanged();
}

void CoinBoxSizer::OnEnable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Subscribe(this, &CoinBoxSizer::OnCoinsChanged);
    player.onKeysChanged.Subscribe(this, &CoinBoxSizer::OnKeysChanged);
    player.onLevelChanged.Subscribe(this, &CoinBoxSizer::OnLevelChanged);
    player.onExpChanged.Subscribe(this, &CoinBoxSizer::OnExpChanged);
    ServerManager& server = ServerManager::Instance();
    // Removing any earlier subscription first keeps the picture handler from being registered
    // twice.
    server.onPictureURLChange.Unsubscribe(this);
    server.onPictureURLChange.Subscribe(this, &CoinBoxSizer::RefreshHeadUI);
    RefreshHeadUI();
    // Changes made while the bar was disabled were not heard, so the amounts are read again;
    // before Init there is nothing to catch up on.
    if (isInitialized) Refresh();
}

void CoinBoxSizer::OnDisable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
    player.onLevelChanged.Unsubscribe(this);
    player.onExpChanged.Unsubscribe(this);
    ServerManager::Instance().onPictureURLChange.Unsubscribe(this);
}

void CoinBoxSizer::RefreshHeadUI() {
    if (const PictureUrl* picture = ServerManager::Instance().GetPictureUrl(); picture && headTexture)
        headTexture->SetMainTexture(picture->Image());
}

void CoinBoxSizer::OnCoinsChanged() {
    // A hidden group is skipped and keeps its old text until a later refresh.
    if (Automatic(_coinsParent)) RefreshCoins(PlayerInfo::Instance().amountOfCoins());
}

void CoinBoxSizer::OnKeysChanged() {
    if (Automatic(_keysParent)) RefreshKeys(PlayerInfo::Instance().amountOfKeys());
}

void CoinBoxSizer::OnExpChanged() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (Automatic(_levelParent)) RefreshExp(player.amountOfLevel(), player.amountOfExp());
}

void CoinBoxSizer::OnLevelChanged() {
    if (Automatic(_levelParent)) RefreshLevel(PlayerInfo::Instance().amountOfLevel());
}

// The delta is counted from the base, not from the last call: with a base of 100, AddCoins(10) and
// then AddCoins(25) show 110 and 125.
void CoinBoxSizer::AddCoins(int add) {
    if (Manual(_coinsParent)) RefreshCoins(_originCoinAmount + add);
}

void CoinBoxSizer::AddKeys(int add) {
    if (Manual(_keysParent)) RefreshKeys(_originKeyAmount + add);
}

void CoinBoxSizer::AddLevel(int add) {
    if (Manual(_levelParent)) RefreshLevel(_originLevelAmount + add);
}

// Shows the experience carried through as many levels as it fills, without committing it.
void CoinBoxSizer::AddExps(int add) {
    if (!Manual(_levelParent)) return;
    float total = static_cast<float>(_originExpAmount + add);
    int steps = 0;
    // From level 1 with 5 points, adding 25 gives 30. With a coefficient of 10 for the next
    // levels, 30 passes 8 and leaves 22, 22 passes 18 and leaves 4, and 4 is short of 28: the bar
    // shows level 3 with 4 points.
    for (float need = Needed(_originLevelAmount); total >= need; need = Needed(_originLevelAmount + steps)) {
        AddLevel(steps + 1);
        total = static_cast<float>(static_cast<int>(total - static_cast<float>(static_cast<int>(need))));
        ++steps;
    }
    RefreshExp(_originLevelAmount + steps, static_cast<int>(total));
}

void CoinBoxSizer::AddOriginCoins(int add) {
    if (!Manual(_coinsParent)) return;
    RefreshCoins(_originCoinAmount + add);
    // Later deltas count from the new base. In automatic mode, or with the group hidden, the base
    // does not move either.
    _originCoinAmount += add;
}

void CoinBoxSizer::AddOriginKeys(int add) {
    if (!Manual(_keysParent)) return;
    RefreshKeys(_originKeyAmount + add);
    _originKeyAmount += add;
}

void CoinBoxSizer::AddOriginLevel(int add) {
    if (!Manual(_levelParent)) return;
    RefreshLevel(_originLevelAmount + add);
    _originLevelAmount += add;
}

void CoinBoxSizer::AddOriginExps(int add) {
    if (!Manual(_levelParent)) return;
    int total = _originExpAmount + add;
    // The same carry as in AddExps, but each pass commits a level, so the next need follows from
    // the base level without a step counter.
    for (float need = Needed(_originLevelAmount); static_cast<float>(total) >= need;
         need = Needed(_originLevelAmount)) {
        AddOriginLevel(1);
        total -= static_cast<int>(need);
    }
    RefreshExp(_originLevelAmount, total);
    // The total already includes the old base, less the levels paid for, so it replaces the base
    // instead of being added.
    _originExpAmount = total;
}

}  // namespace game
