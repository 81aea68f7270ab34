/*
 * Checks two timed effects by letting engine time pass and counting callbacks: the badge shown for
 * picked chests and a flight between two points. Badge builds the node tree its helper animates,
 * so a case sets the pickups, calls Show and then waits.
 */
#include "game/world/chest_effects.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/label.h"
#include "game/run/game_stats.h"
#include "support/app_test.h"

namespace game {
namespace {

using ChestEffects = AppTest;

ClipHandle ClipOf(const char* name, float seconds) {
    ClipHandle clip = MakeClip(name);
    clip->SetLength(seconds);
    return clip;
}

// The subscription captures this, so a Badge has to stay where it was built; a copy would leave
// the counting with the original.
struct Badge {
    Badge() {
        Node& node = Node::Create("badge");
        Node& root = node.AddChild("parent");
        Node& icon = root.AddChild("icon");
        auto& iconPlayer = icon.Add<ClipPlayer>();
        iconPlayer.playAutomatically = false;
        iconPlayer.clip = ClipOf("pop", 0.4f);
        iconPlayer.AddClip(iconPlayer.clip);
        auto& bgPlayer = root.AddChild("bg").Add<ClipPlayer>();
        bgPlayer.playAutomatically = false;
        bgPlayer.clip = ClipOf("bg", 0.4f);
        bgPlayer.AddClip(bgPlayer.clip);
        label = root.AddChild("number").Add<Label>();
        helper = node.Add<IngameChestPickedHelper>();
        helper->parent = root;
        helper->iconAnim = iconPlayer;
        helper->bgAnim = bgPlayer;
        helper->numberLbl = label;
        IngameChestPickedHelper::OnPickedChest().Subscribe(helper.Get(), [this] { ++picked; });
    }
    Ref<IngameChestPickedHelper> helper;
    Ref<Label> label;
    int picked = 0;
};

TEST_F(ChestEffects, TheBadgeStepsItsCountAndRaisesItsEventOnceEvenAfterHiding) {
    Badge badge;
    badge.helper->delay = 2;  // Longer than both clips.
    // Two bits are set, so the label ends at x2, not x5.
    GameStats::Instance().SetChestPickups(0b101);
    badge.helper->Show();
    EXPECT_EQ(badge.label->text(), "x1");
    EXPECT_TRUE(badge.helper->parent->ActiveSelf());
    Wait(1);
    EXPECT_EQ(badge.label->text(), "x2");
    EXPECT_FALSE(badge.helper->parent->ActiveSelf());
    EXPECT_EQ(badge.picked, 0);
    // At about 2.2 seconds the delay of 2 has passed, though the badge was already hidden by the
    // first second.
    Wait(1.2f);
    EXPECT_EQ(badge.picked, 1);
    Wait(1);
    EXPECT_EQ(badge.picked, 1);
}

TEST_F(ChestEffects, AFlightOfNoDurationLandsInOneFrame) {
    auto& fly = Node::Create("fly").Add<FlyEffect>();
    int landed = 0;
    fly.Flying({0, 0}, {3, 4}, 0, [&landed] { ++landed; });
    // Two frames more than needed, so a second landing would show in the count.
    Step(3);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(fly.node().Position(), Vec3(3, 4, 0));
}

}  // namespace
}  // namespace game
