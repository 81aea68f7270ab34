/*
 * Rotates timed offers to try a character or helmet, lends the item and gives the old one back. A
 * slot number in the profile goes through orders to an entry in infos, and the profile's total of
 * trial days, counted from begainDateTime, fixes when the offer ends. Awake calls Check, which
 * keeps the current offer or lets Next look for another. Begin remembers what the player wears
 * before swapping, and Restore, reached from End or OnDisable, puts it back.
 */
#include "game/economy/trial_manager.h"

#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/economy/economy_screens.h"
#include "game/economy/helmets.h"

namespace game {
namespace {

constexpr std::string_view kInitialised = "NewTrialOrder1";
constexpr std::string_view kPreCharacter = "preCharacter";
constexpr std::string_view kPreCharacterSkin = "preCharacterSkin";
constexpr int kMaxMisses = 4;

PlayerInfo& Player() {
    return PlayerInfo::Instance();
}

// A helmet the table marks as always unlocked counts as owned without asking the profile. One with
// no table row is left to the profile.
bool BoardUnlocked(Helmets::HelmType type) {
    const Helmets::Helm* row = Helmets::Find(type);
    if (row && row->unlockType == Helmets::UnlockType::alwaysUnlocked) return true;
    return Player().IsHelmetUnlocked(type);
}

TrialInfo Offer(TrialInfo::TrialType type, Characters::CharacterType character, int theme,
                Helmets::HelmType board, int days, int aim, int taskAim, std::string name) {
    return {type,
            character,
            theme,
            board,
            days,
            aim,
            taskAim,
            "trial_icon_" + name,
            "trial_idle_" + name,
            "trial_alert_" + name};
}

}  // namespace

// The character in the helmet row has no effect on that offer: for helmets, CheckTrialValidly and
// Begin look at the helmet type alone.
std::vector<TrialInfo> TrialManager::DefaultInfos() {
    using T = TrialInfo::TrialType;
    using C = Characters::CharacterType;
    return {Offer(T::Character, C::clown, 0, Helmets::HelmType::normal, 3, 3, 60, "clown"),
            Offer(T::Helmet, C::slick, 0, Helmets::HelmType::snowhelm, 3, 3, 300, "snowhelm"),
            Offer(T::Character, C::slick, 2, Helmets::HelmType::normal, 3, 2, 45, "slick")};
}

void TrialManager::Awake() {
    begainDateTime = DateTime::Of(year, month, day);
    // The marker key makes this reset happen once per installation's preferences. The start date
    // is set before it because Check below compares against that date.
    if (!Preferences::HasKey(kInitialised)) {
        Player().SetCurrentTrialIndex(-1);
        Player().SetTotalTrialDays(0);
        Preferences::SetInt(kInitialised, 1);
    }
    Check();
}

// Two steps, each with its own range check: with orders {2, 0, 1}, slot 0 gives infos[2]. Null
// means that either the slot or the entry it names is out of range.
const TrialInfo* TrialManager::InfoAtSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(orders.size())) return nullptr;
    const int index = orders[static_cast<std::size_t>(slot)];
    if (index < 0 || index >= static_cast<int>(infos.size())) return nullptr;
    return &infos[static_cast<std::size_t>(index)];
}

// Total days include the current offer's own, so the sum gives its end: with a total of 6, the
// offer is over once more than six days have passed since the start date.
bool TrialManager::Expired() const {
    return begainDateTime.AddDays(Player().totalTrialDays()) < DateTime::UtcNow();
}

void TrialManager::Check() {
    const int slot = Player().currentTrialIndex();
    // A slot of -1, written by Awake and by Next when it finds nothing, ends up here as null and
    // starts a new search.
    const TrialInfo* info = slot >= 0 && slot < NUMBER_OF_TRIALS ? InfoAtSlot(slot) : nullptr;
    if (!info) {
        Next();
        return;
    }
    currentTrialInfo = *info;
    // An offer also gives way when the player has come to own its item in the meantime, even if
    // days are left.
    if (Expired() || !CheckTrialValidly()) Next();
}

void TrialManager::Next() {
    bool kept = false;
    if (!isContinue) {
        // Offers already owned are misses; the walk gives up after four of them in a row. An offer
        // that is valid but over adds its days and goes on, until one reaches the present.
        int misses = 0;
        // This mode replays the calendar without gaps. If ten days have passed, the total is 0 and
        // the unowned offers last 3 days each, the totals run 3, 6, 9, 12 and the fourth offer is
        // kept.
        while (misses < kMaxMisses) {
            const TrialInfo* info = InfoAtSlot(Player().NextTrial());
            currentTrialInfo = info ? std::optional(*info) : std::nullopt;
            // Days are added before the ownership test, so an offer that is skipped as owned still
            // uses up its share of the calendar.
            if (info) Player().SetTotalTrialDays(Player().totalTrialDays() + info->days);
            const bool valid = CheckTrialValidly();
            misses = valid ? 0 : misses + 1;
            if (valid && !Expired()) {
                kept = true;
                break;
            }
        }
    } else {
        // This mode starts the chosen offer today instead of replaying missed ones, and tries at
        // most as many slots as there are trials.
        for (int tries = 0; tries < NUMBER_OF_TRIALS && !kept; ++tries) {
            const TrialInfo* info = InfoAtSlot(Player().NextTrial());
            currentTrialInfo = info ? std::optional(*info) : std::nullopt;
            if (!CheckTrialValidly()) continue;
            const int daysSinceStart = (DateTime::UtcNow().Date() - begainDateTime.Date()).Days();
            // Overwrites the total rather than adding to it: 100 days after the start, a 3-day
            // offer sets it to 103. Both dates are cut to whole days first, so the time of day
            // does not matter.
            Player().SetTotalTrialDays(daysSinceStart + info->days);
            kept = true;
        }
    }
    if (!kept) {
        nothingElse = true;
        currentTrialInfo.reset();
        Player().SetCurrentTrialIndex(-1);
    }
}

// Valid means there is still something to try, that is, the item is not owned yet. A theme above 0
// is checked by itself, while theme 0 stands for the character and stays valid until its
// collection is complete. Dates play no part; Expired covers those.
bool TrialManager::CheckTrialValidly(const std::optional<TrialInfo>& info) {
    if (!info) return false;
    if (info->type == TrialInfo::TrialType::Helmet) return !BoardUnlocked(info->helmetType);
    if (info->characterThemeId > 0)
        return !Player().IsThemeUnlockedForCharacter(info->characterType, info->characterThemeId);
    return !Player().IsCollectionComplete(info->characterType);
}

// Prefers the running offer, then the first unowned one in slot order. It changes neither the
// rotation nor the profile, and an offer found this way need not be the current one.
std::optional<TrialInfo> TrialManager::SelectValidlyTrialInfo() const {
    if (CheckTrialValidly()) return currentTrialInfo;
    for (int slot = 0; slot < static_cast<int>(orders.size()); ++slot) {
        const TrialInfo* info = InfoAtSlot(slot);
        if (info && CheckTrialValidly(*info)) return *info;
    }
    return std::nullopt;
}

bool TrialManager::IsCurrentCharacterTrial(Characters::CharacterType characterType, int themeId) const {
    return currentTrialInfo && currentTrialInfo->type == TrialInfo::TrialType::Character &&
           currentTrialInfo->characterType == characterType && currentTrialInfo->characterThemeId == themeId;
}

bool TrialManager::IsCurrentHelmetTrial(Helmets::HelmType helmetType) const {
    return currentTrialInfo && currentTrialInfo->type == TrialInfo::TrialType::Helmet &&
           currentTrialInfo->helmetType == helmetType;
}

// Looks through the whole rotation, not just the current offer, and ignores theme, ownership and
// dates.
bool TrialManager::HasTrialCharacter(Characters::CharacterType characterType) const {
    for (int slot = 0; slot < static_cast<int>(orders.size()); ++slot) {
        const TrialInfo* info = InfoAtSlot(slot);
        if (info && info->type == TrialInfo::TrialType::Character && info->characterType == characterType)
            return true;
    }
    return false;
}

bool TrialManager::HasHelmetTrial(Helmets::HelmType helmetType) const {
    for (int slot = 0; slot < static_cast<int>(orders.size()); ++slot) {
        const TrialInfo* info = InfoAtSlot(slot);
        if (info && info->type == TrialInfo::TrialType::Helmet && info->helmetType == helmetType) return true;
    }
    return false;
}

void TrialManager::Begin() {
    if (!currentTrialInfo) return;
    if (currentTrialInfo->type == TrialInfo::TrialType::Helmet) {
        IsTestHelm = true;
        // The old helmet has to be read before the next line replaces it, or Restore would have
        // only the trial helmet to return.
        preHelmet = Player().currentHelmet();
        Player().SetCurrentHelmet(currentTrialInfo->helmetType);
        return;
    }
    IsTestChar = true;
    preCharacter = Player().currentCharacter();
    preCharacterSkin = Player().currentThemeIndex();
    // The character and skin are also written to preferences, beside the members that Restore
    // reads; Restore sets both keys back to -1.
    Preferences::SetInt(kPreCharacter, preCharacter);
    Preferences::SetInt(kPreCharacterSkin, preCharacterSkin);
    if (const auto& select = EconomyScreens::Instance().selectCharacter)
        select(currentTrialInfo->characterType, currentTrialInfo->characterThemeId);
}

// Each flag is cleared as its item is returned, so OnDisable after End finds nothing left to do.
// The character goes through the screens' select hook when asked for and present; otherwise the
// profile is written directly.
void TrialManager::Restore(bool throughScreens) {
    if (IsTestChar) {
        IsTestChar = false;
        Preferences::SetInt(kPreCharacter, -1);
        Preferences::SetInt(kPreCharacterSkin, -1);
        preUseTryRole = true;
        const auto type = static_cast<Characters::CharacterType>(preCharacter);
        const auto& select = EconomyScreens::Instance().selectCharacter;
        if (throughScreens && select) {
            select(type, preCharacterSkin);
        } else {
            Player().SetCurrentCharacter(preCharacter);
            Player().SetCurrentThemeIndex(preCharacterSkin);
        }
        Player().SaveIfDirty();
    }
    if (IsTestHelm) {
        IsTestHelm = false;
        preUseTryRole = true;
        Player().SetCurrentHelmet(preHelmet);
        Player().SaveIfDirty();
    }
}

void TrialManager::End() {
    Restore(true);
}

void TrialManager::OnDisable() {
    Restore(false);
}

// Takes off a trial item that is still worn but not owned, going back to character 0 or the normal
// helmet. The walk ends at the first slot that matches, and an owned helmet stays on.
void TrialManager::OnEnable() {
    for (int slot = 0; slot < static_cast<int>(orders.size()); ++slot) {
        const TrialInfo* info = InfoAtSlot(slot);
        if (!info) continue;
        if (info->type == TrialInfo::TrialType::Character) {
            const auto selected = static_cast<Characters::CharacterType>(Player().currentCharacter());
            if (selected != info->characterType || Player().currentThemeIndex() != info->characterThemeId)
                continue;
            if (!CheckTrialValidly(*info)) continue;
            Player().SetCurrentCharacter(0);
            if (info->characterThemeId > 0) Player().SetCurrentThemeIndex(0);
            return;
        }
        if (Player().currentHelmet() != info->helmetType) continue;
        if (!BoardUnlocked(info->helmetType)) Player().SetCurrentHelmet(Helmets::HelmType::normal);
        return;
    }
}

// Translates the profile's slot into an index in infos; the two numbers differ whenever orders is
// not in plain sequence.
int TrialManager::CurrentTrialIndex() const {
    const int slot = Player().currentTrialIndex();
    if (slot < 0 || slot >= static_cast<int>(orders.size())) return -1;
    return orders[static_cast<std::size_t>(slot)];
}

bool TrialManager::UpdateTrialShowing() {
    if (!currentTrialInfo || nothingElse) return false;
    // Drops the expired offer but does not move the rotation; the next offer is chosen when Check
    // or Next runs.
    if (Expired()) {
        currentTrialInfo.reset();
        return false;
    }
    return true;
}

}  // namespace game
