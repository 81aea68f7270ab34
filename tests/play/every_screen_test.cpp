// Every screen and popup, reached by touches from the main menu or through a run, and left again by
// touches until the menu is on top and no popup is queued. A row may first set up what the player
// would have (a balance, a level, a preference, the network), never the screen itself. Not here: the
// menu itself; "FriendsUI", which nothing opens; "RankLoadingPopup", which shows only while a
// signed-in board loads (the rank screen's tests hold it); and the guided start's overlay, which the
// guided start's journey follows.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/sdk/stand_in_sdk.h"
#include "engine/host/http.h"
#include "engine/host/preferences.h"
#include "engine/host/screen.h"
#include "engine/widgets/touch_dispatch.h"
#include "engine/widgets/ui_root.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::PlayerInfo;

// The experience the first level needs, and the first band's step per level.
constexpr int kFirstLevelNeed = 8;
constexpr int kBandCoefficient = 29;

// A network whose servers are slow, but for the app server's redeem codes, which it grants.
class Network : public engine::HttpTransport {
public:
    static constexpr const char* kRedeemed =
        R"({"status":200,"msg":"","data":[{"goods_type":"1","goods_id":"1","goods_num":"500"},)"
        R"({"goods_type":"2","goods_id":"2","goods_num":"5"}]})";

    void Send(std::shared_ptr<engine::HttpRequest> request) override {
        if (request->url.ends_with("/api/Redcode/authRedCode")) redeeming_.push_back(std::move(request));
    }
    void Poll() override {
        for (const std::shared_ptr<engine::HttpRequest>& request : redeeming_) {
            request->status = 200;
            request->body = kRedeemed;
            request->isDone = true;
        }
        redeeming_.clear();
    }

private:
    std::vector<std::shared_ptr<engine::HttpRequest>> redeeming_;
};

// The player has done what mission `row` asks.
void CompleteMission(int row) {
    game::TasksManager& tasks = game::TasksManager::Instance();
    const game::TaskInfo mission = tasks.GetTaskInfo(row);
    tasks.PlayerDidThis(mission.templ.taskTarget, mission.task.aim);
}

// The player stands one point of experience short of the next level, the earlier ones' rewards paid.
void OneShortOfALevel(int level) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfLevel(level);
    player.SetAmountOfExp((level - 1) * kBandCoefficient + kFirstLevelNeed - 1);
    engine::Preferences::SetInt("LastPayedoutRewardLevel", level);  // the rewards up to it were paid
}

void Offline() {
    engine::TheHost().http = nullptr;
}

void Online() {
    engine::TheHost().http = std::make_shared<Network>();
}

struct Way {
    const char* name;                 // the screen or popup
    std::function<void()> prepare;    // what the player has beforehand; may be empty
    std::vector<const char*> reach;   // touches from the menu
    std::vector<const char*> leave;   // touches once it is on top, back towards the menu
    std::function<void()> undo = {};  // puts back what `prepare` changed
};

// Touches that end a run whose runner has crashed: the save-me offer let go, then on through the
// results to the menu.
constexpr const char* kEndTheRun = "end the run";
// A touch on the text field of that name, which selects it for typing.
constexpr std::string_view kTapTheField = "tap the field ";
// Taps on through whatever popups come over the screen, as a player keen to go on would.
constexpr const char* kPassThePopups = "pass the popups";

class EveryScreen : public PlayJourney {
protected:
    void SetUp() override {
        Launch();
        PastTheGuidedStart();
        driver.reset();
        Relaunch();
        Launch();
        Do("wait 3");
        PassPopupsUntil("FrontUI");
    }

    // The game on the desktop's stand-in for the phone, whose videos play to the end, online.
    void Launch(const std::string& publishedVersion = "") {
        game::AppConfig settings = game::AppConfig::Instance();
        if (!publishedVersion.empty()) settings.remoteConfig["data"] = publishedVersion;
        sdk = std::make_shared<desktop::StandInSdk>(settings, dataDirectory.Path());
        sdk->scriptedVideo = desktop::StandInSdk::VideoOutcome::Finish;
        sdk->scriptedPayment = desktop::StandInSdk::PayOutcome::Cancel;
        game::VeskSdk::Instance().SetBridge(sdk);
        Online();
        Start();
    }

    void Follow(const Way& way) {
        SCOPED_TRACE(way.name);
        if (way.prepare) way.prepare();
        for (const char* touch : way.reach) {
            Touch(touch);
            if (HasFatalFailure()) return;
        }
        Do(std::string("until ") + way.name + " 10");
        if (HasFatalFailure()) return;
        for (const char* touch : way.leave) {
            Touch(touch);
            if (HasFatalFailure()) return;
        }
        Do("wait 1");  // the last one springs away
        PassPopupsUntil("FrontUI");
        const engine::Ref<game::UIScreenController> screens = game::UIScreenController::Instance();
        ASSERT_TRUE(screens);
        // The stack keeps the trail of screens passed through; the menu is on top of it.
        ASSERT_FALSE(screens->screenStack().empty());
        EXPECT_EQ(screens->screenStack().back(), "FrontUI");
        EXPECT_TRUE(screens->popupQueue().empty()) << testing::PrintToString(screens->popupQueue());
        const nlohmann::json state = State();
        EXPECT_EQ(state["faults"], 0);
        EXPECT_TRUE(CanTap("start")) << "the menu takes touches again: " << state;
        if (way.undo) way.undo();
    }

    void Touch(std::string_view touch) {
        if (touch.starts_with(kTapTheField))
            TapTheField(std::string(touch.substr(kTapTheField.size())));
        else if (touch == kEndTheRun)
            EndTheRun();
        else if (touch == kPassThePopups)
            PassThePopups();
        else
            Do(touch);
    }

    std::shared_ptr<desktop::StandInSdk> sdk;
};

TEST_F(EveryScreen, FromTheMenuAndBack) {
    const std::vector<Way> ways = {
        {"CharacterScreen", {}, {"tap character"}, {"wait 1", "tap home"}},
        {"HelmScreen", {}, {"tap hoverboard"}, {"wait 1", "tap home"}},
        {"HelmetPopup", {}, {"tap boards"}, {"wait 1", "tap close"}},
        {"CoinsUI_shop", {}, {"tap shop"}, {"wait 1", "tap home"}},
        {"UpgradesUI_shop", {}, {"tap shop", "wait 1", "tap upgrades"}, {"wait 1", "tap home"}},
        {"AchievementScreen", {}, {"tap achievements"}, {"wait 1", "tap back"}},
        {"CoinScreen", {}, {"tap coinsPlus"}, {"wait 1", "tap back"}},
        {"BuyPopup",
         {},
         {"tap gemsPlus", "wait 1", "tap pack5"},
         {"wait 1", "tap close", "wait 1", "tap back"}},
        {"RankScreen", {}, {"tap rank"}, {"wait 1", "tap back"}},
        {"Task_popup", {}, {"tap missions"}, {"wait 1", "tap close"}},
        {"DailyRewardsPopup", {}, {"tap daily"}, {"wait 1", "tap close"}},
        {"SettingsPopup", {}, {"tap settings"}, {"wait 1", "tap close"}},
        {"OnlineRewardsPopup", {}, {"tap online"}, {"wait 1", "tap close"}},
        {"LotteryPopup", {}, {"tap lottery"}, {"wait 1", "tap close"}},
        {"PlayerLevelPopup", {}, {"tap levelBadge"}, {"wait 1", "tap close"}},
        {"BoxPreviewPopup",
         {},
         {"tap shop", "wait 1", "tap chest_Normal"},
         {"wait 1", "tap close", "wait 1", "tap home"}},
        {"Box_Open",
         {},
         {"tap shop", "wait 1", "tap chest_Normal", "wait 1", "tap buy"},
         {"wait 2", "tap skip", "wait 1", kPassThePopups, "tap home"}},
        {"GetFreeRolePopup", {}, {"tap daily", "wait 1", "tap close"}, {"wait 1", "tap know"}},
        {"GetFreeRewardPopup",
         {},
         {"tap lottery", "wait 1", "tap spin"},
         {"wait 1", "tap get", "wait 2", "tap close"}},
        {"TryHoverboardPopup", {}, {"tap trial"}, {"wait 1", "tap close"}},
        {"RatingPopup",
         {},
         {"tap settings", "wait 1", "tap rate"},
         {"wait 1", "tap close", "wait 1", "tap close"}},
        {"SubscriptionPopup",
         {},
         {"tap settings", "wait 1", "tap vip"},
         {"wait 1", "tap close", "wait 1", "tap close"}},
        {"UIPreBragPopupHelper",
         {},
         {"tap settings", "wait 1", "tap share"},
         {"wait 1", "tap close", "wait 1", "tap close"}},
        {"BragPopup",
         {},
         {"tap settings", "wait 1", "tap share", "wait 1", "tap brag"},
         {"wait 1", "tap ok", "wait 1", "tap close"}},
        {"CelebrationPopup",
         [] { PlayerInfo::Instance().SetAmountOfLevel(3); },  // the second board's level
         {"tap hoverboard", "wait 1", "tap 001bouncer", "wait 1", "tap select"},
         {"wait 6", "tap 270 480", "wait 2", "tap home"}},
        {"IngameUI", {}, {"tap start"}, {"wait 3", "bot 60", kEndTheRun}},
        {"PauseUI",
         {},
         {"tap start", "wait 4", "tap pause"},
         {"wait 1", "tap resume", "wait 4", "bot 60", kEndTheRun}},
        {"SaveMePopup", {}, {"tap start", "wait 3", "bot 60"}, {kEndTheRun}},
        {"GameoverUI",
         {},
         // The chests the run found open first.
         {"tap start", "wait 3", "bot 60", "until SaveMePopup 30", "wait 1", "tap close", "wait 1",
          kPassThePopups},
         {kEndTheRun}},
        {"NotEnoughCurencyPopup",
         [] { PlayerInfo::Instance().SetAmountOfCoins(0); },
         {"tap boards", "wait 1", "tap buyPack"},
         {"wait 1", "tap close", "wait 1", "tap close"},
         [] { PlayerInfo::Instance().SetAmountOfCoins(60'000); }},
        {"VideoLoadingPopup", {}, {"tap boards", "wait 1", "tap video"}, {"wait 2", kPassThePopups}},
        // Shown once for good at the first offline visit of the menu, so before the offline store.
        {"NoNetworkTipPopup",
         Offline,
         {"tap character", "wait 1", "tap home"},
         {"wait 1", kPassThePopups},
         Online},
        {"NoNetworkPopup",
         Offline,
         {"tap gemsPlus", "wait 1", "tap pack5", "wait 1", "tap buy"},
         {"wait 2", kPassThePopups, "tap back"},
         Online},
        {"UnlockNewScreenPopup",
         [] {
             OneShortOfALevel(3);  // the next city opens at level 4
             CompleteMission(0);
         },
         // The city's news waits behind the missions, over which the level's came.
         {"tap missions", "wait 1", "tap Claim1", "until LevelUpPopup 10", "wait 1", "tap ok", "wait 1",
          "tap get", "wait 2", "tap close"},
         {"wait 1", "tap ok", kPassThePopups}},
        {"LevelUpPopup",
         [] {
             OneShortOfALevel(4);
             CompleteMission(1);
         },
         {"tap missions", "wait 1", "tap Claim2"},
         {"wait 1", "tap ok", kPassThePopups}},
        {"NewLevelVersionTip",
         [] { engine::Preferences::SetInt("PlayerHasLevel", 2); },  // a profile from before levels
         {"tap character", "wait 1", "tap home"},
         {"wait 1", "tap ok"}},
        {"WatchVideoPopup",
         [] {
             PlayerInfo& player = PlayerInfo::Instance();
             player.SetAmountOfLevel(5);
             player.SetAmountOfExp(110);  // of 124: near the next level, the menu offers a video
             player.SetWatchFreeVideoTime(8);
         },
         {"tap character", "wait 1", "tap home"},
         {"wait 1", "tap watch", "wait 3", kPassThePopups}},
        {"RedeemPopup",
         {},
         {"tap settings", "wait 1", "tap redeem", "wait 1", "tap the field codeField", "type GIFT2026",
          "tap codeOk"},
         {"wait 1", "tap get", kPassThePopups}},
        {"TryCharacterPopup",
         {},
         {"tap character", "wait 1", "tap 002lee", "wait 1", "tap 003zorin", "wait 1", "tap 004clown",
          "wait 1", "tap tryInfo"},
         {"wait 1", "tap close", "wait 1", "tap home"}},
        {"ConfirmPopup",
         {},
         {"tap start", "wait 3", "bot 60", "until SaveMePopup 30", "wait 1", "tap close", "wait 2",
          kPassThePopups, "wait 3", "tap double"},
         {"wait 1", "tap close", kEndTheRun}},
        {"NewUpdatePopup",
         [this] {
             driver.reset();
             Relaunch();
             Launch("99.0.0");  // a newer version is out
             Do("wait 4");
             PassThePopups();
         },
         {"tap UpdateNotice"},
         {"wait 1", "tap close"}},
        {"RoleVideoUnlockPopup",
         {},
         {"tap character", "wait 1", "tap 002lee", "wait 1", "tap unlock"},
         {"wait 2", kPassThePopups, "tap home"}},
    };
    for (const Way& way : ways) {
        Follow(way);
        if (HasFatalFailure()) return;
    }
}

// Offline, the store's confirmation is covered by the toast saying so, which takes no touches itself:
// a finger then reaches nothing under it, neither the confirmation nor the store's rows beneath.
TEST_F(EveryScreen, NothingUnderTheTopPopupTakesATouch) {
    Offline();
    Do("tap gemsPlus");
    Do("wait 1");
    const std::optional<engine::Vec2> row = engine::TouchDispatch::Instance().TapPoint("pack6");
    ASSERT_TRUE(row) << State();
    Do("tap pack5");
    Do("wait 1");
    Do("tap buy");
    Do("until NoNetworkPopup 5");
    const engine::Ref<game::UIScreenController> screens = game::UIScreenController::Instance();
    ASSERT_TRUE(screens);
    const auto covered = screens->popupQueue();
    EXPECT_EQ(State()["buttons"], nlohmann::json::array())
        << "the toast takes no touches, and covers the rest";
    Do(fmt::format("tap {} {}", row->x, static_cast<float>(engine::Screen::Height()) - row->y));
    Do("wait 0.2");
    EXPECT_EQ(screens->popupQueue(), covered) << "the row under the popups opened nothing";
    Do("wait 2");  // the toast goes, and the confirmation takes touches again
    EXPECT_TRUE(CanTap("close")) << State();
    Do("tap close");
    Do("wait 1");
    Do("tap back");
    Online();
    PassPopupsUntil("FrontUI");
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
