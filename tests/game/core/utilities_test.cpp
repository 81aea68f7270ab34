/*
 * Checks a cool-down kept in Preferences, a weighted random draw, and small helpers for points,
 * digits, dates, node names and scene lookups. The cool-down tests move the fixture's `now` by
 * hand; across a relaunch, the stored text is what links the old object to the new one. The draws
 * use a fixed seed, so they repeat from run to run.
 */
#include "engine/host/preferences.h"
#include "game/core/time_cool_down.h"
#include "game/core/utils.h"
#include "support/app_test.h"

namespace game {
namespace {

using Utilities = AppTest;

TEST_F(Utilities, ACoolDownEndSurvivesARestart) {
    {
        TimeCoolDown fresh("FreeChestCoolingDown", 10800);
        // Building a cool-down stores nothing, and without a stored end it counts as over.
        EXPECT_FALSE(Preferences::HasKey("FreeChestCoolingDown"));
        now = now.AddSeconds(1);
        EXPECT_TRUE(fresh.IsCoolingDownOver());
        fresh.SetFreeTime();
    }
    // The wait is 10800 seconds and 7200 + 3540 - 5 = 10735 have passed, which leaves 65, shown as
    // 00:01:05. The 66 seconds added later go one past the end.
    now = now.AddSeconds(3600 * 2 + 59 * 60 - 5);
    Relaunch();
    TimeCoolDown stored("FreeChestCoolingDown", 10800);
    EXPECT_FALSE(stored.IsCoolingDownOver());
    EXPECT_EQ(stored.GetCoolingDownTime3(), "00:01:05");
    now = now.AddSeconds(66);
    EXPECT_TRUE(stored.IsCoolingDownOver());
    stored.SetFreeTime();
    stored.ForceCoolingDownOver();
    EXPECT_TRUE(stored.IsCoolingDownOver());
}

TEST_F(Utilities, ACoolDownTextThatDoesNotReadIsOverAndRewritten) {
    Preferences::SetString("GetNextTaskCoolingDown", "2021.03.07 kl 18");
    TimeCoolDown cooldown("GetNextTaskCoolingDown", 14400);
    EXPECT_TRUE(cooldown.IsCoolingDownOver());
    // Asking whether the wait was over is enough to replace the unreadable text with one that
    // parses.
    EXPECT_TRUE(DateTime::Parse(Preferences::GetString("GetNextTaskCoolingDown")));
}

TEST_F(Utilities, AliasTablesDrawByWeight) {
    RandomSource random(7);
    AliasMethod single({1}, random);
    EXPECT_EQ(single.next(), 0);
    AliasMethod even({0.5, 0.5}, random);
    // Each weight is scaled by the number of entries, 0.5 * 2 = 1, so both columns are full and
    // neither needs its alias.
    EXPECT_EQ(even.probability, (std::vector<double>{1, 1}));

    AliasMethod skewed({0.2, 0.8}, random);
    int ones = 0;
    // next() returns the index drawn, 0 or 1, so the sum counts the ones. Over 10000 draws the
    // share has a standard deviation of 0.004, well inside the tolerance of 0.02.
    for (int i = 0; i < 10000; ++i) ones += skewed.next();
    EXPECT_NEAR(ones / 10000.0, 0.8, 0.02);
    EXPECT_THROW(AliasMethod({}, random), std::out_of_range);
}

TEST_F(Utilities, SmallHelpers) {
    // Point 1 of 4 on a circle of radius 2 lies a quarter turn round the Z axis, at (0, 2, 0). The
    // tolerance allows for rounding in x and y.
    const Vec3 point = CalcCircularPoint(4, CalcCircularPoint::Axis::Z, 2).CalcCenterOffset(1);
    EXPECT_NEAR(point.x, 0, 1e-5);
    EXPECT_NEAR(point.y, 2, 1e-5);
    EXPECT_EQ(point.z, 0);

    for (const auto& [number, digits] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {-123, 3}})
        EXPECT_EQ(Utility::NumberOfDigits(number), digits) << number;
    // The smallest int has no positive counterpart in an int, so a digit count that simply negated
    // its input would overflow here.
    EXPECT_EQ(Utility::NumberOfDigits(std::numeric_limits<int>::min()), 10);

    const DateTime fallback = DateTime::Of(2000, 1, 1);
    EXPECT_EQ(Utils::StringToDateTime("", fallback), fallback);
    // The month comes first: 13 is no month here, and 03/07 below is the 7th of March.
    EXPECT_EQ(Utils::StringToDateTime("13/45/2020 10:00:00", fallback), fallback);
    EXPECT_EQ(Utils::StringToDateTime("03/07/2021 18:04:59", fallback), DateTime::Of(2021, 3, 7, 18, 4, 59));

    EXPECT_EQ(Utils::GetLongName(nullptr), "");
    Node& root = Node::Create("A");
    EXPECT_EQ(Utils::GetLongName(root.AddChild("B")), "/A/B");

    EXPECT_EQ(Utils::EncryptDecryptXORValue(Utils::EncryptDecryptXORValue(250)), 250);
    EXPECT_NE(Utils::EncryptDecryptXORValue(250), 250);
}

// A type of this test's own, so the scene holds none until the test adds them.
struct Lonely : Component {};

TEST_F(Utilities, LookupsWarnWhenTheSceneHasNoneOrSeveral) {
    EXPECT_FALSE(Utils::FindObject<Lonely>());
    EXPECT_TRUE(Logged("Could not find object of type"));
    Node::Create("one").Add<Lonely>();
    Node::Create("two").Add<Lonely>();
    // With two in the scene the lookup still returns one of them, and warns.
    EXPECT_TRUE(Utils::FindObject<Lonely>());
    EXPECT_TRUE(Logged("More than one instance found of type"));
}

}  // namespace
}  // namespace game
