/*
 * Fills in a chest button from its kind's table entry and keeps it current while enabled. Refresh
 * picks one of three faces, free, video or priced, and sets _type, by which listeners can tell
 * what a tap should do. A free chest is then polled against the shop's cooldown on each Update,
 * while a priced one follows the profile's coin and key events. The kind has to be set before Init
 * and Refresh, since both look everything up by it.
 */
#include "game/ui/popups/chest_button.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/platform/check_reward_video.h"
#include "game/presentation/model_factories.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// Destroys the earlier model first, so a second call after a change of kind leaves no old chest
// behind. The result is null when the factory, the parent or the kind's template is absent.
Ref<Node> UIChestButton::Init() {
    if (currentChest) currentChest->Destroy();
    currentChest = {};
    const Ref<ChestModelFactory> factory = ChestModelFactory::Instance();
    const Template* model = factory ? factory->GetChestInCell(_chestType) : nullptr;
    if (chestModelParent && model && *model) {
        Node& chest = chestModelParent->InstantiateChild(*model, "chest");
        chest.ResetLocalPose();
        // The instance takes its parent's layer, so a camera that draws the parent draws the chest
        // too.
        chest.SetLayerRecursively(chestModelParent->layer);
        currentChest = Ref<Node>(chest);
    }
    return currentChest;
}

void UIChestButton::ShowChestModel() {
    Show(chestModelParent, true);
}

void UIChestButton::HideChestModel() {
    Show(chestModelParent, false);
}

// Unsubscribing first keeps a repeated enable from registering the handler twice. Without a badge
// there is nothing to update, so no subscription is made.
void UIChestButton::OnEnable() {
    if (!tipGo) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
    player.onCoinsChanged.Subscribe(this, &UIChestButton::OnCoinsChanged);
    player.onKeysChanged.Subscribe(this, &UIChestButton::OnCoinsChanged);
}

void UIChestButton::OnDisable() {
    PlayerInfo& player = PlayerInfo::Instance();
    player.onCoinsChanged.Unsubscribe(this);
    player.onKeysChanged.Unsubscribe(this);
}

void UIChestButton::Refresh(Ref<CheckRewardVideo> video) {
    const Chest* chest = ChestsData::GetChest(_chestType);
    if (!chest) {
        Log::Error("There is not chest of {}", EnumName(_chestType));
        return;
    }
    switch (chest->unlockType) {
        case UnlockType::free:
            Show(freeGo, true);
            Show(buyGo, false);
            Show(viewGo, false);
            SetText(freeLbl, Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR));
            SetText(timeLbl, "");
            // Hands the button to PollFree, which from the next Update settles the countdown and
            // whether _type is FreeReady; the state set below is provisional.
            _isActive = true;
            _type = FreeCoolingDown;
            break;
        case UnlockType::view:
            Show(viewGo, true);
            Show(buyGo, false);
            Show(freeGo, false);
            _isActive = false;
            // PollFree may have switched the collider off during a cooldown, and with polling
            // stopped it will not switch it on again.
            if (boxCollider) boxCollider->SetEnabled(true);
            if (!viewSprs.empty()) {
                SetText(viewLbl, Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_WATCH));
                if (video) video->RefreshvideoBtn("show_video_view_chest");
            } else {
                SetText(viewLbl, Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR));
            }
            _type = Video;
            break;
        case UnlockType::coin:
        case UnlockType::key: {
            Show(buyGo, true);
            Show(freeGo, false);
            Show(viewGo, false);
            const UITuning& tuning = UIPosScalesAndAtlas::Values();
            if (buyIcon)
                buyIcon->spriteName = chest->unlockType == UnlockType::coin ? tuning.coin : tuning.key;
            SetText(buyPrice, std::to_string(chest->price));
            if (boxCollider) boxCollider->SetEnabled(true);
            // Without this call the badge would wait for the next change of balance.
            OnCoinsChanged();
            _isActive = false;
            _type = Buy;
            break;
        }
    }
    if (const ChestTemplate* shown = ChestsData::GetChestTemplate(_chestType))
        SetText(description, Strings::Get(shown->description));
}

// The badge says how many of this chest the balance buys.
void UIChestButton::OnCoinsChanged() {
    const Chest* chest = ChestsData::GetChest(_chestType);
    if (!chest) {
        Log::Error("There is not chest of {}", EnumName(_chestType));
        return;
    }
    if (!tipGo || (chest->unlockType != UnlockType::coin && chest->unlockType != UnlockType::key)) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int balance =
        chest->unlockType == UnlockType::coin ? player.amountOfCoins() : player.amountOfKeys();
    // Chest prices are above 0; a table that says otherwise shows no badge rather than dividing by it.
    const bool affordable = chest->price > 0 && balance >= chest->price;
    tipGo->SetActive(affordable);
    // Counts whole chests: a balance of 1700 at a price of 500 shows 3, while a balance of 499
    // hides the badge.
    if (affordable && amountTipLbl) amountTipLbl->SetText(std::to_string(balance / chest->price));
}

void UIChestButton::Update() {
    if (_isActive) PollFree();
}

// Both outcomes write the same widgets, so the button turns from countdown to ready and back
// without another Refresh.
void UIChestButton::PollFree() {
    ShopManager& shop = ShopManager::Instance();
    const bool ready = shop.IsCoolingDownOver();
    SetText(freeLbl, ready ? Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR) : "");
    if (fillSpr) {
        fillSpr->SetEnabled(ready);
        if (boxCollider) boxCollider->SetEnabled(ready);
    }
    if (tipTween) tipTween->node().SetActive(ready && !guided);
    SetText(timeLbl, ready ? "" : shop.GetCoolingDownTime());
    _type = ready ? FreeReady : FreeCoolingDown;
}

void UIChestButton::OnClick() {
    // Stored before the event goes out, so listeners that read the shop's chestType find this
    // button's kind.
    ShopManager::Instance().chestType = _chestType;
    onClick();
}

}  // namespace game
