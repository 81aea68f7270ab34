// The profile's power-up stock and tiers, the timings read from the upgrade catalogue, the daily free
// upgrades and gems picked up in a run.
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/tasks_data.h"
#include "game/economy/upgrades.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

constexpr int kFreeUpgradesPerDay = 3;
constexpr int kTierWithFreeUpgrade = 2;  // Tiers up to this one may be raised free.

}  // namespace

int PlayerInfo::GetUpgradeAmount(PropType type) const {
    const int* amount = upgradeAmounts_.Find(type);
    // Asking for the stock of a type that has none throws, while IncreaseUpgradeAmount logs it and
    // UseUpgrade returns silently. Callers must pass a consumable type here.
    if (!amount) throw std::out_of_range(fmt::format("{} is no consumable power-up", EnumName(type)));
    return *amount;
}

void PlayerInfo::IncreaseUpgradeAmount(PropType type, int amount) {
    int* stock = upgradeAmounts_.Find(type);
    if (!stock) {
        LogError("Trying to increase upgrade amount for a non-consumable");
        return;
    }
    *stock += amount;
    dirty_ = true;
    onPowerupAmountChanged();
}

void PlayerInfo::UseUpgrade(PropType type) {
    int* stock = upgradeAmounts_.Find(type);
    if (!stock) return;
    --*stock;
    dirty_ = true;
    onPowerupAmountChanged();
}

int PlayerInfo::GetCurrentTier(PropType type) const {
    const int* tier = upgradeTiers_.Find(type);
    // A type without tiers reads as tier 0, the same as one never upgraded, so GetPowerupDuration
    // can use the result directly.
    return tier ? *tier : 0;
}

void PlayerInfo::IncreasePowerupTier(PropType type) {
    int* tier = upgradeTiers_.Find(type);
    if (!tier) {
        LogError("Trying to increase tier for a non-tiered upgrade");
        return;
    }
    ++*tier;
    onPowerupTireChanged(type);
    dirty_ = true;
}

float PlayerInfo::GetPowerupDuration(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    // The empty list has to be caught here: it would make the upper bound below -1, and std::clamp
    // needs a lower bound that is not above the upper one.
    if (!row || !row->durations || row->durations->empty()) return 0;
    // A tier stored by a build with more tiers than this catalogue reads as the highest one here.
    const int last = static_cast<int>(row->durations->size()) - 1;
    // With five durations the last index is 4, so a stored tier of 7 reads entry 4 and a negative
    // tier reads entry 0.
    return (*row->durations)[static_cast<std::size_t>(std::clamp(GetCurrentTier(type), 0, last))];
}

float PlayerInfo::GetPowerupDuration(PrizeEntryType type) const {
    switch (type) {
        case PrizeEntryType::Headspirnt: return GetPowerupDuration(PropType::headstart2000);
        case PrizeEntryType::Scorebooster: return GetPowerupDuration(PropType::scorebooster);
        default: return GetPowerupDuration(PropType::_notset);
    }
}

float PlayerInfo::GetPowerupSpeed(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    return row ? row->speed : 0;
}

float PlayerInfo::GetPowerupLandSpeed(PropType type) const {
    const Upgrade* row = Upgrades::Find(type);
    return row ? row->landSpeed : 0;
}

// Asking also refills: the first call on a new UTC day resets the count, which is why the method
// is not const. The stored date serves both as the day of the last refill and, after
// UseFreeUpgrade, as the time from which the next free upgrade is open.
bool PlayerInfo::CheckIfFreeUpgrade() {
    const DateTime now = DateTime::UtcNow();
    if ((now.Date() - lastShowFreeUpgradeDate_.Date()).Days() >= 1) {
        lastShowFreeUpgradeDate_ = now;
        freeUpgradeCount_ = kFreeUpgradesPerDay;
    }
    return now >= lastShowFreeUpgradeDate_ && freeUpgradeCount_ > 0;
}

void PlayerInfo::UseFreeUpgrade() {
    --freeUpgradeCount_;
    // Moves the date ahead to start the wait. With an interval of 600 seconds, a use at 10:00
    // makes CheckIfFreeUpgrade answer false until 10:10.
    lastShowFreeUpgradeDate_ = DateTime::UtcNow().AddSeconds(freeUpgradeInterval_);
}

bool PlayerInfo::CanIncreasePowerup() {
    for (const auto& [type, tier] : upgradeTiers_) {
        if (tier <= kTierWithFreeUpgrade) {
            if (CheckIfFreeUpgrade()) return true;
            // The free upgrade does not depend on the type, so one power-up with a low enough tier
            // settles the question and the rest need no asking.
            break;
        }
    }
    for (const auto& [type, tier] : upgradeTiers_) {
        const Upgrade* row = Upgrades::Find(type);
        const int stories = static_cast<int>(TasksData::singleuseTasks().size());
        // The price is that of the next tier. A type missing from the catalogue gets -1, which the
        // test for a positive price then rejects.
        const int price = row ? row->getPrice(tier + 1, currentTaskSet_, stories) : -1;
        if (price > 0 && price < amountOfCoins_) return true;
    }
    return false;
}

void PlayerInfo::AddSaveGemToUnlock() {
    // The gem is added before the event is built, so coin_left reports the total after the pickup.
    SetAmountOfKeys(amountOfKeys_ + 1);
    ProfileServices::Instance().Count("get_gems_in_game_run", 1);
    VeskSdk::Instance().TrackEvent("gt_get_coins",
                                   Format("coin_type,key,method,notEnough,coin_num,1,coin_left,{0},lev,{1}",
                                          amountOfKeys_, amountOfLevel()));
}

}  // namespace game
