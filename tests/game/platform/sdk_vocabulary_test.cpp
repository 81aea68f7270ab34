/*
 * Pins the words in which VeskSdk speaks to its bridge, and how the answers are turned back into
 * values. Further tests cover the advert shown on coming back to the game, the file cache and
 * downloads, with clock, disk and network in the test's hands. File writes are queued, so a test
 * flushes app->writes before it looks at the disk, and a download answers in a later Step, not
 * inside the call.
 */
#include <filesystem>

#include "engine/host/files.h"
#include "engine/host/http.h"
#include "game/platform/file_lru_cache.h"
#include "game/platform/sdk_bridge.h"
#include "game/platform/vesk_sdk.h"
#include "support/app_test.h"
#include "support/held_disk.h"

namespace game {
namespace {

// Keeps the arguments themselves, since the tests compare them value by value. An operation with
// no entry in the table gets an empty SdkValue, which VeskSdk turns into a default.
class KeepingBridge : public SdkBridge {
public:
    bool OnCreate() override { return true; }
    SdkValue Call(std::string_view operation, const SdkArguments& arguments) override {
        calls.emplace_back(std::string(operation), arguments);
        const auto answer = answers.find(std::string(operation));
        return answer == answers.end() ? SdkValue{} : answer->second;
    }
    std::map<std::string, SdkValue> answers;
    std::vector<std::pair<std::string, SdkArguments>> calls;
};

// Never answers by itself. A request waits in sent until the test fills in a body or an error and
// sets isDone, which decides the frame in which the fetch ends.
class HeldTransport : public HttpTransport {
public:
    void Send(std::shared_ptr<HttpRequest> request) override { sent.push_back(std::move(request)); }
    void Poll() override {}
    std::vector<std::shared_ptr<HttpRequest>> sent;
};

class SdkVocabulary : public AppTest {
protected:
    // Left to the tests instead of the fixture's set-up, because some of them check what happens
    // with no bridge. The bridge has to be set before Init starts it.
    void Bind() {
        bridge = std::make_shared<KeepingBridge>();
        VeskSdk::Instance().SetBridge(bridge);
        VeskSdk::Instance().Init();
    }
    std::shared_ptr<KeepingBridge> bridge;
};

TEST_F(SdkVocabulary, EachOperationForwardsItsNativeCallWithItsArgumentsInOrder) {
    Bind();
    VeskSdk& sdk = VeskSdk::Instance();
    struct Case {
        std::function<void()> call;
        std::string native;
        // Compared by type as well as by value: a frame's sides are expected as float, prices as
        // double and a leaderboard score as a 64-bit integer, so a call that passes another type
        // fails.
        SdkArguments arguments;
        // Whether the call counts as a full-screen interruption, and so has to set
        // BACK_HOME_AD_TIME.
        bool stamps;
    };
    const std::string t = "tag";
    // One call for each row. Overloads have rows of their own: both forms of ShowBanner go out as
    // showBanner and differ only in the number of arguments.
    const std::vector<Case> cases = {
        {[&] { sdk.ShowBanner(t, 4); }, "showBanner", {t, 4}, false},
        {[&] { sdk.ShowBanner(t, 4, 16); }, "showBanner", {t, 4, 16}, false},
        {[&] { sdk.HasBanner(t); }, "hasBanner", {t}, false},
        {[&] { sdk.ShowMore(); }, "moreGame", {}, true},
        {[&] { sdk.HasRewardAd(t); }, "hasRewardAd", {t}, false},
        {[&] { sdk.ShowRewardAd(t, 7); }, "showRewardAd", {t, 7}, true},
        {[&] { sdk.ShowNativeAd(t, 30); }, "showNative", {t, 30}, false},
        {[&] { sdk.ShowNativeAdWithFrame(t, 1, 2, 3, 4, "{}"); },
         "showNativeBanner",
         {t, 1.0f, 2.0f, 3.0f, 4.0f, std::string("{}")},
         false},
        {[&] { sdk.HideNativeAd(t); }, "hideNative", {t}, false},
        {[&] { sdk.HasNativeAd(t); }, "hasNative", {t}, false},
        {[&] { sdk.ShowYummexBannerAd(1, 2, 3, 4, "c"); },
         "showYummexBannerAd",
         {1.0f, 2.0f, 3.0f, 4.0f, std::string("c")},
         false},
        {[&] { sdk.CloseYummexBannerAd(); }, "closeYummexBannerAd", {}, false},
        {[&] { sdk.ShowYummexVideoAd("c"); }, "showYummexVideoAd", {std::string("c")}, false},
        {[&] { sdk.OnStart(); }, "onStart", {}, false},
        {[&] { sdk.OnStop(); }, "onStop", {}, false},
        {[&] { sdk.OnDestroy(); }, "onDestroy", {}, false},
        {[&] { sdk.HasPaid(13); }, "query", {13}, false},
        {[&] { sdk.GetPaymentData(13); }, "getPaymentData", {13}, false},
        {[&] { sdk.IsPaymentValid(); }, "isPaymentValid", {}, false},
        {[&] { sdk.TrackEvent("c", "a", "l", 3); },
         "trackEvent",
         {std::string("c"), std::string("a"), std::string("l"), 3},
         false},
        {[&] { sdk.TrackFinishLevel("5"); }, "logFinishLevel", {std::string("5")}, false},
        {[&] { sdk.TrackFinishAchievement("a"); }, "logFinishAchievement", {std::string("a")}, false},
        {[&] { sdk.TrackFinishTutorial("t"); }, "logFinishTutorial", {std::string("t")}, false},
        {[&] { sdk.SetUserTag(t); }, "setUserTag", {t}, false},
        {[&] { sdk.SetUserProperty("k", "v"); },
         "setUserProperty",
         {std::string("k"), std::string("v")},
         false},
        {[&] { sdk.UM_setPlayerLevel(9); }, "UM_setPlayerLevel", {9}, false},
        {[&] { sdk.UM_onEvent("e"); }, "UM_onEvent", {std::string("e")}, false},
        {[&] { sdk.UM_onEvent("e", "l"); }, "UM_onEvent", {std::string("e"), std::string("l")}, false},
        {[&] {
             // The map is laid out flat behind the event's name, each key followed by its value,
             // so two pairs make five arguments.
             sdk.UM_onEventValue("e", {{"a", "1"}, {"b", "2"}});
         },
         "UM_onEventValue",
         {std::string("e"), std::string("a"), std::string("1"), std::string("b"), std::string("2")},
         false},
        {[&] { sdk.UM_onPageStart("p"); }, "UM_onPageStart", {std::string("p")}, false},
        {[&] { sdk.UM_onPageEnd("p"); }, "UM_onPageEnd", {std::string("p")}, false},
        {[&] { sdk.UM_startLevel("1"); }, "UM_startLevel", {std::string("1")}, false},
        {[&] { sdk.UM_failLevel("1"); }, "UM_failLevel", {std::string("1")}, false},
        {[&] { sdk.UM_finishLevel("1"); }, "UM_finishLevel", {std::string("1")}, false},
        {[&] { sdk.UM_pay(0.99, "coins", 1, 0.99); }, "UM_pay", {0.99, std::string("coins"), 1, 0.99}, false},
        {[&] { sdk.UM_buy("key", 2, 30.0); }, "UM_buy", {std::string("key"), 2, 30.0}, false},
        {[&] { sdk.UM_use("key", 1, 30.0); }, "UM_use", {std::string("key"), 1, 30.0}, false},
        {[&] { sdk.UM_bonus("coin", 5, 1.0, 2); }, "UM_bonus", {std::string("coin"), 5, 1.0, 2}, false},
        {[&] { sdk.GetRemoteConfigInt("r"); }, "getRemoteConfigInt", {std::string("r")}, false},
        {[&] { sdk.GetRemoteConfigLong("r"); }, "getRemoteConfigLong", {std::string("r")}, false},
        {[&] { sdk.GetRemoteConfigDouble("r"); }, "getRemoteConfigDouble", {std::string("r")}, false},
        {[&] { sdk.GetRemoteConfigBoolean("r"); }, "getRemoteConfigBoolean", {std::string("r")}, false},
        {[&] { sdk.GetConfig("pkg", 9); }, "getConfig", {std::string("pkg"), 9}, false},
        {[&] { sdk.Login(); }, "login", {}, false},
        {[&] { sdk.Logout(); }, "logout", {}, false},
        {[&] { sdk.Invite(); }, "invite", {}, false},
        {[&] { sdk.Challenge("a", "b"); }, "challenge", {std::string("a"), std::string("b")}, false},
        {[&] { sdk.Like(); }, "like", {}, false},
        {[&] { sdk.Share(); }, "share", {}, true},
        {[&] { sdk.IsGoogleLogin(); }, "isGoogleLogin", {}, false},
        {[&] { sdk.SilentLoginGoogle(); }, "silentLoginGoogle", {}, false},
        {[&] { sdk.LoginGoogle(); }, "loginGoogle", {}, false},
        {[&] { sdk.LogoutGoogle(); }, "logoutGoogle", {}, false},
        {[&] { sdk.UpdateGoogleLeaderBoard("b", 12); },
         "updateGoogleLeaderBoard",
         {std::string("b"), std::int64_t{12}},
         false},
        {[&] { sdk.ShowGoogleLeaderBoards(); }, "showGoogleLeaderBoards", {}, false},
        {[&] { sdk.ShowGoogleLeaderBoards("b"); }, "showGoogleLeaderBoards", {std::string("b")}, false},
        {[&] { sdk.UpdateGoogleAchievement("a", 2); },
         "updateGoogleAchievement",
         {std::string("a"), 2},
         false},
        {[&] { sdk.ShowGoogleAchievements(); }, "showGoogleAchievements", {}, true},
        {[&] { sdk.HasApp("p"); }, "hasApp", {std::string("p")}, false},
        {[&] { sdk.LaunchApp("p"); }, "launchApp", {std::string("p")}, false},
        {[&] { sdk.CacheUrl("u"); }, "cacheUrl", {std::string("u")}, false},
        {[&] { sdk.CacheUrl(3, "u"); }, "cacheUrl", {3, std::string("u")}, false},
        {[&] { sdk.GetExtraData(); }, "getExtraData", {}, false},
        {[&] { sdk.EncodeParams("d"); }, "encodeParams", {std::string("d")}, false},
        {[&] { sdk.Alert("a", "b"); }, "alert", {std::string("a"), std::string("b")}, true},
        {[&] { sdk.Toast("m"); }, "toast", {std::string("m")}, false},
        {[&] { sdk.IsNetworkConnected(); }, "isNetworkConnected", {}, false},
        {[&] { sdk.HasGDPR(); }, "hasGDPR", {}, false},
        {[&] { sdk.ResetGDPR(); }, "resetGDPR", {}, false},
        {[&] { sdk.Suport("e", "d"); }, "support", {std::string("e"), std::string("d")}, false},
        {[&] { sdk.PushNotification("k", "t", "c", 60, true, "f", "u", "o", 1, false, "s", "i"); },
         "pushMessage",
         {std::string("k"), std::string("t"), std::string("c"), 60, true, std::string("f"), std::string("u"),
          std::string("o"), 1, false, std::string("s"), std::string("i")},
         false},
        {[&] { sdk.PushLocalNotification("k", "t", "c", 60, 16, true, "s", "i"); },
         "pushLocalMessage",
         {std::string("k"), std::string("t"), std::string("c"), 60, 16, true, std::string("s"),
          std::string("i")},
         false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.native);
        // Cleared for each row, so that the count of one also shows that the operation asks the
        // bridge nothing else on the way.
        bridge->calls.clear();
        // Starts from zero, so that any later value comes from this call. Rows that do not stamp
        // must leave it at zero.
        sdk.BACK_HOME_AD_TIME = 0;
        one.call();
        // An assertion that ends the test, because the next lines read the first entry.
        ASSERT_EQ(bridge->calls.size(), 1u);
        EXPECT_EQ(bridge->calls[0].first, one.native);
        EXPECT_EQ(bridge->calls[0].second, one.arguments);
        EXPECT_EQ(sdk.BACK_HOME_AD_TIME > 0, one.stamps);
    }
}

TEST_F(SdkVocabulary, AnswersAreConvertedAndTheFixedTextsNeedNoBridge) {
    VeskSdk& sdk = VeskSdk::Instance();
    // No bridge is set in this test, so the values below are VeskSdk's own.
    sdk.Init();
    EXPECT_EQ(sdk.GetPaymentData(3), "{}");
    EXPECT_EQ(sdk.GetRemoteConfigLong("r"), 0);
    EXPECT_EQ(sdk.GetMePictureURL(), "");
    EXPECT_EQ(sdk.GetMeFirstName(), "FirstName");
    EXPECT_EQ(sdk.GetPushData(), "{}");
    EXPECT_FALSE(sdk.IsPayEnabled());
    // The switch for payments is kept in VeskSdk itself, so it works without a bridge. It is off
    // until set.
    sdk.SetPaymentSystemValid(true);
    EXPECT_TRUE(sdk.IsPayEnabled());
}

TEST_F(SdkVocabulary, ThePictureOfMeIsReadFromItsObject) {
    Bind();
    VeskSdk& sdk = VeskSdk::Instance();
    // Only an object with a picture field gives an address. A missing field, an empty object, text
    // that is no JSON and an array all give an empty string and no error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"id":"1","name":"A","picture":"http://p/1.png"})", "http://p/1.png"},
        {R"({"id":"1"})", ""},
        {"{}", ""},
        {"not json at all", ""},
        {R"([1,2,3,4])", ""},
    };
    for (const auto& [me, picture] : cases) {
        bridge->answers["me"] = me;
        EXPECT_EQ(sdk.GetMePictureURL(), picture) << me;
    }
}

TEST_F(SdkVocabulary, ComingBackFromTheBackgroundShowsTheBackHomeAdvertOnlyAfterALongEnoughAbsence) {
    Bind();
    VeskSdk& sdk = VeskSdk::Instance();
    const auto backHomeAdverts = [&] {
        // Counts over the whole test, as the calls are not cleared in between. An expected 1
        // further down therefore means that no advert has been added since the first.
        return std::count_if(bridge->calls.begin(), bridge->calls.end(),
                             [](const auto& call) { return call.first == "showFullAd"; });
    };
    sdk.OnPause();
    // The fixture's clock is moved by hand, so the length of each absence is exact and the test
    // does not wait.
    now = now + engine::TimeSpan::FromSeconds(5);
    sdk.OnResume();
    EXPECT_EQ(backHomeAdverts(), 0) << "switched off unless enabled";

    // With the advert enabled and both settings at 1000 milliseconds, the same absence of 5
    // seconds that brought nothing before now brings an advert.
    sdk.enableBackHomeAd(true);
    sdk.InitBackHomeAd("home", 1000);
    sdk.BackHomeAdTimeDelta(1000);
    sdk.OnPause();
    now = now + engine::TimeSpan::FromSeconds(5);
    sdk.OnResume();
    EXPECT_EQ(backHomeAdverts(), 1);
    EXPECT_EQ(sdk.lastFullAdType, VeskSdk::FullAdType::back);
    EXPECT_EQ(std::get<std::string>(bridge->calls.back().second[0]), "home");

    // An advert shown from the background's own resume stamps the time: the next pause, too soon
    // after it, brings none.
    sdk.BackHomeAdTimeDelta(60000);
    // At this resume the advert's stamp is only 5 seconds old, against the 60000 milliseconds now
    // asked for.
    sdk.OnPause();
    now = now + engine::TimeSpan::FromSeconds(5);
    sdk.OnResume();
    EXPECT_EQ(backHomeAdverts(), 1);

    // A short absence brings none either.
    sdk.BackHomeAdTimeDelta(1000);
    // Two minutes go by first, so that the last advert is long enough ago. What holds the next one
    // back can then only be the absence itself, 0.2 seconds against 1000 milliseconds.
    now = now + engine::TimeSpan::FromSeconds(120);
    sdk.OnPause();
    now = now + engine::TimeSpan::FromSeconds(0.2);
    sdk.OnResume();
    EXPECT_EQ(backHomeAdverts(), 1);

    // An interruption while away (a payment) holds the advert back.
    now = now + engine::TimeSpan::FromSeconds(120);
    sdk.OnPause();
    // Two minutes since the last stamp and 5 seconds away would be enough for an advert. The stamp
    // that Pay sets after the pause makes the difference.
    sdk.Pay(3);
    now = now + engine::TimeSpan::FromSeconds(5);
    sdk.OnResume();
    EXPECT_EQ(backHomeAdverts(), 1);
}

TEST_F(SdkVocabulary, TheFileCacheKeepsTheMostRecentlyUsedAcrossLaunches) {
    const std::filesystem::path root = dataDirectory.Path();
    {
        // Room for two files. The block ends this cache before another one is opened on the same
        // folder, as a new launch of the game would do.
        FileLRUCache cache(root, 2);
        // The index is written through the queue, so it is looked for only after the flush.
        app->writes.Flush();
        EXPECT_TRUE(std::filesystem::is_directory(root / "filecache" / "files"));
        EXPECT_TRUE(std::filesystem::exists(root / "filecache" / "filedirmeta"));
        // Keep returns the path of the file, whose name is the MD5 of the address. Any address
        // thus gives a valid file name, and the same one each time.
        const std::filesystem::path first = cache.Keep("http://a/1", "one");
        cache.Keep("http://a/2", "two");
        EXPECT_EQ(first.filename().string(), VeskSdk::CalculateMD5Hash("http://a/1"));
        // This lookup changes which entry goes. Without it the third address would push out a/1;
        // with it a/2 is the oldest and is dropped along with its file.
        ASSERT_TRUE(cache.Find("http://a/1"));  // now the most recent
        cache.Keep("http://a/3", "three");
        app->writes.Flush();
        EXPECT_EQ(cache.Count(), 2);
        EXPECT_FALSE(cache.Find("http://a/2"));
        EXPECT_FALSE(
            std::filesystem::exists(root / "filecache" / "files" / VeskSdk::CalculateMD5Hash("http://a/2")));
        EXPECT_EQ(engine::ReadFile(*cache.Find("http://a/1")), "one");
    }
    // A damaged index line and an entry whose file went missing are dropped on reading.
    const std::filesystem::path index = root / "filecache" / "filedirmeta";
    std::string text = *engine::ReadFile(index);
    // An index line is the hash, a tab and the address. The first line added has no tab; the
    // second is well formed, but no file of that name exists.
    text += "garbage line\n" + VeskSdk::CalculateMD5Hash("http://a/9") + "\thttp://a/9\n";
    engine::TheHost().files->Write(index, text);
    FileLRUCache again(root, 2);
    // The two left are a/1 and a/3, the entries that the first cache held when it ended.
    EXPECT_EQ(again.Count(), 2);
    EXPECT_TRUE(again.Find("http://a/3"));
    EXPECT_FALSE(again.Find("http://a/9"));
}

// Files and index reach the disk behind the game's back. A file dropped while its write is still
// waiting is never written, so no file outlives its entry; the index on the disk names only files
// that are there; and an address whose file could not be written is forgotten.
TEST_F(SdkVocabulary, TheFileCacheWritesBehindTheFrameAndLeavesNoFileThatNoEntryNames) {
    const std::filesystem::path files = dataDirectory.Path() / "filecache" / "files";
    // Looks into the folder itself, because an answer from the cache would not tell whether the
    // file has reached the disk.
    const auto held = [&](std::string_view url) {
        return std::filesystem::exists(files / VeskSdk::CalculateMD5Hash(url));
    };
    // In place before the cache is made, so that its writes are held from the first one on.
    auto disk = std::make_shared<HeldDisk>();
    app->host.files = disk;
    FileLRUCache cache(dataDirectory.Path(), 2);
    // Three addresses with room for two: a/1 is pushed out while its own write is still waiting.
    for (const char* url : {"http://a/1", "http://a/2", "http://a/3"}) cache.Keep(url, url);
    Step();
    EXPECT_FALSE(held("http://a/2")) << "the frame waited for the disk";
    // The release comes before the flush, as the waiting writes can finish only once the disk lets
    // them.
    disk->Release();
    app->writes.Flush();
    EXPECT_FALSE(held("http://a/1"));
    EXPECT_TRUE(held("http://a/2") && held("http://a/3"));
    // The index runs from the least to the most recently used, so a/2 stands before a/3, and a/1
    // has left no line behind.
    EXPECT_EQ(ReadFile(dataDirectory.Path() / "filecache" / FileLRUCache::kIndexName),
              VeskSdk::CalculateMD5Hash("http://a/2") + "\thttp://a/2\n" +
                  VeskSdk::CalculateMD5Hash("http://a/3") + "\thttp://a/3\n");

    // Refuses writes but allows the other operations, like a disk with no room left.
    struct FullDisk : FileWriter {
        bool Allow(Operation operation) override { return operation != Operation::Write; }
    };
    app->host.files = std::make_shared<FullDisk>();
    // Keeping a/4 pushes out a/2, which leaves a/3 and a/4. The failure shows only when the queued
    // write is tried, and the entry is then taken back, so a/3 alone remains.
    cache.Keep("http://a/4", "four");
    app->writes.Flush();
    EXPECT_FALSE(cache.Find("http://a/4"));
    EXPECT_TRUE(cache.Find("http://a/3"));
    EXPECT_TRUE(Logged("Could not write"));
}

TEST_F(SdkVocabulary, DownloadsAnswerInALaterFrameAndASecondAskComesFromTheCache) {
    auto transport = std::make_shared<HeldTransport>();
    // Put in before the first download, so that the request ends up in sent and no network is
    // touched.
    app->host.http = transport;
    VeskSdk& sdk = VeskSdk::Instance();
    sdk.Init();
    std::vector<std::pair<std::string, bool>> answers;
    const auto keep = [&](const std::string& url, const FileLRUCache::Download& download) {
        answers.emplace_back(url, download.success);
    };
    sdk.DownloadFile("http://pictures/a.png", keep);
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(transport->sent.size(), 1u);
    // The body is filled in before isDone is set, as isDone is what marks the answer as complete.
    transport->sent[0]->body = "bytes";
    transport->sent[0]->isDone = true;
    Step(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].second);

    // The address is in the cache by now, yet the callback still waits for a later frame. Callers
    // can rely on DownloadFile returning before their callback runs, whether or not the file was
    // cached. The count of sent requests stays at one.
    sdk.DownloadFile("http://pictures/a.png", keep);
    EXPECT_EQ(answers.size(), 1u) << "never inside the call";
    Step(2);
    EXPECT_EQ(transport->sent.size(), 1u);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].second);

    // Not a web address, a failed fetch, and a local file that is not there: failures, kept nowhere.
    sdk.DownloadFile("file:///etc/passwd", keep);
    sdk.DownloadFile("http://pictures/b.png", keep);
    // The last request in sent is the one for b.png. An error together with isDone is a fetch that
    // has failed.
    transport->sent.back()->error = "refused";
    transport->sent.back()->isDone = true;
    sdk.LoadLocalFile(dataDirectory.Path() / "missing", keep);
    Step(2);
    // Two answers from before and three failures make five: a download that fails still calls
    // back, and does so once.
    ASSERT_EQ(answers.size(), 5u);
    // Starts at 2 to pass over the two successful answers for a.png.
    for (std::size_t i = 2; i < answers.size(); ++i) EXPECT_FALSE(answers[i].second) << answers[i].first;
    // The one entry is a.png; the failures have left nothing in the cache.
    EXPECT_EQ(sdk.lruCache()->Count(), 1);
}

}  // namespace
}  // namespace game
