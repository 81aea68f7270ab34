// A new player follows the guided start by touches alone, tapping whatever the guide's finger points
// at and playing a run while the finger rests, from its first step to the one that waits for 3000
// coins and level 5; then earns those as a player may, with gems bought through the stand-in's
// payment dialog and spent on gold chests, and follows the finger to the shop and the guide's end.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "content/content.h"
#include "desktop/sdk/stand_in_sdk.h"
#include "drive/driver.h"
#include "engine/host/http.h"
#include "game/core/app_config.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/platform/vesk_sdk.h"
#include "support/app_test.h"
#include "support/drive_state.h"

namespace content {
namespace {

constexpr int kWaitsForCoinsAndLevel = 11;
constexpr int kPointsAtTheShop = 12;
constexpr int kDone = 13;
constexpr int kCoinsAsked = 3000;
constexpr int kLevelAsked = 5;
constexpr int kGemPack = 7;  // 80 gems, enough for a gold chest

// A network that is there and never answers: the phone is online, the servers are slow.
class QuietNetwork : public engine::HttpTransport {
public:
    void Send(std::shared_ptr<engine::HttpRequest>) override {}
    void Poll() override {}
};

class GuidedStart : public AppTest {
protected:
    void Start() {
        // The desktop's stand-in for the platform, which the store's packs are paid through on its
        // payment card. Its videos always play to the end.
        auto platform =
            std::make_shared<desktop::StandInSdk>(game::AppConfig::Instance(), dataDirectory.Path());
        platform->scriptedVideo = desktop::StandInSdk::VideoOutcome::Finish;
        game::VeskSdk::Instance().SetBridge(platform);
        // Online, as a player who pays for gems must be.
        TheHost().http = std::make_shared<QuietNetwork>();
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        // The driver steps the App itself: the calendar follows its frames, so that online time passes.
        const DateTime start = now;
        engine::App* running = &*app;
        TheHost().utcNow = [running, start] {
            return start.AddSeconds(static_cast<double>(running->clock.frame) * drive::Driver::kStep);
        };
        driver.emplace(*app, out);
    }

    // Runs a command and fails the test, naming the command, if it fails.
    void Do(std::string_view line) { ASSERT_EQ(driver->Run(line), "") << line << "\n" << last; }

    nlohmann::json State() {
        last = DriveState(*driver, out);
        return last;
    }

    // The first of `names` that a tap reaches in `state`, or nothing.
    template <std::size_t N>
    static std::string FirstTappable(const nlohmann::json& state, const std::array<const char*, N>& names) {
        const auto& buttons = state["buttons"];
        for (const char* name : names)
            if (std::ranges::find(buttons, name) != buttons.end()) return name;
        return "";
    }

    // Goes on through whatever popup is up, as a player keen to go on would.
    void PassPopup(const nlohmann::json& state) {
        static constexpr std::array kOnwards = {"continue", "skip", "collect", "get", "ok", "know", "close"};
        std::string tap = FirstTappable(state, kOnwards);
        // Its collect button stays once paid: the popup is left by its close button.
        if (state["popup"] == "OnlineRewardsPopup" && state["tutorialStep"] != 6 &&
            state["tutorialStep"] != 8)
            tap = "close";
        if (!tap.empty()) Do("tap " + tap);
        Do("wait 1");
    }

    void PassPopupsUntil(const std::string& screen) {
        for (int turn = 0; turn < 40; ++turn) {
            const nlohmann::json state = State();
            if (state["popup"] == "" && state["screen"] == screen) return;
            PassPopup(state);
        }
        FAIL() << screen << " never came on top: " << last;
    }

    bool CanTap(const std::string& name) {
        const nlohmann::json buttons = State()["buttons"];
        return std::ranges::find(buttons, nlohmann::json(name)) != buttons.end();
    }

    // A finger drawn up a list, until the named row can be tapped.
    void ScrollTo(const std::string& name) {
        for (int drag = 0; drag < 10 && !CanTap(name); ++drag) {
            Do("drag up");
            Do("wait 0.5");
        }
        ASSERT_TRUE(CanTap(name)) << last;
    }

    // From the menu: a pack of gems paid for through the stand-in's payment dialog.
    void BuyGems() {
        Do("tap gemsPlus");
        Do("until CoinScreen 5");
        Do("wait 1");
        ScrollTo("pack" + std::to_string(kGemPack));
        Do("tap pack" + std::to_string(kGemPack));
        Do("until BuyPopup 5");
        Do("wait 0.5");
        Do("tap buy");
        Do("wait 0.5");
        Do("tap pay");  // on the stand-in's payment card
        Do("wait 1");
        PassPopupsUntil("CoinScreen");
        Do("tap back");
        PassPopupsUntil("FrontUI");
    }

    // From the menu: a gold chest bought with gems in the shop and opened.
    void OpenAGoldChest() {
        Do("tap shop");
        Do("until CoinsUI_shop 5");
        Do("wait 1");
        ScrollTo("chest_Gold");
        Do("tap chest_Gold");
        Do("until BoxPreviewPopup 5");
        Do("wait 1");
        Do("tap buy");
        Do("until Box_Open 5");
        PassPopupsUntil("CoinsUI_shop");
        Do("tap home");
        PassPopupsUntil("FrontUI");
    }

    std::ostringstream out;
    std::optional<drive::Driver> driver;
    nlohmann::json last;
};

TEST_F(GuidedStart, ANewPlayerFollowsTheFingerByTouchesFromTheFirstRunToTheGuidesEnd) {
    Start();
    Do("wait 2");
    // The tutorial run, a crash and the save-me offer let go.
    Do("tap start");
    Do("bot 40");
    Do("until SaveMePopup 30");
    Do("wait 1");
    Do("tap close");
    Do("until CelebrationPopup 10");
    PassPopupsUntil("GameoverUI");
    std::vector<int> steps = {0};
    for (int turn = 0; turn < 300; ++turn) {
        const nlohmann::json state = State();
        const int step = state["tutorialStep"].get<int>();
        if (steps.empty() || steps.back() != step) steps.push_back(step);
        const std::string guide = state["guide"];
        const std::string screen = state["screen"];
        if (!guide.empty()) {
            Do("tap " + guide);
            Do("wait 1.5");
        } else if (state["popup"] != "") {
            PassPopup(state);
        } else if (screen == "FrontUI") {
            if (step == kWaitsForCoinsAndLevel) break;
            Do("tap start");
            Do("wait 2");
        } else if (screen == "IngameUI") {
            // Steered through the tutorial, then left alone to crash.
            Do(step == 0 ? "bot 45" : "bot 20");
            Do("wait 1");
        } else if (screen == "GameoverUI") {
            const std::string onwards = FirstTappable(state, std::array{"claim", "menu"});
            if (!onwards.empty()) Do("tap " + onwards);
            Do("wait 2");
        } else {
            const std::string back = FirstTappable(state, std::array{"home", "back", "close"});
            ASSERT_FALSE(back.empty()) << "no way back from " << last;
            Do("tap " + back);
            Do("wait 1");
        }
        if (HasFatalFailure()) return;
    }

    // The finger finds a mission done before an online reward falls due, or the other way round.
    const std::vector<int> missionFirst = {0, 1, 2, 3, 4, 5, 6, 11};
    const std::vector<int> rewardFirst = {0, 1, 2, 3, 8, 9, 10, 11};
    EXPECT_TRUE(steps == missionFirst || steps == rewardFirst) << testing::PrintToString(steps);
    const nlohmann::json end = State();
    EXPECT_EQ(end["tutorialStep"], kWaitsForCoinsAndLevel) << end;
    EXPECT_EQ(end["guide"], "") << end;  // The finger rests until then.
    EXPECT_EQ(end["faults"], 0) << end;

    // The step is kept across a relaunch.
    driver.reset();
    Relaunch();
    Start();
    Do("wait 2");
    PassPopupsUntil("FrontUI");
    const nlohmann::json relaunched = State();
    EXPECT_EQ(relaunched["tutorialStep"], kWaitsForCoinsAndLevel) << relaunched;
    EXPECT_EQ(relaunched["guide"], "") << relaunched;

    // Gold chests, bought with gems, pay the coins and the experience the finger waits for.
    const game::PlayerInfo& player = game::PlayerInfo::Instance();
    for (int chest = 0; chest < 12; ++chest) {
        if (player.amountOfCoins() >= kCoinsAsked && player.amountOfLevel() >= kLevelAsked) break;
        if (HasFatalFailure()) return;
        SCOPED_TRACE("chest " + std::to_string(chest));
        BuyGems();
        OpenAGoldChest();
    }
    ASSERT_GE(player.amountOfCoins(), kCoinsAsked);
    ASSERT_GE(player.amountOfLevel(), kLevelAsked);

    // Back on the menu, the finger points at the shop (a normal chest would have ended the guide at
    // once); the shop ends it.
    const nlohmann::json pointing = State();
    EXPECT_EQ(pointing["tutorialStep"], kPointsAtTheShop) << pointing;
    ASSERT_EQ(pointing["guide"], "shop") << pointing;
    Do("tap shop");
    Do("until CoinsUI_shop 5");
    Do("wait 1");
    EXPECT_EQ(State()["tutorialStep"], kDone) << last;
    Do("tap home");
    PassPopupsUntil("FrontUI");
    const nlohmann::json done = State();
    EXPECT_EQ(done["tutorialStep"], kDone) << done;
    EXPECT_EQ(done["guide"], "") << "the finger is gone for good";
    EXPECT_EQ(done["faults"], 0) << done;

    driver.reset();
    Relaunch();
    Start();
    Do("wait 2");
    PassPopupsUntil("FrontUI");
    const nlohmann::json after = State();
    EXPECT_EQ(after["tutorialStep"], kDone) << after;
    EXPECT_EQ(after["guide"], "") << after;
}

}  // namespace
}  // namespace content
