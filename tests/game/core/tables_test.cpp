/*
 * Checks lookups in the game's core tables: layer numbers by name, button colours by kind, and how
 * strong a device is. A miss answers with a marker, -1 for a layer or a scheme without colours,
 * and writes a log line the tests look for. The device tests either hand a filled-in Device to
 * IsWeak or change the host's device before asking for DeviceInfo.
 */
#include "game/core/device_info.h"
#include "game/core/global_colors.h"
#include "game/core/layers.h"
#include "support/app_test.h"

namespace game {
namespace {

using Tables = AppTest;

TEST_F(Tables, LayersAreFoundByNameAndAMissingOneIsReportedOnce) {
    Scene::Current().NameLayer(12, "2DGUI");
    EXPECT_EQ(Layers::Instance()._2DGUI, 12);
    // Emptied here so that the count below covers only what the lookup of the missing name writes.
    log.clear();
    EXPECT_EQ(Layers::FindLayer("NoSuchLayer"), -1);
    EXPECT_EQ(std::ranges::count(log, std::string("Could not find layer 'NoSuchLayer'.")), 1);
}

TEST_F(Tables, ButtonKindsOutsideTheTableGetTheEmptyScheme) {
    const ButtonColorScheme footer = GlobalColors::GetButtonColorScheme(ButtonType::Footer_shop, "shop");
    EXPECT_EQ(footer.selected->g, GlobalColors::FOOTER_ACTION_COLOR_SELECTED.g);
    EXPECT_FALSE(GlobalColors::GetButtonColorScheme(ButtonType::Custom, "plain").original);

    // The cast makes a kind the table has no row for. The name passed along serves to identify the
    // button in the log line.
    const ButtonColorScheme unknown =
        GlobalColors::GetButtonColorScheme(static_cast<ButtonType>(7), "odd button");
    EXPECT_FALSE(unknown.light || unknown.selected || unknown.unavailable || unknown.original);
    EXPECT_TRUE(Logged("No color scheme for button type: 7 odd button"));
}

TEST(DeviceClass, OnlySmallDevicesWithoutALaterRevisionAreWeak) {
    struct Case {
        int cores;
        std::string processor;
        int systemMb, graphicsMb;
        bool weak;
    };
    // The third row is a two-core device that just passes. The last five rows each change one
    // thing in it: the text after the revision, the revision itself, graphics memory, system
    // memory or the number of cores. Any one of these changes is enough to make it weak.
    const Case cases[] = {
        {4, "", 256, 64, false},                              // Enough cores outweigh everything else.
        {2, "ARMv7 Processor rev 3 (v7l)", 2048, 512, true},  // Revision below 6.
        {2, "ARMv7 Processor rev 10 (v7l)", 2048, 512, false},
        {3, "Intel(R) Xeon(R) CPU", 8192, 1024, true},   // No revision at all.
        {2, "ARMv7 Processor rev 10", 2048, 512, true},  // Nothing after the number.
        {2, "ARMv7 Processor rev x (v7l)", 2048, 512, true},
        {2, "ARMv7 Processor rev 10 (v7l)", 2048, 200, true},
        {2, "ARMv7 Processor rev 10 (v7l)", 500, 512, true},
        {1, "ARMv7 Processor rev 10 (v7l)", 2048, 512, true},
    };
    for (const Case& c : cases) {
        Device device;
        device.processorCount = c.cores;
        device.processorType = c.processor;
        device.systemMemoryMb = c.systemMb;
        device.graphicsMemoryMb = c.graphicsMb;
        EXPECT_EQ(DeviceInfo::IsWeak(device), c.weak) << c.cores << " cores, " << c.processor;
    }
}

TEST_F(Tables, TheDeviceIsSmallAndAssumesADensityWhenTheScreenGivesNone) {
    // A density of 0 counts as none given, and 300 takes its place.
    app->host.device.dpi = 0;
    app->host.device.processorCount = 8;
    const DeviceInfo& device = DeviceInfo::Instance();
    EXPECT_EQ(device.dpi, 300);
    EXPECT_EQ(device.formFactor, DeviceInfo::FormFactor::small);
    EXPECT_EQ(device.performanceLevel, DeviceInfo::PerformanceLevel::High);
}

}  // namespace
}  // namespace game
