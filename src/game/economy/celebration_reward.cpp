/*
 * Turns a celebration record into one line of comma-terminated fields and back, and joins several
 * records for the save. Writing and reading agree by position alone, so the list in ToString and
 * the indices in PopulateFromString must change together.
 */
#include "game/economy/celebration_reward.h"

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/text/text.h"

namespace game {
namespace {

constexpr std::size_t kFieldCount = 11;
constexpr std::string_view kHelmPower = "helmPower";

// An unknown name leaves the field as it was and returns false, which ends the && chain in
// PopulateFromString.
template <class E>
bool Read(std::string_view text, E& field) {
    const std::optional<E> value = engine::ParseEnum<E>(text);
    if (value) field = *value;
    return value.has_value();
}

template <class N>
bool ReadNumber(std::string_view text, N& field) {
    const std::optional<std::int64_t> value = engine::ParseInt64(text);
    if (value) field = static_cast<N>(*value);
    return value.has_value();
}

}  // namespace

std::string CelebrationReward::ToString() const {
    const std::vector<std::string> fields = {
        std::string(engine::EnumName(CelebrationRewardOrigin)),
        std::string(engine::EnumName(rewardType)),
        std::to_string(amount),
        std::string(engine::EnumName(characterType)),
        std::to_string(characterThemeIndex),
        std::string(engine::EnumName(helmType)),
        std::string(kHelmPower),
        std::string(engine::EnumName(powerupType)),
        std::to_string(Uid),
        std::to_string(rank),
        std::to_string(score),
    };
    // No escaping is needed: each field is a number, a value name or the fixed literal, so neither
    // a comma nor the semicolon between records can occur inside one.
    std::string text;
    for (const std::string& field : fields) text += field + ",";
    return text;
}

bool CelebrationReward::PopulateFromString(std::string_view text) {
    *this = CelebrationReward{};
    const std::vector<std::string> fields = engine::Split(text, ',');
    // Extra pieces are accepted because the text ends in a comma, which can leave an empty twelfth
    // piece after the split.
    if (fields.size() < kFieldCount) return false;
    // The fields go into a separate record, so a failure at, say, fields[9] cannot leave this
    // object half filled.
    CelebrationReward read;
    // fields[6] is the fixed literal and is passed over without a check.
    const bool ok = Read(fields[0], read.CelebrationRewardOrigin) && Read(fields[1], read.rewardType) &&
                    ReadNumber(fields[2], read.amount) && Read(fields[3], read.characterType) &&
                    ReadNumber(fields[4], read.characterThemeIndex) && Read(fields[5], read.helmType) &&
                    Read(fields[7], read.powerupType) && ReadNumber(fields[8], read.Uid) &&
                    ReadNumber(fields[9], read.rank) && ReadNumber(fields[10], read.score);
    if (ok) *this = read;
    return ok;
}

std::optional<CelebrationReward> CelebrationReward::FromString(std::string_view text) {
    CelebrationReward reward;
    if (!reward.PopulateFromString(text)) return std::nullopt;
    return reward;
}

std::string PendingRewardsText(const std::vector<CelebrationReward>& rewards) {
    std::vector<std::string> texts;
    for (const CelebrationReward& reward : rewards) texts.push_back(reward.ToString());
    return engine::Join(texts, ";");
}

}  // namespace game
