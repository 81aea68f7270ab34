// A new player's way through the game by touches alone, as the driver plays it: the tutorial run, a
// crash, the save-me offer let go, the game-over count-up and its claim, back to the menu, the guide's
// outfit step and a second run; the coins are still there after a relaunch.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/content.h"
#include "drive/driver.h"
#include "game/core/load_scene.h"
#include "support/app_test.h"

namespace content {
namespace {

class Journey : public AppTest {
protected:
    void Start() {
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        driver.emplace(*app, out);
    }

    // Runs a command and fails the test, naming the command, if it fails.
    void Do(std::string_view line) { ASSERT_EQ(driver->Run(line), "") << line; }

    nlohmann::json State() {
        out.str("");
        EXPECT_EQ(driver->Run("state"), "");
        return nlohmann::json::parse(out.str());
    }

    // Taps through whatever comes over the game, as a player keen to go on would, until `screen` is
    // on top with no popup over it.
    void PassPopupsUntil(const std::string& screen) {
        static constexpr std::array kOnwards = {"continue", "skip", "collect", "get", "close"};
        for (int turn = 0; turn < 30; ++turn) {
            const nlohmann::json state = State();
            if (state["popup"] == "" && state["screen"] == screen) return;
            const auto& buttons = state["buttons"];
            const auto* tap = std::ranges::find_if(kOnwards, [&](const char* name) {
                return std::ranges::find(buttons, name) != buttons.end();
            });
            if (state["popup"] != "" && tap != kOnwards.end()) Do(std::string("tap ") + *tap);
            Do("wait 1");
        }
        FAIL() << screen << " never came on top: " << State();
    }

    std::ostringstream out;
    std::optional<drive::Driver> driver;
};

TEST_F(Journey, FirstRunDeathClaimAndSecondRunKeepTheCoinsAcrossARelaunch) {
    Start();
    Do("wait 2");
    Do("tap start");
    Do("bot 40");  // through the tutorial and on
    nlohmann::json run = State();
    ASSERT_EQ(run["tutorialStep"], 1) << run;
    const int taken = run["coins"].get<int>();
    ASSERT_GT(taken, 0) << run;

    Do("until SaveMePopup 30");  // with nobody steering, the runner soon crashes
    Do("wait 1");
    Do("tap close");
    // The first run is a new best: its celebration comes first, then the chest the run picked up.
    Do("until CelebrationPopup 10");
    PassPopupsUntil("GameoverUI");
    Do("wait 5");  // the count-up
    Do("tap claim");
    Do("wait 2");
    Do("tap menu");
    PassPopupsUntil("FrontUI");
    const int wallet = State()["wallet"].get<int>();
    EXPECT_GE(wallet, taken);

    // The guide: to the characters, the outfit the finger points at, its buy button (the run's coins
    // pay for it) and home.
    Do("wait 1");
    Do("tap character");
    Do("until CharacterScreen 5");
    Do("wait 2");
    Do("tap CharThemeBtn");
    Do("wait 1");
    Do("tap select");
    Do("wait 1");
    EXPECT_EQ(State()["tutorialStep"], 2);
    PassPopupsUntil("CharacterScreen");  // the new outfit's celebration
    Do("tap home");
    PassPopupsUntil("FrontUI");
    const int kept = State()["wallet"].get<int>();
    EXPECT_LT(kept, wallet) << "the outfit was paid for";
    Do("tap start");
    Do("wait 3");
    const nlohmann::json second = State();
    EXPECT_EQ(second["runState"], "Running") << second;
    EXPECT_EQ(second["dead"], false) << second;

    driver.reset();
    Relaunch();
    Start();
    Do("until FrontUI 10");
    EXPECT_EQ(State()["wallet"], kept);
}

}  // namespace
}  // namespace content
