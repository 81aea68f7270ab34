#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Curve, EachTangentModeShapesTheSegment) {
    struct Case {
        TangentMode mode;
        float atQuarter;  // Of the first segment of keys (0, 0), (1, 1), (2, 0).
    };
    // Linear runs straight, constant steps, auto eases in from a flat first key towards a flat top.
    for (const Case c : {Case{TangentMode::Linear, 0.25f}, Case{TangentMode::Constant, 0},
                         Case{TangentMode::Auto, 0.15625f}}) {
        Curve curve;
        curve.AddKey(0, 0, c.mode);
        curve.AddKey(1, 1, c.mode);
        curve.AddKey(2, 0, c.mode);
        EXPECT_NEAR(curve.Evaluate(0.25f), c.atQuarter, 1e-5) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    }
    // Explicit tangents are kept: a slope of 3 leaving 0 overshoots the line early on.
    Curve steep{{0, 0, 0, 3, TangentMode::Explicit}, {1, 1, 0, 0, TangentMode::Explicit}};
    EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(steep.Keys()[0].outTangent, 3);
}

TEST(Curve, AutoTangentsFollowTheNeighboursAndChangeWithKeysAddedLater) {
    Curve curve;
    curve.AddKey(0, 0);
    curve.AddKey(2, 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);  // Two flat ends: symmetric about the middle.
    curve.AddKey(1, 1);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 1);  // The slope from the first key to the last.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);

    curve.AddKey(3, 0);  // The old last key now has neighbours on both sides, so it is no longer flat.
    EXPECT_FLOAT_EQ(curve.Keys()[2].outTangent, -0.5f);
    curve.AddKey(3, 5);  // Same time: replaced, not added.
    EXPECT_EQ(curve.KeyCount(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 5);
    curve.RemoveKey(3);
    EXPECT_FLOAT_EQ(curve.Keys()[2].outTangent, 0);
}

TEST(Curve, WrapsBeforeAndAfterItsKeys) {
    Curve curve = Curve::Linear(1, 0, 3, 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 2);
    curve.postWrap = WrapMode::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
    curve.postWrap = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 1.5f);
    curve.preWrap = WrapMode::Loop;
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.5f);

    EXPECT_FLOAT_EQ(Curve().Evaluate(4), 0);
    EXPECT_FLOAT_EQ(Curve({{2, 7}}).Evaluate(0), 7);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 10).Evaluate(0.5f), 5);
    EXPECT_LT(Curve::EaseInOut(0, 0, 1, 10).Evaluate(0.1f), 1);
}

}  // namespace
}  // namespace engine
