/*
 * Answers each board question by joining the catalogue row with the player's profile, and keeps no
 * state of its own.
 */
#include "game/powerups/helmet_manager.h"

#include "game/core/player_info.h"
#include "game/economy/helmets.h"

namespace game {

bool HelmetManager::isHelmetUnlocked(Helmets::HelmType type) const {
    const Helmets::Helm* row = Helmets::Find(type);
    if (row && row->unlockType == Helmets::UnlockType::alwaysUnlocked) return true;
    return PlayerInfo::Instance().IsHelmetUnlocked(type);
}

// A type with no catalogue row counts as shown, yet it is unlocked only when the profile says so.
bool HelmetManager::isHelmActive(Helmets::HelmType type) const {
    const Helmets::Helm* row = Helmets::Find(type);
    return !row || row->unlockType != Helmets::UnlockType::hiddenUntillUnlocked;
}

Helmets::HelmType HelmetManager::CurrentlyEquippedHelmet() const {
    return PlayerInfo::Instance().currentHelmet();
}

}  // namespace game
