// The screen's own large figure, drawn only where no menu model stage is in the scene: the character in
// its outfit, or the player's character over a board. The stage, once connected, draws these itself.
#pragma once

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

class StageStandIn {
public:
    Ref<Node> anchor;  // The figure's feet.
    float scale = 22;
    float boardScale = 30;
    Vec3 eulerAngles{0, 180, 0};
    int layer = 20;

    static bool StageConnected();

    void ShowCharacter(Characters::CharacterType type, int themeIndex);
    void ShowRider(Characters::CharacterType type, int themeIndex, Helmets::HelmType board);
    void Clear();
    void SetVisible(bool visible);

private:
    Ref<Node> figure_, board_;
};

}  // namespace game
