// Which hoverboards of the catalogue are unlocked and shown, and which one is ridden.
#pragma once

#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

class HelmetManager {
public:
    static HelmetManager& Instance() { return Shared<HelmetManager>(); }

    // Always-unlocked boards, else what the profile stores (false when it stores nothing).
    bool isHelmetUnlocked(Helmets::HelmType type) const;
    // Shown unless the board is hidden until unlocked.
    bool isHelmActive(Helmets::HelmType type) const;
    Helmets::HelmType CurrentlyEquippedHelmet() const;
};

}  // namespace game
