// A process killed outright while it writes avatar pictures leaves each picture whole or not at all:
// the next start shows every picture it loads exactly as it was kept, refuses any file that a kill
// cut short, and loses none that was on the disk before. The kills come at random moments of a child that
// keeps pictures over and over. UNDERTUBE_PICTURE_KILLS sets how many kills.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <random>

#include "engine/engine.h"
#include "engine/host/image.h"
#include "engine/scene/app.h"
#include "game/online/image_manager.h"
#include "support/killed_child.h"
#include "support/temporary_directory.h"

namespace game {
namespace {

constexpr int kSide = 128;     // Large enough that a kill often lands inside a write.
constexpr int kWaitEvery = 4;  // Pictures between two waits for the disk, to keep the queue short.

// Noise, so that the picture does not pack small, drawn from the number in its address.
Image PictureOf(std::uint32_t number) {
    Image picture(kSide, kSide);
    std::mt19937 random(number);
    for (std::uint8_t& byte : picture.pixels) byte = static_cast<std::uint8_t>(random());
    return picture;
}

std::string AddressOf(std::uint32_t number) {
    return "http://pictures/" + std::to_string(number) + ".png";
}

[[noreturn]] void KeepForever(const std::filesystem::path& directory, std::uint32_t first, int ready) {
    std::optional<engine::App> app;
    LaunchQuietly(app, directory);
    ImageManager& cache = ImageManager::Instance();
    cache.Load();
    const char started = 1;
    if (::write(ready, &started, 1) != 1) _exit(3);
    for (std::uint32_t number = first;; ++number) {
        cache.Add(AddressOf(number), std::make_shared<Texture>(PictureOf(number)));
        app->Step(1 / 60.f);
        if (number % kWaitEvery == 0) app->writes.Flush();
    }
}

int Kills() {
    return KillsAsked("UNDERTUBE_PICTURE_KILLS", 30);
}

TEST(PictureKills, EveryPictureLoadedAfterAKillIsWholeAndNoneIsLost) {
    TemporaryDirectory directory;
    std::mt19937 random(7);
    std::size_t loadedBefore = 0;
    int midWrite = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const KilledChild child = StartChild([&](int tell) {
            KeepForever(directory.Path(), static_cast<std::uint32_t>(kill) * 100'000, tell);
        });
        ASSERT_GE(child.pid, 0);
        char started = 0;
        ASSERT_EQ(::read(child.said, &started, 1), 1);
        ::close(child.said);
        ASSERT_TRUE(KillAfterAWhile(child, random)) << "the child ended by itself";

        // The writer's temporary file, left by a kill between its opening and its renaming.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path() / "Images", ignored)) {
            if (entry.path().filename().string().starts_with(".")) ++midWrite;
        }

        std::optional<engine::App> app;
        LaunchQuietly(app, directory.Path());
        ImageManager& cache = ImageManager::Instance();
        cache.Load();
        ASSERT_GE(cache.loaderDict.size(), loadedBefore)
            << "kill " << kill << " lost a picture kept before it";
        for (const auto& [url, texture] : cache.loaderDict) {
            const std::uint32_t number = static_cast<std::uint32_t>(
                std::stoul(url.substr(std::string_view("http://pictures/").size())));
            ASSERT_EQ(texture->Pixels().pixels, PictureOf(number).pixels) << "kill " << kill << ": " << url;
        }
        loadedBefore = cache.loaderDict.size();
        app->Quit();
    }
    EXPECT_GT(loadedBefore, 0u);
    // Some kills must land inside a write, or the test proves little.
    EXPECT_GT(midWrite, 0);
}

}  // namespace
}  // namespace game
