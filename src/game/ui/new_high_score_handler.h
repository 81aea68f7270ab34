// The panel of a new personal best: the title and the score and, when the run passed a rival, the
// player's new place beside the rival one place below, swapped by a short clip a second later.
#pragma once

#include "game/prelude.h"

namespace engine {
class ClipPlayer;
class Label;
class UiTexture;
}  // namespace engine

namespace game {

class NewHighScoreHandler : public Component {
public:
    static constexpr const char* kSwapClip = "swap";
    static constexpr float kSwapDelay = 1;

    Ref<Label> _Title, _highScoreLbl;
    Ref<Label> _myRankLbl, _myScoreLbl, _myNameLbl;
    Ref<UiTexture> _myHeadTxt;
    Ref<Label> _otherRankLbl, _otherScoreLbl, _otherNameLbl;
    Ref<UiTexture> _otherHeadTxt;
    Ref<ClipPlayer> upAnim;

protected:
    void Awake() override;

private:
    Routine Present();
    void Fill();
};

}  // namespace game
