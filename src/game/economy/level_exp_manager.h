// The level bands: how much experience each level needs, the gems for reaching a new level, the
// awards for finishing a mission set and the experience boxes of free videos. The same class owns
// the wait before the next mission set may be taken.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/time_cool_down.h"

namespace game {

class LevelExpManager {
public:
    enum class LevelAwardType : std::int32_t { Coin = 0, Exp = 1, Gem = 2 };
    enum class PrizeEntryType : std::int32_t { SEB = 0, MEB = 1, LEB = 2, None = 3 };

    struct LevelAwardStruct {
        LevelAwardType levelAwardType = LevelAwardType::Coin;
        std::int32_t awardNum = 0;
    };

    struct PrizeEntry {
        PrizeEntryType itemType = PrizeEntryType::SEB;
        float weight = 0;
        std::int32_t min = 0;
        std::int32_t max = 0;
    };

    struct LevelExpData {
        std::int32_t minLevel = 0;
        std::int32_t maxLevel = 0;  // exclusive
        std::int32_t expCoefficient = 0;
        std::int32_t levelupReward = 0;  // gems for reaching a level of this band
        std::int32_t levelAwardAmount = 0;
        std::vector<LevelAwardStruct> levelAwards;
        std::vector<PrizeEntry> prizeEntries;

        bool Contains(int level) const { return minLevel <= level && level < maxLevel; }
        // Overwrites the members present in the field-name JSON text.
        LevelExpData& Parse(std::string_view json);
        std::string ToJson() const;
        // One weighted pick; `r` is in [0, 1]. The first entry when the weights are all 0.
        const PrizeEntry& Roll(float r) const;
        const PrizeEntry& Roll() const;
    };

    static constexpr int kDefaultExpCoefficient = 29;
    static constexpr int kNextTaskSetSeconds = 4 * 3600;

    // The process-wide owner of the wait before the next mission set.
    static LevelExpManager& Instance();

    bool IsCoolingDownOver() const { return freeCoolDown_.IsCoolingDownOver(); }
    std::string GetCoolingDownTime() const { return freeCoolDown_.GetCoolingDownTime3(); }
    void SetNewTime() { freeCoolDown_.SetFreeTime(); }
    void ForceCoolingDownOver() { freeCoolDown_.ForceCoolingDownOver(); }

    static constexpr int kDefaultLevelupReward = 2;

    // Band number -> band, in file order.
    static std::vector<std::pair<std::int32_t, LevelExpData>>& levelExpDatas();

    // False, with the two default bands and an error in the log, when the table is missing; false
    // and unchanged when it is not a non-empty object. A malformed band stops start-up.
    static bool LoadFile();
    static bool LoadFromText(std::string_view text);
    static std::string ToText();  // The table in the format it is read in.
    static bool SaveFile();       // Writes the table for authoring; false when it is empty.

    // The band that holds the level, by the rule the run core uses: the first band in table order
    // that contains it, else a band whose number is at least the band count, met on the way.
    static const LevelExpData* FindBand(int level);
    static int GetExpCoefficient(int level);
    // Award type -> amount of a mission set finished at this level.
    static std::map<LevelAwardType, int> GetTaskLevelRewards(int level);
    static PrizeEntry GetLevelFreeViewBox(int level);
    static int GetLevelupReward(int level);

    // The experience needed to pass a level.
    static int ExpToPass(int level) { return GetExpCoefficient(level) * (level - 1) + 8; }

private:
    static void FillDefaults();

    TimeCoolDown freeCoolDown_{"GetNextTaskCoolingDown", kNextTaskSetSeconds};
};

}  // namespace game
