// The collection screens' way to the menu model stage: every call goes to the stage when it is in the
// scene. Without one (a screen tested on its own, say) the shown character and the selection are
// still kept here and the profile still changes; only nothing is drawn.
#pragma once

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

class MenuModelStage {
public:
    static MenuModelStage& Instance() { return Shared<MenuModelStage>(); }

    // Whether the stage draws the screens' models.
    static bool Connected();

    Characters::CharacterType currentCharacterModelShown() const;
    int currentCThemeShownIndex() const;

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
};

}  // namespace game
