/*
 * Checks the traffic between the game and the SDK in both directions: what VeskSdk asks of its
 * bridge or answers without one, and how the listener splits incoming messages and raises events
 * from them. A bridge is set first and started by Init, and its table is read at each call, so a
 * test can change an answer later on. The last test follows those answers up to the video states
 * that Globals reports.
 */
#include "game/core/globals.h"
#include "game/core/profile_services.h"
#include "game/platform/sdk_bridge.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using AdEvent = VeskSdk::AdEventType;

// Answers from a table of operation names, and remembers what was asked.
class ScriptedBridge : public SdkBridge {
public:
    // Counts the start-ups and can refuse one, for the tests of a repeated Init and of a failed
    // one.
    bool OnCreate() override {
        ++created;
        return startsUp;
    }
    SdkValue Call(std::string_view operation, const SdkArguments& arguments) override {
        // Keeps the number of arguments and not their values.
        asked.emplace_back(operation, arguments.size());
        const auto answer = answers.find(std::string(operation));
        return answer == answers.end() ? SdkValue{} : answer->second;
    }
    bool startsUp = true;
    int created = 0;
    std::map<std::string, SdkValue> answers;
    std::vector<std::pair<std::string, std::size_t>> asked;
};

// The events take an owner along with each handler, and this empty type is enough to be one.
struct Subscriber : Tracked {};

using Sdk = AppTest;

// Init may run with no bridge set. Questions then get a default of their own type, and
// Getrecordtime hands back the number it was given.
TEST_F(Sdk, WithoutABridgeEveryOperationGivesItsDefault) {
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.Init();
    EXPECT_FALSE(sdk.HasBridge());
    EXPECT_FALSE(sdk.HasRewardAd());
    EXPECT_FALSE(sdk.HasInterstitial("passlevel"));
    EXPECT_EQ(sdk.GetPaymentDatas(), "{}");
    EXPECT_EQ(sdk.GetConfig(8), "0");
    EXPECT_EQ(sdk.GetRemoteConfigString("ad_test"), "");
    EXPECT_EQ(sdk.Getrecordtime(30), 30);
    EXPECT_TRUE(VeskSdkListener::Instance());

    // Full-screen interruptions are stamped even without a bridge.
    for (const auto& interrupt :
         std::vector<std::function<void()>>{[&] { sdk.Pay(13); }, [&] { sdk.ShowRewardAd(5); },
                                            [&] { sdk.ShowAd("pause"); }, [&] { sdk.Rate(); }}) {
        // Zeroed before each call, so a stamp left by the previous one cannot pass for this one's.
        sdk.BACK_HOME_AD_TIME = 0;
        interrupt();
        EXPECT_GT(sdk.BACK_HOME_AD_TIME, 0);
    }
    // The standard MD5 digest of "abc", written as lower-case hex digits.
    EXPECT_EQ(VeskSdk::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Sdk, ABridgeIsBoundOnceAndAnsweredByName) {
    auto bridge = std::make_shared<ScriptedBridge>();
    // The remote value 0 counts as not set, so Getrecordtime(30) still gives 30; once the table
    // says 45, it gives 45.
    bridge->answers = {
        {"hasRewardAd", true}, {"getRemoteConfigInt", std::int32_t{0}}, {"getConfig", std::string("77")}};
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.SetBridge(bridge);
    sdk.Init();
    // A repeated Init must not start the bridge a second time.
    sdk.Init();
    EXPECT_EQ(bridge->created, 1);
    EXPECT_TRUE(sdk.HasRewardAd());
    EXPECT_EQ(sdk.GetConfig(1), "77");
    EXPECT_EQ(sdk.Getrecordtime(30), 30);
    bridge->answers["getRemoteConfigInt"] = std::int32_t{45};
    EXPECT_EQ(sdk.Getrecordtime(30), 45);

    // The flag does not reach the bridge: the last call kept is stopRecording with no arguments.
    sdk.ScreenRecordStop(true);
    sdk.ScreenRecordStop(false);
    EXPECT_EQ(bridge->asked.back(), std::make_pair(std::string("stopRecording"), std::size_t{0}));

    sdk.ShowAd("custom", VeskSdk::FullAdType::back);
    EXPECT_EQ(sdk.homeAdMinDeltaMillisecond, 2000);
    EXPECT_EQ(sdk.lastFullAdType, VeskSdk::FullAdType::back);
}

TEST_F(Sdk, AFailedStartUpLeavesNoBridge) {
    auto bridge = std::make_shared<ScriptedBridge>();
    // The refused start makes Init drop the bridge. The table would answer true for hasRewardAd,
    // so the false below proves that the bridge is no longer asked.
    bridge->startsUp = false;
    bridge->answers = {{"hasRewardAd", true}};
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    EXPECT_FALSE(VeskSdk::Instance().HasRewardAd());
    EXPECT_TRUE(Logged("VeskSdk Init Error:::"));
}

TEST_F(Sdk, TheListenerTurnsMessagesIntoAdEvents) {
    Subscriber subscriber;
    std::vector<std::string> events;
    // Flattens each event into type, id, tag and kind, the form of the expected texts below.
    VeskSdkListener::OnAdEvent().Subscribe(&subscriber, [&](AdEvent type, int id, std::string tag, int kind) {
        events.push_back(fmt::format("{} {} {} {}", static_cast<int>(type), id, tag, kind));
    });
    const Ref<VeskSdkListener> listener = VeskSdkListener::Instance();
    // The data is split at the bars. For onReceiveReward, "0|5|passlevel" gives type 6, id 5 and
    // its tag, while "1|5" gives type 3 and the tag Default. With fewer than two fields the result
    // is type 3 and id -1, even for a leading 0. A 9 in fourth place leaves the kind at 2, but a
    // fourth field that is no number drops the event, which nullptr marks. For onAdShow the first
    // field picks type and kind if a tag follows: "2|passlevel" gives 5 and 2, while a lone "3"
    // gives 11 and 1.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"onReceiveReward", "0|5|passlevel", "6 5 passlevel 2"},
        {"onReceiveReward", "1|5", "3 5 Default 2"},
        {"onReceiveReward", "", "3 -1 Default 2"},
        {"onReceiveReward", "0", "3 -1 Default 2"},
        {"onReceiveReward", "x|5", nullptr},
        {"onReceiveReward", "0|5|t|9", "6 5 t 2"},
        {"onReceiveReward", "0|5|t|q", nullptr},
        {"onAdShow", "2|passlevel", "5 -1 passlevel 2"},
        {"onAdShow", "7|x", "12 -1 x 7"},
        {"onAdShow", "abc|x", "12 -1 x 0"},
        {"onAdShow", "3", "11 -1 Default 1"},
        {"onAdClicked", "4|icon", "20 -1 icon 4"},
        {"onFullAdClosed", "a|b", "10 -1 a 1"},
        {"onFullAdClosed", "", "10 -1 Default 1"},
        {"onCrossAdClicked", "promo", "14 -1 promo -1"},
    };
    for (const auto& [message, data, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} \"{}\"", message, data));
        events.clear();
        // Receive tells whether the message name is known, not whether its data was good:
        // malformed data still returns true, and only the events show the difference.
        EXPECT_TRUE(listener->Receive(message, data));
        if (expected) {
            EXPECT_THAT(events, ElementsAre(expected));
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
    EXPECT_FALSE(listener->Receive("onNoSuchThing", ""));
}

TEST_F(Sdk, RecordShareAndPermissionMessages) {
    Subscriber subscriber;
    std::vector<std::string> events;
    VeskSdkListener::OnRecordEvent().Subscribe(
        &subscriber, [&](VeskSdk::ScreenRecordResult result, std::string path) {
            events.push_back(fmt::format("record {} {}", static_cast<int>(result), path));
        });
    VeskSdkListener::OnRequestPhotoWritepermitEvnet().Subscribe(
        &subscriber, [&](VeskSdk::RequestPhotoWritepermitResult result) {
            events.push_back(fmt::format("permission {}", static_cast<int>(result)));
        });
    VeskSdkListener& listener = *VeskSdkListener::Instance();
    // An empty path is reported as result 0, and a path as result 1.
    listener.onRecordingStoped("");
    listener.onRecordingStoped("/videos/run.mp4");
    listener.requestPhotoWritePermissionResult("1");
    // An answer other than "1", here "2", raises no event and leaves only a line in the log.
    listener.requestPhotoWritePermissionResult("2");
    EXPECT_THAT(events, ElementsAre("record 0 ", "record 1 /videos/run.mp4", "permission 1"));
    EXPECT_TRUE(Logged("requestPhotoWritepermitResult====2"));

    // With nobody listening a malformed message is not even read.
    VeskSdkListener::OnAdEvent().Clear();
    // The same data failed to parse in the test of ad events. With the subscribers cleared, not
    // even a log line about it appears.
    listener.onReceiveReward("x|5");
    EXPECT_FALSE(Logged("onReceiveReward"));
}

TEST_F(Sdk, RewardedVideoStatesFollowTheNetworkAndTheSdk) {
    // GetVideoState tells a missing network apart from a video that is not ready; GetVideoStateEnd
    // answers CheckVideoAndADNO in both cases.
    ProfileServices::Instance().hasNetwork = [] { return false; };
    EXPECT_EQ(Globals::GetVideoState(), Globals::RewardVideoState::NoNetWork);
    EXPECT_EQ(Globals::GetVideoStateEnd("passlevel"), Globals::RewardVideoState::CheckVideoAndADNO);
    ProfileServices::Instance().hasNetwork = nullptr;
    EXPECT_EQ(Globals::GetVideoState(), Globals::RewardVideoState::Loading);
    EXPECT_EQ(Globals::GetVideoStateEnd("passlevel"), Globals::RewardVideoState::CheckVideoAndADNO);

    auto bridge = std::make_shared<ScriptedBridge>();
    // A full-screen advert alone is enough for GetVideoStateEnd to give HasFullAD, as hasRewardAd
    // has no answer yet.
    bridge->answers = {{"hasFull", true}};
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    EXPECT_EQ(Globals::GetVideoStateEnd("passlevel"), Globals::RewardVideoState::HasFullAD);
    bridge->answers["hasRewardAd"] = true;
    EXPECT_EQ(Globals::GetVideoState(), Globals::RewardVideoState::Hasvideo);
}

}  // namespace
}  // namespace game
