// The one place where coins and gems are spent on game items. Every purchase checks the price against
// the balance, opens the not-enough-currency popup on a shortfall, otherwise deducts, reports the
// spending to the missions, sends its analytics, grants and tells the caller. Nothing is charged for
// an item that cannot be granted: an unknown kind, a tier past the last, something already owned.
#pragma once

#include <functional>

#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"
#include "game/economy/helm_type.h"
#include "game/economy/prop_type.h"
#include "game/prelude.h"

namespace game {

class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;
    virtual void PurchaseFailure() = 0;
    virtual void PurchaseSuccessful() = 0;
};

class PurchaseHandler {
public:
    static constexpr int kCoins = 1;  // currency kinds of the not-enough popup
    static constexpr int kKeys = 3;

    static PurchaseHandler& Instance();

    // Raised after a power-up tier was bought or granted.
    Event<PropType> _onUpgradePurchase;
    template <std::derived_from<Tracked> Owner, class Handler>
    void AddOnUpgradePurchase(Owner* owner, Handler handler) {
        _onUpgradePurchase.Subscribe(owner, handler);
    }
    void RemoveOnUpgradePurchase(const Tracked* owner) { _onUpgradePurchase.Unsubscribe(owner); }

    // A character (theme 0) or one of its outfits; the outcome goes to the character screen manager.
    void PurchaseCharacter(Characters::CharacterType characterType, int themeIndex, bool isPopup,
                           std::function<void()> buySuccessCallBack = {});
    void PurchaseHelmetTheme(Helmets::HelmType helmType, IPurchaseHandler& handler);  // the board screen
    void PurchaseHelmet(Helmets::HelmType helmType, IPurchaseHandler& handler);       // the trial popup
    // `number` consumable hoverboards; the handler grants them on success.
    void PurchaseHelmet(int number, IPurchaseHandler& handler);
    void PurchaseUpgradeTiers(PropType type, bool isPopup, IPurchaseHandler& handler);
    // One consumable, or a mission skip (which the caller then performs).
    void PurchaseUpgrade(PropType type, bool isPopup, IPurchaseHandler& handler);
    // The next tier for free, after a rewarded video; false at the last tier.
    bool PurchaseUpgradeFreeTiers(PropType type);
    // The caller opens the chest after success.
    void PurchaseChest(ChestType chestType, IPurchaseHandler& handler);
    void PurchaseKeysIfNeeded(int amountToSaveMe);
    void PurchaseCoinsIfNeeded(int amountToSaveMe);

    // Whether another tier of the power-up can be had.
    static bool HasNextTier(PropType type);
};

}  // namespace game
