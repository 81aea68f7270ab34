/*
 * Plays the game through text commands, choosing taps from the JSON state that the driver reports.
 * Start comes first, because Do and State dereference the driver it makes, and it is called again
 * after a relaunch. Most of the longer helpers are polling loops: they read the state, act on what
 * is on top, wait a second and fail the test once their turns run out.
 */
#include "play/play_journey.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "content/content.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/ui/ui_screen_controller.h"
#include "support/drive_state.h"

namespace content {

void PlayJourney::Start() {
    Register();
    engine::Scene::Current().Load(kFirstScene);
    while (!game::LoadScene::finished()) Step();
    // The driver is bound to *app, so a relaunched game needs a new one; emplace also destroys a
    // driver still held.
    driver.emplace(*app, out);
}

void PlayJourney::RelaunchAfterDays(int days) {
    driver.reset();
    app->Quit();  // the clock moves while the game is closed
    // Whole days keep the time of day: 2 days add 172,800 seconds.
    now = now.AddSeconds(days * 86400.0);
    KillAndRelaunch();
    Start();
}

// Run answers with an empty string on success. The fatal assertion leaves only Do, so a caller
// goes on to its next command unless it checks HasFatalFailure().
void PlayJourney::Do(std::string_view line) {
    ASSERT_EQ(driver->Run(line), "") << line;
}

nlohmann::json PlayJourney::State() {
    return DriveState(*driver, out);
}

bool PlayJourney::CanTap(const std::string& name) {
    const nlohmann::json buttons = State()["buttons"];
    return std::ranges::find(buttons, nlohmann::json(name)) != buttons.end();
}

// Each turn handles one situation: the award is up and gets taken, the bare menu is up and its
// entry is tapped, or something else is in the way and is tapped past.
void PlayJourney::CollectTheDailyAward() {
    for (int turn = 0; turn < 20; ++turn) {
        const nlohmann::json state = State();
        if (state["popup"] == "DailyRewardsPopup") {
            Do("tap get");
            PassPopupsUntil("FrontUI");
            return;
        }
        if (state["popup"] == "" && state["screen"] == "FrontUI") {
            Do("tap daily");
        } else {
            const auto& buttons = state["buttons"];
            for (const char* name : {"continue", "skip", "know", "close"}) {
                if (std::ranges::find(buttons, nlohmann::json(name)) != buttons.end()) {
                    Do(std::string("tap ") + name);
                    break;
                }
            }
        }
        Do("wait 1");
    }
    FAIL() << "the daily award never showed: " << State();
}

void PlayJourney::PassPopupsUntil(const std::string& screen) {
    static constexpr std::array kOnwards = {"continue", "skip", "collect", "get", "know", "close"};
    for (int turn = 0; turn < 40; ++turn) {
        const nlohmann::json state = State();
        if (state["popup"] == "" && state["screen"] == screen) return;
        const auto& buttons = state["buttons"];
        // The search runs in the order of kOnwards, not of the buttons on screen, so a popup
        // showing both "collect" and "close" is collected.
        const auto* tap = std::ranges::find_if(
            kOnwards, [&](const char* name) { return std::ranges::find(buttons, name) != buttons.end(); });
        // Without a popup nothing is tapped, so a wrong screen is only waited on until the turns
        // run out.
        if (state["popup"] != "" && tap != kOnwards.end()) Do(std::string("tap ") + *tap);
        Do("wait 1");
    }
    FAIL() << screen << " never came on top: " << State();
}

void PlayJourney::PlayARun(float seconds) {
    Do("tap start");
    Do("bot " + std::to_string(seconds));
    Do("until SaveMePopup 60");  // with nobody steering, the runner soon crashes
    Do("wait 1");
    Do("tap close");
    bool claimed = false;
    int runCoins = 0, walletBeforeTheClaim = 0;
    for (int turn = 0; turn < 60; ++turn) {
        const nlohmann::json state = State();
        const auto& buttons = state["buttons"];
        // Looks in this turn's snapshot, whereas CanTap asks the driver for a new state on each
        // call.
        const auto has = [&](const char* name) { return std::ranges::find(buttons, name) != buttons.end(); };
        if (state["popup"] == "" && state["screen"] == "FrontUI") {
            EXPECT_TRUE(claimed) << "the results were left without their claim";
            return;
        }
        if (state["popup"] != "") {
            for (const char* name : {"continue", "skip", "collect", "get", "know", "close"}) {
                if (has(name)) {
                    Do(std::string("tap ") + name);
                    break;
                }
            }
        } else if (state["screen"] == "GameoverUI") {
            if (!claimed && has("claim")) {
                // Both amounts come from the state read before the tap. With 60,000 in the wallet
                // and 35 from the run, the check below expects exactly 60,035.
                runCoins = state["coins"];
                walletBeforeTheClaim = state["wallet"];
                Do("tap claim");
                claimed = true;
            } else if (claimed && has("menu")) {
                // The claim pays the run's coins into the wallet, once.
                EXPECT_EQ(state["wallet"], walletBeforeTheClaim + runCoins) << state;
                Do("tap menu");
            }
        } else if (state["screen"] != "IngameUI" && has("home")) {
            Do("tap home");  // a screen the menu opened on its own after the run
        }
        Do("wait 1");
    }
    FAIL() << "the run never led back to the menu: " << State();
}

// Writes to the running game's PlayerInfo without touches, so the game must be started first.
void PlayJourney::PastTheGuidedStart() {
    game::PlayerInfo& player = game::PlayerInfo::Instance();
    player.SetTutorialStep(13);
    player.SetTutorialCompleted(true);
    player.ReceiveDailyLandingPayout(1, {});
    player.SetAmountOfCoins(60'000);
    player.SetAmountOfKeys(400);
}

void PlayJourney::StartAtTheMenuPastTheGuidedStart() {
    Start();
    PastTheGuidedStart();
    // The first start only provides a profile to edit; the second comes up on the saved result.
    Relaunch();
    Start();
    Do("wait 3");
    PassPopupsUntil("FrontUI");
}

// Expects the main menu and checks no purchase itself. It returns with the new outfit's
// celebration still to be passed.
void PlayJourney::BuyTheOutfitTheGuidePointsAt() {
    Do("wait 1");
    Do("tap character");
    Do("until CharacterScreen 5");
    Do("wait 2");
    Do("tap CharThemeBtn");
    Do("wait 1");
    Do("tap select");
    Do("wait 1");
}

// Returns at the first state without a popup, whatever screen is beneath, and does not wait for
// one that comes later.
void PlayJourney::PassThePopups() {
    for (int turn = 0; turn < 30; ++turn) {
        if (State()["popup"] == "") return;
        for (const char* name : {"continue", "skip", "collect", "get", "ok", "know", "close"}) {
            if (CanTap(name)) {
                Do(std::string("tap ") + name);
                break;
            }
        }
        Do("wait 1");
    }
    FAIL() << "the popups never went: " << State();
}

void PlayJourney::EndTheRun() {
    for (int turn = 0; turn < 60; ++turn) {
        const nlohmann::json state = State();
        if (state["popup"] == "" && state["screen"] == "FrontUI") return;
        // The offer is turned down by name here, before the general branch, which would try
        // "continue" and other buttons ahead of "close".
        if (state["popup"] == "SaveMePopup" && CanTap("close")) {
            Do("tap close");
        } else if (state["popup"] != "") {
            PassThePopups();
        } else if (state["screen"] == "GameoverUI") {
            // Claiming goes before leaving; "wait 0" fills the turn while neither button can be
            // tapped.
            Do(CanTap("claim") ? "tap claim" : CanTap("menu") ? "tap menu" : "wait 0");
        } else if (state["screen"] == "IngameUI") {
            Do("bot 60");
        } else if (CanTap("home")) {
            Do("tap home");  // a screen the menu opened on its own after the run
        }
        Do("wait 1");
    }
    FAIL() << "the run never led back to the menu: " << State();
}

void PlayJourney::TapTheField(const std::string& name) {
    const engine::Ref<game::UIScreenController> screens = game::UIScreenController::Instance();
    ASSERT_TRUE(screens && screens->root);
    const engine::Ref<engine::Node> field = screens->root->node().FindDeep(name);
    ASSERT_TRUE(field) << name;
    const engine::Vec2 at = screens->root->WorldToScreen(field->Position());
    // WorldToScreen measures y from the bottom and the tap command from the top: on a screen 960
    // high, 200 becomes 760.
    Do(fmt::format("tap {} {}", at.x, static_cast<float>(engine::Screen::Height()) - at.y));
}

}  // namespace content
