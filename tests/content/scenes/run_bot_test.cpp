#include <nlohmann/json.hpp>
#include <sstream>

#include "content/content.h"
#include "drive/driver.h"
#include "game/core/load_scene.h"
#include "support/app_test.h"
#include "support/menu_popups.h"

namespace content {
namespace {

class RunBot : public AppTest {
protected:
    std::string Run(std::string_view line) { return driver.Run(line); }

    std::ostringstream out;
    drive::Driver driver{*app, out};
};

// From the menu's start button the bot plays by swipes alone, and `state` shows how the run went.
TEST_F(RunBot, PlaysThirtySecondsFromTheMenuAndTheStateShowsTheRun) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    EXPECT_EQ(Run("state"), "");
    const nlohmann::json menu = nlohmann::json::parse(out.str());
    EXPECT_EQ(menu["runState"], nullptr) << menu;  // No run yet in the menu.
    out.str("");

    ASSERT_EQ(Run("wait 2"), "");
    ASSERT_EQ(Run("tap start"), "");
    ASSERT_EQ(Run("bot 30"), "");
    ASSERT_EQ(Run("state"), "");
    const nlohmann::json state = nlohmann::json::parse(out.str());
    for (const char* field : {"runState", "dead", "city", "z", "lane", "speed", "score", "coins", "keys",
                              "level", "tutorialStep"})
        EXPECT_TRUE(state.contains(field)) << field << " in " << state;
    EXPECT_EQ(state["dead"], false) << state;
    EXPECT_EQ(state["runState"], "Running") << state;
    EXPECT_TRUE(state["city"].is_string()) << state;
    EXPECT_GT(state["z"].get<double>(), 1500) << state;
    EXPECT_GT(state["speed"].get<double>(), 0) << state;
    EXPECT_GT(state["score"].get<int>(), 0) << state;
    EXPECT_GT(state["coins"].get<int>(), 0) << state;  // the tutorial's coin rows lie on the bot's way
    EXPECT_GE(state["lane"].get<int>(), 0) << state;
    EXPECT_LE(state["lane"].get<int>(), 2) << state;
}

// A seasoned player's long run on one seed, played by the bot with no immunity.
class LongBotRun : public RunBot, public testing::WithParamInterface<int> {};

// Five minutes of the bot on a seasoned player's profile: no crash ends the run, and the ordinary
// track takes it through portals into other cities and on, as many times as the cities' lengths allow.
TEST_P(LongBotRun, LivesFiveMinutesAndPassesPortalsIntoOtherCities) {
    app->random = engine::RandomSource(static_cast<std::uint64_t>(GetParam()));
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    ASSERT_EQ(Run("wait 2"), "");
    ASSERT_EQ(Run("veteran"), "");
    PutTheMenusPopupsAway([this] { EXPECT_EQ(Run("wait 1"), ""); });
    ASSERT_EQ(Run("tap start"), "");
    std::vector<std::string> cities;
    nlohmann::json state;
    for (int chunk = 0; chunk < 60; ++chunk) {
        ASSERT_EQ(Run("bot 5"), "");
        out.str("");
        ASSERT_EQ(Run("state"), "");
        state = nlohmann::json::parse(out.str());
        if (state["dead"] == true) break;
        const std::string city = state["city"].dump();
        if (cities.empty() || cities.back() != city) cities.push_back(city);
    }
    const std::string visited = testing::PrintToString(cities);
    EXPECT_EQ(state["dead"], false) << state << visited;
    EXPECT_GE(cities.size(), 3u) << visited;
    EXPECT_EQ(state["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongBotRun, testing::Values(1, 2, 3));

}  // namespace
}  // namespace content
