// Menu model anchors placed against the interface, and extra meshes bound to a rig by bone name.
#include "game/presentation/character_scaler.h"

#include "engine/render/camera.h"
#include "game/presentation/add_char.h"
#include "support/app_test.h"

namespace game {
namespace {

using MenuModelPlacing = AppTest;

TEST_F(MenuModelPlacing, ACharacterAnchorStandsBehindTheScreenAndLeansBack) {
    UiRoot& root = UiRoot::Create();
    Node& eye = root.node().AddChild("Camera");
    eye.Add<Camera>();
    Node& anchor = eye.AddChild("Anchor");
    anchor.SetActive(false);
    anchor.Add<CharacterScaler>();
    anchor.SetActive(true);
    EXPECT_EQ(anchor.LocalPosition(), Vec3(0, 30, 380));
    EXPECT_NEAR(glm::distance(anchor.LocalEulerAngles(), EulerAngles(Euler(-15, 0, 0))), 0, 0.01f);
}

TEST_F(MenuModelPlacing, WithoutARootOrCameraTheAnchorIsLeftWhereItIs) {
    Node& anchor = Node::Create("Anchor");
    anchor.SetPosition({1, 2, 3});
    anchor.SetActive(false);
    anchor.Add<CharacterScaler>()._anchorType = CharacterScaler::ScaleAnchorType::GameOverAnchor;
    anchor.SetActive(true);
    EXPECT_EQ(anchor.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(Logged("no UI root"));
}

TEST_F(MenuModelPlacing, ExtraSkinsFollowTheRigsBonesByName) {
    Node& rig = Node::Create("Hips");
    Node& spine = rig.AddChild("Spine");
    Node& hand = spine.AddChild("Hand");
    Node& other = Node::Create("Other");
    Node& oldHips = other.AddChild("Hips");
    Node& oldHand = oldHips.AddChild("Hand");
    Node& oldTail = oldHips.AddChild("Tail");
    auto& skin = Node::Create("Cape").Add<SkinnedMeshRenderer>();
    skin.bones = {Ref<Node>(oldHips), Ref<Node>(oldHand), Ref<Node>(oldTail)};
    auto& binder = rig.Add<AddChar>();
    binder.parent = Ref<Node>(rig);
    binder.childSkins = {Ref<SkinnedMeshRenderer>(skin)};
    binder.ResetBonesForAllchild();
    EXPECT_EQ(skin.bones[0], Ref<Node>(rig)) << "the rig itself counts";
    EXPECT_EQ(skin.bones[1], Ref<Node>(hand));
    EXPECT_FALSE(skin.bones[2]) << "no tail on this rig";
    EXPECT_FALSE(skin.rootBone) << "this rig has no pelvis";

    // A rig whose pelvis is its direct child gives every rebound mesh that root, even one whose old
    // root was elsewhere; a pelvis further down is not taken.
    Node& biped = Node::Create("Bip001");
    Node& pelvis = biped.AddChild("Bip001 Pelvis");
    pelvis.AddChild("Bip001 Spine").AddChild("Bip001 Pelvis");
    skin.rootBone = Ref<Node>(oldHips);
    binder.parent = Ref<Node>(biped);
    binder.ResetBonesForAllchild();
    EXPECT_EQ(skin.rootBone, Ref<Node>(pelvis));
}

}  // namespace
}  // namespace game
