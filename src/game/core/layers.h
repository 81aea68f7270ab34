// The render layers that the run, the world and the screens put their nodes on, looked up by name
// once, so that a renamed layer shows at start-up rather than as something silently not drawn.
#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

class Layers {
public:
    // Built on first use.
    static Layers& Instance();
    static void Init();
    // -1, with an error in the log, when the scene has no layer of that name.
    static int FindLayer(std::string_view name);

    Layers();

    int Default;
    int HitBounceOnly;
    int KeepOnHelmet;
    int _3DGUI;
    int CELEBRATION;
    int _2DGUI;
    int Character;
    int LoadScreenLayer;
};

}  // namespace game
