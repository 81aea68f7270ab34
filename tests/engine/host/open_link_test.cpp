// Opening a web page: through the host's hook when it has one, and with no opener on the desktop
// only a line in the log.
#include <cstdlib>

#include "engine/host/host.h"
#include "engine/host/system.h"
#include "support/app_test.h"

namespace engine {
namespace {

class OpenLink : public AppTest {};

TEST_F(OpenLink, GoesThroughTheHostOrIsLogged) {
    std::vector<std::string> opened;
    TheHost().openLink = [&](const std::string& url) { opened.push_back(url); };
    engine::OpenLink("https://example.test/terms");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.test/terms"));

    TheHost().openLink = nullptr;
    engine::OpenLink("https://example.test/privacy");
    EXPECT_TRUE(Logged("https://example.test/privacy"));
}

TEST_F(OpenLink, WithNoOpenerOnTheDesktopNothingStarts) {
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dataDirectory.Path().c_str(), 1);  // A folder with no programs in it.
    SystemOpenLink("https://example.test/terms");
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(Logged("Cannot open https://example.test/terms"));
}

}  // namespace
}  // namespace engine
