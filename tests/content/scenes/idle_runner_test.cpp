#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "content/content.h"
#include "drive/driver.h"
#include "game/core/app_config.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "support/app_test.h"
#include "support/drive_state.h"
#include "support/menu_popups.h"

namespace content {
namespace {

// A run laid in one city alone, on one seed, for a player past the tutorial.
class IdleRunner : public AppTest, public testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    std::string Run(std::string_view line) { return driver.Run(line); }

    nlohmann::json State() { return DriveState(driver, out); }

    void StartInCity(const std::string& city) {
        game::AppConfig::Instance().onlyCity = city;
        Register();
        Scene::Current().Load(kFirstScene);
        while (!LoadScene::finished()) Step();
        PlayerInfo::Instance().SetTutorialStep(3);
        ASSERT_EQ(Run("wait 2"), "");
        PutTheMenusPopupsAway([this] { EXPECT_EQ(Run("wait 1"), ""); });
        ASSERT_EQ(Run("tap start"), "");
    }

    std::ostringstream out;
    drive::Driver driver{*app, out};
};

// Whatever the city and whatever the draws, the track ends a run that is left to itself: the runner
// who never swipes meets something fatal within half a minute, in the cart as on foot.
TEST_P(IdleRunner, DiesWithinThirtySecondsWithoutASwipe) {
    app->random = engine::RandomSource(static_cast<std::uint64_t>(std::get<1>(GetParam())));
    StartInCity(std::get<0>(GetParam()));
    nlohmann::json state;
    for (int second = 0; second < 30; ++second) {
        ASSERT_EQ(Run("wait 1"), "");
        state = State();
        if (state["dead"] == true) break;
    }
    EXPECT_EQ(state["dead"], true) << state;
    EXPECT_EQ(state["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCity, IdleRunner,
                         testing::Combine(testing::Values("NewYork", "Paris", "Bangkok", "Mine"),
                                          testing::Range(1, 9)));

}  // namespace
}  // namespace content
