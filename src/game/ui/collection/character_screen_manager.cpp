/*
 * Turns selections and purchase results into profile changes and events, and holds the shown
 * character and the purchase guard between visits to the screen. WireEconomy must run before the
 * economy hooks can reach it. A purchase raises the guard in PurchaseCharacter, goes out to
 * PurchaseHandler and comes back through the success or failure hook, which lowers it again.
 * Success also posts a counter, selects the character if a screen is listening, and saves the
 * profile.
 */
#include "game/ui/collection/character_screen_manager.h"

#include <algorithm>
#include <array>

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/character_themes.h"
#include "game/economy/economy_screens.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/trial_manager.h"
#include "game/platform/app_counter.h"
#include "game/ui/collection/character_screen.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

// Posted when the character in that display position is won.
constexpr std::array<const char*, 13> kUnlockCounters{
    "get_roles1st",  "get_roles2nd",  "get_roles3rd", "get_roles4th", "get_roles5th",
    "get_roles6th",  "get_roles7th",  "get_roles8th", "get_roles9th", "get_roles10th",
    "get_roles11th", "get_roles12th", "get_roles13th"};

// The stage writes the choice and re-dresses the runner; without one (a run played with no
// interface) the profile still takes it.
void SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) {
        stage->SelectCharacterForPlay(type, themeIndex);
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetCurrentCharacter(static_cast<int>(type));
    player.SetCurrentThemeIndex(themeIndex);
}

}  // namespace

CharacterScreenManager& CharacterScreenManager::Instance() {
    return Shared<CharacterScreenManager>();
}

void CharacterScreenManager::WireEconomy() {
    EconomyScreens& economy = EconomyScreens::Instance();
    economy.selectCharacter = [](Characters::CharacterType type, int theme) {
        Instance().SelectCharacter(type, theme);
    };
    economy.characterPurchaseSuccessful = [](Characters::CharacterType type, int theme) {
        Instance().CharacterPurchaseSuccessful(type, theme);
    };
    economy.characterPurchaseFailure = [] { Instance().CharacterPurchaseFailure(); };
    // Clearing has the same effect as a failed purchase: it only lowers the guard, so the next
    // PurchaseCharacter is accepted.
    economy.clearPurchaseInProgress = [] { Instance().CharacterPurchaseFailure(); };
    // This hook goes to the free function, not to the manager's SelectCharacter, so it neither
    // forces the carousel to centre nor raises onCharacterSelected.
    ProfileServices::Instance().selectCharacterForPlay = [](Characters::CharacterType type, int theme) {
        SelectCharacterForPlay(type, theme);
    };
}

// The profile is read once. After that, a new selection in the profile does not move the shown
// character; only SetCurrenCharacterShown does.
Characters::CharacterType CharacterScreenManager::currenCharacterShown() {
    if (!_hasShownCharacter) {
        _currentlyShownCharacter =
            static_cast<Characters::CharacterType>(PlayerInfo::Instance().currentCharacter());
        _hasShownCharacter = true;
    }
    return _currentlyShownCharacter;
}

void CharacterScreenManager::SetCurrenCharacterShown(Characters::CharacterType type) {
    _currentlyShownCharacter = type;
    _hasShownCharacter = true;
}

// Rebuilds the list in display order from characters that are complete or active for this player;
// an order entry with no catalogue row is skipped. Each entry holds a copy of its row, and
// references into the old list are invalid afterwards.
void CharacterScreenManager::InitCharacters() {
    _characterList.clear();
    const PlayerInfo& player = PlayerInfo::Instance();
    for (const Characters::CharacterType type : Characters::characterOrder()) {
        const Characters::Model* row = Characters::Find(type);
        if (!row) continue;
        if (player.IsCollectionComplete(type) || player.isCharacterActive(type))
            _characterList.emplace_back(type, *row);
    }
}

int CharacterScreenManager::GetLastSelectedThemeForCharacterType(Characters::CharacterType type) {
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    if (!themes || themes->empty()) return 0;
    // Outfits count from 1 because 0 is the base look, so an index equal to the size is still
    // valid: with two outfits, 2 is kept and 3 falls back to 0.
    const int remembered = PlayerInfo::Instance().GetIndexForLastSelectedTheme(type);
    return remembered > static_cast<int>(themes->size()) ? 0 : remembered;
}

void CharacterScreenManager::SelectCharacter(Characters::CharacterType type, int themeIndex) {
    SelectCharacterForPlay(type, themeIndex);
    // Set before the event, so a subscriber that reads the flag already finds it true.
    CharacterScreen::forceCenterOnCurrentlySelectedCharacter() = true;
    onCharacterSelected();
}

void CharacterScreenManager::PurchaseCharacter(Characters::CharacterType type, int themeIndex) {
    if (_purchaseInProgress) return;
    // Raised before the handler is called: a result reported during that call would otherwise be
    // dropped by the guard in CharacterPurchaseSuccessful, and the guard would then stay up.
    _purchaseInProgress = true;
    PurchaseHandler::Instance().PurchaseCharacter(type, themeIndex, false);
}

void CharacterScreenManager::CharacterPurchaseSuccessful(Characters::CharacterType type, int themeIndex) {
    if (!_purchaseInProgress) return;
    const auto& order = Characters::characterOrder();
    const auto at = std::find(order.begin(), order.end(), type);
    const auto position = static_cast<std::size_t>(at - order.begin());
    // Position 0 posts the first counter and position 12 the last; a character outside the order
    // or beyond the table posts none.
    if (at != order.end() && position < kUnlockCounters.size()) PostAppCounter(kUnlockCounters[position]);
    _purchaseInProgress = false;
    // Without a subscriber the character is unlocked but not selected, so the player's current
    // choice stays.
    if (onCharacterUnlocked.HasSubscribers()) {
        SelectCharacter(type, themeIndex);
        onCharacterUnlocked(type, themeIndex);
    }
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->ShowUnlockAnimationForCharacter(type, themeIndex);
    // Winning the very character and outfit on trial ends that trial.
    if (const Ref<TrialManager> trials = TrialManager::Instance();
        trials && trials->IsCurrentCharacterTrial(type, themeIndex))
        trials->currentTrialInfo.reset();
    // Comes last so that changes made by the selection and the event handlers are saved too.
    PlayerInfo::Instance().SaveIfDirty();
}

}  // namespace game
