/*
 * Runs the game's online client against a LocalServer over real HTTP on the loopback address, and
 * against a SideServer that serves pictures or deliberately bad replies. An Installation stands
 * for one copy of the game, and its frames are stepped by the test, so most checks step until a
 * reply has shown its effect. The game's managers are reached through singletons, which is why one
 * installation's app is ended before another starts. World holds a server together with the clock
 * it reads, so a test can move the server's time by storing a number.
 */
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/server/local_server.h"
#include "engine/host/image.h"
#include "engine/host/preferences.h"
#include "engine/text/digest.h"
#include "game/core/player_info.h"
#include "game/online/brenn_app.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/online/network.h"
#include "game/online/rank_board.h"
#include "game/online/server_manager.h"
#include "online_support.h"

namespace game::testing_online {
namespace {

using desktop::LocalServer;

// Midnight is at 1773014400, three seconds later, so adding 10 lands 7 seconds into Monday and in
// the next week.
constexpr std::int64_t kSunday2359 = 1773014397;  // 2026-03-08 23:59:57 UTC.

// A real transport with short limits: 1 second to connect and 3 seconds for a whole request, so a
// server that does not answer costs a test little time.
std::shared_ptr<HttpTransport> RealTransport() {
    return MakeNetworkTransport(
        {.connectMilliseconds = 1000, .totalMilliseconds = 3000, .patienceMilliseconds = 5});
}

// Serves small pictures, and whatever a test asks of a misbehaving server, on a loopback port.
class SideServer {
public:
    using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit SideServer(Answer answer) {
        // One handler answers both methods on any path, so it has to tell requests apart by
        // itself.
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        // One request per connection: an idle kept-alive connection would otherwise hold a worker
        // thread and delay the server's end.
        server_.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so Address() is already right when the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~SideServer() {
        // Raised before the server is stopped and joined, because handlers that wait or stream
        // watch this flag. Without it the join would have to wait for them to run their full
        // length.
        released = true;
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

    // Atomic because the handlers read it on the server's threads while the destructor sets it on
    // the test's.
    std::atomic<bool> released = false;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Every channel byte gets the same shade, and PNG is lossless, so one byte of the decoded picture
// is enough to tell which one arrived.
std::string Png(int side, std::uint8_t shade) {
    Image image(side, side);
    for (std::uint8_t& channel : image.pixels) channel = shade;
    return EncodePng(image);
}

// The order of the members matters. They are destroyed from last to first, so the directory and
// the clock outlive the server that uses them. The clock is atomic because the server may read it
// from its own thread, and it starts three days before the Sunday, well inside week 202610.
struct World {
    TemporaryDirectory serverDirectory;
    std::atomic<std::int64_t> serverNow = kSunday2359 - 3 * 24 * 3600;
    LocalServer server{{.database = serverDirectory.Path() / "server.sqlite",
                        .tokenSalt = "saltForTests",
                        .now = [this] { return serverNow.load(); }}};
    SideServer pictures{[](const httplib::Request& request, httplib::Response& response) {
        response.set_content(Png(16, request.path == "/a.png" ? 40 : 200), "image/png");
    }};
};

// Plays one installation's week: a name, a picture and a score.
void PlayWeek(Installation& game, const std::string& name, const std::string& picture, int score) {
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_TRUE(game.SignIn());
    ServerManager& server = ServerManager::Instance();
    server.UploadPlayerName(name);
    server.currentServerData->pictureUrl->UploadKeyValue_Strict(picture);
    server.UploadScore(score);
    // The uploads are confirmed over later frames. The caller quits this app straight afterwards,
    // so the helper waits until the name, the score and the picture have all come through.
    EXPECT_TRUE(game.StepUntil([&] {
        return server.GetPlayerName() == name && server.Score_Week()->score() == score &&
               ImageManager::Instance().ContainsKey(picture);
    }));
}

// The weekly board as the rival list sees it, with everyone's names and pictures.
std::vector<std::string> PullBoard(Installation& game) {
    HighestScoreSystem& rivals = Node::Create("Rivals").Add<HighestScoreSystem>();
    rivals.Request();
    game.StepUntil([&] { return rivals.topRunList && !rivals.topRunList->empty(); });
    std::vector<std::string> names;
    // If the list never arrived, an empty one is used, and the caller's comparison then fails
    // instead of the loop reading a missing value.
    for (const std::string& id : rivals.topRunList.value_or(std::vector<std::string>{})) {
        // A rival's record is fetched after the list, and "----" stands in for the name until it
        // comes. The wait's result is not checked: a name that never arrives shows up as "----" in
        // the returned list.
        game.StepUntil([&] { return ServerManager::Instance().GetTopRunInfo(id).playerName != "----"; }, 300);
        names.push_back(
            id == SecondManager::userId() ? "me" : ServerManager::Instance().GetTopRunInfo(id).playerName);
    }
    return names;
}

TEST(LocalServer, TwoInstallationsSeeEachOthersNamesPicturesAndScoresInOrder) {
    World world;
    const std::string pictureA = world.pictures.Address() + "/a.png";
    const std::string pictureB = world.pictures.Address() + "/b.png";
    Installation first(RealTransport(), world.server.Address());
    PlayWeek(first, "Ada", pictureA, 500);
    // The first app is ended completely before the second is built, since both would use the same
    // singletons.
    first.app->Quit();
    first.app.reset();

    Installation second(RealTransport(), world.server.Address());
    PlayWeek(second, "Bea 玩家", pictureB, 900);
    EXPECT_THAT(PullBoard(second), testing::ElementsAre("me", "Ada"));
    // The server is expected to have numbered the two players 1 and 2, so whichever id is not ours
    // is the first player's.
    const std::string firstId = SecondManager::userId() == "1" ? "2" : "1";
    EXPECT_TRUE(second.StepUntil([&] { return ImageManager::Instance().ContainsKey(pictureA); }));
    EXPECT_EQ(ServerManager::Instance().GetTopRunInfo(firstId).pictureUrl, pictureA);
    // 40 is the shade the picture server gives /a.png; any other path gets 200.
    EXPECT_EQ(ImageManager::Instance().GetTexture(pictureA)->Pixels().pixels[0], 40);
    second.app->Quit();
    second.app.reset();

    // Starts the first installation again on what it stored earlier. The board now reads the other
    // way round: 900 for the rival, then this player's 500.
    first.Launch();
    ASSERT_TRUE(first.SignIn());
    EXPECT_EQ(ServerManager::Instance().GetPlayerName(), "Ada");  // From the mirror, before any reply.
    EXPECT_THAT(PullBoard(first), testing::ElementsAre("Bea 玩家", "me"));
}

// Signs a player in and gives it a name and a score the way the game's client would.
std::string SeedPlayer(httplib::Client& client, const std::string& uuid, int score, std::int64_t stamp,
                       const std::string& week) {
    const auto login = client.Post("/User/myid", httplib::Params{{"app_id", "1001"}, {"uuid", uuid}});
    const std::string id = nlohmann::json::parse(login->body)["data"];
    const std::string stampText = std::to_string(stamp);
    // The token is the MD5 of the id, the salt, the app id, the uuid and the stamp, joined in that
    // order. The salt has to equal the one World gives its server, and the stamp in the digest
    // must be the one sent in the form.
    httplib::Params signedForm{{"app_id", "1001"},
                               {"user_id", id},
                               {"uuid", uuid},
                               {"stamp", stampText},
                               {"token", Md5Hex(id + "saltForTests" + "1001" + uuid + stampText)}};
    httplib::Params score_form = signedForm;
    // The week is passed in by the caller and has to be the one the server's clock is in for the
    // score to appear on the current board.
    score_form.insert(
        {{"rank_tag", "allrank"}, {"rank_type", "week"}, {"date", week}, {"score", std::to_string(score)}});
    EXPECT_EQ(nlohmann::json::parse(client.Post("/Appdata/setRankList", score_form)->body)["status"], 1);
    httplib::Params record = signedForm;
    // The name is the uuid, which is how a board row can be traced back to its seed. It is pasted
    // into the JSON unescaped, so a uuid must not contain quotes or backslashes.
    record.insert({{"rk", "VIVod"}, {"json", R"({"playerName":")" + uuid + R"(","playerLvl":"3"})"}});
    EXPECT_EQ(nlohmann::json::parse(client.Post("/Appdata/hcommit", record)->body)["status"], 1);
    return id;
}

// The seeds score 1000 to 2490 in steps of 10. The player's 1005 beats just the seed with 1000, so
// 149 are ahead and the rank is 150 of 151. The hundredth row is seed 50, with 1000 + 10 * 50 =
// 1500.
TEST(LocalServer, ABoardOf150ShowsItsTop100AndThePlayersOwnRow) {
    World world;
    httplib::Client client("127.0.0.1", world.server.Port());
    for (int i = 0; i < 150; ++i) {
        SeedPlayer(client, fmt::format("seed-{}", i), 1000 + 10 * i, world.serverNow, "202610");
    }

    Installation game(RealTransport(), world.server.Address());
    ASSERT_TRUE(game.SignIn());
    ServerManager::Instance().UploadScore(1005);  // Between the two weakest seeds.
    ASSERT_TRUE(game.StepUntil([] { return ServerManager::Instance().RankID_Week()->rankID() == 150; }));

    GlobalScrollView& list = Node::Create("List").Add<GlobalScrollView>();
    std::vector<RankCellLook> rows;
    int closed = 0;
    // The hooks take the place of the screen: rows are gathered as they would look, and closings
    // of the popup are counted.
    list.hooks.fillTable = [&](const std::vector<const TopRun*>& entries) {
        for (const TopRun* entry : entries) rows.push_back(LookOf(*entry));
    };
    list.hooks.closeLoadingPopup = [&] { ++closed; };
    list.Show();
    ASSERT_TRUE(game.StepUntil([&] { return list.result != PullListResult::None; }));
    EXPECT_EQ(list.result, PullListResult::Success);
    // One more frame runs before the count is read; the popup must have been closed exactly once
    // by then.
    game.Step();
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0].medalSprite, "Rank_icon_place_first");
    EXPECT_EQ(rows[0].name, "seed-149");
    EXPECT_EQ(rows[0].score, "2490");
    EXPECT_EQ(rows[3].rankText, "4");
    EXPECT_TRUE(rows[3].fillSpr);
    EXPECT_EQ(rows[99].score, "1500");
    const MyRankLook own = MyRankRow();
    EXPECT_EQ(own.rank, "150");
    EXPECT_EQ(own.score, "1005");
    EXPECT_EQ(own.name, "Player");            // the default name, shown in the texts' language
    EXPECT_EQ(list.topRunList.size(), 151u);  // The rivals see the whole board.
    // The list got its entries without a rival system being present.
    EXPECT_EQ(HighestScoreSystem::Instance(), nullptr);
}

TEST(LocalServer, TheWeekRollsOverAtTheServersMidnightAndTheNewWeekStartsFromZero) {
    World world;
    world.serverNow = kSunday2359;
    Installation game(RealTransport(), world.server.Address());
    ASSERT_TRUE(game.SignIn());
    EXPECT_EQ(ServeTimeUpdate::Date(), "202610");
    ServerManager& server = ServerManager::Instance();
    server.UploadScore(700);
    // The old week needs a confirmed score and rank before the clock moves, or the zeroing below
    // would prove nothing.
    ASSERT_TRUE(game.StepUntil(
        [&] { return server.Score_Week()->score() == 700 && server.RankID_Week()->rankID() == 1; }));

    world.serverNow = kSunday2359 + 10;  // Monday, 7 seconds past midnight.
    // The client learns the date from the server, so the change shows only after a later time
    // reply; the wait gets a generous bound for that.
    ASSERT_TRUE(game.StepUntil([] { return ServeTimeUpdate::Date() == "202611"; }, 3000));
    // The new week's board shows the player unranked, with nothing scored yet.
    EXPECT_EQ(server.Score_Week()->score(), 0);
    EXPECT_EQ(server.RankID_Week()->rankID(), -1);
    EXPECT_EQ(Preferences::GetString("Network_RankID_allrank"), "202611");
    server.UploadScore(300);
    // An upload is not shown until the server confirms it, so straight after the call the score is
    // still 0.
    EXPECT_EQ(server.Score_Week()->score(), 0);
    ASSERT_TRUE(game.StepUntil([&] { return server.Score_Week()->score() == 300; }));
    EXPECT_EQ(Preferences::GetString("Network_Score_allrank"), "202611");

    // The next start keeps the new week's score rather than zeroing it.
    game.Relaunch();
    ASSERT_TRUE(game.SignIn());
    EXPECT_EQ(ServerManager::Instance().Score_Week()->score(), 300);
}

// Three commits differ just in user id and token, so each answer can be put down to one of them.
// The clock stands still here, so the stamp in the form equals the one in the digests.
TEST(LocalServer, RefusesBadTokensAndWritesToOtherUsers) {
    World world;
    httplib::Client client("127.0.0.1", world.server.Port());
    const std::string mine = SeedPlayer(client, "device-a", 10, world.serverNow, "202610");
    const std::string theirs = SeedPlayer(client, "device-b", 20, world.serverNow, "202610");
    auto commit = [&](const std::string& userId, const std::string& token) {
        const std::string stamp = std::to_string(world.serverNow.load());
        const httplib::Params form{{"app_id", "1001"},     {"user_id", userId}, {"uuid", "device-a"},
                                   {"stamp", stamp},       {"token", token},    {"rk", "playerName"},
                                   {"rv", "x' OR 1=1; --"}};
        return nlohmann::json::parse(client.Post("/Appdata/commit", form)->body);
    };
    const std::string stamp = std::to_string(world.serverNow.load());
    EXPECT_EQ(commit(mine, "0123")["status"], 0);
    // The digest itself is correct for this id and uuid. What must be refused is the pairing: the
    // id belongs to device-b, but the form comes from device-a.
    EXPECT_EQ(commit(theirs, Md5Hex(theirs + "saltForTests1001device-a" + stamp))["status"], 0);
    EXPECT_EQ(commit(mine, Md5Hex(mine + "saltForTests1001device-a" + stamp))["status"], 1);
}

TEST(LocalServer, ARedeemCodePaysOncePerDeviceAndCountersAddUp) {
    World world;
    world.server.AddRedeemCode("SPRING", R"([{"goods_type":"1","goods_id":"1","goods_num":"500"}])");
    // Expires one second before the server's present time, so it is known but out of date.
    world.server.AddRedeemCode("OLD", "[]", world.serverNow - 1);
    Installation game(RealTransport(), world.server.Address());
    RecodeManager& recode = RecodeManager::Instance();
    std::vector<int> slideIns;
    recode.onRecodeStatusPickedUp = [&](int success) { slideIns.push_back(success); };
    auto redeem = [&](const char* code) {
        recode.SendRecode(code);
        // Counted after the send, which relies on the answer arriving in a later step. Were the
        // callback to run inside SendRecode, this would wait for one answer too many.
        const std::size_t expected = slideIns.size() + 1;
        EXPECT_TRUE(game.StepUntil([&] { return slideIns.size() == expected; }));
        return recode.result;
    };
    const int coins = PlayerInfo::Instance().amountOfCoins();
    EXPECT_EQ(redeem("SPRING"), RecodeManager::RecodeResult::Success);
    // The coins are compared after this call, which collects the goods of the redeemed code; the
    // earlier Success reports the server's answer.
    recode.GetRecodeGoods();
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), coins + 500);
    EXPECT_EQ(redeem("SPRING"), RecodeManager::RecodeResult::HadUsed);
    EXPECT_EQ(redeem("OLD"), RecodeManager::RecodeResult::OutTime);
    EXPECT_EQ(redeem("x' OR '1'='1"), RecodeManager::RecodeResult::Invalid);
    EXPECT_THAT(slideIns, testing::ElementsAre(1, 0, 0, 0));

    // Two reports of the same event, 2 and 3, must add up to 5 on the server. The first is sent
    // without a callback, so the wait checks the total as well as the second one's answer.
    BrennApp::Instance().Statistics("", "", "level_up", 0, 2);
    bool answered = false;
    BrennApp::Instance().Statistics("", "", "level_up", 0, 3,
                                    [&](const std::optional<std::string>&) { answered = true; });
    EXPECT_TRUE(game.StepUntil([&] { return answered && world.server.CounterTotal("level_up") == 5; }));
}

// The tables are laid out on the server's thread: a query made at once waits for them, a server
// ended at once still ends, and a file that is no database is refused before the launch goes on.
TEST(LocalServer, ItsTablesAreThereForTheFirstQueryAndItEndsHoweverSoon) {
    TemporaryDirectory directory;
    // Each round uses a new file, so the tables have to be laid out from nothing while the server
    // is already being ended.
    for (int i = 0; i < 20; ++i) {
        const LocalServer ended({.database = directory.Path() / fmt::format("ended{}.sqlite", i)});
    }
    LocalServer server({.database = directory.Path() / "server.sqlite"});
    server.AddRedeemCode("SPRING", "[]");
    EXPECT_EQ(server.CounterTotal("level_up"), 0);

    const std::filesystem::path notADatabase = directory.Path() / "notes.sqlite";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the server opens the file. It must not be empty, because SQLite accepts an empty file as a
    // new database.
    std::ofstream(notADatabase) << std::string(4096, 'x');
    EXPECT_THROW(LocalServer({.database = notADatabase}), engine::FatalError);
}

// Hangs withholds every reply, sign-in included. Huge and HugeStream send the same amount, the
// first with a declared length and the second in chunks.
enum class Misbehaviour { Down, Hangs, Html, CutJson, WrongTypes, Huge, HugeStream };

// Passes requests to the real transport and keeps them, so a test can see how each one ended.
class KeepingTransport : public HttpTransport {
public:
    explicit KeepingTransport(std::shared_ptr<HttpTransport> inner) : inner_(std::move(inner)) {}
    void Send(std::shared_ptr<HttpRequest> request) override {
        // Kept before the pointer is moved on. Sharing ownership keeps the body and the error
        // readable after the game has dropped the request.
        kept.push_back(request);
        inner_->Send(std::move(request));
    }
    void Poll() override { inner_->Poll(); }

    std::vector<std::shared_ptr<HttpRequest>> kept;

private:
    std::shared_ptr<HttpTransport> inner_;
};

// Fifty megabytes a reply: declared up front, or sent in pieces with no length, slowly enough that
// the reply is still arriving over many frames.
constexpr std::size_t kHugeReply = std::size_t{50} << 20;
// 50 MB in pieces of 65536 bytes makes 800 pieces. With the 4 ms pause before each, a full reply
// takes at least 3.2 seconds.
constexpr std::size_t kStreamPiece = 64 << 10;

class BadServer : public testing::TestWithParam<Misbehaviour> {
protected:
    using Clock = std::chrono::steady_clock;

    // Steps as Installation::StepUntil does, timing each frame.
    void StepTimed(Installation& game, int frames) {
        // The pause comes after the measurement, so just the game's own step counts towards the
        // longest frame. It also gives the server's threads time to answer.
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point start = Clock::now();
            game.Step();
            longestFrame = std::max(longestFrame, Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Clock::duration longestFrame{};
    // Written on the server's threads and read by the test. As fixture members they outlive the
    // server, which is local to the test body.
    std::atomic<std::size_t> streamed = 0;  // Bytes of the streamed replies sent so far.
    std::atomic<int> streaming = 0;         // Streamed replies under way.
};

// A frame of the online layer takes a millisecond or so, and up to the transport's 5 ms of patience
// when it sends; waiting on a server that hangs takes the transport's 5 s to connect or 20 s in all,
// and reading 50 MB seconds more. The bounds lie well under those and well over what a loaded machine
// under the sanitizers takes (single frames of 45 ms, once 442 ms, were seen), so that they tell a
// wait on the server from a slow machine.
constexpr auto kLongestFrame = std::chrono::milliseconds(2000);
constexpr auto kPromptQuit = std::chrono::milliseconds(3000);

TEST_P(BadServer, NeverCrashesNorHoldsUpAFrameAndQuitsPromptly) {
    const Misbehaviour kind = GetParam();
    std::atomic<std::int64_t> now = kSunday2359;
    SideServer bad([&](const httplib::Request& request, httplib::Response& response) {
        // Time and sign-in get proper replies, except from a server that hangs, so the client gets
        // far enough to meet the bad replies to its other requests.
        if (request.path == "/index/gettime" && kind != Misbehaviour::Hangs) {
            response.set_content(std::to_string(now.load()), "text/plain");
            return;
        }
        if (request.path == "/User/myid" && kind != Misbehaviour::Hangs) {
            response.set_content(R"({"status":1,"data":"7"})", "application/json");
            return;
        }
        switch (kind) {
            case Misbehaviour::Down: response.status = 503; break;
            case Misbehaviour::Hangs:
                // Waits up to 500 * 10 ms = 5 seconds, longer than the 3 seconds the transport
                // allows a request, but stops early once the server is being ended.
                for (int i = 0; i < 500 && !bad.released; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                break;
            case Misbehaviour::Html:
                response.set_content("<html><body>status: down</body></html>", "text/html");
                break;
            case Misbehaviour::CutJson:
                response.set_content(R"({"status":1,"data":{"7":"na)", "application/json");
                break;
            case Misbehaviour::WrongTypes:
                // The JSON is well formed and the status is a valid 1, but the message is a number
                // and the members under data have unexpected kinds, including the one for the
                // signed-in id 7.
                response.set_content(R"({"status":1,"msg":3,"data":{"7":[1,{"a":2}],"1":"x"}})",
                                     "application/json");
                break;
            case Misbehaviour::Huge:
                response.set_content(std::string(kHugeReply, '{'), "application/json");
                break;
            case Misbehaviour::HugeStream:
                ++streaming;
                response.set_chunked_content_provider(
                    "application/json",
                    [this, &bad](std::size_t offset, httplib::DataSink& sink) {
                        // Ends the reply when it is complete, or early when the server is being
                        // ended, so that the destructor does not wait for the rest.
                        if (bad.released || offset >= kHugeReply) {
                            sink.done();
                            return true;
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(4));
                        const std::string piece(kStreamPiece, offset == 0 ? '{' : '"');
                        streamed += piece.size();
                        return sink.write(piece.data(), piece.size());
                    },
                    [this](bool) { --streaming; });
                break;
        }
    });
    // Down points the game at port 9, where this server does not listen, so the 503 above is not
    // what the game meets.
    const std::string address = kind == Misbehaviour::Down ? "http://127.0.0.1:9" : bad.Address();
    auto transport = std::make_shared<KeepingTransport>(RealTransport());
    auto game = std::make_unique<Installation>(transport, address);
    const int frames = 1500;
    StepTimed(*game, frames);
    EXPECT_EQ(game->steps, frames);
    ServerManager& server = ServerManager::Instance();
    if (kind != Misbehaviour::Hangs && kind != Misbehaviour::Down) {
        ASSERT_NE(server.Score_Week(), nullptr);
        server.UploadScore(100);
        server.UploadPlayerName("Name");
        HighestScoreSystem& rivals = Node::Create("Rivals").Add<HighestScoreSystem>();
        rivals.Request();
        StepTimed(*game, 300);
        if (kind == Misbehaviour::WrongTypes) {
            // A status of 1 confirms an upload; members of the wrong kind are passed over.
            EXPECT_EQ(server.Score_Week()->score(), 100);
            EXPECT_EQ(server.GetPlayerName(), "Name");
            // A usable reply without usable entries gives an empty list, whereas below, where no
            // reply could be read, the list has no value at all.
            EXPECT_EQ(rivals.topRunList, std::vector<std::string>{});
        } else {
            EXPECT_EQ(server.Score_Week()->score(), 0);
            EXPECT_EQ(server.GetPlayerName(), ServerManager::kDefaultName);
            EXPECT_FALSE(rivals.topRunList.has_value());
        }
    } else {
        EXPECT_EQ(server.Score_Week(), nullptr);
    }
    EXPECT_LT(longestFrame, kLongestFrame)
        << "the longest frame took " << std::chrono::duration<double, std::milli>(longestFrame).count()
        << " ms";

    if (kind == Misbehaviour::Huge || kind == Misbehaviour::HugeStream) {
        // No reply is held whole: each is cut off at the transport's limit, and the game is told why.
        int cut = 0;
        for (const auto& request : transport->kept) {
            // RealTransport sets just the three times, so the body limit expected here is the
            // default one.
            EXPECT_LE(request->body.size(), HttpLimits{}.maxBodyBytes) << request->url;
            cut += request->isDone && Contains(request->error, "larger than");
        }
        EXPECT_GT(cut, 0);
    }
    if (kind == Misbehaviour::HugeStream) {
        // Quit while a reply is still coming in.
        const std::size_t before = streamed;
        server.UploadPlayerName("Later");
        // Waits for a stream that is open and has sent more than 1 MB since the mark, so that the
        // quit below happens in the middle of a reply.
        ASSERT_TRUE(game->StepUntil([&] { return streaming > 0 && streamed > before + (1 << 20); }));
    }
    const Clock::time_point quitting = Clock::now();
    // The game goes first, then the test's own share of the transport, which would otherwise keep
    // it alive. The bad server is still running, so ending it is not part of the time measured.
    game.reset();  // Quitting abandons whatever is in flight.
    transport.reset();
    const Clock::duration quit = Clock::now() - quitting;
    EXPECT_LT(quit, kPromptQuit) << "quitting took "
                                 << std::chrono::duration<double, std::milli>(quit).count() << " ms";
    // Both times go into the test report, so they can be compared between machines even when the
    // bounds hold.
    RecordProperty("longestFrameMs",
                   std::to_string(std::chrono::duration<double, std::milli>(longestFrame).count()));
    RecordProperty("quitMs", std::to_string(std::chrono::duration<double, std::milli>(quit).count()));
}

// Each kind runs as a test of its own, with a fresh fixture and therefore fresh counters and
// timings.
INSTANTIATE_TEST_SUITE_P(LocalServer, BadServer,
                         testing::Values(Misbehaviour::Down, Misbehaviour::Hangs, Misbehaviour::Html,
                                         Misbehaviour::CutJson, Misbehaviour::WrongTypes, Misbehaviour::Huge,
                                         Misbehaviour::HugeStream));

}  // namespace
}  // namespace game::testing_online
