/*
 * Sends adverts, payments, recordings, shares and quit requests through the VeskSdk wrapper to a
 * StandInSdk and checks the events that come back. Results arrive in later frames and not inside
 * the call, so a test steps the game before it reads what the spy collected. An advert or payment
 * takes its outcome from a scripted field when one is set; otherwise a card opens and waits for
 * Answer(), and a video card also ends by itself after kVideoSeconds.
 */
#include "desktop/sdk/stand_in_sdk.h"

#include <cstdio>
#include <fstream>

#include "engine/scene/time.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "support/app_test.h"

namespace desktop {
namespace {

using game::AdEventType;
using game::VeskSdk;
using game::VeskSdkListener;

// Stands as the subscriber of the four listener events and keeps what they deliver in order of
// arrival. Tests clear a list before a new request, so counts cover that request alone.
struct Spy : engine::Tracked {
    std::vector<std::pair<AdEventType, int>> ads;
    std::vector<std::pair<game::ScreenRecordResult, std::string>> records;
    std::vector<game::DouYinShareResult> shares;
    std::vector<std::pair<game::PaymentResult, int>> payments;
};

class StandIn : public AppTest {
protected:
    StandIn() {
        // Has to be filled in before the StandInSdk is built from it on the next line. The
        // settings test reads both keys back through the wrapper.
        settings.remoteConfig = {{"ad_test", "B"}, {"recordtime", "15"}};
        sdk = std::make_shared<StandInSdk>(settings, dataDirectory.Path());
        VeskSdk::Instance().SetBridge(sdk);
        VeskSdk::Instance().Init();
        VeskSdkListener::OnAdEvent().Subscribe(
            &spy, [this](AdEventType type, int id, std::string, int) { spy.ads.emplace_back(type, id); });
        VeskSdkListener::OnRecordEvent().Subscribe(&spy,
                                                   [this](game::ScreenRecordResult result, std::string path) {
                                                       spy.records.emplace_back(result, path);
                                                   });
        VeskSdkListener::OnShareEvent().Subscribe(
            &spy, [this](game::DouYinShareResult r) { spy.shares.push_back(r); });
        VeskSdkListener::OnPaymentEvent().Subscribe(
            &spy, [this](game::PaymentResult result, int bill) { spy.payments.emplace_back(result, bill); });
    }

    // An id of -1 matches every reward. Comparing Count(type, id) with Count(type) therefore shows
    // both that the right reward was reported and that no other one was.
    int Count(AdEventType type, int id = -1) const {
        int count = 0;
        for (const auto& [kind, reward] : spy.ads) count += kind == type && (id == -1 || reward == id);
        return count;
    }

    game::AppConfig settings;
    std::shared_ptr<StandInSdk> sdk;
    Spy spy;
};

// Runs three outcomes for twenty ids, sixty requests in all, each judged only by the events that
// came after its own clear.
TEST_F(StandIn, EveryRewardIdPaysOnceOnAFinishedVideoAndNeverOnASkippedOrFailedOne) {
    struct Case {
        StandInSdk::VideoOutcome outcome;
        int finished, failed;
    };
    for (const Case& c :
         {Case{StandInSdk::VideoOutcome::Finish, 1, 0}, Case{StandInSdk::VideoOutcome::Skip, 0, 0},
          Case{StandInSdk::VideoOutcome::Fail, 0, 1}}) {
        sdk->scriptedVideo = c.outcome;
        for (int id = 1; id <= 20; ++id) {
            spy.ads.clear();
            VeskSdk::Instance().ShowRewardAd(id);
            EXPECT_TRUE(spy.ads.empty()) << "nothing is answered inside the call";
            Step(10);
            EXPECT_EQ(Count(AdEventType::RewardAdShowFinished, id), c.finished) << id;
            EXPECT_EQ(Count(AdEventType::RewardAdShowFinished), c.finished) << id;
            EXPECT_EQ(Count(AdEventType::RewardAdLoadFailed, id), c.failed) << id;
            // A video that failed to load was never open, so it has nothing to close. A finished
            // and a skipped one both close exactly once.
            EXPECT_EQ(Count(AdEventType::RewardAdClosed), c.failed ? 0 : 1) << id;
        }
    }
}

TEST_F(StandIn, AnUnscriptedVideoHoldsTheGameForItsCardAndPaysAtTheEnd) {
    VeskSdk::Instance().ShowRewardAd(6);
    Step();
    EXPECT_EQ(sdk->Showing(), "video");
    EXPECT_EQ(Count(AdEventType::RewardAdShown), 1);
    // The game clock stands still under the card, yet the waits below still bring the card to its
    // end, so its length must not be measured in scaled time.
    EXPECT_EQ(engine::Time::Scale(), 0);
    // This wait and the next bracket the end of the video: the first stops about half a second
    // short of it, the second goes about half a second past.
    Wait(StandInSdk::kVideoSeconds - 0.5f);
    EXPECT_EQ(Count(AdEventType::RewardAdShowFinished), 0);
    Wait(1);
    EXPECT_EQ(sdk->Showing(), "");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Count(AdEventType::RewardAdShowFinished, 6), 1);

    // Skipped from the card: closed, not paid.
    spy.ads.clear();
    VeskSdk::Instance().ShowRewardAd(7);
    Step(2);
    sdk->Answer("skip");
    // Longer than a whole video, so a reward still paid at the card's normal end would be caught.
    Wait(StandInSdk::kVideoSeconds + 1);
    EXPECT_EQ(Count(AdEventType::RewardAdShowFinished), 0);
    EXPECT_EQ(Count(AdEventType::RewardAdClosed), 1);

    // An interstitial ends in its close.
    spy.ads.clear();
    VeskSdk::Instance().ShowAd("passlevel");
    Wait(StandInSdk::kVideoSeconds + 1);
    EXPECT_EQ(Count(AdEventType::FullAdShown), 1);
    EXPECT_EQ(Count(AdEventType::FullAdClosed), 1);
}

// A second advert or a purchase asked for under a card fails at once; the card goes on, pays its own
// reward and gives the game its clock back.
TEST_F(StandIn, WhatIsAskedForUnderACardFailsAndTheCardEndsAsItWould) {
    VeskSdk::Instance().ShowRewardAd(6);
    Step();
    VeskSdk::Instance().ShowRewardAd(9);
    VeskSdk::Instance().ShowAd("passlevel");
    VeskSdk::Instance().Pay(14);
    // Far shorter than the video: the refusals have to arrive while the first card is still up.
    Step(5);
    EXPECT_EQ(sdk->Showing(), "video");
    EXPECT_EQ(Count(AdEventType::RewardAdLoadFailed, 9), 1);
    EXPECT_EQ(Count(AdEventType::FullAdShown), 0);
    // Asserted, not expected, because the next lines index the first payment.
    ASSERT_EQ(spy.payments.size(), 1u);
    EXPECT_EQ(spy.payments[0].second, 14);
    EXPECT_EQ(spy.payments[0].first, game::PaymentResult::Failed);
    Wait(StandInSdk::kVideoSeconds + 1);
    EXPECT_EQ(sdk->Showing(), "");
    EXPECT_EQ(engine::Time::Scale(), 1);
    // Reward 6 is paid although 9 was asked for later: a refused request must not replace the id
    // that the open card will pay.
    EXPECT_EQ(Count(AdEventType::RewardAdShowFinished, 6), 1);
    EXPECT_EQ(Count(AdEventType::RewardAdShowFinished, 9), 0);
}

TEST_F(StandIn, APaymentAnswersWithItsResultAndBill) {
    for (const auto& [outcome, result] :
         {std::pair{StandInSdk::PayOutcome::Pay, game::PaymentResult::Success},
          std::pair{StandInSdk::PayOutcome::Fail, game::PaymentResult::Failed},
          std::pair{StandInSdk::PayOutcome::Cancel, game::PaymentResult::Cancel}}) {
        spy.payments.clear();
        sdk->scriptedPayment = outcome;
        VeskSdk::Instance().Pay(5);
        EXPECT_TRUE(spy.payments.empty());
        Step(2);
        EXPECT_THAT(spy.payments, testing::ElementsAre(std::pair{result, 5}));
    }
    // The loop leaves Cancel scripted. Without this reset the next payment would be answered from
    // the script and would not wait on its dialog.
    sdk->scriptedPayment.reset();
    spy.payments.clear();
    VeskSdk::Instance().Pay(14);
    Step();
    EXPECT_EQ(sdk->Showing(), "payment");
    sdk->Answer("cancel");
    Step(2);
    EXPECT_THAT(spy.payments, testing::ElementsAre(std::pair{game::PaymentResult::Cancel, 14}));
}

// A frame of the game, in a colour that changes, so every JPEG differs.
std::optional<engine::Image> Frame(int& number) {
    engine::Image image(540, 960);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = image.At(x, y);
            // The cast wraps at 256, so the red ramp moves nine columns with each frame: at x =
            // 250 it is 250 in frame 0, and 259 - 256 = 3 in frame 1.
            pixel[0] = static_cast<std::uint8_t>(x + number * 9);
            pixel[1] = static_cast<std::uint8_t>(y);
            pixel[2] = 128;
            pixel[3] = 255;
        }
    ++number;
    return image;
}

// Reads byte for byte; binary mode keeps line ends as they are. A file that can't be opened gives
// an empty string, which then fails the comparison at the caller.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(StandIn, RecordsAClipThatPlayersOpenAndSharesItToItsFolder) {
    int number = 0;
    sdk->frameSource = [&number] { return Frame(number); };
    VeskSdk& wrapper = VeskSdk::Instance();

    wrapper.ScreenRecordStop(false);
    Step(2);
    EXPECT_TRUE(spy.records.empty()) << "stopping while idle says nothing";

    wrapper.ScreenRecordStart();
    EXPECT_TRUE(wrapper.IsRecording());
    Wait(2);
    wrapper.ScreenRecordStop(false);
    // The recording flag drops inside the call, while the result event needs the steps that
    // follow.
    EXPECT_FALSE(wrapper.IsRecording());
    Step(2);
    ASSERT_EQ(spy.records.size(), 1u);
    EXPECT_EQ(spy.records[0].first, game::ScreenRecordResult::Success);
    const std::filesystem::path clip = spy.records[0].second;
    ASSERT_TRUE(std::filesystem::exists(clip));
    const std::string bytes = ReadFile(clip);
    // A RIFF file starts with its tag, a four-byte size and then the form type, hence offsets 0
    // and 8 with the size left out. MJPG is the codec tag and idx1 the index that players use to
    // seek.
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "AVI ");
    EXPECT_NE(bytes.find("MJPG"), std::string::npos);
    EXPECT_NE(bytes.find("idx1"), std::string::npos);

    // The package list installs ffprobe; without it the clip would go unchecked.
    ASSERT_EQ(std::system("command -v ffprobe > /dev/null 2>&1"), 0) << "ffprobe is not installed";
    {
        // With -count_frames the stream is read through, so the frame number is what ffprobe found
        // and not what the header claims. The csv option p=0 drops the section name, which makes
        // the line start with the codec. The quotes keep a path with spaces in one argument.
        const std::string command =
            "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
            "stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" +
            clip.string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[256] = {};
        // The result is kept and asserted only after pclose, so a failed read doesn't leave the
        // pipe open.
        const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
        EXPECT_EQ(pclose(pipe), 0);
        ASSERT_TRUE(read);
        // Halved twice, to 135 x 240, then made even; ten frames a second for two seconds.
        EXPECT_EQ(std::string(line).substr(0, 16), "mjpeg,134,240,20");
    }

    wrapper.ShareRecentRecordVideo();
    Step(2);
    EXPECT_THAT(spy.shares, testing::ElementsAre(game::DouYinShareResult::Success));
    // The shared file keeps the clip's own name, and the notice has to tell the player which
    // folder it went to.
    EXPECT_TRUE(std::filesystem::exists(sdk->ShareFolder() / clip.filename()));
    EXPECT_NE(sdk->LastNotice().find(sdk->ShareFolder().string()), std::string::npos);
}

// Start, stop and share run with no step between them, so no frame is ever recorded. The stop
// still reports Fail, unlike a stop while idle, which reports nothing.
TEST_F(StandIn, ARecordingWithNoFramesStopsWithoutAClipAndCannotBeShared) {
    VeskSdk::Instance().ScreenRecordStart();
    VeskSdk::Instance().ScreenRecordStop(true);
    VeskSdk::Instance().ShareRecentRecordVideo();
    Step(2);
    ASSERT_EQ(spy.records.size(), 1u);
    EXPECT_EQ(spy.records[0].first, game::ScreenRecordResult::Fail);
    EXPECT_THAT(spy.shares, testing::ElementsAre(game::DouYinShareResult::Fail));
}

TEST_F(StandIn, QuittingNeedsASecondEscape) {
    int quits = 0;
    sdk->quit = [&quits] { ++quits; };
    VeskSdk::Instance().OnExit();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(sdk->LastNotice(), "Press Escape again to quit");
    // Lets the first request lapse. The second press then counts as a new first one, and the
    // third, a second later, falls inside its window and quits.
    Wait(StandInSdk::kQuitSeconds + 0.5f);
    VeskSdk::Instance().OnExit();
    EXPECT_EQ(quits, 0) << "too late: asked again";
    Wait(1);
    VeskSdk::Instance().OnExit();
    EXPECT_EQ(quits, 1);
}

TEST_F(StandIn, AnswersFromTheSettingsAndLogsAnalyticsOnlyWhereTheyNameAFile) {
    VeskSdk& wrapper = VeskSdk::Instance();
    EXPECT_EQ(wrapper.GetRemoteConfigString("ad_test"), "B");
    EXPECT_EQ(wrapper.GetRemoteConfigString("data"), "");
    // The configured "15" comes back as a number and wins over the 30 passed in.
    EXPECT_EQ(wrapper.Getrecordtime(30), 15);
    wrapper.TrackEvent("gt_ad_request", "ad_type,fullad");
    EXPECT_TRUE(sdk->CalledWith("trackEvent"));

    wrapper.Rate();
    EXPECT_FALSE(sdk->LastNotice().empty());

    const std::filesystem::path log = dataDirectory.Path() / "analytics.log";
    settings.analyticsLog = log.string();
    StandInSdk logging(settings, dataDirectory.Path());
    logging.Call("trackEvent", {std::string("gt_ad_show"), std::string("ad_type,videoad")});
    EXPECT_EQ(ReadFile(log), "gt_ad_show\tad_type,videoad\n");
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.Path() / "analytics")) << "only the named file";
}

}  // namespace
}  // namespace desktop
