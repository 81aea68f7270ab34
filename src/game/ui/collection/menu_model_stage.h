// What the collection screens ask of the menu model stage: the character and outfit it records as
// shown, the player's selection for play, and the models it draws. The records and the selection are
// kept here; the stage fills in the drawing hooks when it comes up, and an empty hook draws nothing,
// so the screens and their rules run without it.
#pragma once

#include <functional>

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

class MenuModelStage {
public:
    static MenuModelStage& Instance() { return Shared<MenuModelStage>(); }

    // Drawing, filled in by the stage.
    std::function<void(Characters::CharacterType type, int themeIndex, bool rebuild)> showCharacter;
    std::function<void(Characters::CharacterType type, int themeIndex)> showHelmetRider;
    std::function<void(Helmets::HelmType type, bool animate)> showHelmet;
    std::function<void()> clearModels;
    // The runner re-dresses itself from the profile after a selection.
    std::function<void()> redressRunner;

    Characters::CharacterType currentCharacterModelShown() const { return shownCharacter_; }
    int currentCThemeShownIndex() const { return shownTheme_; }

    // Records the character and outfit as shown; the model changes only when they differ or no model
    // is up.
    void ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex);
    // Records the outfit as shown and selects the shown character in it for play.
    void SelectThemeForCurrentCharacterModel(int themeIndex);
    // The profile's selected character, and the outfit remembered for it.
    void SelectCharacterForPlay(Characters::CharacterType type, int themeIndex);
    // The player's own character and outfit as the rider of the boards.
    void ActivateHelmetModel();
    void ShowHelmetMenuModel(Helmets::HelmType type, bool animate);
    void ClearModels();

private:
    Characters::CharacterType shownCharacter_ = Characters::CharacterType::slick;
    int shownTheme_ = 0;
    bool modelUp_ = false;
};

}  // namespace game
