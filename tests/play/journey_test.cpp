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
#include "play/play_journey.h"
#include "support/app_test.h"

namespace content {
namespace {

using Journey = PlayJourney;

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
    BuyTheOutfitTheGuidePointsAt();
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
