/*
 * Feeds short track descriptions to ParseTrackLayout and checks the layout that comes back, or the
 * LayoutError thrown instead. The good texts cover header values, checkpoints, placed objects and
 * nested groups, whose options are lists of further objects. The bad ones run through one
 * parameterised test that compares file, line and full message. Values belonging to a single
 * object, such as a train's cars, are converted only when asked for, so their errors come after a
 * successful parse.
 */
#include "game/world/track_layout.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr std::string_view kHeader =
    "piece  test\n"
    "kind   Normal\n"
    "length 400\n";

TEST(TrackLayoutText, ReadsTheHeaderObjectsGroupsAndCheckpoints) {
    const TrackLayout layout = ParseTrackLayout(
        "# A comment line\n"
        "piece     corner   # and a comment after\n"
        "kind      Chest\n"
        "city      NewYork\n"
        "subscene  1\n"
        "length    500\n"
        "zmin      20\n"
        "zmax      4000\n"
        "weight    3\n"
        "\n"
        "checkpoint z 40 y 8.8\n"
        "train lane left z 60 cars 3\n"
        "coins x 5 y 29 z 100 count 4\n"
        "random hold\n"
        "  barrier lane right z 200 type jump\n"
        "or\n"
        "  random one\n"
        "    barrier lane mid z 300\n"
        "  or\n"
        "  end\n"
        "end\n",
        "Tracks/Test/corner");
    EXPECT_EQ(layout.name, "corner");
    EXPECT_EQ(layout.kind, TrackPieceType::Chest);
    EXPECT_EQ(layout.city, "NewYork");
    EXPECT_EQ(layout.subscene, 1);
    EXPECT_EQ(layout.length, 500);
    EXPECT_EQ(layout.zMinimum, 20);
    EXPECT_TRUE(layout.zMaximumActive);
    EXPECT_EQ(layout.zMaximum, 4000);
    EXPECT_EQ(layout.probability, 3);
    // ASSERT rather than EXPECT, since indexing an empty list below would be undefined behaviour.
    ASSERT_EQ(layout.checkPoints.size(), 1u);
    EXPECT_FLOAT_EQ(layout.checkPoints[0].y, 8.8f);
    EXPECT_EQ(layout.checkPoints[0].Z, 40);

    // The train, the coins and the outer random group. The checkpoint goes to its own list, and
    // objects inside a group are counted in the group's options, not here.
    ASSERT_EQ(layout.objects.size(), 3u);
    const LayoutObject& train = layout.objects[0];
    EXPECT_EQ(train.kind, "train");
    // The left lane becomes x -20, and y is 0 because the line gives none.
    EXPECT_EQ(train.position, Vec3(-20, 0, 60));
    // The second argument is the fallback for a missing key; it differs from 3, so a lost value
    // would show.
    EXPECT_EQ(train.Integer("cars", 1), 3);
    EXPECT_EQ(train.line, 12);
    EXPECT_EQ(layout.objects[1].position, Vec3(5, 29, 100));

    const LayoutObject& hold = layout.objects[2];
    ASSERT_TRUE(hold.group);
    EXPECT_EQ(hold.group->kind, LayoutGroup::Kind::Hold);
    ASSERT_EQ(hold.group->options.size(), 2u);
    // The first index picks the option, the second the object within it.
    EXPECT_EQ(hold.group->options[0][0].Text("type", ""), "jump");
    const LayoutObject& inner = hold.group->options[1][0];
    ASSERT_TRUE(inner.group);
    // The "or" directly before "end" still opens a second option, so a group can choose to place
    // nothing.
    ASSERT_EQ(inner.group->options.size(), 2u);
    EXPECT_TRUE(inner.group->options[1].empty());  // An empty option: nothing there.
}

TEST(TrackLayoutText, AMirrorOffersItsObjectsAsWrittenAndFlippedAndATargetGroupItsOptions) {
    const TrackLayout layout = ParseTrackLayout(std::string(kHeader) +
                                                    "mirror\n"
                                                    "  barrier lane left z 100 type jump\n"
                                                    "  coins x 6 z 150\n"
                                                    "end\n"
                                                    "random target\n"
                                                    "  car lane left z 300\n"
                                                    "or\n"
                                                    "  car lane right z 300\n"
                                                    "end\n",
                                                "T");
    ASSERT_EQ(layout.objects.size(), 2u);
    const LayoutGroup& mirror = *layout.objects[0].group;
    EXPECT_EQ(mirror.kind, LayoutGroup::Kind::Mirror);
    ASSERT_EQ(mirror.options.size(), 2u);
    EXPECT_EQ(mirror.options[0][0].position, Vec3(-20, 0, 100));
    // Flipping negates x alone: -20 becomes 20 here and 6 becomes -6 below, while y, z and the
    // object's other values stay as written.
    EXPECT_EQ(mirror.options[1][0].position, Vec3(20, 0, 100));
    EXPECT_EQ(mirror.options[1][1].position, Vec3(-6, 0, 150));
    EXPECT_EQ(mirror.options[1][0].Text("type", ""), "jump");
    const LayoutGroup& target = *layout.objects[1].group;
    EXPECT_EQ(target.kind, LayoutGroup::Kind::Target);
    EXPECT_EQ(target.options.size(), 2u);
}

struct BadLayout {
    std::string body;
    int line;
    // The message text after the "file:line: " prefix, compared in full, so rewording an error
    // means changing its row.
    std::string cause;
};

class TrackLayoutErrors : public testing::TestWithParam<BadLayout> {};

TEST_P(TrackLayoutErrors, NameTheFileTheLineAndTheCause) {
    const BadLayout& bad = GetParam();
    try {
        ParseTrackLayout(bad.body, "Tracks/Test/bad");
        // FAIL returns from the test rather than throwing, so the handler below never sees it.
        FAIL() << "read without complaint";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.file, "Tracks/Test/bad");
        EXPECT_EQ(error.line, bad.line);
        EXPECT_EQ(std::string(error.what()),
                  "Tracks/Test/bad:" + std::to_string(bad.line) + ": " + bad.cause);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, TrackLayoutErrors,
    testing::Values(
        BadLayout{"piece a\nkind Normal\n", 1, "the header has no length"},
        BadLayout{"piece a\nkind Sideways\nlength 10\n", 2, "no kind of piece is called \"Sideways\""},
        BadLayout{std::string(kHeader) + "length 20\n", 4, "length is given twice"},
        BadLayout{"piece a\nkind Normal\nlength -5\n", 3, "length must be more than 0"},
        BadLayout{"piece a\nkind Normal\nlength ten\n", 3, "length wants a number, not \"ten\""},
        BadLayout{std::string(kHeader) + "train lane top z 10\n", 4,
                  "no lane is called \"top\": left, mid, right or all"},
        BadLayout{std::string(kHeader) + "train lane mid z 410\n", 4,
                  "z 410 lies off the piece, which is 400 long"},
        BadLayout{std::string(kHeader) + "train lane mid z\n", 4, "train has a key without a value"},
        BadLayout{std::string(kHeader) + "train lane mid z 9 z 10\n", 4, "z is given twice"},
        BadLayout{std::string(kHeader) + "train lane mid x 3 z 10\n", 4, "give lane or x, not both"},
        BadLayout{std::string(kHeader) + "train lane mid z 10\nweight 2\n", 5,
                  "weight belongs in the header, before the objects"},
        BadLayout{std::string(kHeader) + "random one\ntrain lane mid z 10\n", 4,
                  "this random group has no end"},
        BadLayout{std::string(kHeader) + "end\n", 4, "\"end\" without a random group"},
        BadLayout{std::string(kHeader) + "or\n", 4, "\"or\" outside a random group"},
        BadLayout{std::string(kHeader) + "random some\n", 4,
                  "a random group is \"random one\", \"random hold\" or \"random target\""},
        BadLayout{std::string(kHeader) + "mirror\ntrain lane mid z 10\nor\n", 6,
                  "a mirror group has no options"},
        BadLayout{std::string(kHeader) + "mirror\ncone lanes left,right z 10\nend\n", 5,
                  "a mirror group cannot hold lanes that change"},
        BadLayout{std::string(kHeader) + "random one\nmirror\n", 5,
                  "a mirror group cannot be inside another group"},
        BadLayout{std::string(kHeader) + "checkpoint y 3\n", 4, "a checkpoint needs its z"},
        BadLayout{std::string(kHeader) + "once maybe\n", 4, "once wants true or false, not \"maybe\""}));

TEST(TrackLayoutText, AnObjectsOwnValueThatIsNoNumberNamesItsLine) {
    const TrackLayout layout =
        ParseTrackLayout(std::string(kHeader) + "\ntrain lane mid z 10 cars many\n", "T");
    try {
        // The conversion throws here despite the fallback, which does not cover a value that is
        // present but malformed. The object still knows its file and line for the message.
        layout.objects[0].Integer("cars", 1);
        FAIL();
    } catch (const LayoutError& error) {
        EXPECT_STREQ(error.what(), "T:5: cars wants a whole number, not \"many\"");
    }
}

}  // namespace
}  // namespace game
