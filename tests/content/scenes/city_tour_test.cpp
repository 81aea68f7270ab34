#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/content.h"
#include "drive/driver.h"
#include "engine/host/preferences.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace content {
namespace {

class CityTour : public AppTest {
protected:
    std::string Run(std::string_view line) { return driver.Run(line); }

    nlohmann::json State() {
        out.str("");
        EXPECT_EQ(Run("state"), "");
        return nlohmann::json::parse(out.str());
    }

    std::ostringstream out;
    drive::Driver driver{*app, out};
};

// A seasoned player's run goes through the portals from the start city to every other city and
// back, playing by swipes alone. Each city's stretch is cut short so that the tour takes minutes
// of play rather than many.
TEST_F(CityTour, TheBotsRunVisitsEveryCityThroughItsPortals) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    PlayerInfo::Instance().SetAmountOfLevel(10);
    PlayerInfo::Instance().SetTutorialStep(3);
    Preferences::SetInt("NewPlayCanEnterMineAmount", 10);
    for (const auto& [name, track] : TrackController::Instance()->trackDict) {
        track->city->minLength = track->city->minIntervalLength = 1500;
        track->city->maxIntervalLength = 2500;
    }
    ASSERT_EQ(Run("wait 2"), "");
    ASSERT_EQ(Run("tap start"), "");
    std::vector<std::string> visited;
    bool mineRide = false;
    for (int chunk = 0; chunk < 150; ++chunk) {
        ASSERT_EQ(Run("bot 2"), "");
        const nlohmann::json state = State();
        if (state["dead"] == true) break;
        const std::string city = state["city"].is_string() ? state["city"].get<std::string>() : "";
        if (visited.empty() || visited.back() != city) visited.push_back(city);
        if (state["runState"] == "MineCar") mineRide = true;
        if (std::set<std::string>(visited.begin(), visited.end()).size() >= 4 &&
            visited.back() == "SCENE_NEWYORK")
            break;
    }
    std::string tour;
    for (const std::string& city : visited) tour += city + " ";
    std::set<std::string> distinct(visited.begin(), visited.end());
    EXPECT_GE(distinct.size(), 4u) << tour;
    EXPECT_TRUE(mineRide) << tour;
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
