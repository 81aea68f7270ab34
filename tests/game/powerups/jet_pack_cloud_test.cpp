#include "game/powerups/jet_pack_cloud.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/powerups/flypack.h"
#include "support/app_test.h"

namespace game {
namespace {

using JetPackClouds = AppTest;

// The cloud layer starts at its own offset, scrolls at its speed round and round across its texture,
// and is drawn only while a flight is on.
TEST_F(JetPackClouds, ScrollFromTheirStartWrappingRoundAndShowOnlyInFlight) {
    Flypack& flight = Node::Create("Flypack").Add<Flypack>();
    Node& node = Node::Create("clouds");
    node.SetActive(false);
    auto& look = node.Add<MeshRenderer>();
    auto& clouds = node.Add<JetPackCloud>();
    clouds.startOffset = 0.8f;
    node.SetActive(true);
    EXPECT_FLOAT_EQ(look.OwnMaterial().GetVector("_MainTex_ST").z, 0.8f);
    EXPECT_FALSE(look.Enabled());

    flight.isActive = true;
    Wait(1.5f);  // Three quarters of a width at half a width a second, from 0.8: round to 0.55.
    EXPECT_NEAR(clouds.Offset(), 0.55f, 0.01f);
    const Vec4 st = look.OwnMaterial().GetVector("_MainTex_ST");
    EXPECT_NEAR(st.z, 0.55f, 0.01f);
    EXPECT_EQ(st.w, 0) << "it scrolls across only";
    EXPECT_EQ(st.x, 1) << "the texture's own scale";
    EXPECT_TRUE(look.Enabled());

    flight.isActive = false;
    Step();
    EXPECT_FALSE(look.Enabled());
}

}  // namespace
}  // namespace game
