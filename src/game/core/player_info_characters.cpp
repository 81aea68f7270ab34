// Which characters, outfits and boards the player owns, granting them, the outfit last worn per
// character, and the can-unlock questions behind the badges of the collection screens.
#include <limits>

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/helmets.h"

namespace game {
namespace {

using Characters::CharacterType;
using CharUnlock = Characters::UnlockType;

// Profiles made by this system have version 1; the ninja is held back from them.
bool HeldBack(CharacterType type, int version) {
    // Only the exact value 1 holds the ninja back. A profile whose file lacks the Version key
    // loads with version 0, so this test lets it through.
    return type == CharacterType::nijia && version == 1;
}

bool SoldForCurrency(CharUnlock type) {
    return type == CharUnlock::keys || type == CharUnlock::coins;
}

}  // namespace

// Tokens are the ownership record for every character that is not free: IsCollectionComplete
// compares this count with the catalogue price, whatever the unlock type. The numeric value of the
// character is the index into the list.
void PlayerInfo::CollectSymbol(CharacterType type, int amount) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= collectedCharacterTokens_.size()) {
        LogError(fmt::format("No tokens are kept for the character {}", static_cast<int>(type)));
        return;
    }
    const int before = collectedCharacterTokens_[index];
    // The sum is taken in 64 bits because two large ints could overflow before the clamp sees
    // them. A negative amount takes tokens away, and the count stops at 0: 3 tokens and an amount
    // of -5 leave 0.
    const std::int64_t sum = static_cast<std::int64_t>(before) + amount;
    collectedCharacterTokens_[index] =
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    dirty_ = true;
    const Characters::Model* row = Characters::Find(type);
    // The task counts a character at the moment the price is crossed, so it needs the count from
    // before the change. With a price of 30, going from 28 to 33 reports one character; going on
    // from 33 to 40 reports none, since 28 was below the price and 33 is not.
    if (row && row->unlockType == CharUnlock::symbols && before < row->Price &&
        collectedCharacterTokens_[index] >= row->Price)
        ProfileServices::Instance().PlayerDidThis(TaskTarget::HaveCharacters, 1);
    OnSymbolCollected(type);
}

int PlayerInfo::GetCollectedSymbols(CharacterType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < collectedCharacterTokens_.size() ? collectedCharacterTokens_[index] : 0;
}

bool PlayerInfo::IsCollectionComplete(CharacterType type) const {
    const Characters::Model* row = Characters::Find(type);
    if (!row) return false;
    // A free character is complete without any tokens. For the others the price doubles as the
    // number of tokens to reach, even when the character is sold for keys or coins.
    return row->unlockType == CharUnlock::free || GetCollectedSymbols(type) >= row->Price;
}

void PlayerInfo::UnlockTheme(CharacterType type, int outfit) {
    std::vector<int>& unlocked = characterThemesUnlocked_[type];
    // A second unlock of the same outfit changes nothing and raises no event. The lists must stay
    // free of duplicates because CanUnlockCharacterOrTheme compares their length with the number
    // of outfits in the catalogue, and HasThemeUnlockedForCharactersNum adds the lengths up.
    if (std::ranges::find(unlocked, outfit) != unlocked.end()) return;
    unlocked.push_back(outfit);
    dirty_ = true;
    OnCharacterOutfitUnlocked(type);
}

void PlayerInfo::ThemeSeen(CharacterType type, int outfit) {
    characterThemesSeen_[type].push_back(outfit);
    dirty_ = true;
}

bool PlayerInfo::IsThemeUnlockedForCharacter(CharacterType type, int outfit) const {
    // Outfit 0 is the one every character has from the start. The outfits of the catalogue are
    // numbered from 1, so outfit n sits at position n - 1 of the theme list.
    if (outfit == 0) return true;
    const std::vector<int>* unlocked = characterThemesUnlocked_.Find(type);
    return unlocked && std::ranges::find(*unlocked, outfit) != unlocked->end();
}

int PlayerInfo::GetIndexForLastSelectedTheme(CharacterType type) const {
    const int* stored = lastSelectedThemes_.Find(type);
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    // With 3 outfits in the catalogue the stored numbers 1 to 3 are valid, which is why a value
    // equal to the size passes. A stored 4, left from a longer list, falls back to the default
    // outfit 0.
    if (!stored || !themes || *stored > static_cast<int>(themes->size())) return 0;
    return *stored;
}

void PlayerInfo::SetLastSelectedTheme(CharacterType type, int outfit) {
    // Erasing first means that choosing the default outfit leaves no entry at all, and
    // GetIndexForLastSelectedTheme reads a missing entry as 0.
    lastSelectedThemes_.Erase(type);
    if (outfit > 0) lastSelectedThemes_[type] = outfit;
    dirty_ = true;
}

int PlayerInfo::AddWatchCountForCharacterType(CharacterType type) {
    return ++watchFreeVideoForCharacterTypeCount_[type];
}

// Adds two kinds of things into one number: unlocked outfits and complete characters, free ones
// included. Two outfits for one character, one for another and four complete characters give 7.
int PlayerInfo::HasThemeUnlockedForCharactersNum() const {
    int count = 0;
    for (const auto& [type, outfits] : characterThemesUnlocked_) count += static_cast<int>(outfits.size());
    for (const auto& [type, row] : Characters::characterData()) count += IsCollectionComplete(type) ? 1 : 0;
    return count;
}

// Any unlock type other than keys or coins answers false, so callers may pass symbols or
// subscription without testing for them first.
bool PlayerInfo::CanAfford(CharUnlock unlockType, int price) const {
    if (unlockType == CharUnlock::keys) return amountOfKeys_ >= price;
    if (unlockType == CharUnlock::coins) return amountOfCoins_ >= price;
    return false;
}

bool PlayerInfo::CanUnlockCharacter(CharacterType type) const {
    const Characters::Model* row = Characters::Find(type);
    if (!row || HeldBack(type, version_) || row->unlockType == CharUnlock::free) return false;
    // Reaching the price in tokens means the character is already owned, so there is nothing left
    // to unlock.
    if (GetCollectedSymbols(type) >= row->Price || amountOfLevel() < row->Level) return false;
    return CanAfford(row->unlockType, row->Price);
}

bool PlayerInfo::CanUnlockCharacterTheme(CharacterType type, int outfit) const {
    const Characters::Model* row = Characters::Find(type);
    // Outfits can only be bought for a character that is already owned, the reverse of the test in
    // CanUnlockCharacter.
    if (!row || HeldBack(type, version_) || !IsCollectionComplete(type) || amountOfLevel() < row->Level)
        return false;
    if (IsThemeUnlockedForCharacter(type, outfit)) return false;
    const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(type, outfit);
    return theme && CanAfford(theme->unlockType, theme->price);
}

bool PlayerInfo::CanUnlockCharacterOrTheme(CharacterType type) const {
    const Characters::Model* row = Characters::Find(type);
    if (!row || HeldBack(type, version_) || amountOfLevel() < row->Level) return false;
    if (!IsCollectionComplete(type))
        return SoldForCurrency(row->unlockType) && CanAfford(row->unlockType, row->Price);
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    if (!themes || themes->empty()) return false;
    const std::vector<int>* unlocked = characterThemesUnlocked_.Find(type);
    // A quick way out when every outfit is owned, relying on UnlockTheme to keep the list free of
    // duplicates.
    if (unlocked && unlocked->size() >= themes->size()) return false;
    for (std::size_t i = 0; i < themes->size(); ++i) {
        const CharacterTheme& theme = (*themes)[i];
        // Position i of the list is outfit i + 1, since 0 stands for the default outfit.
        if (IsThemeUnlockedForCharacter(type, static_cast<int>(i) + 1)) continue;
        if (SoldForCurrency(theme.unlockType) && CanAfford(theme.unlockType, theme.price)) return true;
    }
    return false;
}

bool PlayerInfo::CanUnlockCharacterOrCTheme() const {
    for (const auto& [type, row] : Characters::characterData()) {
        if (!IsCollectionComplete(type)) {
            if (SoldForCurrency(row.unlockType) && CanAfford(row.unlockType, row.Price)) return true;
            // One character that cannot be bought must not end the search; the next one may still
            // give a yes.
            continue;
        }
        const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
        if (!themes) continue;
        for (std::size_t i = 0; i < themes->size(); ++i) {
            const CharacterTheme& theme = (*themes)[i];
            if (IsThemeUnlockedForCharacter(type, static_cast<int>(i) + 1)) continue;
            // An outfit sold by subscription is charged in gems here.
            const CharUnlock paidIn =
                theme.unlockType == CharUnlock::subscription ? CharUnlock::keys : theme.unlockType;
            if (CanAfford(paidIn, theme.price)) return true;
        }
    }
    return false;
}

bool PlayerInfo::CanUnlockHelmet(HelmType type) const {
    if (const bool* unlocked = helmetUnlockStatus_.Find(type); unlocked && *unlocked) return false;
    const Helmets::Helm* row = Helmets::Find(type);
    // Boards of these two types have no price to pay, so they never raise a badge.
    if (!row || row->unlockType == Helmets::UnlockType::alwaysUnlocked ||
        row->unlockType == Helmets::UnlockType::free)
        return false;
    if (amountOfLevel() < row->level) return false;
    if (row->unlockType == Helmets::UnlockType::keys) return amountOfKeys_ >= row->price;
    if (row->unlockType == Helmets::UnlockType::coins) return amountOfCoins_ >= row->price;
    return false;
}

bool PlayerInfo::CanUnlockHelm() const {
    const int kinds = static_cast<int>(Helmets::helmData().size());
    // Starts at 1, so the board with value 0 is never asked about. The loop turns numbers into
    // types, which needs the enum values to run without gaps: a catalogue of 10 boards is asked
    // for 1 to 9.
    for (int kind = 1; kind < kinds; ++kind) {
        const auto type = static_cast<HelmType>(kind);
        const Helmets::Helm* row = Helmets::Find(type);
        if (!row || IsHelmetUnlocked(type) || row->level > amountOfLevel()) continue;
        if (row->unlockType == Helmets::UnlockType::keys && amountOfKeys_ >= row->price) return true;
        if (row->unlockType == Helmets::UnlockType::coins && amountOfCoins_ >= row->price) return true;
    }
    return false;
}

void PlayerInfo::UnlockHelmet(HelmType type) {
    helmetUnlockStatus_[type] = true;
    OnHelmUnlocked(type);
    dirty_ = true;
}

bool PlayerInfo::IsHelmetUnlocked(HelmType type) const {
    // A stored false counts the same as no entry, and the catalogue then decides.
    if (const bool* unlocked = helmetUnlockStatus_.Find(type); unlocked && *unlocked) return true;
    const Helmets::Helm* row = Helmets::Find(type);
    return row && row->unlockType == Helmets::UnlockType::alwaysUnlocked;
}

bool PlayerInfo::HasHelmetBeenSeen(HelmType type) const {
    const bool* seen = hasHelmetBeenSeen_.Find(type);
    return seen && *seen;
}

void PlayerInfo::SetHelmetSeen(HelmType type) {
    SetWhenChanged(hasHelmetBeenSeen_[type], true);
}

}  // namespace game
