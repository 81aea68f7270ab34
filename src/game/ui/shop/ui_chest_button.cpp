/*
 * Drives one chest cell from the unlock type that the chest data gives for its kind. Refresh picks
 * the free, video or priced layout, and a free cell is then kept up to date by Update, which
 * follows the shop's cooldown. A priced cell instead follows the coin and key events, which
 * recount its badge. The model is built separately by Init, and a tap goes through OnClick to the
 * subscribed listeners.
 */
#include "game/ui/shop/ui_chest_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/platform/check_reward_video.h"
#include "game/presentation/model_factories.h"
#include "game/ui/ui_pos_scales_and_atlas.h"

namespace game {
namespace {

void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

bool PricedChest(const Chest& chest) {
    return chest.unlockType == UnlockType::coin || chest.unlockType == UnlockType::key;
}

}  // namespace

// Builds the model afresh on each call, destroying the earlier one first so that models don't pile
// up. The result is empty when there is no factory, no template for the kind or no parent node;
// callers test chestGo() for this.
Ref<Node> UIChestButton::Init() {
    if (currentChest) currentChest->Destroy();
    currentChest = {};
    const Ref<ChestModelFactory> factory = ChestModelFactory::Instance();
    const Template* model = factory ? factory->GetChestInCell(_chestType) : nullptr;
    if (!model || !*model || !chestModelParent) return {};
    Node& chest = chestModelParent->InstantiateChild(*model, "chest");
    chest.SetLocalPosition({});
    chest.SetLocalRotation(kNoRotation);
    chest.SetLocalScale(1);
    chest.SetLayerRecursively(chestModelParent->layer);
    currentChest = Ref<Node>(chest);
    return currentChest;
}

void UIChestButton::ShowChestModel() {
    SetActive(chestModelParent, true);
}

void UIChestButton::HideChestModel() {
    SetActive(chestModelParent, false);
}

void UIChestButton::OnEnable() {
    // A cell without a badge has nothing to recount, so it doesn't listen to the balance.
    if (!tipGo) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // Unsubscribing first keeps a single subscription per event if the cell is enabled twice
    // without being disabled.
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
    player.onCoinsChanged.Subscribe(this, &UIChestButton::OnCoinsChanged);
    player.onKeysChanged.Subscribe(this, &UIChestButton::OnCoinsChanged);
}

void UIChestButton::OnDisable() {
    PlayerInfo::Instance().onCoinsChanged.Unsubscribe(this);
    PlayerInfo::Instance().onKeysChanged.Unsubscribe(this);
}

// Each case switches one group on and the other two off, so a cell can change its unlock type
// between calls. The video helper may be empty; it is used only by video chests that have view
// sprites.
void UIChestButton::Refresh(const Ref<CheckRewardVideo>& video) {
    const Chest* chest = ChestsData::GetChest(_chestType);
    if (!chest) {
        Log::Error("There is not chest of {}", std::string(EnumName(_chestType)));
        return;
    }
    const UITuning& tuning = UIPosScalesAndAtlas::Values();
    switch (chest->unlockType) {
        case UnlockType::free:
            SetActive(freeGo, true);
            SetActive(buyGo, false);
            SetActive(viewGo, false);
            SetText(freeLbl, Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR));
            SetText(timeLbl, "");
            // Hands the cell to Update, which replaces this provisional cooling state with the
            // real one on its next run. The other cases clear the flag so that Update leaves their
            // labels and collider alone.
            _isActive = true;
            _type = FreeCooling;
            break;
        case UnlockType::view:
            SetActive(viewGo, true);
            SetActive(buyGo, false);
            SetActive(freeGo, false);
            _isActive = false;
            if (boxCollider) boxCollider->SetIsEnabled(true);
            if (!viewSprs.empty()) {
                SetText(viewLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_WATCH));
                if (video) video->RefreshvideoBtn("show_video_view_chest");
            } else {
                SetText(viewLbl, Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR));
            }
            _type = View;
            break;
        case UnlockType::coin:
        case UnlockType::key:
            SetActive(buyGo, true);
            SetActive(freeGo, false);
            SetActive(viewGo, false);
            if (buyIcon)
                buyIcon->spriteName = chest->unlockType == UnlockType::coin ? tuning.coin : tuning.key;
            SetText(buyPrice, std::to_string(chest->price));
            if (boxCollider) boxCollider->SetIsEnabled(true);
            RefreshTip();
            _isActive = false;
            _type = Buy;
            break;
    }
    if (const ChestTemplate* shown = ChestsData::GetChestTemplate(_chestType))
        SetText(description, Strings::Get(shown->description));
}

// How many chests of this kind the balance buys; the badge shows only when at least one.
void UIChestButton::RefreshTip() {
    const Chest* chest = ChestsData::GetChest(_chestType);
    // Leaving on a price of zero or less also protects the division below.
    if (!tipGo || !chest || !PricedChest(*chest) || chest->price <= 0) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int balance =
        chest->unlockType == UnlockType::coin ? player.amountOfCoins() : player.amountOfKeys();
    tipGo->SetActive(balance >= chest->price);
    // Whole chests only: 250 coins at a price of 100 show 2, while 99 coins give 0 and the badge
    // is already hidden.
    SetText(amountTipLbl, std::to_string(balance / chest->price));
}

void UIChestButton::OnCoinsChanged() {
    if (!ChestsData::GetChest(_chestType)) {
        Log::Error("There is not chest of {}", std::string(EnumName(_chestType)));
        return;
    }
    RefreshTip();
}

// Polls the cooldown each frame. The free label and the countdown are never filled together: one
// gets its text as the other is emptied.
void UIChestButton::Update() {
    if (!_isActive) return;
    const ShopManager& shop = ShopManager::Instance();
    const bool ready = shop.IsCoolingDownOver();
    SetText(freeLbl, ready ? Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR) : "");
    // The collider follows the cooldown only on cells that have a fill sprite.
    if (fillSpr) {
        fillSpr->SetEnabled(ready);
        if (boxCollider) boxCollider->SetIsEnabled(ready);
    }
    SetActive(tipTween, ready);
    SetText(timeLbl, ready ? "" : shop.GetCoolingDownTime());
    _type = ready ? FreeReady : FreeCooling;
}

void UIChestButton::OnClick() {
    // The kind is stored before the listeners run, because the shop screen's listener opens the
    // chest preview straight away.
    ShopManager::Instance().chestType = _chestType;
    onClick();
}

}  // namespace game
