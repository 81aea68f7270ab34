#include "game/ui/collection/menu_model_stage.h"

#include "game/core/player_info.h"

namespace game {

void MenuModelStage::ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex) {
    if (modelUp_ && type == shownCharacter_ && themeIndex == shownTheme_) return;
    const bool rebuild = !modelUp_;
    shownCharacter_ = type;
    shownTheme_ = themeIndex;
    modelUp_ = true;
    if (showCharacter) showCharacter(type, themeIndex, rebuild);
}

void MenuModelStage::SelectThemeForCurrentCharacterModel(int themeIndex) {
    shownTheme_ = themeIndex;
    SelectCharacterForPlay(shownCharacter_, themeIndex);
}

void MenuModelStage::SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetCurrentCharacter(static_cast<int>(type));
    player.SetCurrentThemeIndex(themeIndex);
    if (redressRunner) redressRunner();
}

void MenuModelStage::ActivateHelmetModel() {
    const PlayerInfo& player = PlayerInfo::Instance();
    shownCharacter_ = static_cast<Characters::CharacterType>(player.currentCharacter());
    shownTheme_ = player.currentThemeIndex();
    modelUp_ = true;
    if (showHelmetRider) showHelmetRider(shownCharacter_, shownTheme_);
}

void MenuModelStage::ShowHelmetMenuModel(Helmets::HelmType type, bool animate) {
    if (showHelmet) showHelmet(type, animate);
}

void MenuModelStage::ClearModels() {
    modelUp_ = false;
    if (clearModels) clearModels();
}

}  // namespace game
