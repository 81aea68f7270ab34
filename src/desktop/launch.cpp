#include "desktop/launch.h"

#include <malloc.h>

#include <atomic>
#include <random>

#include "content/content.h"
#include "desktop/sdk/stand_in_sdk.h"
#include "desktop/server/local_server.h"
#include "desktop/settings.h"
#include "engine/host/http.h"
#include "engine/host/screen.h"
#include "engine/host/system.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/shared.h"
#include "game/platform/vesk_sdk.h"

namespace desktop {
namespace {

// Lives as long as the App, which stops it on the way out. The server keeps the game's clock, so that
// a clock handed in (the driver's, which moves only with the frames) moves the server's weeks too; it
// reads the clock on its own thread, so the time is handed over once a frame.
struct LocalServerSlot : engine::Tracked {
    LocalServerSlot() {
        Follow();
        engine::App::Current().On(engine::Phase::Input).Subscribe(this, &LocalServerSlot::Follow);
    }
    void Follow() { *now = engine::TheHost().utcNow().UnixSeconds(); }

    std::shared_ptr<std::atomic<std::int64_t>> now = std::make_shared<std::atomic<std::int64_t>>();
    std::unique_ptr<LocalServer> server;
};

// With no game server in the settings the game brings its own, ready before the first frame.
void ServeLocallyIfNoHost(game::AppConfig& config) {
    if (!config.gameServer.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(engine::TheHost().dataDirectory, error);
    LocalServerSlot& slot = engine::Shared<LocalServerSlot>();
    slot.server = std::make_unique<LocalServer>(
        LocalServer::Options{.database = engine::TheHost().dataDirectory / "local_server.sqlite",
                             .tokenSalt = config.tokenSalt,
                             .now = [now = slot.now] { return now->load(); }});
    config.gameServer = slot.server->Address();
    if (config.timeServer.empty()) config.timeServer = slot.server->Address();
    if (config.appServer.empty()) config.appServer = slot.server->Address();
}

}  // namespace

void KeepTheAllocatorCompact() {
    // The allocator gives each thread that allocates an arena of its own, up to eight a core, and
    // keeps what a thread frees there for that thread's next blocks. The game's threads beside its
    // own (the meshes made ahead, the local server's workers, the writer, the rasteriser's) each kept
    // megabytes so: an hour's play ended at 233 MB resident with 77 MB live, 199 MB with two arenas,
    // whose frames were no slower.
    mallopt(M_ARENA_MAX, 2);
}

engine::Host SystemHost(const LaunchOptions& options) {
    std::random_device entropy;
    engine::Host host;
    host.seed = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
    host.utcNow = engine::SystemUtcNow;
    host.localOffset = engine::SystemLocalOffset;
    host.dataDirectory = options.dataDirectory.empty() ? engine::UserDataDirectory() : options.dataDirectory;
    host.resourceDirectories = {engine::ProgramDirectory() / "packed", PackagedData()};
    host.http = engine::MakeNetworkTransport();
    host.language = options.language.value_or(engine::SystemLanguageSetting());
    host.device = engine::SystemDevice();
    host.openLink = engine::SystemOpenLink;
    return host;
}

std::filesystem::path PackagedData() {
    return engine::ProgramDirectory() / "data";
}

game::AppConfig LaunchSettings(const LaunchOptions& options) {
    return ReadSettings(PackagedData() / "settings.json", options.settings);
}

std::unique_ptr<engine::App> Launch(engine::Host host, const game::AppConfig& settings, int pixelWidth,
                                    int pixelHeight, bool sdk) {
    const std::filesystem::path dataDirectory = host.dataDirectory;
    auto app = std::make_unique<engine::App>(std::move(host));
    app->targetFrameRate = 60;
    game::AppConfig::Instance() = settings;
    // Known before the first scene lays itself out; the renderer keeps it up to date from then on.
    const engine::ViewPlacement view = engine::PlacePortraitView(pixelWidth, pixelHeight);
    engine::Screen::Instance().Resize(view.width, view.height);
    // Beside the local server's start, which waits on the disk on a first launch.
    content::PrepareFirstScene();
    ServeLocallyIfNoHost(game::AppConfig::Instance());
    if (sdk) {
        auto standIn = std::make_shared<StandInSdk>(settings, dataDirectory);
        standIn->frameSource = [] {
            return std::optional<engine::Image>(engine::Renderer::Instance().ReadPixels());
        };
        standIn->quit = [] { engine::App::Current().RequestQuit(); };
        game::VeskSdk::Instance().SetBridge(std::move(standIn));
    }
    content::Register();
    engine::Scene::Current().Load(content::kFirstScene);
    return app;
}

}  // namespace desktop
