// The store side of the economy: the real-money products by bill id, the not-enough-currency popup's
// data, and the shop's shared state (free-chest wait, chosen tab and chest, buy-popup data).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/core/time_cool_down.h"
#include "game/economy/character_type.h"
#include "game/economy/chest_type.h"
#include "game/prelude.h"

namespace game {

struct InAppProfile {
    enum class DataType : std::int32_t { None = 0, Coin = 1, Coin_Key = 2, Key = 3 };

    int amountOfCoins = 0;
    int amountOfKeys = 0;
    int amountOfHelmets = 0;
    int amountOfHeadstarts = 0;
    int amountOfScoreboosters = 0;
    bool removeAd = false;
    std::string title;  // the store's product id
    std::string description;
    std::string iconName;
    DataType type = DataType::None;
    bool isConsumable = true;
    float priceAmount = 0;
    std::string price;  // as shown
    bool validInApp = true;
};

namespace InAppData {

using DataType = InAppProfile::DataType;

// Bill ids 0 to 8 and 14, 15; 13 is the subscription, which has no row.
const std::map<int, InAppProfile>& inAppData();

}  // namespace InAppData

struct InAppManagerPopupData {
    int amount = 0;  // the shortfall
    std::string popupTitle;
    std::string popupDescription;
    bool isCoins = false;
    bool lastIsPopup = false;  // the request came from a popup
};

class InAppManager {
public:
    static InAppManager& instance();
    static void Init() { instance(); }

    // `type` is 1 for coins, 3 for gems. Prepares the data and opens "NotEnoughCurencyPopup".
    void SetupNativePopup(int cost, bool isPopup, int type);
    const InAppManagerPopupData& GetPopupData() const { return popupData_; }

private:
    InAppManagerPopupData popupData_;
};

struct ShopPopupData {
    std::string title;
    std::string icon;
    int num = 0;
    std::string price;
    int unlockType = 0;
    std::function<void()> buyCallback;  // run when the player confirms
};

class ShopManager {
public:
    static constexpr int kFreeChestSeconds = 3 * 3600;

    static ShopManager& Instance();

    bool IsCoolingDownOver() const { return freeChest_.IsCoolingDownOver(); }
    std::string GetCoolingDownTime() const { return freeChest_.GetCoolingDownTime3(); }
    void SetNewTime() { freeChest_.SetFreeTime(); }
    void ForceCoolingDownOver() { freeChest_.ForceCoolingDownOver(); }

    void SetShopType(std::string title, std::string icon, int amount, int unlockType, std::string price,
                     std::function<void()> callback);
    const ShopPopupData& GetShopPopupData() const { return shopPopupData_; }

    bool haveLevelup = false;  // a level-up popup was queued from the game-over panel
    int barIndex = 0;          // the tab the shop opens on
    ChestType chestType = ChestType::Normal;

private:
    TimeCoolDown freeChest_{"FreeChestCoolingDown", kFreeChestSeconds};
    ShopPopupData shopPopupData_;
};

namespace CheckSubscription {

inline constexpr Characters::CharacterType subscriptionCharacterType = Characters::CharacterType::strong;
inline constexpr bool isSubscriptionActive = false;

}  // namespace CheckSubscription
}  // namespace game
