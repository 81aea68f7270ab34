// The trial offer's icon on a menu button: shown while an offer runs, drawn as the offer's own icon.
#pragma once

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class TrialHelper : public Component {
public:
    Ref<Sprite> tryIcon;
    bool isActive = false;

    // An offer is current, another may follow, and its days have not run out.
    static bool Offered();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(bool shown);
};

}  // namespace game
