#include "game/ui/popups/try_character_popup.h"

namespace game {

// The base shows the popup and springs it in; without it the popup would stand at the head of the
// queue unseen, and nothing could close it.
void TryCharacterPopup::Show() {
    UIBaseScreen::Show();
}

void TryCharacterPopup::RefreshLable() {}

void TryCharacterPopup::OnFreeViewClick() {}

}  // namespace game
