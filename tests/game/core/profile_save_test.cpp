/*
 * Exercises saving and loading the player profile with real files in the test's data directory. A
 * save writes the same bytes to two of five rotating slots, 0 and 1 first, then 2 and 3, then 4
 * and 0, and each file holds a digest followed by a payload. Tests save through SaveProfile or
 * craft a payload with WritePayload, alter the files if needed, then call KillAndRelaunch so that
 * the next Profile() is built from the disk. Failure tests swap app->host.files for a refusing
 * writer and put a plain one back before the profile is saved or loaded normally again.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/host/host.h"
#include "engine/text/digest.h"
#include "game/core/app_config.h"
#include "game/core/binary_stream.h"
#include "game/core/file_util.h"
#include "game/core/player_info.h"
#include "support/app_test.h"
#include "support/held_disk.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class ProfileSave : public AppTest {
protected:
    fs::path Slot(int slot) const { return dataDirectory.Path() / ("playerdata." + std::to_string(slot)); }

    // A file that cannot be read comes back as an empty string, so two missing files would compare
    // equal. Check that one exists first where that matters.
    std::string Bytes(const fs::path& file) const { return ReadFile(file).value_or(""); }

    void Overwrite(const fs::path& file, const std::string& bytes) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // A payload with the given key texts and power-up tables, written as the newest save.
    void WritePayload(const std::vector<std::pair<std::string, std::string>>& keys,
                      const std::vector<std::pair<std::string, int>>& amounts = {{"helmet", 3}},
                      const std::vector<std::pair<std::string, int>>& tiers = {}) {
        // The order is a version, the key count, the pairs of key and text, then two power-up
        // tables, each a count followed by names and values. Nothing in the bytes tells the tables
        // apart, so amounts must come before tiers.
        BinaryWriter writer;
        writer.WriteInt32(1);
        writer.WriteInt32(static_cast<std::int32_t>(keys.size()));
        for (const auto& [key, text] : keys) {
            writer.WriteString(key);
            writer.WriteString(text);
        }
        for (const auto* table : {&amounts, &tiers}) {
            writer.WriteInt32(static_cast<std::int32_t>(table->size()));
            for (const auto& [name, value] : *table) {
                writer.WriteString(name);
                writer.WriteInt32(value);
            }
        }
        // Save adds the digest for these bytes, so a crafted payload passes verification and a
        // rejected load comes from its contents.
        FileUtil::Save(PlayerInfo::GetSavePath(), writer.Bytes(), AppConfig::Instance().saveDigestText, 1, 5);
    }

    PlayerInfo& Profile() { return PlayerInfo::Instance(); }

    // Saves a profile holding `coins` coins and level `level`.
    void SaveProfile(int coins, int level) {
        Profile().SetAmountOfCoins(coins);
        Profile().SetAmountOfLevel(level);
        // Waits for the write to end, so the caller can look at the files straight away.
        Profile().SaveIfDirtyAndWait();
    }
};

TEST_F(ProfileSave, AFreshProfileIsDirtyUntilItsFirstSaveWritesTwoEqualSlots) {
    PlayerInfo& profile = Profile();
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(profile.amountOfKeys(), 0);
    EXPECT_EQ(profile.amountOfLevel(), 1);
    EXPECT_EQ(profile.amountOfExp(), 0);
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), 3);
    EXPECT_EQ(profile.currentHelmet(), Helmets::HelmType::normal);
    EXPECT_EQ(profile.currentTaskSet(), -1);
    EXPECT_TRUE(profile.Dirty());

    profile.SaveIfDirtyAndWait();
    EXPECT_FALSE(profile.Dirty());
    ASSERT_TRUE(fs::exists(Slot(0)));
    EXPECT_EQ(Bytes(Slot(0)), Bytes(Slot(1)));
    EXPECT_FALSE(fs::exists(Slot(2)));
}

TEST_F(ProfileSave, TheFileIsADigestOverTheSecretAndAPayloadOfNamedTexts) {
    Profile().SetAmountOfCoins(250);
    Profile().SaveIfDirtyAndWait();
    const std::string file = Bytes(Slot(0));

    BinaryReader reader(file);
    // Bytes 0 to 3 hold the digest length, 20 for SHA-1, bytes 4 to 23 the digest and bytes 24 to
    // 27 the payload length. The payload starts at 28 and must fill the rest of the file exactly.
    ASSERT_EQ(reader.ReadInt32(), 20);
    const std::string digest = file.substr(4, 20);
    BinaryReader rest(std::string_view(file).substr(24));
    const std::int32_t length = rest.ReadInt32();
    ASSERT_EQ(static_cast<std::size_t>(length), file.size() - 28);
    const std::string payload = file.substr(28);
    // The hash runs over the secret followed by the payload, so neither length field is covered by
    // it.
    EXPECT_EQ(digest, Sha1(AppConfig::Instance().saveDigestText + payload));

    // The version, the key count (102 keys: no mission set has started), then AmountOfCoins first.
    EXPECT_EQ(payload.substr(0, 8), std::string("\1\0\0\0\x66\0\0\0", 8));
    // A text is stored as a length byte and its characters: 1 + 13 + 1 + 3 = 18 bytes here. The
    // literal is split because a hex escape takes in the hex digits after it, so \x03 would
    // swallow 250.
    EXPECT_EQ(payload.substr(8, 18),
              "\x0d"
              "AmountOfCoins\x03"
              "250");
    // The amount is a 32-bit number with its low byte first, which makes 1 + 6 + 4 = 11 bytes. The
    // explicit length keeps the literal's zero bytes from ending the string.
    EXPECT_NE(payload.find(std::string("\x06helmet\x03\0\0\0", 11)), std::string::npos);
}

TEST_F(ProfileSave, EveryStoredValueSurvivesARelaunch) {
    PlayerInfo& profile = Profile();
    profile.SetAmountOfCoins(1234);
    profile.SetAmountOfKeys(17);
    profile.SetAmountOfLevel(42);
    profile.SetHighestScore(99000);
    profile.SetCurrentHelmet(Helmets::HelmType::miami);
    profile.SetTutorialStep(3);
    profile.InitCurrentTaskSet(4, 3, true);
    profile.SetCurrentTaskProgress(1, 7);
    profile.CollectSymbol(Characters::CharacterType::clown, 12);
    profile.UnlockTheme(Characters::CharacterType::clown, 2);
    profile.UnlockHelmet(Helmets::HelmType::bouncer);
    profile.IncreasePowerupTier(PropType::coinmagnet);
    profile.IncreaseUpgradeAmount(PropType::chest, 2);
    profile.AddWallWalkingTutorial("Mine");
    profile.AddInappHistory("order-7", "gems_pack_2");
    profile.SetLastPlayDate(DateTime::Of(2026, 2, 27, 8, 30, 5));
    profile.stats.Set(Stat::KeysCollected, 12);
    CelebrationReward reward;
    reward.Uid = 77;
    reward.amount = 250;
    profile.AddPendingReward(reward);
    profile.SaveIfDirtyAndWait();
    const std::string saved = Bytes(Slot(0));

    KillAndRelaunch();
    PlayerInfo& loaded = Profile();
    EXPECT_FALSE(loaded.Dirty());
    EXPECT_EQ(loaded.amountOfCoins(), 1234);
    EXPECT_EQ(loaded.amountOfKeys(), 17);
    EXPECT_EQ(loaded.amountOfLevel(), 42);
    EXPECT_EQ(loaded.highestScore(), 99000);
    EXPECT_EQ(loaded.currentHelmet(), Helmets::HelmType::miami);
    EXPECT_EQ(loaded.tutorialStep(), 3);
    EXPECT_EQ(loaded.currentTaskSet(), 4);
    EXPECT_EQ(loaded.GetCurrentTaskProgress(1), 7);
    EXPECT_EQ(loaded.GetCollectedSymbols(Characters::CharacterType::clown), 12);
    EXPECT_TRUE(loaded.IsThemeUnlockedForCharacter(Characters::CharacterType::clown, 2));
    EXPECT_TRUE(loaded.IsHelmetUnlocked(Helmets::HelmType::bouncer));
    EXPECT_EQ(loaded.GetCurrentTier(PropType::coinmagnet), 1);
    EXPECT_EQ(loaded.GetUpgradeAmount(PropType::chest), 2);
    EXPECT_TRUE(loaded.CheckWallWalkingTutorial("Mine"));
    ASSERT_NE(loaded.inappHistory().Find("order-7"), nullptr);
    EXPECT_EQ(*loaded.inappHistory().Find("order-7"), "gems_pack_2");
    EXPECT_EQ(loaded.lastPlayDate(), DateTime::Of(2026, 2, 27, 8, 30, 5));
    EXPECT_EQ(loaded.stats[Stat::KeysCollected], 12);
    ASSERT_EQ(loaded.pendingRewards().size(), 1u);
    EXPECT_EQ(loaded.pendingRewards()[0].Uid, 77);

    // Saving what was loaded writes the same payload again.
    loaded.SetAmountOfCoins(1234);
    // The loaded profile was clean, so setting the coins to the value they already had must still
    // mark it dirty, or this call would write nothing.
    loaded.SaveIfDirtyAndWait();
    // The second save goes to slots 2 and 3. Cutting off the first 28 bytes leaves the payload.
    EXPECT_EQ(Bytes(Slot(2)).substr(28), saved.substr(28));
}

TEST_F(ProfileSave, SavesRotateThroughFiveSlotsAfterTheNewest) {
    for (int save = 0; save < 3; ++save) SaveProfile(save, 1);
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(fs::exists(Slot(slot))) << slot;
    // The third save wrote slot 4 and wrapped round to slot 0, over a copy of the first save.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(PlayerInfo::GetSavePath(), false), 0);

    // Saves in a burst, quicker than the file clock ticks, still load the newest.
    for (int coins = 10; coins < 20; ++coins) SaveProfile(coins, 1);
    KillAndRelaunch();
    EXPECT_EQ(Profile().amountOfCoins(), 19);
}

TEST_F(ProfileSave, ABareFileIsReadButNeverWritten) {
    SaveProfile(300, 1);
    // Slot 0 takes the bare name and its twin in slot 1 is removed, so the file without a number
    // is the one save left to load.
    fs::rename(Slot(0), dataDirectory.Path() / "PlayerData");
    fs::remove(Slot(1));
    KillAndRelaunch();
    EXPECT_EQ(Profile().amountOfCoins(), 300);
    SaveProfile(301, 1);
    // With no numbered slot to follow, the rotation starts at 0 and 1 again.
    EXPECT_TRUE(fs::exists(Slot(0)));
    EXPECT_TRUE(fs::exists(Slot(1)));
    EXPECT_TRUE(fs::exists(dataDirectory.Path() / "PlayerData"));
}

TEST_F(ProfileSave, ADamagedNewestSaveGivesThePreviousOne) {
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> apply;
    };
    // The damages strike different parts of the layout: byte 9 lies in the digest, bytes 24 to 27
    // are the payload length and bytes 0 to 3 the digest length. With the low byte first, ff ff ff
    // 7f reads as 2147483647 and ff ff ff ff as -1.
    const std::vector<Damage> damages = {
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 7); }},
        {"a flipped payload byte", [](std::string bytes) { return bytes.back() ^= 0x10, bytes; }},
        {"a flipped digest byte", [](std::string bytes) { return bytes[9] ^= 0x01, bytes; }},
        {"a huge payload length",
         [](std::string bytes) { return bytes.replace(24, 4, "\xff\xff\xff\x7f"), bytes; }},
        {"a negative digest length",
         [](std::string bytes) { return bytes.replace(0, 4, "\xff\xff\xff\xff"), bytes; }},
        {"nothing in it", [](std::string) { return std::string(); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // An empty directory starts the rotation at slot 0 again, so the second save of each round
        // lands in slots 2 and 3, the two damaged below.
        for (const auto& entry : fs::directory_iterator(dataDirectory.Path())) fs::remove_all(entry.path());
        KillAndRelaunch();
        SaveProfile(100, 5);
        SaveProfile(200, 6);
        // Both files of the newest save are damaged the same way.
        for (const int slot : {2, 3}) Overwrite(Slot(slot), damage.apply(Bytes(Slot(slot))));
        KillAndRelaunch();
        EXPECT_EQ(Profile().amountOfCoins(), 100);
        EXPECT_EQ(Profile().amountOfLevel(), 5);
    }
}

TEST_F(ProfileSave, AFileWithAnotherSecretNeverVerifies) {
    SaveProfile(100, 1);
    AppConfig::Instance().saveDigestText = "anotherDigestText";
    KillAndRelaunch();  // Launching sets the test's secret again, so change it after.
    AppConfig::Instance().saveDigestText = "anotherDigestText";
    // The file itself is whole. It was signed with the test's own secret, so the digest computed
    // with another one does not match.
    EXPECT_FALSE(FileUtil::TryLoadFile(Slot(0), AppConfig::Instance().saveDigestText));
}

// Fails the n-th file operation it is asked about, and only that one.
class FailingWriter : public FileWriter {
public:
    explicit FailingWriter(int failAt) : failAt_(failAt) {}
    // Counts refused operations as well as allowed ones, so the test can tell afterwards whether
    // the failure was ever reached.
    int asked = 0;

protected:
    // The count goes up before the comparison, so numbering starts at 1: with failAt 3 the third
    // operation is refused and the fourth goes through again.
    bool Allow(Operation) override { return ++asked != failAt_; }

private:
    int failAt_;
};

TEST_F(ProfileSave, ASaveFailingAtAnyFileOperationLoadsWhollyOldOrWhollyNew) {
    bool sawOld = false, sawNew = false;
    // Moves the failure one operation further each round, and stops after the first round whose
    // save ends before reaching it. The number of operations in a save therefore need not be known
    // here.
    for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        for (const auto& entry : fs::directory_iterator(dataDirectory.Path())) fs::remove_all(entry.path());
        KillAndRelaunch();
        SaveProfile(100, 5);
        // After two saves the one under test goes to slots 4 and 0, so the save of 150 coins in
        // slots 2 and 3 is not overwritten and stays as the fallback.
        SaveProfile(150, 6);

        auto writer = std::make_shared<FailingWriter>(failAt);
        app->host.files = writer;
        SaveProfile(200, 7);
        // An operation count below failAt means that nothing was refused and the save ran in full.
        const bool allAllowed = writer->asked < failAt;
        app->host.files = std::make_shared<FileWriter>();

        KillAndRelaunch();
        const int coins = Profile().amountOfCoins(), level = Profile().amountOfLevel();
        // Coins and level are compared as a pair, so a mixture such as 200 coins with level 6
        // fails.
        EXPECT_TRUE((coins == 150 && level == 6) || (coins == 200 && level == 7)) << coins << " " << level;
        sawOld |= coins == 150;
        sawNew |= coins == 200;
        for (const auto& entry : fs::directory_iterator(dataDirectory.Path()))
            EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp"));
        if (allAllowed) break;
    }
    EXPECT_TRUE(sawNew);
    EXPECT_FALSE(sawOld) << "one slot of the two failing should still leave the other written";
}

// A full or read-only directory: nothing can be opened for writing.
class RefusingWriter : public FileWriter {
protected:
    bool Allow(Operation operation) override { return operation != Operation::Open; }
};

TEST_F(ProfileSave, AFailureOnEverySlotLeavesTheProfileDirtyAndTheOldFilesWhole) {
    SaveProfile(100, 5);
    const std::string before = Bytes(Slot(0));
    app->host.files = std::make_shared<RefusingWriter>();
    SaveProfile(200, 6);

    EXPECT_TRUE(Profile().Dirty());
    EXPECT_TRUE(Logged("Error saving player info: All attempts to write failed"));
    EXPECT_EQ(Bytes(Slot(0)), before);
    // Slot 2 is where the refused save would have gone first, after the 0 and 1 of the save
    // before.
    EXPECT_FALSE(fs::exists(Slot(2)));
    app->host.files = std::make_shared<FileWriter>();
    Profile().SaveIfDirtyAndWait();  // The next chance writes it.
    EXPECT_FALSE(Profile().Dirty());
    KillAndRelaunch();
    EXPECT_EQ(Profile().amountOfCoins(), 200);
}

// The game goes on while its save is written, and the application put out of sight waits for it.
TEST_F(ProfileSave, ASaveDoesNotHoldTheGameButAPauseWaitsForIt) {
    auto disk = std::make_shared<HeldDisk>();
    app->host.files = disk;
    Profile().SetAmountOfCoins(500);
    Profile().SaveIfDirty();
    Step();
    // The disk is held until Release, so the frame above ran while the save was still waiting to
    // be written.
    EXPECT_FALSE(fs::exists(Slot(0))) << "the save held the game until it was on the disk";
    disk->Release();
    app->SetPaused(true);
    // Nothing but SetPaused has waited for the write. Slot 1 is the second file of the save, so
    // finding it valid means that the pause lasted until both were done.
    EXPECT_TRUE(FileUtil::TryLoadFile(Slot(1), AppConfig::Instance().saveDigestText));
    KillOutrightAndRelaunch();
    EXPECT_EQ(Profile().amountOfCoins(), 500);
}

TEST_F(ProfileSave, AMapKeyThatNamesNoValueFailsTheSave) {
    // No constant has the value 40, so the map key has no name to be written under. The log is
    // checked without waiting, so the error must be reported before SaveIfDirty returns, and no
    // file is written.
    Profile().UnlockTheme(static_cast<Characters::CharacterType>(40), 1);
    Profile().SaveIfDirty();
    EXPECT_TRUE(Logged("Error saving player info: Key is not enum constant"));
    EXPECT_TRUE(Profile().Dirty());
    EXPECT_FALSE(fs::exists(Slot(0)));
}

TEST_F(ProfileSave, FilesDatedInTheFutureMoveBackInOrder) {
    SaveProfile(100, 1);
    SaveProfile(200, 1);
    const auto future = fs::file_time_type::clock::now() + std::chrono::hours(48);
    // Slots 2 and 3 hold the newer save. Slot 3 is dated 48 hours ahead and slot 1, from the older
    // save, 47 hours, so both dates are wrong but their order is right.
    fs::last_write_time(Slot(3), future);
    fs::last_write_time(Slot(1), future - std::chrono::hours(1));
    // With true the query also moves future dates into the past. Slot 3 must still win, and slot 1
    // must stay older than it.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(PlayerInfo::GetSavePath(), true), 3);
    const auto now = fs::file_time_type::clock::now();
    EXPECT_LT(fs::last_write_time(Slot(3)), now - std::chrono::seconds(59));
    EXPECT_LT(fs::last_write_time(Slot(1)), fs::last_write_time(Slot(3)));

    SaveProfile(300, 1);
    // The save after slot 3 goes to 4 and 0. Had the old files kept their future dates, they would
    // still rank as newer than this one.
    EXPECT_EQ(FileUtil::GetMostRecentSlot(PlayerInfo::GetSavePath(), false), 0);
}

TEST_F(ProfileSave, KeysThatDoNotReadTakeTheirDefaults) {
    // Each entry tests one reading rule by itself: an unreadable value costs its own key, and the
    // readable ones beside it are still loaded.
    WritePayload({{"AmountOfCoins", "12x"},
                  {"NoSuchKey", "1"},
                  {"HighestScore", " 77 "},
                  {"TutorialCompleted", "true"},
                  {"LastPlayTime", "13/45/2020 10:00:00"},
                  {"FirstInstallDate", "03/07/2021 18:04:59"},
                  {"CharacterThemesUnlocked", "clown-;nobody-1;slick-2,x"},
                  {"CurrentCharacter", "40"},
                  {"AchievementRewardPayedOut", "True"},
                  {"PendingRewards", "Chest,nothing,250,slick,0,normal,helmPower,_notset,0,1,0,"}});
    KillAndRelaunch();
    PlayerInfo& profile = Profile();
    // "12x" is refused as a whole and not read as 12, while the spaces around 77 below do no harm.
    EXPECT_EQ(profile.amountOfCoins(), 0);
    EXPECT_EQ(profile.amountOfKeys(), 5);  // Missing keys read 5, unlike a fresh profile.
    EXPECT_EQ(profile.highestScore(), 77);
    EXPECT_TRUE(profile.tutorialCompleted());
    // There is no month 13 or day 45, so the date falls back to the present time.
    EXPECT_EQ(profile.lastPlayDate(), now);
    // Dates are written month first, so 03/07/2021 is 7 March and not 3 July.
    EXPECT_EQ(profile.firstInstallDate(), DateTime::Of(2021, 3, 7, 18, 4, 59));
    // An empty or unreadable element of an outfit list reads 0; a name that is no character is skipped.
    EXPECT_TRUE(profile.IsThemeUnlockedForCharacter(Characters::CharacterType::slick, 2));
    // The list "2,x" gives slick the outfits 2 and 0, so outfit 1 stays locked.
    EXPECT_FALSE(profile.IsThemeUnlockedForCharacter(Characters::CharacterType::slick, 1));
    EXPECT_EQ(profile.currentCharacter(), 0);
    EXPECT_TRUE(profile.GetCurrentAchievementAward(0));
    EXPECT_TRUE(profile.pendingRewards().empty());
    EXPECT_EQ(profile.GetUpgradeAmount(PropType::helmet), 3);
}

TEST_F(ProfileSave, AMalformedListOrPowerUpNameGivesAFreshProfile) {
    const std::vector<std::vector<std::pair<std::string, int>>> amounts = {{{"helmet", 1}}, {{"rocket", 1}}};
    const std::vector<std::string> progress = {"1,x,3", "1,2,3"};
    // Each round has a single fault. Round 0 has an unreadable list element beside a valid
    // power-up, and round 1 a readable list beside the unknown name rocket. Either one discards
    // the whole profile, including the 500 coins.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        WritePayload({{"AmountOfCoins", "500"},
                      {"CurrentMissionSet", "0"},
                      {"CurrentMissionSetProgress", progress[i]}},
                     amounts[i]);
        KillAndRelaunch();
        EXPECT_EQ(Profile().amountOfCoins(), 0);
        // A loaded profile starts clean, so being dirty shows that this one was made afresh.
        EXPECT_TRUE(Profile().Dirty());
    }
}

TEST_F(ProfileSave, AFreshProfileAfterAFailedLoadKeepsNothingOfTheFile) {
    const std::string identity =
        R"({"playerName":"Alice","country":"FR","weekstring":"w","hasGoldMedal":1,"hasSliverMedal":0,)"
        R"("hasBronzeMedal":0})";
    // The identity is well formed and stands among the keys, ahead of the power-up table whose
    // rocket entry makes the load fail. Values read before the failure must therefore be dropped
    // as well.
    WritePayload({{"AmountOfCoins", "500"}, {"TopRunData", identity}}, {{"rocket", 1}});
    KillAndRelaunch();
    EXPECT_EQ(Profile().amountOfCoins(), 0);
    EXPECT_TRUE(Profile().TopRunData.playerName.starts_with("Player"));
    EXPECT_EQ(Profile().TopRunData.country, "NOTSET");
    EXPECT_EQ(Profile().TopRunData.hasGoldMedal, 0);
}

TEST_F(ProfileSave, ATierTableOnlySetsTiersThatExist) {
    // Names match in either case, so HELMET sets the helmet amount to 9. The helmet has no tier 5
    // to take, so its tier stays 0, while flypack accepts 2.
    WritePayload({}, {{"HELMET", 9}, {"gem", 4}}, {{"flypack", 2}, {"helmet", 5}});
    KillAndRelaunch();
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::helmet), 9);
    EXPECT_EQ(Profile().GetUpgradeAmount(PropType::gem), 4);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::flypack), 2);
    EXPECT_EQ(Profile().GetCurrentTier(PropType::helmet), 0);
}

TEST_F(ProfileSave, AMissionSetWithoutProgressStillWritesItsKey) {
    Profile().InitCurrentTaskSet(0, 3, false);
    Profile().SaveIfDirtyAndWait();
    const std::string payload = Bytes(Slot(0)).substr(28);
    EXPECT_EQ(payload.substr(4, 4), std::string("\x67\0\0\0", 4));  // 103 keys.
    // 0x19 is 25, the length of the key's name, and the zero after the name is the length of an
    // empty text: 1 + 25 + 1 = 27 bytes. The key is thus written even when it has no progress to
    // hold.
    EXPECT_NE(payload.find(std::string("\x19"
                                       "CurrentMissionSetProgress\0",
                                       27)),
              std::string::npos);
}

}  // namespace
}  // namespace game
