#include "content/scenes/scenes.h"
#include "content/style/style.h"
#include "engine/widgets/glyphs.h"
#include "game/core/app_config.h"
#include "game/core/global_init.h"
#include "game/core/real_time_tracker.h"
#include "game/online/highest_score_system.h"
#include "game/online/online_services.h"
#include "game/online/server_clock.h"

namespace content {
namespace {

// Builds a part of the scene once the components before it have woken: texts, for one, can only be
// looked up once start-up has chosen the language.
class BuildWhenAwake : public Component {
public:
    explicit BuildWhenAwake(Template build) : build_(std::move(build)) {}

protected:
    void Awake() override { build_(node()); }

private:
    Template build_;
};

}  // namespace

void BuildStartScene(Node& root) {
    // The interface's drawings are rasterised on other threads while the launch picture and
    // start-up take this one; the update notice is the first to need them. The fonts are looked up
    // beside them, for the first label drawn.
    style::PrepareKitAtlas();
    engine::Glyphs::FindFontsAhead();
    root.AddChild("_RealTimeTracker").Add<RealTimeTracker>();
    // Start-up runs at creation, so it comes before everything else of the scene.
    GlobalInit& init = root.AddChild("GlobalInit").Add<GlobalInit>();
    // Every city comes in as one scene: the loading bar runs a hundred steps a scene, so five
    // scenes would hold the station back for over two seconds whatever they cost to build.
    const std::vector<std::string> cities = CityScenes();
    if (!cities.empty()) init.citiesScenename = {std::string(kAllCitiesScene)};
    init.cityScenename = cities.empty() ? "" : cities.front();
    // A setting may name one city to be laid alone, from its own entry.
    const std::string& only = game::AppConfig::Instance().onlyCity;
    if (std::ranges::find(cities, only) != cities.end()) {
        init.debug = true;
        init.cityScenename = only;
    }
    init.documentFormat = Strings::DocumentFormat::TXT;
    root.AddChild("Settings").Add<Settings>();
    // Online: the sign-in counts its frames from here, and the clock asks at once.
    ConnectOnlineServices();
    root.AddChild("SecondManager").Add<SecondManager>();
    root.AddChild("ServeTimeUpdate").Add<ServeTimeUpdate>();
    // The rivals of a player who has not yet passed one: strongest first, named as shown.
    HighestScoreSystem& rivals = root.AddChild("HighestScoreSystem").Add<HighestScoreSystem>();
    rivals.topRuns_AI = {
        {"Ravi", 9000, 1}, {"Maren", 4500, 2}, {"Tobi", 2000, 3}, {"Ines", 800, 4}, {"Kofi", 250, 5}};
    BuildLoadingScreen(root);
    root.AddChild("Version").Add<BuildWhenAwake>(BuildUpdateNotice);
}

}  // namespace content
