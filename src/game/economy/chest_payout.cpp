// Paying chest prizes: what a prize template gives, and the profile's side of a roll.
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/economy_screens.h"
#include "game/platform/vesk_sdk.h"

namespace game {
namespace {

// Maps a chest kind to the name of its experience counter. Null means there is nothing to count,
// and PayoutReward then skips the counter.
const char* ExperienceCounter(ChestType chestType) {
    switch (chestType) {
        case ChestType::Normal: return "get_exp_shop_normal_box";
        case ChestType::Sliver: return "get_exp_shop_silver_box";
        case ChestType::Gold: return "get_exp_shop_gold_box";
        case ChestType::View: return "get_exp_shop_video_box";
        case ChestType::Free: return "get_exp_shop_free_box";
        case ChestType::Game: return "get_exp_gameover_game_box";
        case ChestType::None: break;
    }
    return nullptr;
}

constexpr std::string_view kLevelUpPopup = "LevelUpPopup";

}  // namespace

// Wraps the roll that takes the counter by reference: the profile's count is copied out, passed in
// and stored back. Only the first Game chest that yields a prize changes it, from 0 to 1.
std::vector<PrizeEntry> Chest::Roll() const {
    PlayerInfo& player = PlayerInfo::Instance();
    std::int32_t opened = player.amountOfGameChestesOpened();
    std::vector<PrizeEntry> prizes = Roll(opened);
    player.SetAmountOfGameChestesOpened(opened);
    return prizes;
}

// The tokens needed to complete the character, which its row keeps in Price. -1 stands for "no
// total", either because the prize is not a symbol or because the character has no row.
std::int32_t PrizeEntryTemplate::Total() const {
    if (!isSymbol) return -1;
    const Characters::Model* row = Characters::Find(characterType);
    return row ? row->Price : -1;
}

std::int32_t PrizeEntryTemplate::Have() const {
    return isSymbol ? PlayerInfo::Instance().GetCollectedSymbols(characterType) : -1;
}

// The flags are tested in the order symbol, prop, experience, and only the first one set is paid.
// A template with none of them set changes nothing here.
void PrizeEntryTemplate::PayoutReward(ChestType chestType, int amount) const {
    PlayerInfo& player = PlayerInfo::Instance();
    const int level = player.amountOfLevel();
    if (isSymbol) {
        player.CollectSymbol(characterType, amount);
        // One test is enough because lee and turtlefok are the only characters with a symbol among
        // the prize types.
        const char* name = characterType == Characters::CharacterType::lee ? "leeSymbol" : "turtlefokSymbol";
        VeskSdk::Instance().TrackEvent(
            "gt_get_item", Format("item_type,symbol,item_name,{0},method,openChest,item_num,{1},lev,{2}",
                                  name, amount, level));
    } else if (isProp) {
        player.IncreaseUpgradeAmount(propType, amount);
        VeskSdk::Instance().TrackEvent(
            "gt_get_item", Format("item_type,powerup,item_name,{0},method,openChest,item_num,{1},lev,{2}",
                                  EnumName(propType), amount, level));
    } else if (isExp) {
        // The amount counts boxes, not points: 2 boxes with an ExpPoint of 50 give 150 - 50 = 100
        // points.
        const int experience = amount * ExpPoint;
        player.SetAmountOfExp(player.amountOfExp() + experience);
        // Looked at only after the experience is added. Clearing the flag consumes the level-up,
        // so a later payout does not announce the same one again.
        if (player.hadLevelup) {
            player.hadLevelup = false;
            EconomyScreens& screens = EconomyScreens::Instance();
            // While no isPopupAlreadyQueued callback is set, the popup counts as not queued and is
            // added.
            if (!(screens.isPopupAlreadyQueued && screens.isPopupAlreadyQueued(kLevelUpPopup)))
                screens.Queue(kLevelUpPopup);
        }
        // Reads the level again, since the value taken at the top dates from before the experience
        // was added.
        VeskSdk::Instance().TrackEvent(
            "gt_levelup", Format("get_exp,{0},method,openChest,lev,{1}", experience, player.amountOfLevel()));
        if (const char* counter = ExperienceCounter(chestType))
            ProfileServices::Instance().Count(counter, experience);
    }
}

}  // namespace game
