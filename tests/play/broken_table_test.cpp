// A shipped table that cannot be read stops the game as it starts, and the message names the table
// and what is wrong with it, rather than the game going on with half its catalogues.
#include <fstream>

#include "content/content.h"
#include "engine/base/errors.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"

namespace content {
namespace {

struct BrokenTable {
    const char* path;  // as the game asks for it
    const char* text;
    const char* cause;  // a part of the message
};

void PrintTo(const BrokenTable& table, std::ostream* out) {
    *out << table.path;
}

class BrokenTableAtStart : public AppTest, public testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTableAtStart, StopsTheStartNamingTheTableAndTheCause) {
    const BrokenTable& table = GetParam();
    TemporaryDirectory overrides;
    const std::filesystem::path file = overrides.Path() / (std::string(table.path) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << table.text;
    app->host.resourceDirectories.insert(app->host.resourceDirectories.begin(), overrides.Path());

    Register();
    try {
        engine::Scene::Current().Load(kFirstScene);
        for (int frame = 0; frame < 10; ++frame) Step();
        FAIL() << "the game started with a broken " << table.path;
    } catch (const engine::FatalError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(table.path));
        EXPECT_THAT(error.what(), testing::HasSubstr(table.cause));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableAtStart,
    testing::Values(BrokenTable{"Text/Upgrades", R"({"flypack":"{\"numberOfTiers\":\"6\"}"})",
                                "numberOfTiers"},
                    BrokenTable{"Characters/data", R"({"lee":"{\"Price\":12.5}"})", "Price"},
                    BrokenTable{"Text/dailyLanding", R"(["{\"Amount\":\"lots\"}"])", "Amount"},
                    BrokenTable{"Text/Task/Achievements", R"(["{}-{}-{}"])", "hyphen"},
                    BrokenTable{"Characters/levelExp", R"({"one":"{}"})", "one"},
                    BrokenTable{"Text/Chest/chest", "{", "parse error"}),
    [](const testing::TestParamInfo<BrokenTable>& info) {
        std::string name = info.param.path;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

}  // namespace
}  // namespace content
