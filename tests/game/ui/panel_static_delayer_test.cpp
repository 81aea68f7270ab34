/*
 * Checks that a panel goes on listing new widgets for a few frames after it is enabled, then
 * freezes its list until it is enabled again. The tests step past the delay and count the widgets
 * in the panel's batches, since a frozen list shows only in what is drawn.
 */
#include "game/ui/panel_static_delayer.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "support/widget_kit.h"

namespace game {
namespace {

using StaticPanel = KitTest;

// Sums over the batches, so the count is the same however the sprites are grouped.
int Drawn(const Panel& panel) {
    int widgets = 0;
    for (const PanelBatch& batch : panel.BuildBatches()) widgets += batch.widgets;
    return widgets;
}

TEST_F(StaticPanel, AfterItsDelayAPanelKeepsItsListUntilRefreshed) {
    Node& node = AddPanel(root->node(), "list", 1);
    Panel& panel = *node.Get<Panel>();
    AddSprite(node, "a", "panel", {50, 50});
    UIPanelStaticDelayer& delayer = node.Add<UIPanelStaticDelayer>();
    delayer.refreshOnEnable = true;
    EXPECT_TRUE(delayer.inited);
    EXPECT_FALSE(panel.widgetsAreStatic);
    // Made while the delay runs: still listed.
    Sprite& b = AddSprite(node, "b", "panel", {50, 50});
    Step(4);
    EXPECT_TRUE(panel.widgetsAreStatic);
    EXPECT_EQ(Drawn(panel), 2);

    // What is listed still moves: a scrolled list is drawn where it now is.
    const float before = panel.BuildBatches()[0].vertices[0].position.y;
    node.SetLocalPosition({0, 100, 0});
    EXPECT_GT(panel.BuildBatches()[0].vertices[0].position.y, before);

    // Made later: not drawn until the panel is shown again. Switched off: gone at once.
    AddSprite(node, "c", "panel", {50, 50});
    EXPECT_EQ(Drawn(panel), 2);
    b.node().SetActive(false);
    // Only a is left: b is switched off and c was never listed.
    EXPECT_EQ(Drawn(panel), 1);
    // Enabling again restarts the delay and lists afresh: a and c make 2, with b still off.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FALSE(panel.widgetsAreStatic);
    EXPECT_EQ(Drawn(panel), 2);
    Step(4);
    EXPECT_TRUE(panel.widgetsAreStatic);
    EXPECT_EQ(Drawn(panel), 2);
}

TEST_F(StaticPanel, ADelayerWithoutAPanelOrWithANegativeCountSaysSoAndDoesNothing) {
    Node& bare = root->node().AddChild("bare");
    EXPECT_FALSE(bare.Add<UIPanelStaticDelayer>().inited);
    EXPECT_TRUE(Logged("no panel is set"));

    Node& node = AddPanel(root->node(), "list", 1);
    // The node is inactive while the delayer is added, so the negative count is in place before
    // the delayer is first enabled.
    node.SetActive(false);
    UIPanelStaticDelayer& delayer = node.Add<UIPanelStaticDelayer>();
    delayer.framesToWait = -1;
    node.SetActive(true);
    EXPECT_FALSE(delayer.inited);
    EXPECT_TRUE(Logged("cannot be negative"));
    Step(4);
    EXPECT_FALSE(node.Get<Panel>()->widgetsAreStatic);
}

}  // namespace
}  // namespace game
