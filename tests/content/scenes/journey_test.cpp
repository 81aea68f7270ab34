// A new player's way through the game by touches alone, as the driver plays it: the tutorial run, a
// crash, the save-me offer let go, the game-over count-up and its claim, back to the menu, the guide's
// outfit step and a second run; the coins are still there after a relaunch.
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
    Do("until GameoverUI 10");
    Do("wait 5");  // the count-up
    Do("tap claim");
    Do("wait 2");
    Do("tap menu");
    Do("until FrontUI 10");
    const int wallet = State()["wallet"].get<int>();
    EXPECT_GE(wallet, taken);

    // The guide: to the characters, the outfit the finger points at, its buy button (short of coins,
    // the step still ends) and home.
    Do("wait 1");
    Do("tap character");
    Do("until CharacterScreen 5");
    Do("wait 2");
    Do("tap CharThemeBtn");
    Do("wait 1");
    Do("tap select");
    Do("wait 1");
    EXPECT_EQ(State()["tutorialStep"], 2);
    Do("tap home");
    Do("until FrontUI 5");

    Do("wait 1");
    Do("tap start");
    Do("wait 3");
    const nlohmann::json second = State();
    EXPECT_EQ(second["runState"], "Running") << second;
    EXPECT_EQ(second["dead"], false) << second;

    driver.reset();
    Relaunch();
    Start();
    Do("until FrontUI 10");
    EXPECT_EQ(State()["wallet"], wallet);
}

}  // namespace
}  // namespace content
