/*
 * Passes the collection screens' requests to the model stage, looking it up on each call so that
 * it may appear or go at any time. The shown character and outfit kept here answer the getters
 * when there is no stage, and selections then go straight to the player's profile.
 */
#include "game/ui/collection/menu_model_stage.h"

#include "game/core/player_info.h"
#include "game/ui/collection/ui_model_controller.h"

namespace game {

bool MenuModelStage::Connected() {
    return static_cast<bool>(UIModelController::Instance());
}

Characters::CharacterType MenuModelStage::currentCharacterModelShown() const {
    const Ref<UIModelController> stage = UIModelController::Instance();
    // The stage's own answer wins; the copy here serves only without one.
    return stage ? stage->currentCharacterModelShown() : shownCharacter_;
}

int MenuModelStage::currentCThemeShownIndex() const {
    const Ref<UIModelController> stage = UIModelController::Instance();
    return stage ? stage->currentCThemeShownIndex() : shownTheme_;
}

void MenuModelStage::ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex) {
    // Recorded even when a stage draws it, so the getters still know the character if the stage
    // goes away.
    shownCharacter_ = type;
    shownTheme_ = themeIndex;
    if (const Ref<UIModelController> stage = UIModelController::Instance())
        stage->ShowMenuCharacterModel(type, themeIndex);
}

void MenuModelStage::SelectThemeForCurrentCharacterModel(int themeIndex) {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) {
        stage->SelectThemeForCurrentCharacterModel(themeIndex);
        // The stage does the whole job, so the fallback below must not select a second time.
        return;
    }
    shownTheme_ = themeIndex;
    SelectCharacterForPlay(shownCharacter_, themeIndex);
}

void MenuModelStage::SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) {
        stage->SelectCharacterForPlay(type, themeIndex);
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    // The character goes first, since the outfit is remembered for the selected character.
    player.SetCurrentCharacter(static_cast<int>(type));
    player.SetCurrentThemeIndex(themeIndex);
}

void MenuModelStage::ActivateHelmetModel() {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Taken from the profile, so a character that was only browsed doesn't become the rider.
    shownCharacter_ = static_cast<Characters::CharacterType>(player.currentCharacter());
    shownTheme_ = player.currentThemeIndex();
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ActivateHelmetModel();
}

void MenuModelStage::ShowHelmetMenuModel(Helmets::HelmType type, bool animate) {
    if (const Ref<UIModelController> stage = UIModelController::Instance())
        stage->ShowHelmetMenuModel(type, animate);
}

void MenuModelStage::ClearModels() {
    // Removes only what is drawn; the recorded character and outfit stay.
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ClearModels();
}

}  // namespace game
