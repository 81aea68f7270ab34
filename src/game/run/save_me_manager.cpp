/*
 * Keeps the rising key price of a revive and settles a key purchase that was started during a run.
 * Price and flags live in one shared SaveMeState, which the static methods read and change. A
 * successful purchase pays, reports, clears the flags, starts the revive and then raises the
 * price; a failed one clears the flags and skips the revive. Both act only with the in-run screen
 * on top and the purchase flag set.
 */
#include "game/run/save_me_manager.h"

#include <limits>

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"
#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"
#include "game/run/revive.h"
#include "game/run/run_services.h"

namespace game {
namespace {

constexpr int kStartCost = 2;
constexpr int kLargestCountedCost = 1024;  // Dearer revives are not counted on the app server.

struct SaveMeState {
    // Holds the price of the next revive, not a count of keys spent.
    int _numberOfUsedKeysInCurrentRun = kStartCost;
    bool madeFromIngame = false;
    bool runningIngame = false;
};

SaveMeState& State() {
    return Shared<SaveMeState>();
}

bool HasScreenController() {
    const RunServices& services = RunServices::Instance();
    // An empty hook counts as no screen controller.
    return services.hasScreenController && services.hasScreenController();
}

bool TopScreenIsIngame() {
    const RunServices& services = RunServices::Instance();
    return services.topScreenName && services.topScreenName() == "IngameUI";
}

template <class List, class Value>
int PositionIn(const List& list, Value value) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index] == value) return static_cast<int>(index);
    }
    // A value that is not in the list gives -1, and the revive event below reports it as such.
    return -1;
}

}  // namespace

bool& SaveMeManager::IS_PURCHASE_MADE_FROM_INGAME() {
    return State().madeFromIngame;
}

bool& SaveMeManager::IS_PURCHASE_RUNNING_INGAME() {
    return State().runningIngame;
}

int SaveMeManager::GetNumberOfKeysToSaveMe() {
    return State()._numberOfUsedKeysInCurrentRun;
}

void SaveMeManager::IncrementNumberOfUsedKeys() {
    int& cost = State()._numberOfUsedKeysInCurrentRun;
    // The price runs 2, 4, 8 and so on. Past half the largest int, doubling would overflow, so
    // 1073741824 goes straight to 2147483647 and stays there.
    if (cost <= 0) {
        cost = kStartCost;
    } else if (cost > std::numeric_limits<int>::max() / 2) {
        cost = std::numeric_limits<int>::max();
    } else {
        cost *= 2;
    }
}

void SaveMeManager::ResetSaveMeForNewRun() {
    State()._numberOfUsedKeysInCurrentRun = kStartCost;
}

void SaveMeManager::SendReviveIfPurchaseSucceeded() {
    if (!HasScreenController()) {
        Log::Warning("SaveMeManager: UIScreenController instance null");
        return;
    }
    if (!TopScreenIsIngame() || !IS_PURCHASE_MADE_FROM_INGAME()) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const int cost = GetNumberOfKeysToSaveMe();
    // Too few keys: returns before anything is spent, reported or cleared.
    if (player.amountOfKeys() - cost < 0) return;
    // From here on amountOfKeys gives the reduced balance, which the event below reports as
    // coin_left.
    player.SetAmountOfKeys(player.amountOfKeys() - cost);
    if (cost <= kLargestCountedCost) ProfileServices::Instance().Count("spend_gems_int_game_revive", cost);
    const int level = std::max(1, player.amountOfLevel());
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.TrackEvent("gt_cost_coins", Format("coin_type,key,method,revive,coin_num,{0},coin_left,{1},lev,{2}",
                                           cost, player.amountOfKeys(), level));
    const int characterPosition = PositionIn(
        Characters::characterOrder(), static_cast<Characters::CharacterType>(player.currentCharacter()));
    const int helmetPosition = PositionIn(Helmets::helmOrder(), player.currentHelmet());
    // The blank and the missing comma are part of the event's text as the dashboards read it.
    sdk.TrackEvent("gt_revive",
                   Format("ectype_type,endless,ectype_role_id,{0},ectype_board_id,{1} ,method,key,lev{2},"
                          "ectype_id,{3}",
                          characterPosition, helmetPosition, level, 0));
    ProfileServices::Instance().PlayerDidThis(TaskTarget::SpendKeys, cost);
    // Cleared before the revive starts, so a repeated success call stops at the check above and
    // can't charge twice.
    IS_PURCHASE_MADE_FROM_INGAME() = IS_PURCHASE_RUNNING_INGAME() = false;
    if (const Ref<Revive> revive = Revive::Instance()) {
        revive->SendRevive();
    } else {
        Log::Warning("SaveMeManager: reviveInstance is null");
    }
    // Raised only after cost was read and paid, so this revive has the old price and the next one
    // the doubled price.
    IncrementNumberOfUsedKeys();
    const RunServices& services = RunServices::Instance();
    if (TopScreenIsIngame() && services.setPauseButtonVisible) {
        services.setPauseButtonVisible(true);
    } else {
        Log::Error("IngameScreen == NULL");
    }
    RunServices::Call(services.closePopup);
}

void SaveMeManager::SkipReviveIfPurchaseFailed() {
    if (!HasScreenController()) {
        Log::Warning("SaveMeManager: UIScreenController instance null");
        return;
    }
    if (TopScreenIsIngame() && IS_PURCHASE_MADE_FROM_INGAME()) {
        IS_PURCHASE_MADE_FROM_INGAME() = IS_PURCHASE_RUNNING_INGAME() = false;
        if (const Ref<Revive> revive = Revive::Instance()) {
            revive->SendSkipRevive();
        } else {
            Log::Warning("SaveMeManager: reviveInstance is null");
        }
    }
    // Restores normal time even when the flags did not match, but not after the early return for a
    // missing screen controller.
    Time::SetScale(1);
}

}  // namespace game
