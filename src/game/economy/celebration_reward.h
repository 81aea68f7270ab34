// A reward waiting to be shown in the celebration popup: a character or board just unlocked, a super
// chest from the track, a new high score. The profile keeps the pending ones in its save as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/celebration_reward_type.h"
#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/economy/prop_type.h"

namespace game {

struct CelebrationReward {
    game::CelebrationRewardOrigin CelebrationRewardOrigin = game::CelebrationRewardOrigin::Notset;
    CelebrationRewardType rewardType = CelebrationRewardType::_notset;
    std::int32_t amount = 0;  // coins, gems, power-ups or tokens
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    std::int32_t characterThemeIndex = 0;
    Helmets::HelmType helmType = Helmets::HelmType::normal;
    PropType powerupType = PropType::_notset;
    std::int64_t Uid = 0;  // two records are the same reward when their Uids are equal
    std::int32_t rank = 1;
    std::int32_t score = 0;

    // Eleven fields, each followed by a comma; the seventh is the literal "helmPower".
    std::string ToString() const;
    // Resets to the defaults, then reads the save form. False when it has fewer than eleven fields, an
    // unknown value name or a malformed number; the record is then left at its defaults.
    bool PopulateFromString(std::string_view text);
    static std::optional<CelebrationReward> FromString(std::string_view text);

    bool Find(const CelebrationReward& other) const { return other.Uid == Uid; }
};

// Whole pending list: the records joined by ";", empty pieces skipped on reading.
std::string PendingRewardsText(const std::vector<CelebrationReward>& rewards);

}  // namespace game
