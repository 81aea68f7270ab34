#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/content.h"
#include "drive/driver.h"
#include "engine/host/preferences.h"
#include "engine/render/renderer.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/drive_state.h"
#include "support/gl_test.h"
#include "support/menu_popups.h"
#include "support/phone_canvas.h"
#include "support/png_file.h"

namespace content {
namespace {

class CityTour : public GlTest {
protected:
    std::string Run(std::string_view line) { return driver.Run(line); }

    nlohmann::json State() { return DriveState(driver, out); }

    std::ostringstream out;
    PhoneCanvas canvas;
    drive::Driver driver{*app, out, 1, &canvas};
};

// A seasoned player's run goes through the portals from the start city to every other city and
// back, playing by swipes alone, and every city is drawn within the budget of a phone. Each city's
// stretch is cut short, so that the tour takes minutes of play rather than many. With a picture
// directory, a picture of each city is kept every few seconds.
TEST_F(CityTour, TheBotsRunVisitsEveryCityThroughItsPortals) {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    PlayerInfo::Instance().SetAmountOfLevel(10);
    PlayerInfo::Instance().SetForceNextCityOrder(0);  // no city unlocked by that level is owed a visit
    PlayerInfo::Instance().SetTutorialStep(3);
    Preferences::SetInt("NewPlayCanEnterMineAmount", 10);
    for (const auto& [name, track] : TrackController::Instance()->trackDict) {
        track->city->minLength = track->city->minIntervalLength = 1500;
        track->city->maxIntervalLength = 2500;
    }
    ASSERT_EQ(Run("wait 2"), "");
    PutTheMenusPopupsAway([this] { EXPECT_EQ(Run("wait 1"), ""); });
    ASSERT_EQ(Run("tap start"), "");
    const auto pictures = PictureDirectory();
    std::vector<std::string> visited;
    std::map<std::string, RenderStats> most;
    bool mineRide = false;
    constexpr int kLastOrder = 3;
    int nextOrder = 1;
    for (int chunk = 0; chunk < 150; ++chunk) {
        ASSERT_EQ(Run("bot 1.5"), "");
        nlohmann::json state = State();
        // A crash is bought back by a video, as a player keen to see the next city would.
        for (int revive = 0; revive < 3 && state["dead"] == true && state["popup"] == "SaveMePopup";
             ++revive) {
            ASSERT_EQ(Run("wait 1"), "");
            if (Run("tap videoButton") != "" && Run("tap freeButton") != "") break;
            ASSERT_EQ(Run("wait 6"), "");
            state = State();
        }
        if (state["dead"] == true) break;
        const std::string city = state["city"].is_string() ? state["city"].get<std::string>() : "";
        if (visited.empty() || visited.back() != city) {
            visited.push_back(city);
            // Among many layouts a portal is rare: each new city asks for the next one unseen.
            const Ref<TrackController> controller = TrackController::Instance();
            if (controller && nextOrder <= kLastOrder) controller->forceNextCityOrder = nextOrder++;
        }
        if (state["runState"] == "MineCar") mineRide = true;
        canvas.Draw();
        RenderStats& top = most[city];
        top.triangles = std::max(top.triangles, canvas.Stats().triangles);
        top.drawCalls = std::max(top.drawCalls, canvas.Stats().drawCalls);
        if (pictures) WritePng(canvas.Picture(), *pictures / fmt::format("tour_{:03}_{}.png", chunk, city));
        if (std::set<std::string>(visited.begin(), visited.end()).size() >= 4 &&
            visited.back() == "SCENE_NEWYORK")
            break;
    }
    std::string tour;
    for (const std::string& city : visited) tour += city + " ";
    for (const auto& [city, stats] : most)
        std::printf("%s: at most %d triangles in %d draws\n", city.c_str(), stats.triangles, stats.drawCalls);
    std::set<std::string> distinct(visited.begin(), visited.end());
    EXPECT_GE(distinct.size(), 4u) << tour;
    EXPECT_TRUE(mineRide) << tour;
    EXPECT_EQ(State()["faults"], 0);
    for (const auto& [city, stats] : most) {
        EXPECT_LE(stats.drawCalls, 120) << city;
        EXPECT_LE(stats.triangles, 25000) << city;
    }
}

}  // namespace
}  // namespace content
