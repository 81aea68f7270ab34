// What a player buys, wins and changes by touches alone, on the real game with its own local server:
// a character and a board bought and worn, a power-up raised, a code redeemed, the name changed, the
// subscription taken, the silver and the video chests opened, the wheel spun for free, by video and
// for coins, and the running trial offer tried for one run; each is charged and paid once, the trial
// leaves nothing behind, and all of it is still there after a relaunch.
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <tuple>

#include "desktop/sdk/stand_in_sdk.h"
#include "desktop/server/local_server.h"
#include "engine/host/http.h"
#include "engine/host/screen.h"
#include "engine/widgets/ui_root.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/helmets.h"
#include "game/economy/trial_manager.h"
#include "game/economy/upgrades.h"
#include "game/online/server_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/popups/wheel_surf_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using game::PropType;
using CharacterType = game::Characters::CharacterType;
using HelmType = game::Helmets::HelmType;

constexpr const char* kCode = "SPRING500";
constexpr const char* kCodeGoods =
    R"([{"goods_type":"1","goods_id":"1","goods_num":"500"},{"goods_type":"2","goods_id":"2","goods_num":"5"}])";
constexpr int kCodeCoins = 500, kCodeGems = 5;
constexpr std::int64_t kServerTime = 1772445600;  // 2026-03-02 10:00 UTC, the test's calendar

// Everything these paths change.
struct Belongings {
    int coins, gems, character, outfit, coinmagnetTier;
    bool spike, bouncer, subscribed;
    HelmType board;
    std::string name;
    bool operator==(const Belongings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Belongings& b) {
    return out << "coins " << b.coins << ", gems " << b.gems << ", character " << b.character << " in outfit "
               << b.outfit << ", coin magnet tier " << b.coinmagnetTier << ", spike " << b.spike
               << ", bouncer " << b.bouncer << ", board " << static_cast<int>(b.board) << ", subscribed "
               << b.subscribed << ", name " << b.name;
}

Belongings Now() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {player.amountOfCoins(),
            player.amountOfKeys(),
            player.currentCharacter(),
            player.currentThemeIndex(),
            player.GetCurrentTier(PropType::coinmagnet),
            player.IsCollectionComplete(CharacterType::spike),
            player.IsHelmetUnlocked(HelmType::bouncer),
            player.hasSubscribed(),
            player.currentHelmet(),
            game::ServerManager::Instance().GetPlayerName()};
}

class Belonging : public PlayJourney {
protected:
    void SetUp() override {
        server = std::make_unique<desktop::LocalServer>(desktop::LocalServer::Options{
            .database = dataDirectory.Path() / "server.sqlite", .tokenSalt = "saltForTests", .now = [] {
                return kServerTime;
            }});
        server->AddRedeemCode(kCode, kCodeGoods);
        Launch();
        if (HasFatalFailure()) return;
        PastTheGuidedStart();
        PlayerInfo::Instance().SetAmountOfLevel(5);  // high enough for the second board
        driver.reset();
        Relaunch();
        Launch();
    }

    // The game online with its server, on the desktop's stand-in for the phone, whose videos play
    // to the end and whose payments are answered on its card.
    void Launch() {
        game::AppConfig& settings = game::AppConfig::Instance();
        settings.gameServer = settings.timeServer = settings.appServer = server->Address();
        sdk = std::make_shared<desktop::StandInSdk>(settings, dataDirectory.Path());
        sdk->scriptedVideo = desktop::StandInSdk::VideoOutcome::Finish;
        game::VeskSdk::Instance().SetBridge(sdk);
        engine::TheHost().http = engine::MakeNetworkTransport(
            {.connectMilliseconds = 1000, .totalMilliseconds = 3000, .patienceMilliseconds = 5});
        Start();
        Do("wait 3");
        PassThePopups();
        // Signed in, with the name the server keeps. The sign-in retries over frames while its
        // requests take real time, which a loaded machine stretches: wait by the wall clock too.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int second = 0; !game::ServerManager::Instance().CanUploadPlayerName() &&
                             (second < 30 || std::chrono::steady_clock::now() < deadline);
             ++second)
            Do("wait 1");
        ASSERT_TRUE(game::ServerManager::Instance().CanUploadPlayerName()) << "signed in to the server";
        Do("wait 1");
    }

    void Tap(const std::string& name) { Do("tap " + name); }

    // A finger drawn up a list, until the named row can be tapped.
    void ScrollTo(const std::string& name) {
        for (int drag = 0; drag < 10 && !CanTap(name); ++drag) {
            Do("drag up");
            Do("wait 0.5");
        }
        ASSERT_TRUE(CanTap(name)) << State();
    }

    void Check(const char* path, const std::function<void()>& act,
               const std::function<void(Belongings&)>& change) {
        SCOPED_TRACE(path);
        Belongings expected = Now();
        change(expected);
        act();
        if (HasFatalFailure()) return;
        Do("wait 1");
        PassThePopups();
        EXPECT_EQ(State()["screen"], "FrontUI") << State();
        EXPECT_EQ(Now(), expected);
        EXPECT_EQ(State()["faults"], 0);
    }

    std::unique_ptr<desktop::LocalServer> server;
    std::shared_ptr<desktop::StandInSdk> sdk;
};

TEST_F(Belonging, BoughtWonAndChangedByTouchesAndKeptAcrossARelaunch) {
    const int spike = game::Characters::Get(CharacterType::spike).Price;
    Check(
        "a character bought, and worn at once",
        [&] {
            Tap("character");
            Do("wait 1");
            Tap("001spike");
            Do("wait 1");
            Tap("select");
            Do("wait 6");
            PassThePopups();
            Tap("home");
        },
        [&](Belongings& b) {
            b.coins -= spike;
            b.spike = true;
            b.character = static_cast<int>(CharacterType::spike);
            b.outfit = 0;
        });

    const int bouncer = game::Helmets::Get(HelmType::bouncer).price;
    Check(
        "a board bought, then worn",
        [&] {
            Tap("hoverboard");
            Do("wait 1");
            Tap("001bouncer");
            Do("wait 1");
            Tap("select");
            Do("wait 6");
            PassThePopups();
            Do("wait 1");
            Tap("select");  // now it is ours, the same button puts it on
            Do("wait 1");
            Tap("home");
        },
        [&](Belongings& b) {
            b.coins -= bouncer;
            b.bouncer = true;
            b.board = HelmType::bouncer;
        });

    const PlayerInfo& player = PlayerInfo::Instance();
    // The screen offers one power-up at a time for a video in place of its price: either way, one tier.
    const auto videos = [&] {
        return std::ranges::count_if(sdk->Calls(),
                                     [](const auto& call) { return call.operation == "showRewardAd"; });
    };
    {
        SCOPED_TRACE("a power-up raised a tier");
        const auto videosBefore = videos();
        Belongings expected = Now();
        const int raise = game::Upgrades::Get(PropType::coinmagnet).getPrice(expected.coinmagnetTier + 1);
        Tap("shop");
        Do("wait 1");
        Tap("upgrades");
        Do("wait 1");
        Tap("upgrade_coinmagnet");
        Do("wait 3");
        PassThePopups();
        Tap("home");
        Do("wait 1");
        PassThePopups();
        expected.coinmagnetTier += 1;
        if (videos() == videosBefore) expected.coins -= raise;
        EXPECT_EQ(Now(), expected);
    }

    Check(
        "a code redeemed",
        [&] {
            Tap("settings");
            Do("wait 1");
            Tap("redeem");
            Do("wait 1");
            TapTheField("codeField");
            Do(std::string("type ") + kCode);
            Tap("codeOk");
            Do("until RedeemPopup 10");
            Do("wait 1");
            Tap("get");
            Do("wait 1");
        },
        [&](Belongings& b) {
            b.coins += kCodeCoins;
            b.gems += kCodeGems;
        });

    Check(
        "the name changed",
        [&] {
            for (int second = 0; second < 20 && !game::ServerManager::Instance().CanUploadPlayerName();
                 ++second)
                Do("wait 1");
            ASSERT_TRUE(game::ServerManager::Instance().CanUploadPlayerName()) << "signed in to the server";
            Tap("settings");
            Do("wait 1");
            Tap("rename");
            Do("wait 1");
            TapTheField("nameField");
            Do("type Ada Runner");
            Tap("nameSubmit");
            // The label follows once the server has taken the name.
            for (int second = 0;
                 second < 30 && game::ServerManager::Instance().GetPlayerName() != "Ada Runner"; ++second)
                Do("wait 1");
        },
        [&](Belongings& b) { b.name = "Ada Runner"; });

    Check(
        "the subscription taken on the stand-in's payment card",
        [&] {
            Tap("settings");
            Do("wait 1");
            Tap("vip");
            Do("wait 1");
            Tap("subscribe");
            Do("wait 0.5");
            Tap("pay");
            Do("wait 1");
        },
        [&](Belongings& b) { b.subscribed = true; });

    // Prizes are random: the price is charged once and something is paid.
    const int silver = game::ChestsData::GetChest(game::ChestType::Sliver)->price;
    for (const auto& [chest, open, price] :
         {std::tuple{"chest_Sliver", "buy", silver}, std::tuple{"chest_View", "watch", 0}}) {
        SCOPED_TRACE(chest);
        const int gems = player.amountOfKeys();
        Tap("shop");
        Do("wait 2");
        ScrollTo(chest);
        Tap(chest);
        Do("wait 1");
        Tap(open);
        Do("until Box_Open 10");
        Do("wait 2");
        Tap("skip");
        Do("wait 1");
        PassThePopups();
        Tap("home");
        Do("wait 1");
        PassThePopups();
        EXPECT_GE(player.amountOfKeys(), gems - price) << "charged at most its price";
    }

    Tap("lottery");
    Do("wait 1");
    Tap("spin");  // the free spin
    Do("wait 10");
    PassThePopups();
    Tap("lottery");
    Do("wait 1");
    Tap("spin");  // then one for a video
    Do("wait 10");
    PassThePopups();
    EXPECT_TRUE(sdk->CalledWith("showRewardAd")) << "the second spin was paid for with a video";
    Tap("lottery");
    Do("wait 1");
    Tap("spin");  // the day's last video spin
    Do("wait 10");
    PassThePopups();
    {
        SCOPED_TRACE("a spin paid for in coins, once the free and video spins are used up");
        const auto* wheel = dynamic_cast<game::WheelSurfPopup*>(
            game::UIScreenController::Instance()->GetScreenFromCache("LotteryPopup").Get());
        ASSERT_TRUE(wheel && wheel->buttonHelp);
        const auto videosBefore = videos();
        const int level = player.amountOfLevel();
        Belongings expected = Now();
        Tap("lottery");
        Do("wait 1");
        Tap("spin");
        Do("wait 1");
        const game::WheelReward prize =
            wheel->rewardItems_Selected().at(static_cast<std::size_t>(wheel->currentId()));
        expected.coins -= wheel->buttonHelp->amount;
        if (prize.type == game::WheelReward::WheelRewardType::Coin) expected.coins += prize.count;
        if (prize.type == game::WheelReward::WheelRewardType::Key) expected.gems += prize.count;
        Do("wait 9");
        PassThePopups();
        EXPECT_EQ(videos(), videosBefore) << "no video was asked for";
        Belongings now = Now();
        // Experience may bring a level, whose own reward pays on top.
        if (player.amountOfLevel() != level) {
            EXPECT_GE(now.coins, expected.coins);
            EXPECT_GE(now.gems, expected.gems);
            now.coins = expected.coins;
            now.gems = expected.gems;
        }
        EXPECT_EQ(now, expected);
    }
    EXPECT_EQ(State()["faults"], 0);

    // The running trial offer tried for a video: one run in it, and nothing of it kept.
    {
        SCOPED_TRACE("a trial run");
        const engine::Ref<game::TrialManager> trials = game::TrialManager::Instance();
        ASSERT_TRUE(trials && trials->currentTrialInfo);
        const game::TrialInfo offer = *trials->currentTrialInfo;
        const Belongings before = Now();
        Tap("trial");
        Do("wait 1");
        Tap("try");
        Do("until IngameUI 10");
        if (offer.type == game::TrialInfo::TrialType::Helmet) {
            EXPECT_EQ(player.currentHelmet(), offer.helmetType) << "the offered board is worn";
        } else {
            EXPECT_EQ(player.currentCharacter(), static_cast<int>(offer.characterType))
                << "the offer is worn";
        }
        EndTheRun();
        Belongings after = Now();
        EXPECT_GE(after.coins, before.coins) << "the run pays its coins";
        EXPECT_GE(after.gems, before.gems) << "and the gems picked up on the way";
        after.coins = before.coins;
        after.gems = before.gems;
        EXPECT_EQ(after, before) << "nothing of the offer is kept";
    }

    const Belongings before = Now();
    driver.reset();
    Relaunch();
    Launch();
    EXPECT_EQ(Now(), before) << "after a relaunch";
}

}  // namespace
}  // namespace content
