#include "desktop/launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/content.h"
#include "engine/host/screen.h"
#include "engine/scene/scene.h"
#include "game/online/server_clock.h"
#include "game/platform/vesk_sdk.h"
#include "support/temporary_directory.h"

namespace desktop {
namespace {

TEST(Launch, TheSettingsAreInPlaceBeforeTheFirstSceneComesUp) {
    TemporaryDirectory saves;
    LaunchOptions options{.dataDirectory = saves.Path()};
    game::AppConfig settings = LaunchSettings(options);
    settings.appId = "launch test";
    engine::Host host = SystemHost(options);
    host.http = nullptr;
    const std::unique_ptr<engine::App> app = Launch(std::move(host), settings, 1000, 960);

    EXPECT_EQ(game::AppConfig::Instance().appId, "launch test");
    EXPECT_EQ(game::AppConfig::Instance().saveDigestText, settings.saveDigestText);
    EXPECT_EQ(engine::TheHost().dataDirectory, saves.Path());
    EXPECT_TRUE(engine::Scene::Current().Top().Find(content::kFirstScene));
    EXPECT_EQ(engine::Screen::Width(), 540);  // The portrait view, letterboxed.
    EXPECT_EQ(engine::Screen::Height(), 960);
    app->Step(1.0f / 60);
    EXPECT_EQ(app->faults, 0);
    app->Quit();
}

TEST(Launch, TheSdkIsTheStandInUnlessItIsSwitchedOff) {
    for (const bool sdk : {true, false}) {
        TemporaryDirectory saves;
        LaunchOptions options{.dataDirectory = saves.Path()};
        engine::Host host = SystemHost(options);
        host.http = nullptr;
        const std::unique_ptr<engine::App> app =
            Launch(std::move(host), LaunchSettings(options), 540, 960, sdk);
        for (int frame = 0; frame < 30; ++frame) app->Step(1.0f / 60);
        EXPECT_EQ(game::VeskSdk::Instance().HasBridge(), sdk);
        // Without it a purchase simply has no answer, and the game goes on.
        game::VeskSdk::Instance().Pay(0);
        game::VeskSdk::Instance().ShowRewardAd(3);
        for (int frame = 0; frame < 30; ++frame) app->Step(1.0f / 60);
        EXPECT_EQ(app->faults, 0);
        app->Quit();
    }
}

// The built-in server tells the time by the game's own clock, so a clock handed in (the driver's,
// which moves with the frames) carries the server past the week's end as well.
TEST(Launch, TheBuiltInServerKeepsTheGamesClock) {
    TemporaryDirectory saves;
    LaunchOptions options{.dataDirectory = saves.Path()};
    engine::Host host = SystemHost(options);
    const engine::DateTime start = engine::DateTime::Of(2026, 3, 8, 23, 59, 56);  // A Sunday.
    host.utcNow = [start] {
        return start.AddSeconds(static_cast<double>(engine::App::Current().clock.frame) / 60);
    };
    const std::unique_ptr<engine::App> app =
        Launch(std::move(host), LaunchSettings(options), 540, 960, false);
    auto stepUntil = [&](const auto& condition) {
        for (int frame = 0; frame < 4000 && !condition(); ++frame) {
            app->Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    };
    ASSERT_TRUE(stepUntil([] { return game::ServeTimeUpdate::ServerTimeValid(); }));
    EXPECT_NEAR(static_cast<double>(game::ServeTimeUpdate::ServerTime()),
                static_cast<double>(engine::TheHost().utcNow().UnixSeconds()), 2);
    EXPECT_EQ(game::ServeTimeUpdate::Date(), "202610");
    // The clock is fetched again at the first check after the server's midnight.
    EXPECT_TRUE(stepUntil([] { return game::ServeTimeUpdate::Date() == "202611"; }));
    EXPECT_EQ(app->faults, 0);
    app->Quit();
}

}  // namespace
}  // namespace desktop
