/*
 * Runs the weekly leaderboard screen against HTTP servers on this machine, first a working board
 * and then one that answers the list request badly. A test starts the server, seeds players over
 * HTTP where the board needs them, signs an Installation in, builds the interface on it and opens
 * RankScreen. Answers come in while the game is stepped, so a test waits for a rank or for
 * highScore->result to leave None before it reads rows. Server and Installation are declared
 * before the interface helper because it works through them.
 */
#include <httplib.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "content/screens/screens.h"
#include "desktop/server/local_server.h"
#include "engine/text/digest.h"
#include "engine/widgets/widgets.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/online_support.h"
#include "game/online/rank_board.h"
#include "game/online/server_clock.h"
#include "game/ui/rank_screen.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

using desktop::LocalServer;
using game::testing_online::Installation;

constexpr std::int64_t kMonday = 1772445600;  // 2026-03-02 10:00 UTC, week 202610.
// Sent as the date of each seeded score, so it has to name the week that kMonday falls in; change
// the two together.
constexpr const char* kWeek = "202610";

// The total limit of 3000 ms is what turns a server that never answers into a failed pull.
std::shared_ptr<HttpTransport> RealTransport() {
    return MakeNetworkTransport(
        {.connectMilliseconds = 1000, .totalMilliseconds = 3000, .patienceMilliseconds = 5});
}

// A player of another installation, signed in with a name and a weekly score.
void SeedPlayer(httplib::Client& client, const std::string& uuid, int score) {
    const auto login = client.Post("/User/myid", httplib::Params{{"app_id", "1001"}, {"uuid", uuid}});
    const std::string id = nlohmann::json::parse(login->body)["data"];
    // The stamp equals the server's fixed clock and is signed below, so the form and the token
    // must carry the same value.
    const std::string stamp = std::to_string(kMonday);
    // The token is the MD5 of id, salt, app id, uuid and stamp joined in that order; the salt must
    // equal MondayServer's tokenSalt.
    httplib::Params form{{"app_id", "1001"},
                         {"user_id", id},
                         {"uuid", uuid},
                         {"stamp", stamp},
                         {"token", Md5Hex(id + "saltForTests" + "1001" + uuid + stamp)}};
    // A copy, so that the profile request further down starts from the signed fields without the
    // score's own.
    httplib::Params scoreForm = form;
    scoreForm.insert(
        {{"rank_tag", "allrank"}, {"rank_type", "week"}, {"date", kWeek}, {"score", std::to_string(score)}});
    ASSERT_EQ(nlohmann::json::parse(client.Post("/Appdata/setRankList", scoreForm)->body)["status"], 1);
    // The uuid doubles as the player's name and is pasted into the JSON unescaped, so it may hold
    // no quote or backslash. Level 7 is what the rows later show as "Lv. 7".
    form.insert({{"rk", "VIVod"}, {"json", R"({"playerName":")" + uuid + R"(","playerLvl":"7"})"}});
    ASSERT_EQ(nlohmann::json::parse(client.Post("/Appdata/hcommit", form)->body)["status"], 1);
}

// The game's interface in an installation, with the leaderboard one tap away.
class RankScreens {
public:
    // FrontUI is pushed first so that going back from the leaderboard has a screen to return to.
    // The interface gets a step before its controller is fetched.
    explicit RankScreens(Installation& game) : game_(game) {
        Strings::SetLanguage("english");
        RegisterScreens(Resources::Instance());
        BuildInterface(false);
        game.Step();
        screens = UIScreenController::Instance().Get();
        screens->PushScreen("FrontUI");
        game.Step();
    }

    // Returns after a single step, usually before the list has arrived. The screen comes from the
    // controller's cache, so a reference from an earlier call is still used after going back and
    // opening again.
    RankScreen& Open() {
        screens->PushScreen("RankScreen");
        game_.Step();
        return *screens->GetScreenFromCache("RankScreen")->node().Get<RankScreen>();
    }

    UIScreenController* screens = nullptr;

private:
    Installation& game_;
};

// A missing label gives a text that no expectation matches, so the check fails with a readable
// message instead of dereferencing null.
std::string Text(const Ref<Label>& label) {
    return label ? label->text() : "<none>";
}

// The local server on a Monday of the weekly board, and a client to seed its players with.
struct MondayServer {
    // Member order matters: the directory is made before the database inside it and removed after
    // the server is gone, and the client needs the server's port.
    TemporaryDirectory directory;
    LocalServer server{{.database = directory.Path() / "server.sqlite",
                        .tokenSalt = "saltForTests",
                        .now = [] { return kMonday; }}};
    httplib::Client client{"127.0.0.1", server.Port()};
};

// The pooled rows that are shown, by rank.
std::map<int, const TopRunCell*> ShownRows(const RankScreen& screen) {
    std::map<int, const TopRunCell*> rows;
    // The pool may hold empty references and inactive cells, and both are skipped. Scrolling can
    // give a cell another rank, so the map must be built anew after a drag.
    for (const Ref<TopRunCell>& cell : screen._cacheCells) {
        if (cell && cell->node().ActiveInHierarchy()) rows[cell->data().rank] = cell.Get();
    }
    return rows;
}

// A board of two fills the places it holds; the window's other places are shown empty, in order.
TEST(RankScreen, ABoardOfTwoShowsTheRestOfItsPlacesOpen) {
    MondayServer board;
    SeedPlayer(board.client, "seed-0", 2000);
    Installation game(RealTransport(), board.server.Address());
    ASSERT_TRUE(game.SignIn());
    ServerManager::Instance().UploadScore(1500);
    // Waits until the upload is ranked, 1500 below the seed's 2000, so the list pulled next
    // already holds both players.
    ASSERT_TRUE(game.StepUntil([] { return ServerManager::Instance().RankID_Week()->rankID() == 2; }));
    RankScreens ui(game);

    RankScreen& screen = ui.Open();
    ASSERT_TRUE(game.StepUntil([&] { return screen.highScore->result != PullListResult::None; }));
    game.Step(2);
    std::map<int, const TopRunCell*> rows = ShownRows(screen);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_GE(screen.openPlaces.size(), 5u) << "the window shows more places than two";
    for (std::size_t place = 0; place < screen.openPlaces.size(); ++place) {
        const Node& row = *screen.openPlaces[place];
        EXPECT_EQ(row.name, "open" + std::to_string(place + 1));
        // Indexes start at 0 and names at 1: with ranks 1 and 2 taken, open1 and open2 are hidden
        // and open3 is the first one shown.
        EXPECT_EQ(row.ActiveInHierarchy(), place >= 2) << row.name;
    }
    // Each place lies where its row is drawn.
    EXPECT_EQ(screen.openPlaces[1]->LocalPosition(), rows[2]->node().LocalPosition());
}

// Beside the weekly tab, the time left until the board starts afresh on Monday, counting down.
TEST(RankScreen, TheWeeklyBoardShowsTheTimeLeftInTheWeek) {
    MondayServer board;
    Installation game(RealTransport(), board.server.Address());
    ASSERT_TRUE(game.SignIn());
    RankScreens ui(game);
    RankScreen& screen = ui.Open();
    ASSERT_TRUE(game.StepUntil([&] { return screen.highScore->result != PullListResult::None; }));
    ASSERT_TRUE(screen.timeLeft);
    EXPECT_TRUE(screen.timeLeft->node().ActiveInHierarchy());
    EXPECT_EQ(Text(screen.timeLeft->frontLbl), "This week");
    const std::string shown = Text(screen.timeLeft->timeLbl);
    // From Monday 10:00 to the next Monday 00:00 is 6 days and 14 hours, or 158 hours. Some
    // seconds have passed by now, so the text begins 157:59 and the seconds are left unchecked.
    EXPECT_TRUE(shown.starts_with("157:59:") && shown.ends_with(" left")) << shown;
}

TEST(RankScreen, ABoardOf150ShowsItsTop100InAPoolAndThePlayersOwnRow) {
    MondayServer board;
    // Scores run from 1000 for seed-0 to 2490 for seed-149, so rank r belongs to seed 150 - r.
    for (int i = 0; i < 150; ++i) SeedPlayer(board.client, fmt::format("seed-{}", i), 1000 + 10 * i);

    Installation game(RealTransport(), board.server.Address());
    ASSERT_TRUE(game.SignIn());
    ServerManager::Instance().UploadScore(1005);  // Between the two weakest seeds.
    // 149 seeds score above 1005 and only seed-0 below it, which makes the player 150th of 151.
    ASSERT_TRUE(game.StepUntil([] { return ServerManager::Instance().RankID_Week()->rankID() == 150; }));
    RankScreens ui(game);

    RankScreen& screen = ui.Open();
    EXPECT_EQ(ui.screens->GetCurrentPopupName(), RankLoadingPopup::kName);
    ASSERT_TRUE(game.StepUntil([&] { return screen.highScore->result != PullListResult::None; }));
    game.Step(2);
    EXPECT_EQ(screen.highScore->result, PullListResult::Success);
    EXPECT_EQ(ui.screens->GetCurrentPopupName(), "");

    // Fewer cells than rows, the first three with medals and the separator under them.
    std::map<int, const TopRunCell*> rows = ShownRows(screen);
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(screen.scrollView->_monos.size(), 20u);
    // The list keeps 100 entries of the 151 on the board, while the few cells above are reused to
    // draw them.
    EXPECT_EQ(screen.scrollView->_orders.size(), 100u);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows[1]->rankSpr->spriteName, "Rank_icon_place_first");
    EXPECT_TRUE(rows[1]->rankSpr->Enabled());
    EXPECT_EQ(Text(rows[1]->playerNameToplbl), "seed-149");
    EXPECT_EQ(Text(rows[1]->scroeTopLbl), "2490");
    EXPECT_FALSE(rows[4]->rankSpr->Enabled());
    EXPECT_EQ(Text(rows[4]->rankLbl), "4");
    // The row background alternates: row 4 has it and row 5 does not.
    EXPECT_TRUE(rows[4]->fillSpr->Enabled());
    EXPECT_FALSE(rows[5]->fillSpr->Enabled());
    EXPECT_EQ(Text(rows[4]->playerLevelLbl), "Lv. 7");
    EXPECT_TRUE(screen._separateGo->ActiveSelf());
    for (const Ref<Node>& place : screen.openPlaces) EXPECT_FALSE(place->ActiveSelf()) << place->name;

    // The bottom of the list is the hundredth row; the player's own row says 150.
    screen.scrollView->SetDragAmount(0, 1);
    game.Step(2);
    rows = ShownRows(screen);
    ASSERT_TRUE(rows.contains(100));
    // Rank 100 is seed-50, with 1000 + 10 * 50 = 1500.
    EXPECT_EQ(Text(rows[100]->scroeLbl), "1500");
    EXPECT_FALSE(rows.contains(101));
    EXPECT_EQ(Text(screen.myRankCell->rankLbl), "150");
    EXPECT_EQ(Text(screen.myRankCell->scoreLbl), "1005");
    // The name every new profile has is shown in the language of the texts.
    EXPECT_EQ(Text(screen.myRankCell->playerNameLbl), "Player");

    // The name panel opened by itself this once; a new name shows once the server has it.
    ASSERT_TRUE(screen.myRankCell->inputGo->ActiveSelf());
    // The flag is already cleared here, which is why the panel stays shut when the screen is
    // opened again below.
    EXPECT_FALSE(PlayerInfo::Instance().autoShowChangePlayerName());
    // The spaces around the name must be gone by the time it is shown.
    screen.myRankCell->inputField->SetValue("  Ada  ");
    screen.myRankCell->SubmitNameClick();
    EXPECT_FALSE(screen.myRankCell->inputGo->ActiveSelf());
    EXPECT_TRUE(game.StepUntil([&] { return Text(screen.myRankCell->playerNameLbl) == "Ada"; }));

    // Back within the minute: the kept list, no new pull.
    ui.screens->BackToPrevious();
    game.Step(30);
    ui.Open();
    // No loading popup straight after opening means that no pull was started.
    EXPECT_EQ(ui.screens->GetCurrentPopupName(), "");
    EXPECT_FALSE(screen.myRankCell->inputGo->ActiveSelf());
    EXPECT_EQ(screen.highScore->result, PullListResult::Success);
    EXPECT_FALSE(ShownRows(screen).empty());
}

// The ways the list request goes wrong: no answer in time, a web page in place of JSON, and JSON
// that breaks off in the middle.
enum class Trouble { Hangs, Html, CutJson };

class TroubledServer : public testing::TestWithParam<Trouble> {};

TEST_P(TroubledServer, LeavesTheScreenUsableAndClosesOnlyTheLoadingPopup) {
    const Trouble trouble = GetParam();
    std::atomic<bool> released = false;
    httplib::Server bad;
    // Time, sign-in and other requests get well-formed answers, so the game gets as far as the
    // screen and only the list fails.
    auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/index/gettime")
            return response.set_content(std::to_string(kMonday), "text/plain");
        if (request.path == "/User/myid")
            return response.set_content(R"({"status":1,"data":"7"})", "text/plain");
        if (request.path != "/Appdata/getRankList")
            return response.set_content(R"({"status":1,"msg":"","data":{}})", "text/plain");
        if (trouble == Trouble::Hangs) {
            // Holds the request for up to 3000 * 10 ms = 30 s, far past the transport's limit, but
            // lets go early once the test sets released.
            for (int i = 0; i < 3000 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } else if (trouble == Trouble::Html) {
            response.set_content("<html><body>busy</body></html>", "text/html");
        } else {
            response.set_content(R"({"status":1,"msg":"","data":{"3":12)", "text/plain");
        }
    };
    bad.Get(".*", answer);
    bad.Post(".*", answer);
    // Binding here, before the thread starts, makes the port known for the game's address.
    const int port = bad.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { bad.listen_after_bind(); });
    {
        Installation game(RealTransport(), fmt::format("http://127.0.0.1:{}", port));
        ASSERT_TRUE(game.SignIn());
        RankScreens ui(game);
        RankScreen& screen = ui.Open();
        ASSERT_EQ(ui.screens->GetCurrentPopupName(), RankLoadingPopup::kName);
        // The player gives up waiting and opens something else.
        ui.screens->ClosePopup();
        ui.screens->PushPopup("ConfirmPopup");
        const int before = game.steps;
        // The condition is never true, so this runs the full number of steps, long enough for the
        // failed pull to end.
        game.StepUntil([] { return false; }, 31 * 60);
        EXPECT_EQ(game.steps - before, 31 * 60);  // No frame was held up.
        EXPECT_NE(screen.highScore->result, PullListResult::None);
        EXPECT_NE(screen.highScore->result, PullListResult::Success);
        // The late failure must not close whatever popup is on top, since the loading popup has
        // already gone.
        EXPECT_EQ(ui.screens->GetCurrentPopupName(), "ConfirmPopup");
        EXPECT_TRUE(ShownRows(screen).empty());
        ui.screens->ClosePopup();
        game.Step(30);
        ui.screens->BackToPrevious();
        game.Step(30);
        EXPECT_EQ(ui.screens->GetTopScreenName(), "FrontUI");
    }
    // Set before stopping, so that a handler still holding a request returns and the join need not
    // wait out the 30 s. The join must come before the locals that the handler captured by
    // reference go away.
    released = true;
    bad.stop();
    serving.join();
}

INSTANTIATE_TEST_SUITE_P(RankScreen, TroubledServer,
                         testing::Values(Trouble::Hangs, Trouble::Html, Trouble::CutJson));

}  // namespace
}  // namespace content
