// The character screen's state that outlives the screen: the carousel's list, the character and
// outfit shown, the guard against a second purchase, and the events the screen follows. The trial
// manager and the run select characters through it, and the purchase handler reports here.
#pragma once

#include <utility>
#include <vector>

#include "game/economy/character_type.h"
#include "game/economy/characters.h"
#include "game/prelude.h"

namespace game {

class CharacterScreenManager : public Tracked {
public:
    using Entry = std::pair<Characters::CharacterType, Characters::Model>;

    static CharacterScreenManager& Instance();
    // Routes the economy's character hooks (selection, purchase outcome) to the manager.
    static void WireEconomy();

    // The first read takes the profile's selected character.
    Characters::CharacterType currenCharacterShown();
    void SetCurrenCharacterShown(Characters::CharacterType type);
    int currentCThemeShownIndex = 0;

    const std::vector<Entry>& characterList() const { return _characterList; }
    bool purchaseInProgress() const { return _purchaseInProgress; }

    // Every character of the catalogue, in display order.
    void InitCharacters();
    // The outfit remembered for the character; 0 when none, or when it names no outfit.
    static int GetLastSelectedThemeForCharacterType(Characters::CharacterType type);
    void SelectCharacter(Characters::CharacterType type, int themeIndex);

    void PurchaseCharacter(Characters::CharacterType type, int themeIndex);
    void CharacterPurchaseSuccessful(Characters::CharacterType type, int themeIndex);
    void CharacterPurchaseFailure() { _purchaseInProgress = false; }
    // A video unlock completes through CharacterPurchaseSuccessful like a purchase.
    void BeginUnlock() { _purchaseInProgress = true; }

    Event<> onCharacterSelected;
    Event<Characters::CharacterType, int> onCharacterUnlocked;

private:
    std::vector<Entry> _characterList;
    Characters::CharacterType _currentlyShownCharacter = Characters::CharacterType::slick;
    bool _hasShownCharacter = false;
    bool _purchaseInProgress = false;
};

}  // namespace game
