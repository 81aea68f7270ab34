// The station's clips on the shared skeleton: a figure that stops walking and plays any of them
// stands on both feet, whatever stride the walk left it in.
#include "content/models/character_bones.h"
#include "content/scenes/station.h"
#include "engine/animation/clip_player.h"
#include "support/app_test.h"

namespace content {
namespace {

using StationClips = AppTest;

float DegreesFromRest(const Node& bone) {
    const Quat turn = bone.LocalRotation();
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(turn.w))));
}

TEST_F(StationClips, AfterTheWalkEveryStandingClipPutsTheLegsAndHipsBackAtRest) {
    for (const char* name :
         {"Breath", "menu_hello", "menu_wave", "menu_look", "menu_cheer", "guard_idle", "guard_look",
          "wait_phone", "wait_stretch", "UT_B_03_00_idle", "UT_B_01_00_idle", "UT_B_03_00_idle2"}) {
        SCOPED_TRACE(name);
        Node& figure = Node::Create("Character");
        auto& player = figure.Add<ClipPlayer>();
        player.playAutomatically = false;
        const std::vector<Ref<Node>> bones = BuildSkeleton(figure);
        player.AddClip(StationClip("station_walk"));
        player.AddClip(StationClip(name));

        player.Play("station_walk");
        Wait(0.4f);  // Half way through the stride: the legs are well apart.
        const Node& leftLeg = *bones[static_cast<std::size_t>(Bone::UpperLegL)];
        ASSERT_GT(DegreesFromRest(leftLeg), 10);

        player.Play(name);
        Step(2);
        for (const Bone leg : {Bone::UpperLegL, Bone::LowerLegL, Bone::UpperLegR, Bone::LowerLegR}) {
            EXPECT_LT(DegreesFromRest(*bones[static_cast<std::size_t>(leg)]), 1) << BoneName(leg);
        }
        const Node& hips = *bones[static_cast<std::size_t>(Bone::Hips)];
        if (std::string_view(name) != "menu_cheer") {  // The cheer hops.
            EXPECT_NEAR(hips.LocalPosition().y, RestJoint(Bone::Hips).y, 0.01f);
        }
        figure.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace content
