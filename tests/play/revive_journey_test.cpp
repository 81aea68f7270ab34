// A run that dies three times: saved first by a video watched on the save-me offer, then by a tap on
// its gem button at the doubled price, the runner running on after each; the third time the offer is
// let go and the run ends in its results.
#include "game/core/player_info.h"
#include "game/run/save_me_manager.h"
#include "play/stand_in_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using game::SaveMeManager;

constexpr int kGems = 10;

class Revive : public StandInJourney {
protected:
    // Waits, with nobody steering, for the runner to run into something and the offer to come.
    nlohmann::json Crash() {
        Do("until SaveMePopup 60");
        Do("wait 1");
        const nlohmann::json crashed = State();
        EXPECT_EQ(crashed["dead"], true) << crashed;
        return crashed;
    }

    // The runner is back on the track after its moment of grace, and running on.
    void ExpectRunningOnFrom(const nlohmann::json& crashed) {
        Do("wait 3");
        const nlohmann::json revived = State();
        EXPECT_EQ(revived["popup"], "") << revived;
        EXPECT_EQ(revived["screen"], "IngameUI") << revived;
        EXPECT_EQ(revived["dead"], false) << revived;
        EXPECT_EQ(revived["runState"], "Running") << revived;
        EXPECT_GT(revived["z"].get<float>(), crashed["z"].get<float>()) << revived;
        Do("wait 1");
        EXPECT_GT(State()["z"].get<float>(), revived["z"].get<float>() + 50) << "the runner runs again";
    }
};

TEST_F(Revive, TwoCrashesAreSavedByAVideoAndByGemsAndTheThirdEndsTheRun) {
    PlayerInfo::Instance().SetAmountOfKeys(kGems);
    Do("tap start");
    Do("wait 3");
    ASSERT_EQ(State()["runState"], "Running") << State();

    // The first revive's price is the lowest, and a video stands in for it.
    const nlohmann::json first = Crash();
    ASSERT_TRUE(CanTap("videoButton")) << first;
    sdk->scriptedVideo = desktop::StandInSdk::VideoOutcome::Finish;
    Do("tap videoButton");
    Do("wait 2");
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), kGems) << "the video paid";
    ExpectRunningOnFrom(first);

    const nlohmann::json second = Crash();
    const int price = SaveMeManager::GetNumberOfKeysToSaveMe();
    EXPECT_GT(price, 2) << "a second revive costs more";
    ASSERT_TRUE(CanTap("keysButton")) << second;
    Do("tap keysButton");
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), kGems - price);
    ExpectRunningOnFrom(second);

    Crash();
    Do("tap close");
    Do("until GameoverUI 10");
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), kGems - price);
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
