/*
 * Runs the game's online layer against a transport that records each request and lets the test
 * choose the reply, the failure or the silence. Most tests start a game installation, call into
 * the shared instances, step the game frame by frame, then read the recorded requests by index and
 * check what the game made of the answers. Replies take effect in a later step, so the order is
 * send, answer, step, check. Sign-in state and server time are often set by hand, because much of
 * the layer depends on them. The calendar and the picture file format need no running game and are
 * tested as plain functions.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/host/image.h"
#include "engine/host/preferences.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/brenn_app.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/online/network.h"
#include "game/online/online_services.h"
#include "game/online/rank_board.h"
#include "game/online/server_manager.h"
#include "game/platform/app_counter.h"
#include "game/platform/vesk_sdk.h"
#include "online_support.h"
#include "support/held_disk.h"

namespace game::testing_online {
namespace {

using Network::NetworkConnect;
using testing::ElementsAre;

// Keeps the form's own order and any repeated name, so that a test can compare the exact sequence
// of fields and not just the set.
std::vector<std::string> Names(const Network::Form& form) {
    std::vector<std::string> names;
    for (const auto& field : form) names.push_back(field.first);
    return names;
}

// Members are initialised in the order they are declared, so the transport has to stand above the
// installation that receives it. Both are built anew for each test, which is why request indexes
// can be counted from the start of a test.
struct Scripted : testing::Test {
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    Installation game{transport, "http://game"};
};

TEST_F(Scripted, FormsCarryTheirFieldsInOrderAndTheBoardCountIsLimited) {
    const NetworkConnect& connect = NetworkConnect::Instance();
    EXPECT_THAT(Names(connect.GetUploadStringDataDict("5", "playerName", "Ada")),
                ElementsAre("app_id", "user_id", "uuid", "stamp", "token", "rk", "rv", "version", "expire"));
    EXPECT_THAT(
        Names(connect.GetSubmitScoreExpireDict_Server("5", "allrank", Network::RankType::week, "202610", 9)),
        ElementsAre("app_id", "user_id", "uuid", "stamp", "token", "rank_tag", "rank_type", "date", "score",
                    "version"));
    // A count of 100 leaves the num field out. The other counts are sent after being held between
    // 1 and 1000: 0 goes out as 1, 5000 as 1000, and 7 stays 7.
    for (const auto& [count, num] : std::vector<std::pair<int, std::string>>{
             {100, "<none>"}, {1000, "1000"}, {0, "1"}, {5000, "1000"}, {7, "7"}}) {
        const Network::Form form = connect.GetRequestRankListDict_Server(
            "5", "allrank", Network::RankType::week, "202610", Network::RankOrder::Desc, count);
        std::string sent = "<none>";
        for (const auto& [name, value] : form) {
            if (name == "num") sent = value;
        }
        EXPECT_EQ(sent, num) << count;
    }
    // Before the first server time the stamp is -1, and the token is made over it.
    const Network::Form form = connect.GetRequestStringDataDict("5,6", "playerName");
    EXPECT_EQ(form[3].second, "-1");
    // The order of the parts matters as much as the parts: the user ids exactly as sent, comma
    // included, then the fixed text, the uid and the stamp. The stamp inside the hash is the same
    // text that goes out in the stamp field.
    EXPECT_EQ(form[4].second, VeskSdk::CalculateMD5Hash("5,6saltForTests1001" + connect.Uid() + "-1"));
    // The uid has to stay the same from call to call, as it is both sent and hashed. The next
    // check adds that it holds no upper-case ASCII letter.
    EXPECT_EQ(connect.Uid(), connect.Uid());
    EXPECT_EQ(connect.Uid(), ToLowerAscii(connect.Uid()));
}

TEST_F(Scripted, CountersPostedAnywhereReachTheAppServerOnce) {
    ConnectOnlineServices();
    ConnectOnlineServices();  // A second start-up adds no second poster.
    // Taken after both start-ups, so that requests made while connecting are not searched for the
    // counter.
    const std::size_t before = transport->sent.size();
    PostAppCounter("click_video_saveme");
    game.Step();
    std::vector<std::size_t> counters;
    for (std::size_t i = before; i < transport->sent.size(); ++i) {
        if (transport->sent[i]->url == BrennApp::trackEventUrl()) counters.push_back(i);
    }
    // Two posters would give 2 here. The check stops the test when the count is off, because the
    // lines below index the first entry.
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(transport->Field(counters[0], "event3"), "click_video_saveme");
    EXPECT_EQ(transport->Field(counters[0], "num_count"), "0");
}

// Shows which replies reach the callback and as what. A dropped reply is one where the callback is
// never called, which differs from a reply reported as an error.
TEST_F(Scripted, RepliesDecodeToStatusAndData) {
    struct Case {
        std::optional<std::string> reply;
        bool get;
        std::optional<int> status;  // Nothing when the reply is dropped.
        std::string data;
    };
    // A missing, empty or non-JSON reply is reported as -1, but JSON cut off in the middle is
    // dropped. Status 0 passes on its msg and is dropped without one. Status has to be a number
    // inside an object. A status of 1 without data depends on the get flag: a read reports -1 with
    // the caller's own text, while another request reports 1 with null.
    const std::vector<Case> cases = {
        {std::nullopt, true, -1, R"("error message")"},
        {"", true, -1, R"("error message")"},
        {"<html>oops</html>", true, -1, R"("error message")"},
        {R"({"status":0,"msg":"no"})", true, 0, R"("no")"},
        {R"({"status":0})", true, std::nullopt, ""},
        {R"({"status":"1","data":2})", true, std::nullopt, ""},
        {R"([{"status":1}])", true, std::nullopt, ""},
        {R"({"status":1,"data":{"5":7}})", true, 1, R"({"5":7})"},
        {R"({"status":1})", true, -1, R"("no data")"},
        {R"({"status":1})", false, 1, "null"},
        {R"({"status":1,"data":{"5":"cut)", true, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // Both start out empty and are set only inside the callback, so a dropped reply leaves no
        // status and an empty text. The data is compared as dumped JSON, which is why an expected
        // message carries its own quotes.
        std::optional<int> status;
        std::string data;
        Network::DecodeEnvelope(c.reply, c.get, false, "no data", "test:", [&](int s, const Json& d) {
            status = s;
            data = d.dump();
        });
        EXPECT_EQ(status, c.status) << c.reply.value_or("<none>");
        EXPECT_EQ(data, c.data) << c.reply.value_or("<none>");
    }
}

// The id is the year followed by a two-digit week. A new week normally starts on Monday: 4 January
// 2026 is still 202601 in its last second and the 5th is 202602. The end of the year has its own
// pattern: Sunday 28 December 2025 counts as 202552 at midnight but as 202601 at ten o'clock, and
// Sunday 31 December 2017 gives week 53 before 201801 begins.
TEST(Calendar, WeekIdsFollowTheServerClock) {
    const std::vector<std::pair<DateTime, std::string>> cases = {
        {DateTime::Of(2025, 12, 22, 12), "202552"}, {DateTime::Of(2025, 12, 28), "202552"},
        {DateTime::Of(2025, 12, 28, 10), "202601"}, {DateTime::Of(2026, 1, 4, 23, 59, 59), "202601"},
        {DateTime::Of(2026, 1, 5), "202602"},       {DateTime::Of(2017, 12, 31, 10), "201753"},
        {DateTime::Of(2018, 1, 1), "201801"},       {DateTime::Of(2019, 4, 22), "201917"},
    };
    const DateTime epoch = DateTime::Of(1970, 1, 1);
    for (const auto& [moment, week] : cases) {
        const auto seconds = static_cast<std::int64_t>((moment - epoch).TotalSeconds());
        EXPECT_EQ(DateManager::CalcWeekRankString(seconds), week) << week;
    }
    // The result is the number of seconds to the next midnight: three seconds before 3 March
    // begins, it is 3.
    EXPECT_EQ(DateManager::CalcDeltaTime(
                  static_cast<std::int64_t>((DateTime::Of(2026, 3, 3) - epoch).TotalSeconds()) - 3),
              3);
    // A moment too large for the calendar gives no week id, so callers have to handle an empty
    // result.
    EXPECT_EQ(DateManager::CalcWeekRankString(std::numeric_limits<std::int64_t>::max()), std::nullopt);
}

// From Monday 10:00 to the next Monday at midnight is 6 days and 14 hours, which is 6 * 24 + 14 =
// 158 hours. Hours are not turned into days and not padded, while minutes and seconds have two
// digits. Only the start of the text is compared, so what follows the space is left open.
TEST_F(Scripted, TheTimeLeftCountsToNextMonday) {
    const DateTime epoch = DateTime::Of(1970, 1, 1);
    auto left = [&](DateTime moment) {
        return DateManager::TopRunRemainTimeToString(
            static_cast<std::int64_t>((moment - epoch).TotalSeconds()), RealTimeTracker::time());
    };
    EXPECT_TRUE(left(DateTime::Of(2026, 3, 2, 10)).starts_with("158:00:00 "));
    EXPECT_TRUE(left(DateTime::Of(2026, 3, 8, 23, 59, 30)).starts_with("0:00:30 "));
}

// The waits checked here fit 300 frames doubled for each earlier failure, plus the frame that
// sends: 301, then 2 * 300 + 1 = 601, and 256 * 300 + 1 = 76801 before the ninth attempt. With
// doubling all the way, the ninth falls on frame 153309, just inside the limit of 160000 frames.
TEST_F(Scripted, SignInAttemptsWaitLongerEachTime) {
    std::vector<int> attempts;
    for (int frame = 1; frame <= 160000 && attempts.size() < 10; ++frame) {
        const std::size_t before = transport->sent.size();
        game.Step();
        // Requests are failed in the same frame they appear, whatever they ask for, so the
        // distance between two attempts is the wait alone and holds no time spent on a reply.
        for (std::size_t i = before; i < transport->sent.size(); ++i) {
            if (Contains(transport->sent[i]->url, "/User/myid")) {
                attempts.push_back(frame);
                transport->Fail(i);
            } else {
                transport->Fail(i);
            }
        }
    }
    ASSERT_GE(attempts.size(), 9u);
    EXPECT_EQ(attempts[0], 301);
    EXPECT_EQ(attempts[1] - attempts[0], 601);
    EXPECT_EQ(attempts[8] - attempts[7], 76801);
}

// Both reads use the same request object and the same key and differ only in the user id, so a
// callback kept in a single shared place would be overwritten by the second call.
TEST_F(Scripted, TwoHashReadsInFlightEachGetTheirOwnReply) {
    std::vector<std::string> first, second;
    Network::KeyJsonValueRequest::Instance().GetAllJsonData(
        "5", "VIVod", [&](int, const Json& d) { first.push_back(d.dump()); });
    Network::KeyJsonValueRequest::Instance().GetAllJsonData(
        "6", "VIVod", [&](int, const Json& d) { second.push_back(d.dump()); });
    game.Step();
    // The replies come back in reverse order. Matching them to callbacks by order of arrival would
    // swap the two results.
    transport->Answer(1, R"({"status":1,"data":{"6":false}})");
    transport->Answer(0, R"({"status":1,"data":{"5":false}})");
    game.Step(2);
    EXPECT_THAT(first, ElementsAre(R"({"5":false})"));
    EXPECT_THAT(second, ElementsAre(R"({"6":false})"));
}

TEST_F(Scripted, TheProfileRecordIsSentOnlyWhenTheServerHoldsNone) {
    // Puts the game in the state it has after signing in and reading the clock, without playing
    // those exchanges. The week id belongs to the time set here, so the two values have to be
    // changed together.
    SecondManager::Instance()->_guestLoginIn = {.hasInited = true, .userId = "5"};
    ServeTimeUpdate::Instance()->_serverTime = 1773014397;
    ServeTimeUpdate::Instance()->date = "202610";
    // Searches the whole record anew on each call and returns indexes, which stay usable while
    // more requests are added at the end.
    auto requests = [this](std::string_view path) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < transport->sent.size(); ++i)
            if (Contains(transport->sent[i]->url, path)) found.push_back(i);
        return found;
    };
    ServerManager::Instance().RequestUserInformation(PlatFormType::guest, "5");
    game.Step(12);
    ASSERT_EQ(requests("/Appdata/hgetall").size(), 1u);
    EXPECT_EQ(transport->Field(requests("/Appdata/hgetall")[0], "rk"), "VIVod");
    // Nothing may be written before the read is answered, as the game cannot know yet whether a
    // record exists.
    EXPECT_TRUE(requests("/Appdata/hcommit").empty());

    // The value false under the user's id is how the server says that it holds no record. The
    // reply itself is a success with status 1.
    transport->Answer(requests("/Appdata/hgetall")[0], R"({"status":1,"data":{"5":false}})");
    game.Step(2);
    ASSERT_EQ(requests("/Appdata/hcommit").size(), 1u);
    const Json sent = Json::parse(transport->Field(requests("/Appdata/hcommit")[0], "json"));
    // The doubled braces are fmt's way of writing a single one. The comparison covers the order of
    // the members too, and the level is sent as text although the game holds it as a number.
    EXPECT_EQ(sent.dump(), fmt::format(R"({{"playerName":"玩家","country":"CN","playerLvl":"{}",)"
                                       R"("subscription":"no","picturlurl":"","facebookID":""}})",
                                       PlayerInfo::Instance().amountOfLevel()));

    // A record already stored is read, not replaced.
    Medals medals("5");
    int changes = 0;
    Tracked watcher;
    medals.onValueChange.Subscribe(&watcher, [&changes] { ++changes; });
    // Creating the record above sent a read of its own, so the last matching request is the one to
    // answer.
    transport->Answer(requests("/Appdata/hgetall").back(),
                      R"({"status":1,"data":{"5":{"playerName":"Ann","country":"JP","playerLvl":7}}})");
    game.Step(2);
    EXPECT_EQ(requests("/Appdata/hcommit").size(), 1u);
    EXPECT_EQ(medals.playerName, "Ann");
    EXPECT_EQ(medals.countryCode, "JP");
    EXPECT_EQ(medals.playerLvl, "") << "a member that is no text is left";
    // Two members changed, but the subscribers are called once for the whole reply.
    EXPECT_EQ(changes, 1);
}

// A name goes into the record as text and has to come out the same, whatever quotes, backslashes
// or non-ASCII letters it holds. Joining the JSON by hand without escaping would break on the
// second and third names.
TEST_F(Scripted, AnyNameGivesAProfileRecordOfSixTextsThatReadsBack) {
    struct Case {
        const char* name;
        const char* reads;
    };
    // The byte FF is not valid UTF-8 and is replaced by U+FFFD, the bytes EF BF BD, so this name
    // alone reads back changed. The literals are split before the b because a hex escape would
    // otherwise take that letter as another digit.
    for (const Case& c : {Case{"Ann", "Ann"}, Case{R"(say "hi")", R"(say "hi")"},
                          Case{R"(back\slash)", R"(back\slash)"}, Case{"玩家", "玩家"},
                          Case{"a\xff"
                               "b",
                               "a\xef\xbf\xbd"
                               "b"},
                          Case{"", ""}}) {
        SCOPED_TRACE(c.reads);
        Medals record("5");
        record.playerName = c.name;
        record.playerLvl = "12";
        const std::optional<std::string> text = record.ToJson();
        ASSERT_TRUE(text);
        const Json parsed = Json::parse(*text, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << *text;
        std::vector<std::string> members;
        for (const auto& [member, value] : parsed.items()) {
            members.push_back(member);
            EXPECT_TRUE(value.is_string()) << member;
        }
        // This order is not alphabetical, so the JSON type has to keep members in the order they
        // were added. The plain nlohmann type sorts its keys and would fail here.
        EXPECT_THAT(members, ElementsAre("playerName", "country", "playerLvl", "subscription", "picturlurl",
                                         "facebookID"));
        Medals read("6");
        read.Parse(parsed);
        EXPECT_EQ(read.playerName, c.reads);
        EXPECT_EQ(read.countryCode, "CN");
        EXPECT_EQ(read.playerLvl, "12");
        // A value that is no object leaves the earlier contents alone. Only Reset clears them, and
        // it brings the country back to CN, not to an empty text.
        read.Parse(Json("no record"));
        EXPECT_EQ(read.playerName, c.reads);
        read.Reset();
        EXPECT_EQ(read.playerName, "");
        EXPECT_EQ(read.countryCode, "CN");
    }
    // The plain base record has nothing to send.
    EXPECT_FALSE(KeyJsonValue("VIVod").ToJson());
}

// A reply to a redeemed code is first taken in by the listener, which sets the result and holds
// the goods. A separate call then pays them out.
TEST_F(Scripted, ARedeemedCodePaysOnceAndKeepsCoinsAtZeroOrAbove) {
    RecodeManager& recode = RecodeManager::Instance();
    std::vector<int> slideIns;
    recode.onRecodeStatusPickedUp = [&](int success) { slideIns.push_back(success); };
    PlayerInfo::Instance().SetAmountOfCoins(30);
    // Starting from 30 coins, the goods add 500 and then take 50, which gives 480. The middle
    // entry has an amount that is no number and is passed over without spoiling the others.
    recode.RecodeListener(
        R"({"status":200,"data":[{"goods_type":"1","goods_id":"1","goods_num":"500"},
            {"goods_type":"1","goods_id":"2","goods_num":"many"},{"goods_type":"1","goods_id":"1","goods_num":"-50"}]})");
    ASSERT_EQ(recode.result, RecodeManager::RecodeResult::Success);
    recode.GetRecodeGoods();
    // The second call finds nothing left to pay. Paying again would add another 450 coins.
    recode.GetRecodeGoods();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 480);

    recode.RecodeListener(R"({"status":201})");  // Without "data": unusable.
    EXPECT_EQ(recode.result, RecodeManager::RecodeResult::None);
    recode.RecodeListener(R"({"status":203,"data":[]})");
    EXPECT_EQ(recode.result, RecodeManager::RecodeResult::HadUsed);
    recode.RecodeListener(R"({"status":200,"data":[{"goods_id":1}]})");  // Not texts: dropped.
    EXPECT_EQ(recode.result, RecodeManager::RecodeResult::None);
    // Four replies lead to three calls, first with 1 and then twice with 0, so not every reply is
    // announced.
    EXPECT_THAT(slideIns, ElementsAre(1, 0, 0));
}

// A cache file holds the address behind its length, then the picture. The decoder accepts a file
// only when its parts fill it exactly.
TEST(PictureCache, FilesRoundTripAndBadOnesAreSkipped) {
    EXPECT_EQ(ImageManager::EncodeFile("abc", "")[0], '\x03');
    const std::string long200 = ImageManager::EncodeFile(std::string(200, 'u'), "");
    // The length is written seven bits at a time, lowest first, with the top bit set while more
    // bytes follow. For 200, the low seven bits are 72, written as C8 with the top bit, and the
    // remaining 1 follows as 01.
    EXPECT_EQ(long200.substr(0, 2), "\xC8\x01");
    const std::string file = ImageManager::EncodeFile("http://a/b.png", "PNGDATA");
    const auto decoded = ImageManager::DecodeFile(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->url, "http://a/b.png");
    EXPECT_EQ(decoded->png, "PNGDATA");
    // The four refused files are one byte short, one byte too long, one whose length runs on for
    // six bytes, and one that announces 64 bytes but holds five.
    for (const std::string& bad :
         {file.substr(0, file.size() - 1), file + "x", std::string("\xFF\xFF\xFF\xFF\xFF\x7F"),
          std::string("\x40", 1) + "short"}) {
        EXPECT_FALSE(ImageManager::DecodeFile(bad));
    }
    // The scheme is compared without regard to case, and only http and https addresses count. This
    // keeps an address received from elsewhere from naming a local file.
    EXPECT_TRUE(IsPictureAddress("https://x/a.png"));
    EXPECT_TRUE(IsPictureAddress("HTTP://x/a.png"));
    EXPECT_FALSE(IsPictureAddress("file:///etc/passwd"));
    EXPECT_FALSE(IsPictureAddress("/data/texture2D.1"));
}

TEST_F(Scripted, ACacheFileThatDoesNotAddUpIsSkippedAndNewPicturesTakeFreeNumbers) {
    const std::filesystem::path directory = ImageManager::Directory();
    std::filesystem::create_directories(directory);
    Image picture(16, 8);
    TheHost().files->Write(directory / "texture2D.1",
                           ImageManager::EncodeFile("http://a/1.png", EncodePng(picture)));
    // The first byte announces an address of five bytes, but only four follow.
    TheHost().files->Write(directory / "texture2D.2", "\x05http");  // Cut short.
    ImageManager& cache = ImageManager::Instance();
    cache.Load();
    EXPECT_TRUE(cache.ContainsKey("http://a/1.png"));
    // The broken file costs only its own entry: loading goes on and the good picture is there.
    EXPECT_EQ(cache.loaderDict.size(), 1u);

    // Pictures are written behind the game's back: the second one must not take the number of the
    // first, which is not on the disk yet.
    auto disk = std::make_shared<HeldDisk>();
    // Swapped in after the two files are written and loaded, so that only the writes of the
    // pictures added below are held back.
    game.app->host.files = disk;
    cache.Add("http://a/3.png", std::make_shared<Texture>(picture));
    cache.Add("http://a/4.png", std::make_shared<Texture>(Image(4, 4)));
    game.Step();
    EXPECT_FALSE(std::filesystem::exists(directory / "texture2D.3")) << "the frame waited for the disk";
    // The held writes have to be let go before the flush can wait for them to finish.
    disk->Release();
    game.app->writes.Flush();
    // A file that is missing and one that does not decode give the same answer, so a failed
    // comparison below does not tell which of the two happened.
    const auto urlIn = [&](const char* name) {
        const std::optional<std::string> bytes = ReadFile(directory / name);
        const std::optional<ImageManager::CacheFile> file =
            bytes ? ImageManager::DecodeFile(*bytes) : std::nullopt;
        return file ? file->url : "<none>";
    };
    // Number 1 belongs to the good file and 2 to the broken one, which still occupies its number,
    // so the new pictures get 3 and 4.
    EXPECT_EQ(urlIn("texture2D.3"), "http://a/3.png");
    EXPECT_EQ(urlIn("texture2D.4"), "http://a/4.png");
    EXPECT_EQ(ReadFile(directory / "texture2D.2"), "\x05http");  // Not replaced.

    // Downloads: an 8x8 picture is no avatar, and a path is never fetched.
    std::vector<bool> results;
    // The callback notes only success or failure, in the order the downloads end. The routine is
    // given shared ownership of the downloader, which therefore outlives this call.
    auto fetch = [&](std::string url) {
        auto downloader = std::make_shared<ImageDownloader>(
            std::move(url), [&](bool ok, const ImageDownloader&) { results.push_back(ok); }, 60);
        Network::NetworkRequest::Instance()->StartRoutine(ImageDownloader::Download(downloader));
    };
    fetch("http://a/8.png");
    fetch("file:///etc/passwd");
    fetch("http://a/16.png");
    game.Step();
    std::vector<std::size_t> pictures;
    for (std::size_t i = 0; i < transport->sent.size(); ++i) {
        if (transport->sent[i]->url.ends_with(".png")) pictures.push_back(i);
    }
    ASSERT_EQ(pictures.size(), 2u);
    transport->Answer(pictures[0], EncodePng(Image(8, 8)));
    transport->Answer(pictures[1], EncodePng(Image(16, 8)));
    game.Step(2);
    // The 8x8 picture and the local path fail, and the 16x8 one succeeds. The size limit belongs
    // to the download, since a 4x4 picture was added to the cache directly above. A successful
    // download enters the cache by itself.
    EXPECT_THAT(results, ElementsAre(false, false, true));
    EXPECT_FALSE(cache.ContainsKey("http://a/8.png"));
    EXPECT_TRUE(cache.ContainsKey("http://a/16.png"));
}

// Follows one list through five showings, with 60 steps to a second: a pull that runs out of time,
// an empty board, a full board, a showing from the kept list, and a new pull once that list is too
// old.
TEST_F(Scripted, ABoardPullGivesUpAfter30SecondsEndsAtAnEmptyBoardAndAGoodOneIsKeptForAMinute) {
    // Signed in with the clock known, by hand.
    SecondManager::Instance()->_guestLoginIn = {.hasInited = true, .userId = "5"};
    ServeTimeUpdate::Instance()->_serverTime = 1773014397;
    ServeTimeUpdate::Instance()->date = "202610";
    GlobalScrollView& list = Node::Create("List").Add<GlobalScrollView>();
    int popups = 0, closes = 0, filled = 0;
    list.hooks.showLoadingPopup = [&] { ++popups; };
    list.hooks.closeLoadingPopup = [&] { ++closes; };
    list.hooks.fillTable = [&](const std::vector<const TopRun*>&) { ++filled; };
    auto boardRequests = [&] {
        return std::ranges::count_if(transport->sent,
                                     [](const auto& r) { return Contains(r->url, "getRankList"); });
    };

    list.Show();
    ASSERT_EQ(boardRequests(), 1);
    // Showing the list sends the board request at once, so it is the last one recorded. The index
    // is kept because the reply comes only after the pull has given up.
    const std::size_t board = transport->sent.size() - 1;
    game.Step(60 * 29);  // No reply yet.
    EXPECT_EQ(list.result, PullListResult::None);
    game.Step(60 * 2);
    EXPECT_EQ(list.result, PullListResult::TimeOut);
    EXPECT_EQ(closes, 1);
    transport->Answer(board, R"({"status":1,"msg":"","data":{}})");  // Too late to matter.
    game.Step();
    EXPECT_EQ(list.result, PullListResult::TimeOut);

    // An empty board is an answer: no profiles to ask for, so the loading popup goes at once rather
    // than standing over the empty rows until the pull gives up.
    list.Hide();
    // After 61 seconds the earlier outcome is no longer reused, so showing the list asks the
    // server again.
    game.Step(60 * 61);
    list.Show();
    ASSERT_EQ(boardRequests(), 2);
    const std::size_t sentBefore = transport->sent.size();
    transport->Answer(sentBefore - 1, R"({"status":1,"msg":"","data":{}})");
    game.Step(3);
    // No profile request may follow an empty board, as there are no user ids to put into it.
    EXPECT_EQ(transport->sent.size(), sentBefore);
    EXPECT_EQ(list.result, PullListResult::Success);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(filled, 0);

    list.Hide();
    game.Step(60 * 61);
    list.Show();
    ASSERT_EQ(boardRequests(), 3);
    transport->Answer(transport->sent.size() - 1, R"({"status":1,"msg":"","data":{"9":700,"5":300}})");
    game.Step();
    const std::size_t profiles = transport->sent.size() - 1;
    ASSERT_TRUE(Contains(transport->sent[profiles]->url, "hgetall"));
    // The profiles of the whole board are asked for in one request, with the ids in the board's
    // order.
    EXPECT_EQ(transport->Field(profiles, "user_id"), "9,5");
    // The second profile is a number and not a record. It does not fail the pull, which still ends
    // in success with the table filled.
    transport->Answer(profiles, R"({"status":1,"msg":"","data":{"9":{"playerName":"Nia"},"5":7}})");
    game.Step(3);
    EXPECT_EQ(list.result, PullListResult::Success);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(ServerManager::Instance().GetTopRunInfo("9").playerName, "Nia");

    list.Hide();
    game.Step(60 * 58);
    list.Show();  // Within a minute of the pull: the kept list.
    EXPECT_EQ(boardRequests(), 3);
    EXPECT_EQ(filled, 2);
    list.Hide();
    // Together with the 58 seconds before, this passes the minute, so the next showing pulls
    // again.
    game.Step(60 * 3);
    list.Show();
    EXPECT_EQ(boardRequests(), 4);
    // Five showings but four popups: the one served from the kept list needs no loading popup.
    EXPECT_EQ(popups, 4);
}

// An upload is measured against the last confirmed score, which is 300 here. Since 700 is not
// confirmed yet, 500 still beats the known score and is sent as well.
TEST_F(Scripted, AnUnconfirmedScoreIsReplacedByTheNextUploadEvenALowerOne) {
    SecondManager::Instance()->_guestLoginIn = {.hasInited = true, .userId = "5"};
    ServeTimeUpdate::Instance()->_serverTime = 1773014397;
    ServeTimeUpdate::Instance()->date = "202610";
    Score score("allrank", "5");
    ASSERT_TRUE(Contains(transport->sent.back()->url, "getScore"));
    transport->Answer(transport->sent.size() - 1, R"({"status":1,"msg":"","data":300})");
    game.Step(2);
    EXPECT_EQ(score.score(), 300);

    score.UploadScore(200);  // Beats nothing: not sent.
    const std::size_t before = transport->sent.size();
    score.UploadScore(700);
    score.UploadScore(500);
    ASSERT_EQ(transport->sent.size(), before + 2);
    EXPECT_EQ(transport->Field(before + 1, "score"), "500");
    // This answers the request that carried 700, yet the score becomes 500: a confirmation stores
    // the latest uploaded value, not the one its own request carried. The same value goes to the
    // preferences.
    transport->Answer(before, R"({"status":1,"msg":"","data":null})");
    game.Step(2);
    EXPECT_EQ(score.score(), 500);
    EXPECT_EQ(Preferences::GetInt("Network_Score_5allrank"), 500);
}

// The base part is built first, so the installation is already running when the node for the
// system is created.
struct Rivals : Scripted {
    HighestScoreSystem& system = Node::Create("Rivals").Add<HighestScoreSystem>();

    // Ranks are given by position from 1, so the entries have to be listed best first. Each row is
    // added to the server manager before the system is handed its id.
    void Board(const std::vector<std::pair<std::string, int>>& entries) {
        system.Clear();
        int rank = 1;
        for (const auto& [id, score] : entries) {
            ServerManager::Instance().AddGlobalTopRun({.userId = id, .highestScore = score, .rank = rank++});
            system.Add(id);
        }
    }
};

TEST_F(Rivals, TheNextRivalIsTheFirstFarEnoughAheadAndPassedOnesAreRemembered) {
    PlayerInfo::Instance().SetTranscendByLeadborad(true);
    Board({{"a", 900}, {"b", 200}, {"c", 150}, {"d", 50}});
    const TopRun* first = system.Init();  // Not on the board: the last entry.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userId, "d");
    system.rankId = 2;  // The 150 entry was just passed at 160: 200 is too close.
    const TopRun* next = system.Next(160);
    // The 200 entry is only 40 points ahead of 160 and is skipped, while the 900 entry is 740
    // ahead and is taken.
    ASSERT_TRUE(next);
    EXPECT_EQ(next->userId, "a");
    system.rankId = 2;
    system.Next(210);
    // At 210 the 200 entry lies behind the player, so it is the one remembered as beaten.
    EXPECT_EQ(system.lastBeatenTopRun->userId, "b");

    // A later pull that shortens the list ends the walk instead of reading past it.
    system.rankId = 4;
    Board({{"a", 900}});
    EXPECT_EQ(system.Next(100), nullptr);
    // No result is checked here: the call only has to come back with the shortened list in place.
    system.End(5000);
}

// The flag for the server's board starts out false, so the system begins with its built-in rivals
// at the lowest one. Going from 400 to a score of 450 passes that rival, names the next at 1500
// and sets the flag.
TEST_F(Rivals, PassingABuiltInRivalSwitchesToTheWeeklyBoard) {
    PlayerInfo::Instance().SetTranscendByLeadborad(false);
    system.topRuns_AI = {{"Mo", 3000, 1}, {"Lu", 1500, 2}, {"Ki", 400, 3}};
    const TopRun* first = system.Init();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->userId, "Ki");
    EXPECT_TRUE(system.isAI);
    const TopRun* next = system.Next(450);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->userId, "Lu");
    EXPECT_TRUE(PlayerInfo::Instance().transcendByLeadborad());
    // Never pulled: the built-in rivals stay in use.
    EXPECT_FALSE(system.topRunList.has_value() && system.topRunList->size() > 0);
}

// A board's rows are kept in their order with the low 32 bits of their scores, as the server's
// numbers are read everywhere; a row whose score is no number, or one beyond any score, is left out.
TEST_F(Scripted, ABoardKeepsTheRowsWhoseScoresAreNumbersAScoreCanBe) {
    const Json board = Json::parse(R"({"a": 500, "b": 7.1e76, "c": "900", "d": 1200.7, "e": -1e300,
                                       "f": 4294967796, "g": null, "h": -2})");
    std::vector<std::tuple<std::string, int, int>> rows;
    for (const TopRun* run : ServerManager::Instance().AddGlobalTopRuns(board))
        rows.emplace_back(run->userId, run->highestScore, run->rank);
    // Ranks count the rows that are kept, so the row with 1200.7 is second and its fraction is cut
    // off. The value 4294967796 is 2^32 + 500 and becomes 500. Rows are not sorted by score, and a
    // negative one such as -2 stays.
    EXPECT_EQ(rows, (std::vector<std::tuple<std::string, int, int>>{
                        {"a", 500, 1}, {"d", 1200, 2}, {"f", 500, 3}, {"h", -2, 4}}));
}

// The name every new profile is given goes to the server as it stands; boards and labels show it in
// the language of the texts, and a name the player chose as it was typed.
TEST_F(Scripted, TheUnchosenNameIsShownInTheTextsLanguageAndAChosenOneAsItIs) {
    struct Case {
        const char* language;
        const char* shown;
    };
    for (const Case& c : {Case{"english", "Player"}, Case{"japanese", "プレイヤー"}, Case{"chinese", "玩家"},
                          Case{"chinese_traditional", "玩家"}}) {
        Strings::SetLanguage(c.language);
        EXPECT_EQ(ServerManager::DisplayName(ServerManager::kDefaultName), c.shown) << c.language;
        // The default name is translated only when it is the whole name, so a chosen name that
        // merely contains it is left alone.
        EXPECT_EQ(ServerManager::DisplayName("Ada 玩家"), "Ada 玩家") << c.language;
    }
    Strings::SetLanguage("english");
}

// The user's own values on three starts: the first fetches all of them, a later one in the same week
// shows what the mirrors hold without asking, and the first one in a new week starts the week afresh.
TEST_F(Scripted, OnlyAFirstStartFetchesTheUsersValuesAndANewWeekStartsFromNothing) {
    // Signs in by hand for the given week, requests the user's information and lists what was
    // asked. Each entry is the last part of the address plus the rk field or, where that is
    // missing, the rank tag. Other requests are left out, but picture downloads are kept so that
    // one would show up.
    const auto start = [&](const char* week) {
        SecondManager::Instance()->_guestLoginIn = {.hasInited = true, .userId = "5"};
        ServeTimeUpdate::Instance()->_serverTime = 1773014397;
        ServeTimeUpdate::Instance()->date = week;
        const std::size_t from = transport->sent.size();
        ServerManager::Instance().RequestUserInformation(PlatFormType::guest, "5");
        game.Step(12);
        std::vector<std::string> asked;
        for (std::size_t i = from; i < transport->sent.size(); ++i) {
            const std::string& url = transport->sent[i]->url;
            if (!Contains(url, "/Appdata/") && !Contains(url, ".png")) continue;
            const std::string key = transport->Field(i, "rk") != "<none>" ? transport->Field(i, "rk")
                                                                          : transport->Field(i, "rank_tag");
            asked.push_back(url.substr(url.rfind('/') + 1) + " " + key);
        }
        return asked;
    };
    ServerManager& server = ServerManager::Instance();
    EXPECT_EQ(server.GetPlayerName(), "player04525") << "before the name is made";

    const std::size_t first = transport->sent.size();
    EXPECT_THAT(start("202610"),
                ElementsAre("get playerName", "getScore allrank", "getScore viprank", "getLevel allrank",
                            "getLevel viprank", "get pictureUrl", "hgetall VIVod"));
    EXPECT_EQ(Preferences::GetString("Network_PlayerName_5"), "玩家");
    // This key holds a text and not a score. The week's score is stored under the key that also
    // carries the board's name.
    EXPECT_EQ(Preferences::GetString("Network_Score_5"), "no");
    EXPECT_EQ(Preferences::GetString("Network_PlayerLevel_5"),
              std::to_string(PlayerInfo::Instance().amountOfLevel()));
    for (std::size_t i = first; i < transport->sent.size(); ++i) {
        const std::string& url = transport->sent[i]->url;
        // The address test also matches getScore and getLevel, so the rk field is what picks out
        // the name. The viprank, picture and profile requests are left without an answer.
        if (Contains(url, "/Appdata/get") && transport->Field(i, "rk") == "playerName")
            transport->Answer(i, R"({"status":1,"data":{"5":"Ada"}})");
        if (Contains(url, "/Appdata/getScore") && transport->Field(i, "rank_tag") == "allrank")
            transport->Answer(i, R"({"status":1,"data":400})");
        if (Contains(url, "/Appdata/getLevel") && transport->Field(i, "rank_tag") == "allrank")
            transport->Answer(i, R"({"status":1,"data":3})");
    }
    game.Step(2);
    EXPECT_EQ(server.GetPlayerName(), "Ada");
    EXPECT_EQ(server.Score_Week()->score(), 400);
    // The rank comes from the getLevel request. Its reply and the score's are bare numbers, while
    // the name arrives in an object keyed by user id.
    EXPECT_EQ(server.RankID_Week()->rankID(), 3);
    // Stored by hand so that the next start has a picture address to show. Without it, the missing
    // download would prove nothing.
    Preferences::SetString("Network_PictureUrl_5", "http://pictures/a.png");

    game.Relaunch();
    EXPECT_THAT(start("202610"), ElementsAre("hgetall VIVod")) << "no picture download either";
    // The instance is asked for again because the reference above was taken before the relaunch.
    EXPECT_EQ(ServerManager::Instance().GetPlayerName(), "Ada");
    EXPECT_EQ(ServerManager::Instance().Score_Week()->score(), 400);
    EXPECT_EQ(ServerManager::Instance().RankID_Week()->rankID(), 3);

    game.Relaunch();
    EXPECT_THAT(start("202611"), ElementsAre("hgetall VIVod"));
    EXPECT_EQ(ServerManager::Instance().Score_Week()->score(), 0);
    // A rank of -1 means that there is none yet this week, while the score starts from 0. The old
    // values have to go without any request being sent, as the list of requests above shows.
    EXPECT_EQ(ServerManager::Instance().RankID_Week()->rankID(), -1);
    EXPECT_EQ(Preferences::GetInt("Network_Score_5allrank"), 0);
    // Despite its key, this entry holds the id of the week, which now matches the new one.
    EXPECT_EQ(Preferences::GetString("Network_RankID_allrank"), "202611");
}

TEST_F(Scripted, ANameIsSentOnlyWhenSignedInNewAndNotEmpty) {
    SecondManager::Instance()->_guestLoginIn = {.hasInited = true, .userId = "5"};
    ServeTimeUpdate::Instance()->_serverTime = 1773014397;
    ServeTimeUpdate::Instance()->date = "202610";
    ServerManager& server = ServerManager::Instance();
    server.RequestUserInformation(PlatFormType::guest, "5");
    game.Step(12);
    // The profile record goes to hcommit, which this path does not match, so only uploads of
    // single values are counted.
    const auto commits = [&] {
        int count = 0;
        for (const auto& request : transport->sent)
            count += Contains(request->url, "/Appdata/commit") ? 1 : 0;
        return count;
    };
    server.UploadPlayerName(server.GetPlayerName());
    server.UploadPlayerName("");
    EXPECT_EQ(commits(), 0) << "the current name, or none";
    SecondManager::Instance()->_guestLoginIn.hasInited = false;
    server.UploadPlayerName("Ada");
    EXPECT_EQ(commits(), 0) << "signed out";
    SecondManager::Instance()->_guestLoginIn.hasInited = true;
    // The same name was refused while signed out and is sent now, so the refused attempt did not
    // make it the current name. Otherwise it would be held back as unchanged.
    server.UploadPlayerName("Ada");
    EXPECT_EQ(commits(), 1);
}

TEST_F(Scripted, OnlyAReplyWithAnotherStatusAndATextSignsIn) {
    struct Case {
        std::optional<std::string> reply;
        bool signsIn;
    };
    // A user id is accepted only as text: the number 9 does not sign in even with status 1. A
    // status of -1 is refused although its data would do. The last case shows that a status other
    // than 1 can sign in.
    for (const Case& c :
         {Case{std::nullopt, false}, Case{"", false}, Case{"busy", false},
          Case{R"({"status":-1,"data":"9"})", false}, Case{R"({"status":0,"msg":"no"})", false},
          Case{R"({"status":1,"data":9})", false}, Case{R"({"status":1})", false},
          Case{R"(["status"])", false}, Case{R"({"status":2,"data":"9"})", true}}) {
        SecondManager::LoginIn record;
        record.GetUserIDListener(c.reply);
        EXPECT_EQ(record.hasInited, c.signsIn) << c.reply.value_or("<none>");
        // A refused reply has to leave the id empty as well, so that no half-made sign-in remains.
        EXPECT_EQ(record.userId, c.signsIn ? "9" : "") << c.reply.value_or("<none>");
    }
}

TEST_F(Scripted, OnlyANewerServerTimeMovesTheClock) {
    ServeTimeUpdate& clock = *ServeTimeUpdate::Instance();
    // The blank and the line break around the number are accepted. The remaining time is counted
    // to midnight, which gives the 3 below.
    clock.GetServerTimeListener(" 1773014397\n");  // Sunday, three seconds before midnight.
    ASSERT_EQ(clock._serverTime, 1773014397);
    EXPECT_EQ(clock.date, "202610");
    EXPECT_EQ(clock._deltaTime, 3);
    // The same time, an older one, a word, a fraction, an empty reply and no reply at all: none of
    // them changes the time or the week.
    for (const std::optional<std::string>& reply : std::vector<std::optional<std::string>>{
             "1773014397", "1773014000", "soon", "12.5", "", std::nullopt}) {
        clock.IsActive = false;
        clock.GetServerTimeListener(reply);
        // The flag is set again even by a reply that is not used, so an unusable answer does not
        // leave the clock inactive.
        EXPECT_TRUE(clock.IsActive);
        EXPECT_EQ(clock._serverTime, 1773014397) << reply.value_or("<none>");
        EXPECT_EQ(clock.date, "202610");
    }
    // Three seconds later is exactly midnight, so the smallest step that crosses into Monday has
    // to change the week.
    clock.GetServerTimeListener("1773014400");
    EXPECT_EQ(clock.date, "202611") << "Monday";
}

}  // namespace
}  // namespace game::testing_online
