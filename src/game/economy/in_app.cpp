/*
 * Holds the fixed product list and prepares the data of two popups. Both popup paths work alike: a
 * shared manager stores the request in its single data slot, then pushes the popup by name, and a
 * getter exposes the slot. A new request overwrites the last one.
 */
#include "game/economy/in_app.h"

#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/economy_screens.h"

namespace game {
namespace {

// `index` is the number that ends the store id, not the bill id: bill id 0 has index 1, while 14
// has 11. Fields not passed here, such as isConsumable, keep their defaults.
InAppProfile Product(int index, const char* icon, InAppData::DataType type, int coins, int keys,
                     int headstarts, bool removeAd, const char* price, float priceAmount) {
    InAppProfile product;
    product.title = "com.brennios.undertuberunner" + std::to_string(index);
    product.iconName = icon;
    product.type = type;
    product.amountOfCoins = coins;
    product.amountOfKeys = keys;
    product.amountOfHeadstarts = headstarts;
    product.removeAd = removeAd;
    product.price = price;
    product.priceAmount = priceAmount;
    return product;
}

}  // namespace

namespace InAppData {

const std::map<int, InAppProfile>& inAppData() {
    // Built once, on the first call, so the returned reference stays valid. The keys skip 9 to 13,
    // so a lookup must allow for an id without a row.
    static const std::map<int, InAppProfile> products = {
        {0, Product(1, "jinbi1", DataType::Coin, 7500, 0, 0, false, "$0.99", 0)},
        {1, Product(2, "jinbi2", DataType::Coin, 18000, 0, 0, false, "$1.99", 0)},
        {2, Product(3, "jinbi3", DataType::Coin, 30000, 0, 0, false, "$2.99", 0)},
        {3, Product(4, "jinbi4", DataType::Coin, 45000, 0, 0, false, "$4.99", 0)},
        {4, Product(5, "jinbi5", DataType::Coin, 100000, 0, 0, false, "$9.99", 0)},
        {5, Product(6, "diamond1", DataType::Key, 0, 10, 0, false, "$0.99", 0)},
        {6, Product(7, "diamond2", DataType::Key, 0, 25, 0, false, "$1.99", 0)},
        {7, Product(8, "diamond3", DataType::Key, 0, 80, 0, false, "$5.99", 0)},
        {8, Product(9, "diamond4", DataType::Key, 0, 300, 0, false, "$9.99", 0)},
        {14, Product(11, "diamond4", DataType::Coin_Key, 10000, 20, 5, true, "$0.99", 0.99f)},
        {15, Product(12, "diamond4", DataType::Coin_Key, 100000, 200, 20, true, "$4.99", 4.99f)},
    };
    return products;
}

}  // namespace InAppData

InAppManager& InAppManager::instance() {
    return Shared<InAppManager>();
}

void InAppManager::SetupNativePopup(int cost, bool isPopup, int type) {
    PlayerInfo& player = PlayerInfo::Instance();
    const bool coins = type == static_cast<int>(InAppData::DataType::Coin);
    // With a cost of 500 and 380 coins the shortfall is 120, which picks the plural text. A
    // shortfall of 1 picks the singular, as would 0 or less. Any type other than Coin is measured
    // against keys.
    const int shortfall = cost - (coins ? player.amountOfCoins() : player.amountOfKeys());
    LanguageKey description;
    if (coins)
        description = shortfall > 1 ? LanguageKey::PURCHASE_COINS_MULTIPLE_NO_INTERNET_NO_BILLING
                                    : LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET_NO_BILLING;
    else
        description = shortfall > 1 ? LanguageKey::PURCHASE_KEYS_MULTIPLE_NO_INTERNET_NO_BILLING
                                    : LanguageKey::PURCHASE_KEYS_ONE_NO_INTERNET_NO_BILLING;
    popupData_ = {shortfall,
                  Strings::Get(coins ? LanguageKey::NOT_ENOUGH_COINS : LanguageKey::NOT_ENOUGH_KEYS),
                  Format(Strings::Get(description), shortfall), coins, isPopup};
    EconomyScreens::Instance().Push("NotEnoughCurencyPopup");
}

ShopManager& ShopManager::Instance() {
    return Shared<ShopManager>();
}

void ShopManager::SetShopType(std::string title, std::string icon, int amount, int unlockType,
                              std::string price, std::function<void()> callback) {
    // The initialiser follows the member order of ShopPopupData, where price comes before
    // unlockType, unlike the parameters. The callback is only stored here, not run.
    shopPopupData_ = {std::move(title), std::move(icon), amount,
                      std::move(price), unlockType,      std::move(callback)};
    EconomyScreens::Instance().Push("BuyPopup");
}

}  // namespace game
