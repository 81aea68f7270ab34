/*
 * Checks that the top bar shows the profile's coins, keys, level and experience, and that it
 * follows them only while its node is active. The fixture writes level and experience into the
 * shared PlayerInfo, then builds the bar on a bare node tree. The test changes the profile and
 * reads the labels at once, with no frame stepped between, so the bar has to update within the
 * setter call.
 */
#include "game/ui/main_screen_top_ui.h"

#include "engine/widgets/label.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/economy/level_exp_manager.h"
#include "game/ui/kit_widgets.h"
#include "support/app_test.h"

namespace game {
namespace {

// The main menu's bar as its template makes it, buy buttons and picture included.
class MenuTopBar : public AppTest {
protected:
    MenuTopBar() {
        // Set before the bar is built, so that its first fill already reads level 1 and 3
        // experience.
        PlayerInfo::Instance().SetAmountOfLevel(1);
        PlayerInfo::Instance().SetAmountOfExp(3);
        Node& node = Node::Instantiate(
            [](Node& root) {
                MainScreenTopUI& bar = root.Add<MainScreenTopUI>();
                bar.coinAmountLabel = Ref<Label>(root.AddChild("coins").Add<Label>());
                bar.keyAmountLabel = Ref<Label>(root.AddChild("keys").Add<Label>());
                bar.levelAmountLabel = Ref<Label>(root.AddChild("level").Add<Label>());
                bar.expAmountLabel = Ref<Label>(root.AddChild("exp").Add<Label>());
                bar.expSlider = Ref<ProgressBar>(root.AddChild("bar").Add<ProgressBar>());
                bar.headTexture = Ref<UiTexture>(root.AddChild("head").Add<UiTexture>());
                bar.coinAdd = Ref<Node>(root.AddChild("coinAdd"));
                bar.keyAdd = Ref<Node>(root.AddChild("keyAdd"));
            },
            "topUI");
        bar = node.Get<MainScreenTopUI>();
    }

    Ref<MainScreenTopUI> bar;
};

TEST_F(MenuTopBar, FollowsTheProfileWithoutBuyButtonsAndKeepsItsPictureUntilTheServerHasOne) {
    // The builder above never switches the buy buttons off, so the bar itself has hidden them.
    EXPECT_FALSE(bar->coinAdd->ActiveSelf());
    EXPECT_FALSE(bar->keyAdd->ActiveSelf());
    EXPECT_EQ(bar->levelAmountLabel->text(), "LV. 1");
    EXPECT_EQ(bar->expAmountLabel->text(), "3/8");
    // 3 of the 8 points needed at level 1 fill 0.375 of the bar.
    EXPECT_FLOAT_EQ(bar->expSlider->value(), 3.0f / 8);

    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(1234);
    player.SetAmountOfKeys(56);
    player.SetAmountOfLevel(4);
    EXPECT_EQ(bar->coinAmountLabel->text(), "1234");
    EXPECT_EQ(bar->keyAmountLabel->text(), "56");
    EXPECT_EQ(bar->levelAmountLabel->text(), "LV. 4");
    EXPECT_EQ(
        bar->expAmountLabel->text(),
        MainScreenTopUI::ExpText(player.amountOfExp(), static_cast<float>(LevelExpManager::ExpToPass(4))));

    // Not signed in: no address, so the picture stays as the template drew it.
    bar->RefreshHeadUI();
    EXPECT_EQ(bar->headTexture->mainTexture(), nullptr);

    bar->node().SetActive(false);
    player.SetAmountOfCoins(99);
    // The label keeps 1234 although the profile holds 99. Activating the node must then refresh
    // the text by itself, since no further profile change follows.
    EXPECT_EQ(bar->coinAmountLabel->text(), "1234") << "hidden, it follows nothing";
    bar->node().SetActive(true);
    EXPECT_EQ(bar->coinAmountLabel->text(), "99");
}

}  // namespace
}  // namespace game
