// What the randomizers of a laid piece keep: the holds follow one pattern along the whole run, and an
// offset selector moves its object only into the lanes it allows.
#include "game/world/randomizer.h"

#include <set>

#include "support/app_test.h"

namespace game {
namespace {

using Randomizers = AppTest;

// A hold at `z` with `count` children, as a laid piece meets it; the index of the child it keeps, or -1.
int HoldKeeps(float z, int count) {
    Node& hold = Node::Create("hold");
    hold.SetPosition({0, 0, z});
    auto& randomizer = hold.Add<RandomizerHold>();
    for (int i = 0; i < count; ++i) randomizer.children.push_back(hold.AddChild(std::to_string(i)));
    randomizer.InitializeRandomizer();
    std::vector<Ref<Node>> kept;
    randomizer.PerformRandomizer(kept);
    // The kept child is visited next by the pass, which switches it on; the others are off now.
    EXPECT_LE(kept.size(), 1u);
    int keeps = -1;
    for (int i = 0; i < count; ++i) {
        if (!kept.empty() && kept[0].Get() == &hold.Child(i)) {
            keeps = i;
        } else {
            EXPECT_FALSE(hold.Child(i).ActiveSelf()) << i;
        }
    }
    hold.Destroy();
    return keeps;
}

TEST_F(Randomizers, HoldsThreeThousandApartReadConsecutiveEntriesOfTheRunsPattern) {
    RandomizerHold::Pattern& pattern = RandomizerHold::pattern();
    for (const int start : {0, 7, 20}) {
        SCOPED_TRACE(start);
        pattern.startIndex = start;
        for (int band = 0; band < 4; ++band) {
            const int value = pattern.randomIndices[static_cast<std::size_t>((band + 2 * start) % 21)];
            EXPECT_EQ(HoldKeeps(3000.0f * static_cast<float>(band) + 1500, 6), value) << band;
            // With four children a value of 4 or 5 names none, and the hold shows nothing.
            EXPECT_EQ(HoldKeeps(3000.0f * static_cast<float>(band) + 10, 4), value < 4 ? value : -1) << band;
        }
    }
    std::set<int> starts;
    for (int run = 0; run < 400; ++run) {
        RandomizerHold::Initialize();
        starts.insert(pattern.startIndex);
    }
    EXPECT_EQ(starts.size(), 21u) << "any of the 21 positions can come first";
}

TEST_F(Randomizers, AnOffsetSelectorMovesOnlyIntoTheLanesItAllows) {
    struct Case {
        bool left, mid, right;
        std::set<float> lanes;  // Empty: it stays where it is.
    };
    const Case cases[] = {{true, true, true, {-20, 0, 20}},
                          {true, false, true, {-20, 20}},
                          {false, true, false, {0}},
                          {false, false, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lanes.size());
        Node& object = Node::Create("object");
        object.SetLocalPosition({7, 3, 90});
        auto& selector = object.Add<SelectorOffset>();
        selector.left = c.left;
        selector.mid = c.mid;
        selector.right = c.right;
        std::set<float> seen;
        for (int draw = 0; draw < 60; ++draw) {
            selector.ChooseRandomOffset();
            seen.insert(object.LocalPosition().x);
            EXPECT_EQ(object.LocalPosition().y, 3);
            EXPECT_EQ(object.LocalPosition().z, 90);
        }
        EXPECT_EQ(seen, c.lanes.empty() ? std::set<float>{7} : c.lanes);
        object.Destroy();
    }
}

}  // namespace
}  // namespace game
