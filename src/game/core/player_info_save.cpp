// The profile's save file: one table of keys, each with the text form of its field, drives both the
// save and the load. The payload is the format version, the key table and the two power-up tables.
#include <stdexcept>

#include "engine/scene/app.h"
#include "game/core/app_config.h"
#include "game/core/binary_stream.h"
#include "game/core/file_util.h"
#include "game/core/globals.h"
#include "game/core/player_info.h"
#include "game/core/utils.h"
#include "game/economy/tasks_data.h"

namespace game {
namespace {

// The first int32 of the payload. Load has to consume it to reach the key count behind it.
constexpr std::int32_t kFormatVersion = 1;
constexpr int kRedundancy = 1;  // Each save writes two slots.
constexpr int kSlots = 5;
// Counted in bytes: each empty text still takes one byte for its length, so a pair takes at least
// 1 + 1 = 2.
constexpr std::size_t kSmallestPair = 2;       // Two empty texts.
// One byte for the length of the empty name and four for the int32.
constexpr std::size_t kSmallestCountPair = 5;  // An empty name and an int32.
constexpr std::size_t kShortReward = 10;       // Pieces of a reward text too short to read.

using Texts = std::map<PlayerInfo::Key, std::string>;

// Null means the key was not in the file, which differs from a stored empty text. The loaders
// below depend on being able to tell the two apart.
const std::string* Find(const Texts& texts, PlayerInfo::Key key) {
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

int LoadInt(const Texts& texts, PlayerInfo::Key key, int fallback) {
    const std::string* text = Find(texts, key);
    // A missing key and a text that is no number both end in the fallback, so one damaged value
    // does not stop the rest of the load.
    return text ? ParseInt(*text).value_or(fallback) : fallback;
}

bool LoadBool(const Texts& texts, PlayerInfo::Key key, bool fallback) {
    const std::string* text = Find(texts, key);
    return text ? ParseBool(*text).value_or(fallback) : fallback;
}

DateTime LoadDateTime(const Texts& texts, PlayerInfo::Key key, DateTime fallback) {
    const std::string* text = Find(texts, key);
    return text ? Utils::StringToDateTime(*text, fallback) : fallback;
}

// The enum is stored by name. A name the enum no longer has gives the fallback.
template <class E>
E LoadEnum(const Texts& texts, PlayerInfo::Key key, E fallback) {
    const std::string* text = Find(texts, key);
    return text ? ParseEnum<E>(*text).value_or(fallback) : fallback;
}

// A stored list keeps its length, but never falls short of `size`, so that a table grown since the
// file was written can be indexed at once.
template <class T>
std::vector<T> PadTo(std::vector<T> values, int size, T fill) {
    // Only ever grows the list. With a size of 5, three stored values become five with two fills
    // at the end, while seven stored values stay seven; a plain resize would cut off the last two.
    if (values.size() < static_cast<std::size_t>(size)) values.resize(static_cast<std::size_t>(size), fill);
    return values;
}

// Power-ups are written by name rather than by number, so reordering the enum does not change what
// a file means. The names from KeyName must be ones that ParseEnum in ReadIntTable accepts.
void WriteIntTable(BinaryWriter& writer, const OrderedMap<PropType, int>& table) {
    writer.WriteInt32(static_cast<std::int32_t>(table.size()));
    for (const auto& [type, value] : table) {
        writer.WriteString(Globals::KeyName(type));
        writer.WriteInt32(value);
    }
}

// Returns pairs in file order and leaves it to Load what to do with them, since stocks and tiers
// are merged by different rules. If a type appears twice, the later pair wins there.
std::vector<std::pair<PropType, int>> ReadIntTable(BinaryReader& reader) {
    std::vector<std::pair<PropType, int>> pairs;
    const std::int32_t count = reader.ReadCount(kSmallestCountPair);
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string name = reader.ReadString();
        const std::int32_t value = reader.ReadInt32();
        const std::optional<PropType> type = ParseEnum<PropType>(name, true);
        // Stricter than the key table, where an unknown name is skipped: here it throws, and Load
        // answers by starting a new profile. Renaming or removing a power-up therefore makes files
        // that hold the old name unreadable.
        if (!type) throw std::invalid_argument("no power-up is called " + name);
        pairs.emplace_back(*type, value);
    }
    return pairs;
}

}  // namespace

// Nested in PlayerInfo so that the helpers can form pointers to its private fields. Each helper
// turns a key and a field pointer into a pair of functions, one giving the text for Save and one
// setting the field from the texts Load has read. Keeping both directions in one row stops them
// from drifting apart.
struct PlayerInfo::Fields {
    using Saver = std::function<std::optional<std::string>(const PlayerInfo&)>;
    using Loader = std::function<void(PlayerInfo&, const Texts&)>;

    // One row of the table. The functions take the profile as an argument instead of holding one,
    // so the same rows serve any PlayerInfo.
    struct Entry {
        Key key;
        Saver save;  // Nothing leaves the key out of the file.
        // May be empty, as it is for AmountOfLevel; Load tests for that before calling.
        Loader load;
    };

    // The fallback is used when the key is missing, as it is in a file written before the field
    // was added, so it must be a sensible value for an existing player.
    static Entry Int(Key key, int PlayerInfo::*field, int fallback) {
        return {
            key, [field](const PlayerInfo& p) { return std::to_string(p.*field); },
            [key, field, fallback](PlayerInfo& p, const Texts& t) { p.*field = LoadInt(t, key, fallback); }};
    }

    static Entry Bool(Key key, bool PlayerInfo::*field, bool fallback) {
        return {
            key, [field](const PlayerInfo& p) { return BoolText(p.*field); },
            [key, field, fallback](PlayerInfo& p, const Texts& t) { p.*field = LoadBool(t, key, fallback); }};
    }

    // A missing or unreadable time reads as the moment of the load, or as today's local midnight.
    static Entry Date(Key key, DateTime PlayerInfo::*field, bool localToday = false) {
        return {key, [field](const PlayerInfo& p) { return (p.*field).ToString(); },
                [key, field, localToday](PlayerInfo& p, const Texts& t) {
                    // Worked out inside the loader, at each load. The table is built only once, so
                    // a time taken while building the row would be the moment of first use, not of
                    // the load.
                    const DateTime fallback = localToday ? DateTime::LocalNow().Date() : DateTime::UtcNow();
                    p.*field = LoadDateTime(t, key, fallback);
                }};
    }

    // The size comes as a function and is asked for at load time. The stored list may be longer
    // than that size, so code that walks the field must not take its length for the size.
    static Entry IntList(Key key, std::vector<int> PlayerInfo::*field, std::function<int()> size) {
        return {key, [field](const PlayerInfo& p) { return Globals::convertAllIntToString(p.*field); },
                [key, field, size](PlayerInfo& p, const Texts& t) {
                    const std::string* text = Find(t, key);
                    // A missing key and an empty text both start from an empty list, which PadTo
                    // then fills with zeros up to the size.
                    std::vector<int> values =
                        text && !text->empty() ? Globals::convertAllStringToInt(*text) : std::vector<int>{};
                    p.*field = PadTo(std::move(values), size(), 0);
                }};
    }

    // Works as IntList does, with false as the fill: a flag added to the table since the file was
    // written starts as not paid out.
    static Entry BoolList(Key key, std::vector<bool> PlayerInfo::*field, std::function<int()> size) {
        return {key, [field](const PlayerInfo& p) { return Globals::convertAllBoolToString(p.*field); },
                [key, field, size](PlayerInfo& p, const Texts& t) {
                    const std::string* text = Find(t, key);
                    std::vector<bool> values =
                        text && !text->empty() ? Globals::convertAllStringToBool(*text) : std::vector<bool>{};
                    p.*field = PadTo(std::move(values), size(), false);
                }};
    }

    // The load replaces the whole map. Entries the profile held before, such as ones set by its
    // constructor, do not survive, even when the key is missing from the file.
    template <class E>
    static Entry EnumBoolMap(Key key, OrderedMap<E, bool> PlayerInfo::*field) {
        return {key,
                [field](const PlayerInfo& p) { return Globals::convertEnumBoolDictionaryToString(p.*field); },
                [key, field](PlayerInfo& p, const Texts& t) {
                    const std::string* text = Find(t, key);
                    p.*field = Globals::convertStringToEnumBoolDictionary<E>(text ? *text : "");
                }};
    }

    template <class E>
    static Entry EnumIntMap(Key key, OrderedMap<E, int> PlayerInfo::*field) {
        return {key,
                [field](const PlayerInfo& p) { return Globals::convertEnumIntDictionaryToString(p.*field); },
                [key, field](PlayerInfo& p, const Texts& t) {
                    const std::string* text = Find(t, key);
                    p.*field = Globals::convertStringToEnumIntDictionary<E>(text ? *text : "");
                }};
    }

    // Holds a list of numbers for each enum value, as the outfit lists of the characters need.
    // Like the other map helpers it replaces the field outright.
    template <class E>
    static Entry EnumListMap(Key key, OrderedMap<E, std::vector<int>> PlayerInfo::*field) {
        return {
            key,
            [field](const PlayerInfo& p) { return Globals::convertEnumIntArrayDictionaryToString(p.*field); },
            [key, field](PlayerInfo& p, const Texts& t) {
                const std::string* text = Find(t, key);
                p.*field = Globals::convertStringToEnumIntArrayDictionary<E>(text ? *text : "");
            }};
    }

    static int AchievementCount() { return Achievements::NUMBER_OF_ACHIEVEMENTS; }
    // Wraps kMissionSlots in a function because BoolList takes its size as something to call.
    static int Fixed3() { return kMissionSlots; }

    // In the order of writing.
    static const std::vector<Entry>& Table() {
        using P = PlayerInfo;
        // Built on the first call and shared from then on. Load finds texts by key, so moving a
        // row changes the order of the bytes but not what an older file means. The key names are
        // what the file holds: renaming a Key value loses the stored value, and the field then
        // gets its fallback. That is why keys such as UnlockedHoverboardTypes stay although the
        // fields speak of helmets.
        static const std::vector<Entry> table = {
            {Key::AmountOfCoins, [](const P& p) { return std::to_string(p.amountOfCoins_); },
             [](P& p, const Texts& t) { p.amountOfCoins_ = LoadInt(t, Key::AmountOfCoins, 0); }},
            // The plain level; the load sets it through its setter once everything else has read.
            {Key::AmountOfLevel, [](const P& p) { return std::to_string(p.amountOfLevel()); }, nullptr},
            Int(Key::AmountOfExp, &P::amountOfExp_, 0),
            Bool(Key::LevelTaskComplete, &P::levelTaskComplete_, false),
            Int(Key::HighestScore, &P::highestScore_, 0),
            Bool(Key::DailyLandingPayedOut, &P::dailyLandingPayedOut_, false),
            {Key::CurrentCharacter, [](const P& p) { return std::to_string(p.currentCharacter_); },
             [](P& p, const Texts& t) {
                 const int character = LoadInt(t, Key::CurrentCharacter, 0);
                 // Checks both ends of the range before the number is kept: with 20 characters, a
                 // stored 20 or -1 becomes character 0, so that the field can be used as an index.
                 const bool known = character >= 0 && static_cast<std::size_t>(character) < CharacterCount();
                 p.currentCharacter_ = known ? character : 0;
             }},
            Int(Key::CurrentMissionSet, &P::currentTaskSet_, -1),
            Date(Key::LastShowFreeUpgradeDate, &P::lastShowFreeUpgradeDate_),
            Int(Key::FreeUpgradeCount, &P::freeUpgradeCount_, 3),
            Bool(Key::TranscendByLeadborad, &P::transcendByLeadborad_, false),
            Int(Key::LotteryRemainCount, &P::lotteryWatchViewRemainCount_, 2),
            Date(Key::LotteryLastDateTime, &P::lastLotteryFreeViewDateTime_),
            Int(Key::LotteryFreeCount, &P::lotteryFreeRemainCount_, 1),
            Date(Key::LotteryFreeLastDateTime, &P::lastLotteryFreeDateTime_),
            Date(Key::LastPlayTime, &P::lastPlayDate_),
            Int(Key::WatchFreeVideoTime, &P::watchFreeVideoTime_, 8),
            Bool(Key::HasScoreboosterTutorial, &P::hasScoreboosterTutorial_, false),
            Int(Key::OpenFreeChestCount, &P::openFreeChestCount_, 0),
            Int(Key::OpenNormalChestCount, &P::openNormalChestCount_, 0),
            Int(Key::CompleteTaskCount, &P::completeTaskCount_, 0),
            Bool(Key::TutorialCompleted, &P::tutorialCompleted_, false),
            Int(Key::TutorialStep, &P::tutorialStep_, 0),
            Bool(Key::HasHeadStartTutorial, &P::hasHeadStartTutorial_, false),
            Bool(Key::HasSubscribed, &P::hasSubscribed_, false),
            Bool(Key::HasRemoveAd, &P::hasRemoveAd_, false),
            Bool(Key::DoubleCoins, &P::hasDoubleCoins_, false),
            Date(Key::FirstInstallDate, &P::firstInstallDate_),
            Bool(Key::HasFreeToNextTaskSet, &P::hasFreeToNextTaskSet_, false),
            Int(Key::ShowTrialPopupCount, &P::showTrialPopupCount_, 0),
            Int(Key::NumberOfRunsSinceLastGuideline, &P::numberOfRunsSinceLastGuideline_, 0),
            Bool(Key::AutoShowChangePlayerName, &P::autoShowChangePlayerName_, true),
            Bool(Key::HasFacebookLogin, &P::hasFacebookLogin_, false),
            Bool(Key::MenuSliderShow, &P::menuSliderShow_, true),
            Bool(Key::FirstGameOverNoRemind, &P::firstGameOverNoRemind_, true),
            Bool(Key::HasRated, &P::hasRated_, false),
            Bool(Key::ShouldShownPlayerMenuPopup, &P::shouldShownPlayerMenuPopup_, false),
            Int(Key::GameOverFullAdCount, &P::gameOverFullAdCount_, 0),
            Date(Key::GameOverFullAdLastDate, &P::gameOverFullAdLastDate_, true),
            Int(Key::ForceNextCityOrder, &P::forceNextCityOrder_, 0),
            Int(Key::OpenFreeViewChestCountPerDay, &P::openFreeViewChestCountPerDay_, 0),
            Int(Key::ClickGameOverChestButtonCountPerDay, &P::clickGameOverChestButtonCountPerDay_, 0),
            Int(Key::GameOverUITryCount, &P::gameoverUITryCount_, 3),
            Date(Key::GameOverUITryNextTime, &P::gameoverUITryNextTime_),
            Bool(Key::HasShownPlayerMenuPopup, &P::hasShownPlayerMenuPopup_, false),
            Int(Key::GameOverDoubleCoinsShowCountOneDay, &P::gameOverDoubleCoinsShowCountOneDay_, 0),
            Int(Key::GameOverDoubleCoinsShowCountTwoDay, &P::gameOverDoubleCoinsShowCountTwoDay_, 0),
            Int(Key::GameOverDoubleCoinsShowCountLastDay, &P::gameOverDoubleCoinsShowCountLastDay_, 0),
            Int(Key::WatchDoublePlayerLevel, &P::watchDoublePlayerLevel_, 0),
            Int(Key::PlayOnceTimes, &P::playOnceTimes_, 0),
            Int(Key::PlayDailyTimes, &P::playDailyTimes_, 0),
            Date(Key::UpdateDateTime, &P::updateDateTime_),
            Int(Key::OpenAppCountDaily, &P::openAppCountDaily_, 0),
            Date(Key::LastGameOverDoubleCoinsDateTime, &P::lastGameOverDoubleCoinsDateTime_),
            Int(Key::PlayerLevel, &P::playerLevel_, 0),
            Bool(Key::HasTaskCompleted, &P::hasTaskCompleted_, false),
            Bool(Key::IsFirst7DaysQuest, &P::isFirst7DaysQuest_, false),
            Bool(Key::DailyLandingTrigger, &P::dailyLandingTrigger_, false),
            Int(Key::UpdateRewardIndex, &P::updateRewardIndex_, 0),
            Bool(Key::UpdateFromLastApp, &P::updateFromLastApp_, false),
            Date(Key::LastPushLocalNotificationDateTime, &P::lastPushLocalNotificationDateTime_),
            Date(Key::LastOpenGameDateTime, &P::lastOpenGameDateTime_),
            Int(Key::Version, &P::version_, 0),
            Int(Key::AmountOfOpenGameApp, &P::amountOfOpenGameApp_, 0),
            Int(Key::GameOverDoubleCoinViewCycleCount, &P::gameOverDoubleCoinViewCycleCount_, 0),
            Int(Key::DonotClickGameOverDoubleCoinViewCount, &P::donotClickGameOverDoubleCoinViewCount_, 0),
            Bool(Key::IsNewPlayer, &P::isNewPlayer_, false),
            Date(Key::LastGameOverDoubleCoinViewDate, &P::lastGameOverDoubleCoinViewDate_),
            // A missing record keeps the one the constructor made.
            {Key::TopRunData, [](const P& p) { return p.TopRunData.ToJson(); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::TopRunData);
                 // When the key is missing, the record is turned to text and parsed back, which
                 // leaves its content in place where most other rows would reset the field.
                 p.TopRunData.Parse(text ? *text : p.TopRunData.ToJson());
             }},
            // Written, as empty text when no progress is kept yet, while a mission set runs.
            {Key::CurrentMissionSetProgress,
             [](const P& p) -> std::optional<std::string> {
                 // With no mission set running, currentTaskSet_ is -1 and the key is left out of
                 // the file, so the number of keys written can differ from the number of rows in
                 // the table.
                 if (p.currentTaskSet_ < 0) return std::nullopt;
                 return p.hasCurrentTaskProgress_ ? Globals::convertAllIntToString(p.currentTaskProgress_)
                                                  : "";
             },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::CurrentMissionSetProgress);
                 // The flag is rebuilt from the text: a missing key and an empty text both mean no
                 // progress. The short-circuit matters as well, because text is followed in the
                 // next statement only when the flag is true.
                 p.hasCurrentTaskProgress_ = text && !text->empty();
                 p.currentTaskProgress_ =
                     p.hasCurrentTaskProgress_ ? Globals::convertAllStringToInt(*text) : std::vector<int>{};
             }},
            IntList(Key::AchievementProgress, &P::achievementProgress_, AchievementCount),
            BoolList(Key::AchievementRewardPayedOut, &P::achievementAwardPayedOut_, AchievementCount),
            BoolList(Key::OnlineZonePayedOut, &P::onlineRewardPayedOut_, [] { return kOnlineRewards; }),
            BoolList(Key::TaskRewardPayedOut, &P::taskRewardPayedOut_, Fixed3),
            Int(Key::OnlineTotalSeconds, &P::onlineTotalSeconds_, 0),
            Date(Key::OpenAppInNewDayStartDateTime, &P::openAppInNewDayStartDateTime_),
            IntList(Key::CurrentTrialProgress, &P::currentTrialProgress_, [] { return kTrialSlots; }),
            Int(Key::CurrentTrialIndex, &P::currentTrialIndex_, -1),
            Int(Key::TotalTrialDays, &P::totalTrialDays_, 0),
            // The tokens keep the catalogue's length; stored values fill it from the start.
            {Key::CollectedCharacterTokens,
             [](const P& p) { return Globals::convertAllIntToString(p.collectedCharacterTokens_); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::CollectedCharacterTokens);
                 const std::vector<int> stored =
                     text && !text->empty() ? Globals::convertAllStringToInt(*text) : std::vector<int>{};
                 // Clearing first matters when the file holds fewer values than the catalogue,
                 // since the copy would leave old counts in the remaining places.
                 std::ranges::fill(p.collectedCharacterTokens_, 0);
                 // The list keeps the length it already has, which is what CollectSymbol checks
                 // its index against. With 12 places, 10 stored values fill the first ten and
                 // leave two at 0, while 15 stored values lose the last three. Position is the
                 // only link to a character, so new characters belong at the end of the enum.
                 const std::size_t count = std::min(stored.size(), p.collectedCharacterTokens_.size());
                 std::copy_n(stored.begin(), count, p.collectedCharacterTokens_.begin());
             }},
            Int(Key::DailyLandingInRow, &P::dailyLandingInRow_, 0),
            Int(Key::DailyLandingLastPayoutDayOfYear, &P::dailyLandingLastPayoutDayOfYear_, 0),
            Int(Key::MissionCompletedSum, &P::taskCompletedSum_, 0),
            EnumBoolMap(Key::HasHoverboardsBeenSeen, &P::hasHelmetBeenSeen_),
            EnumBoolMap(Key::UnlockedHoverboardTypes, &P::helmetUnlockStatus_),
            {Key::CurrentHoverboard, [](const P& p) { return std::string(EnumName(p.currentHelmet_)); },
             [](P& p, const Texts& t) {
                 // A board name that the enum does not know puts the player back on the normal
                 // board.
                 p.currentHelmet_ = LoadEnum(t, Key::CurrentHoverboard, HelmType::normal);
             }},
            {Key::HistoryOfInapp,
             [](const P& p) { return Globals::convertStringStringDictionaryToString(p.inappHistory_); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::HistoryOfInapp);
                 p.inappHistory_ = Globals::convertStringToStringStringDictionary(text ? *text : "");
             }},
            EnumBoolMap(Key::HasCharacterBeenSeen, &P::hasCharacterBeenSeen_),
            Int(Key::AmountOfKeys, &P::amountOfKeys_, 5),
            Int(Key::NumberOfRunsPerDay, &P::numberOfRunsPerDay_, 0),
            Int(Key::VideoRecordShareCount, &P::videoRecordShareCount_, 0),
            Int(Key::ShowRatingPopupCount, &P::showRatingPopupCount_, 0),
            Int(Key::NumberOfRecord, &P::numberOfRecord_, 0),
            EnumListMap(Key::CharacterThemesUnlocked, &P::characterThemesUnlocked_),
            EnumIntMap(Key::CharacterLastSelectedThemes, &P::lastSelectedThemes_),
            EnumIntMap(Key::WatchFreeVideoForCharacterTypeCount, &P::watchFreeVideoForCharacterTypeCount_),
            EnumListMap(Key::CharacterThemesSeen, &P::characterThemesSeen_),
            {Key::WallWalkTutorialCount,
             [](const P& p) { return Globals::convertStringIntDictionaryToString(p.wallWalkTutorialCount_); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::WallWalkTutorialCount);
                 p.wallWalkTutorialCount_ = Globals::convertStringToStringIntDictionary(text ? *text : "");
             }},
            // A reward that does not read empties the list and leaves the rest of the profile.
            {Key::PendingRewards, [](const P& p) { return PendingRewardsText(p.pendingRewards_); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::PendingRewards);
                 // Emptied before the early return, so a missing or empty text gives no rewards
                 // instead of keeping those the profile held.
                 p.pendingRewards_.clear();
                 if (!text || text->empty()) return;
                 for (const std::string& piece : Split(*text, ';')) {
                     // Skips the empty piece that a trailing or doubled semicolon leaves behind.
                     if (piece.empty()) continue;
                     // A text too short to hold a reward gives one with the defaults.
                     CelebrationReward reward;
                     // The length only matters once reading has failed. A failed text of 10 pieces
                     // or fewer still adds a reward, while one of 11 or more drops the whole list,
                     // including the rewards read before it.
                     if (!reward.PopulateFromString(piece) && Split(piece, ',').size() > kShortReward) {
                         p.pendingRewards_.clear();
                         // Leaves only this loader; the remaining rows of the table still load.
                         return;
                     }
                     p.pendingRewards_.push_back(reward);
                 }
             }},
            Bool(Key::GameOverDoubleConfirnNoRemind, &P::gameOverDoubleConfirmNoRemind_, false),
            Int(Key::NumberOfRuns, &P::numberOfRuns_, 0),
            {Key::Stats, [](const P& p) { return p.stats.ToString(); },
             [](P& p, const Texts& t) {
                 const std::string* text = Find(t, Key::Stats);
                 p.stats = Statistics::Parse(text ? *text : "");
             }},
            Int(Key::AmountOfGameChestesOpened, &P::amountOfGameChestesOpened_, 0),
        };
        return table;
    }
};

// The payload is made here, from the profile as it stands; the slot files are written on the writer's
// thread. The profile is clean from the moment its payload is handed over, and dirty again if that
// write fails, so that the next SaveIfDirty tries again.
void PlayerInfo::Save() {
    std::string payload;
    // Anything thrown while the payload is being made returns before the dirty flags are touched,
    // so the profile still counts as unsaved.
    try {
        BinaryWriter writer;
        writer.WriteInt32(kFormatVersion);
        // The texts are gathered first because their count stands in front of them in the payload,
        // and it is known only after each row has had the chance to leave itself out.
        std::vector<std::pair<Key, std::string>> texts;
        for (const Fields::Entry& entry : Fields::Table()) {
            if (std::optional<std::string> text = entry.save(*this))
                texts.emplace_back(entry.key, std::move(*text));
        }
        writer.WriteInt32(static_cast<std::int32_t>(texts.size()));
        for (const auto& [key, text] : texts) {
            writer.WriteString(EnumName(key));
            writer.WriteString(text);
        }
        // Stock first, then tiers. The tables carry no label of their own, so Load must read them
        // in this same order; swapped, the stock would be taken for tiers.
        WriteIntTable(writer, upgradeAmounts_);
        WriteIntTable(writer, upgradeTiers_);
        payload = writer.Bytes();
    } catch (const std::exception& error) {
        LogError(std::string("Error saving player info: ") + error.what());
        return;
    }
    // Cleared at the hand-over, not when the write succeeds. A change made while the write is
    // running sets the flag again, and clearing it later would wipe out that mark and leave the
    // change unsaved.
    dirty_ = false;
    stats.dirty = false;

    // Runs on another thread, so it takes its own copies of the path and the digest text, owns the
    // payload, and does not capture the profile, which may change or go away in the meantime.
    auto write = [files = TheHost().files, path = GetSavePath(), payload = std::move(payload),
                  secret = AppConfig::Instance().saveDigestText] {
        engine::WriteBehind::Outcome outcome;
        try {
            FileUtil::Save(*files, path, payload, secret, kRedundancy, kSlots, outcome.errors);
        } catch (const std::exception& error) {
            // The exception is kept as text in the outcome, which is how the failure reaches the
            // function below.
            outcome.failure = error.what();
        }
        return outcome;
    };
    // The profile may be destroyed before the write ends. The weak pointer to alive_ expires with
    // it, and the fields are reached only after that check; the message is logged either way.
    auto done = [this, alive = std::weak_ptr(alive_)](const engine::WriteBehind::Outcome& outcome) {
        if (!outcome.failure) return;
        LogError("Error saving player info: " + *outcome.failure);
        if (alive.expired()) return;
        // Both flags were cleared together at the hand-over, so both are set again.
        dirty_ = true;
        stats.dirty = true;
    };
    App::Current().writes.Hand(GetSavePath().string(), std::move(write), std::move(done));
}

void PlayerInfo::SaveIfDirtyAndWait() {
    // The order matters: a flush before the hand-over would not cover the payload this call adds.
    SaveIfDirty();
    App::Current().writes.Flush();
}

// Reads the payload in the exact order Save wrote it: version, key table, stock, tiers. All of it
// sits in one try block, so a missing file, a short payload or an unknown power-up name ends in
// InitNew, even when some fields have already been set.
void PlayerInfo::Load() {
    try {
        const std::string payload = FileUtil::Load(GetSavePath(), AppConfig::Instance().saveDigestText);
        BinaryReader reader(payload);
        reader.ReadInt32();  // The format version; every version so far reads the same.

        Texts texts;
        const std::int32_t count = reader.ReadCount(kSmallestPair);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string name = reader.ReadString();
            // The text is read before the key is looked up. Skipping it for an unknown name would
            // leave the reader in the middle of the pair and misread everything after it.
            std::string text = reader.ReadString();
            // An unknown key is dropped, so the next save no longer contains it. If a key appears
            // twice, the later text wins.
            if (const std::optional<Key> key = ParseEnum<Key>(name)) texts[*key] = std::move(text);
        }
        for (const Fields::Entry& entry : Fields::Table()) {
            // Calling an empty std::function throws, and here that would throw away the whole
            // profile, so rows without a loader are passed over.
            if (entry.load) entry.load(*this, texts);
        }
        // Stored amounts are laid over the stock the profile already has; a type missing from the
        // file keeps its present amount.
        for (const auto& [type, amount] : ReadIntTable(reader)) upgradeAmounts_[type] = amount;
        for (const auto& [type, tier] : ReadIntTable(reader)) {
            // Only types that already have a tier take a stored one. Others in the file are
            // ignored, so the table does not gain types that IncreasePowerupTier would then treat
            // as tiered.
            if (int* stored = upgradeTiers_.Find(type)) *stored = tier;
        }
        // Comes after every other field, and before the flag is cleared, so that nothing the
        // setter does to the flag makes a freshly loaded profile look changed. A missing level
        // reads as 1.
        SetAmountOfLevel(LoadInt(texts, Key::AmountOfLevel, 1));
        dirty_ = false;
    } catch (const std::exception& error) {
        Log::Info("Starting a new profile: {}", error.what());
        InitNew();
    }
}

}  // namespace game
