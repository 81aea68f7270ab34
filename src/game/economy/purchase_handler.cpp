/*
 * Runs each purchase as a row of checks followed by a commit: find the item, settle its currency,
 * compare the balance, then charge. There is no rollback, so a new check belongs before the first
 * change to the profile. The small helpers at the top translate one Currency value for the
 * profile, the missions, the counters, the analytics and the popup. Characters answer through the
 * optional hooks of EconomyScreens, while boards, tiers, consumables and chests answer through the
 * IPurchaseHandler they were given. The order of reporting and deducting differs between
 * purchases, but the cost event follows the deduction in each.
 */
#include "game/economy/purchase_handler.h"

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/economy_screens.h"
#include "game/economy/helmets.h"
#include "game/economy/in_app.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

enum class Currency { Coins, Keys };

PlayerInfo& Player() {
    return PlayerInfo::Instance();
}

int Balance(Currency currency) {
    return currency == Currency::Coins ? Player().amountOfCoins() : Player().amountOfKeys();
}

// The popup has its own numbers, 1 for coins and 3 for keys, so casting the enum, which counts
// from 0, would not do.
int Kind(Currency currency) {
    return currency == Currency::Coins ? PurchaseHandler::kCoins : PurchaseHandler::kKeys;
}

void Report(TaskTarget target, int magnitude, int taskToIgnore = -1) {
    TasksManager::Instance().PlayerDidThis(target, magnitude, taskToIgnore);
}

// Does not look at the balance; callers compare it with the price first, or it could drop below
// zero.
void Deduct(Currency currency, int price) {
    if (currency == Currency::Coins)
        Player().SetAmountOfCoins(Player().amountOfCoins() - price);
    else
        Player().SetAmountOfKeys(Player().amountOfKeys() - price);
}

// Reads the balance itself for coin_left, so it has to run after Deduct: with 500 coins and a
// price of 200 it then reports 300 left.
void CostEvent(Currency currency, int price) {
    VeskSdk::Instance().TrackEvent(
        "gt_cost_coins", Format("coin_type,{0},method,buy,coin_num,{1},coin_left,{2},lev,{3}",
                                currency == Currency::Coins ? "coin" : "key", price, Balance(currency),
                                Player().amountOfLevel()));
}

void Counter(std::string_view name, int price) {
    ProfileServices::Instance().Count(name, price);
}

// Passes on the full price, not the missing part: for a price of 500 and a balance of 300 the
// popup gets 500.
void NotEnough(int price, bool isPopup, Currency currency) {
    InAppManager::instance().SetupNativePopup(price, isPopup, Kind(currency));
}

// Spends the price, in the order every plain purchase uses: report, deduct, counter, cost event.
void Spend(Currency currency, int price, std::string_view coinCounter, std::string_view gemCounter) {
    Report(currency == Currency::Coins ? TaskTarget::SpendCoin : TaskTarget::SpendKeys, price);
    Deduct(currency, price);
    Counter(currency == Currency::Coins ? coinCounter : gemCounter, price);
    CostEvent(currency, price);
}

// Subscription characters can also be bought with coins. An empty result means that the item has
// no price in either currency.
std::optional<Currency> CurrencyOf(Characters::UnlockType type) {
    using U = Characters::UnlockType;
    if (type == U::coins || type == U::subscription) return Currency::Coins;
    if (type == U::keys) return Currency::Keys;
    return std::nullopt;
}

std::optional<Currency> CurrencyOf(Helmets::UnlockType type) {
    if (type == Helmets::UnlockType::coins) return Currency::Coins;
    if (type == Helmets::UnlockType::keys) return Currency::Keys;
    return std::nullopt;
}

// Theme 0 is the character itself, which counts as owned once its symbol collection is complete;
// an outfit above 0 has its own unlock flag.
bool Owned(Characters::CharacterType type, int themeIndex) {
    return themeIndex > 0 ? Player().IsThemeUnlockedForCharacter(type, themeIndex)
                          : Player().IsCollectionComplete(type);
}

// Ends a purchase refused for a reason other than money. A shortfall goes to
// characterPurchaseFailure instead, so the screen can tell the two apart.
void RefuseCharacter() {
    if (const auto& clear = EconomyScreens::Instance().clearPurchaseInProgress) clear();
}

}  // namespace

PurchaseHandler& PurchaseHandler::Instance() {
    return Shared<PurchaseHandler>();
}

void PurchaseHandler::PurchaseCharacter(Characters::CharacterType characterType, int themeIndex, bool isPopup,
                                        std::function<void()> buySuccessCallBack) {
    const Characters::Model* row = Characters::Find(characterType);
    const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(characterType, themeIndex);
    // An unknown outfit has to stop here: with a null outfit the code below falls back to the
    // character's own price and unlock type, and would sell the character instead.
    if (!row || (themeIndex > 0 && !outfit) || Owned(characterType, themeIndex)) {
        Log::Warning("Cannot buy character {} outfit {}: no such item, or already owned",
                     EnumName(characterType), themeIndex);
        RefuseCharacter();
        return;
    }
    const int price = outfit ? outfit->price : row->Price;
    const Characters::UnlockType unlockType = outfit ? outfit->unlockType : row->unlockType;
    const std::optional<Currency> currency = CurrencyOf(unlockType);
    if (!currency) {
        Log::Warning("Cannot buy character with unlocktype: {}", EnumName(unlockType));
        RefuseCharacter();
        return;
    }
    EconomyScreens& screens = EconomyScreens::Instance();
    if (Balance(*currency) < price) {
        NotEnough(price, isPopup, *currency);
        if (screens.characterPurchaseFailure) screens.characterPurchaseFailure();
        return;
    }
    // Runs once payment is certain but before anything is charged, so the callback still sees the
    // old balance and ownership.
    if (buySuccessCallBack) buySuccessCallBack();
    Spend(*currency, price, "spend_coins_buy_roles", "spend_gems_buy_roles");
    // The character's own mission counts coin purchases only, outfits included; a purchase with
    // keys does not advance it.
    if (*currency == Currency::Coins && row->taskTargetKey != TaskTarget::none) Report(row->taskTargetKey, 1);
    if (outfit) {
        Player().UnlockTheme(characterType, themeIndex);
    } else {
        // Ownership rests on the symbol collection, so buying the character hands over as many
        // symbols as its price: a price of 40 adds 40 symbols.
        Player().CollectSymbol(characterType, price);
        Report(TaskTarget::HaveCharacters, 1);
    }
    // Comes after the unlock, so that an observer that rereads the profile finds the new character
    // or outfit.
    NotificationsObserver::Instance().NotifyNotificationDataChange(NotificationType::CharacterCanUnlock);
    if (screens.characterPurchaseSuccessful) screens.characterPurchaseSuccessful(characterType, themeIndex);
}

namespace {

// Both board purchases; `fromTrial` opens the popup over a popup and gives unpriced boards away.
void BuyBoard(Helmets::HelmType helmType, IPurchaseHandler& handler, bool fromTrial) {
    const Helmets::Helm* row = Helmets::Find(helmType);
    if (!row || Player().IsHelmetUnlocked(helmType)) {
        handler.PurchaseFailure();
        return;
    }
    const std::optional<Currency> currency = CurrencyOf(row->unlockType);
    if (!currency) {
        // Boards without a coin or key price are unlocked here with no charge, mission report or
        // cost event. The board screen refuses the same board.
        if (fromTrial) {
            Player().UnlockHelmet(helmType);
            handler.PurchaseSuccessful();
            return;
        }
        Log::Warning("Cannot buy helmet with unlocktype: {}", EnumName(row->unlockType));
        handler.PurchaseFailure();
        return;
    }
    if (Balance(*currency) < row->price) {
        NotEnough(row->price, fromTrial, *currency);
        handler.PurchaseFailure();
        return;
    }
    Spend(*currency, row->price, "spend_coins_buy_hoverboards", "spend_gems_buy_hoverboards");
    // The unlock precedes the success call, so the handler can redraw from a profile that already
    // holds the board.
    Player().UnlockHelmet(helmType);
    handler.PurchaseSuccessful();
}

}  // namespace

void PurchaseHandler::PurchaseHelmetTheme(Helmets::HelmType helmType, IPurchaseHandler& handler) {
    BuyBoard(helmType, handler, false);
}

void PurchaseHandler::PurchaseHelmet(Helmets::HelmType helmType, IPurchaseHandler& handler) {
    BuyBoard(helmType, handler, true);
}

void PurchaseHandler::PurchaseHelmet(int number, IPurchaseHandler& handler) {
    const Upgrade* row = Upgrades::Find(PropType::helmet);
    // A count of zero or less must not get through: -2 boards at 300 would cost -600, and
    // deducting that would add coins.
    if (!row || !row->pricesRaw || row->pricesRaw->empty() || number <= 0) {
        handler.PurchaseFailure();
        return;
    }
    // The first listed price is the price of one board, with no discount for quantity: 3 boards at
    // 300 cost 900.
    const int price = row->pricesRaw->front() * number;
    if (Player().amountOfCoins() < price) {
        // The handler hears of the failure before the popup opens, the reverse of the board and
        // tier purchases.
        handler.PurchaseFailure();
        NotEnough(price, true, Currency::Coins);
        return;
    }
    Report(TaskTarget::SpendCoin, price);
    Deduct(Currency::Coins, price);
    Counter("spend_coins_buy_props", price);
    CostEvent(Currency::Coins, price);
    handler.PurchaseSuccessful();
}

// Tiers count from 0, so with 6 tiers a player at tier 4 can still reach 5, but at tier 5 the sum
// 6 < 6 fails. A negative price also closes a tier, and an unknown power-up has none.
bool PurchaseHandler::HasNextTier(PropType type) {
    const Upgrade* row = Upgrades::Find(type);
    return row && Player().GetCurrentTier(type) + 1 < row->numberOfTiers &&
           row->getPrice(Player().GetCurrentTier(type) + 1) >= 0;
}

void PurchaseHandler::PurchaseUpgradeTiers(PropType type, bool isPopup, IPurchaseHandler& handler) {
    if (!HasNextTier(type)) {
        handler.PurchaseFailure();
        return;
    }
    // HasNextTier has already found the row, so Get can rely on it. The price must be read before
    // the tier is raised, or it would be that of the tier after.
    const int price = Upgrades::Get(type).getPrice(Player().GetCurrentTier(type) + 1);
    if (Player().amountOfCoins() < price) {
        NotEnough(price, isPopup, Currency::Coins);
        handler.PurchaseFailure();
        return;
    }
    Player().IncreasePowerupTier(type);
    Report(TaskTarget::SpendCoin, price);
    Counter("spend_coins_upgrade_props", price);
    Report(TaskTarget::HaveUpgrades, 1);
    Deduct(Currency::Coins, price);
    CostEvent(Currency::Coins, price);
    handler.PurchaseSuccessful();
    // Raised last, when both the tier and the coins are up to date and the handler has been told.
    _onUpgradePurchase(type);
}

// Counts towards the upgrade missions and raises the same event as a paid tier, so listeners need
// no separate case; only the spending reports are left out.
bool PurchaseHandler::PurchaseUpgradeFreeTiers(PropType type) {
    if (!HasNextTier(type)) return false;
    Player().IncreasePowerupTier(type);
    Report(TaskTarget::HaveUpgrades, 1);
    _onUpgradePurchase(type);
    return true;
}

void PurchaseHandler::PurchaseUpgrade(PropType type, bool isPopup, IPurchaseHandler& handler) {
    const Upgrade* row = Upgrades::Find(type);
    // An unknown power-up gets -1, so it falls under the same refusal as a row with a negative
    // price.
    const int price = row ? row->getPrice(0) : -1;
    const bool consumable =
        type == PropType::helmet || type == PropType::headstart2000 || type == PropType::scorebooster;
    const bool skip =
        type == PropType::skiptask1 || type == PropType::skiptask2 || type == PropType::skiptask3;
    // A chest bought this way would only show an empty celebration; nothing sells it.
    if (price < 0 || !(consumable || skip)) {
        Log::Warning("Cannot buy {}: it is not sold", EnumName(type));
        handler.PurchaseFailure();
        return;
    }
    if (Player().amountOfCoins() < price) {
        NotEnough(price, isPopup, Currency::Coins);
        handler.PurchaseFailure();
        return;
    }
    if (consumable) {
        // The consumable is granted here, unlike in PurchaseHelmet with a count, where that is
        // left to the handler; a handler that added one too would double it.
        Player().IncreaseUpgradeAmount(type, 1);
        Report(TaskTarget::SpendCoin, price);
        if (type == PropType::headstart2000) Report(TaskTarget::HaveHeadStartLarge, 1);
        VeskSdk::Instance().TrackEvent("gt_get_item",
                                       Format("item_type,powerup,item_name,{0},method,buy,item_num,1,lev,{1}",
                                              EnumName(type), Player().amountOfLevel()));
        Counter("spend_coins_buy_props", price);
    } else {
        // Turns the skip into a mission position from 0 to 2, skiptask2 giving 12 - 11 = 1, and
        // names that mission as the one to ignore this spending.
        Report(TaskTarget::SpendCoin, price, static_cast<int>(type) - static_cast<int>(PropType::skiptask1));
    }
    Deduct(Currency::Coins, price);
    CostEvent(Currency::Coins, price);
    handler.PurchaseSuccessful();
}

void PurchaseHandler::PurchaseChest(ChestType chestType, IPurchaseHandler& handler) {
    const Chest* chest = ChestsData::GetChest(chestType);
    if (!chest) {
        handler.PurchaseFailure();
        return;
    }
    // A chest priced in neither coins nor keys succeeds at once, with no charge and no events.
    if (chest->unlockType != UnlockType::coin && chest->unlockType != UnlockType::key) {
        handler.PurchaseSuccessful();
        return;
    }
    const Currency currency = chest->unlockType == UnlockType::coin ? Currency::Coins : Currency::Keys;
    if (Balance(currency) < chest->price) {
        NotEnough(chest->price, true, currency);
        handler.PurchaseFailure();
        return;
    }
    Deduct(currency, chest->price);
    Report(currency == Currency::Coins ? TaskTarget::SpendCoin : TaskTarget::SpendKeys, chest->price);
    Counter(currency == Currency::Coins ? "spend_coins_shop_buy_chest" : "spend_gems_shop_buy_chest",
            chest->price);
    CostEvent(currency, chest->price);
    VeskSdk::Instance().TrackEvent(
        "gt_shoptrade",
        Format("shop_type,normal,item_type,chest,item_name,{0},item_num,1,coin_type,{1},coin_num,{2},lev,{3}",
               EnumName(chestType), currency == Currency::Coins ? "coin" : "key", chest->price,
               Player().amountOfLevel()));
    handler.PurchaseSuccessful();
}

// Opens the popup without looking at the balance, so the caller decides whether keys are needed.
void PurchaseHandler::PurchaseKeysIfNeeded(int amountToSaveMe) {
    NotEnough(amountToSaveMe, true, Currency::Keys);
}

void PurchaseHandler::PurchaseCoinsIfNeeded(int amountToSaveMe) {
    NotEnough(amountToSaveMe, true, Currency::Coins);
}

}  // namespace game
