// A note on trying a character: a title, a few lines on how a trial run works and the word for
// a free try. Its texts are the template's own and it pays nothing; the character screen's try
// button carries the button that opens it.
#pragma once

#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class TryCharacterPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, descripeLbl, freeLbl;

    // Shows the popup as its template made it: no text of its own changes.
    void Show() override;
    void RefreshLable();
    void OnFreeViewClick();
};

}  // namespace game
