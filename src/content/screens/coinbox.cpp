// The currency top bar that screens add through their base: the player's picture, level and
// experience bar on the left, coins and gems on the right, each in a group the owner can switch off.
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/ui/coin_box_sizer.h"
#include "game/ui/kit_widgets.h"

namespace content {

// Hangs the whole bar from the top edge of the screen and gives one CoinBoxSizer references to its
// groups and to the labels, slider and touch area inside them. The group nodes have no offset of
// their own, so positions in all of them are measured from the same bar origin, and negative
// heights lie below the edge.
void BuildCoinbox(Node& root) {
    root.Add<Anchor>().side = Anchor::Side::Top;
    Node& bar = root.AddChild("bar");
    CoinBoxSizer& box = bar.Add<CoinBoxSizer>();

    Node& level = bar.AddChild("level");
    box._levelParent = Ref<Node>(level);
    box.headTexture = Ref<UiTexture>(reward::AddAvatar(level, {-304, -82, 0}, 76, style::kContent + 4));
    // The ribbon spans -271 to -121 and the picture reaches -266, so they overlap by 5 units; the
    // picture's higher depth keeps it in front.
    Sprite& ribbon =
        style::AddSprite(level, "levelRibbon", "ribbon", {150, 60}, {-196, -54, 0}, style::kContent + 2);
    box.levelAmountLabel = Ref<Label>(style::AddText(ribbon.node(), "LV. 1", {130, 40}, 28, {0, 4, 0},
                                                     style::TextKind::Title, style::kTop));
    box.levelCollider = ribbon.node().Add<TouchArea>();
    box.expSlider =
        Ref<game::ProgressBar>(style::AddProgressBar(level, {150, 34}, 0, {-196, -110, 0}, "bar_fill"));
    // Same centre as the experience bar, so the count reads over the fill.
    box.expAmountLabel = Ref<Label>(
        style::AddText(level, "0/8", {140, 30}, 22, {-196, -110, 0}, style::TextKind::OnButton, style::kTop));

    Node& coins = bar.AddChild("coins");
    box._coinsParent = Ref<Node>(coins);
    style::CurrencyPill coinPill = style::AddCurrencyPill(coins, "jinbi", "0", {30, -74, 0}, true, 200);
    box.coinAmountLabel = Ref<Label>(*coinPill.amount);
    // A pill may come without a plus; coinAdd is then left as it was.
    if (coinPill.plus) box.coinAdd = Ref<Node>(coinPill.plus->node());

    Node& keys = bar.AddChild("keys");
    box._keysParent = Ref<Node>(keys);
    style::CurrencyPill gemPill = style::AddCurrencyPill(keys, "diamond", "0", {262, -74, 0}, true, 170);
    box.keyAmountLabel = Ref<Label>(*gemPill.amount);
    if (gemPill.plus) box.keyAdd = Ref<Node>(gemPill.plus->node());

    box._closeParent = Ref<Node>(bar.AddChild("funds"));
}

}  // namespace content
