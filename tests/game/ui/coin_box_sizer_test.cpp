/*
 * Drives a coin bar against the player profile in its two modes: automatic, where the labels
 * follow each profile change, and manual, where the owner feeds deltas through the Add calls. In
 * manual mode the bar keeps two tallies, the one on the labels and an origin one, and the tests
 * move them separately to show that neither drags the other along. Init comes first in every test,
 * since it sets the mode and fills the labels.
 */
#include "game/ui/coin_box_sizer.h"
#include "engine/widgets/label.h"
#include "game/core/player_info.h"
#include "game/ui/kit_widgets.h"
#include "support/app_test.h"

namespace game {
namespace {

// A bar with its three groups and its labels, as the template makes it.
class CoinBox : public AppTest {
protected:
    // The profile values are set after the bar exists but before Init, so each test starts from
    // 100 coins at level 1.
    CoinBox() {
        Node& node = Node::Instantiate(
            [this](Node& root) {
                CoinBoxSizer& bar = root.Add<CoinBoxSizer>();
                bar._coinsParent = Ref<Node>(root.AddChild("coins"));
                bar._keysParent = Ref<Node>(root.AddChild("keys"));
                bar._levelParent = Ref<Node>(root.AddChild("level"));
                bar.coinAmountLabel = Ref<Label>(bar._coinsParent->Add<Label>());
                bar.keyAmountLabel = Ref<Label>(bar._keysParent->Add<Label>());
                bar.levelAmountLabel = Ref<Label>(bar._levelParent->AddChild("lv").Add<Label>());
                bar.expAmountLabel = Ref<Label>(bar._levelParent->AddChild("exp").Add<Label>());
                bar.expSlider = Ref<ProgressBar>(bar._levelParent->Add<ProgressBar>());
            },
            "coinbox");
        bar = node.Get<CoinBoxSizer>();
        PlayerInfo::Instance().SetAmountOfCoins(100);
        PlayerInfo::Instance().SetAmountOfLevel(1);
    }

    Ref<CoinBoxSizer> bar;
};

TEST_F(CoinBox, ALevelOnePlayerNeedsEightWhateverTheBand) {
    PlayerInfo::Instance().SetAmountOfExp(5);
    bar->Init(false, true, true, true);
    EXPECT_EQ(bar->expAmountLabel->text(), "5/8");
    // 5 of the 8 points needed is 5 / 8 = 0.625 of the slider.
    EXPECT_FLOAT_EQ(bar->expSlider->value(), 0.625f);
    EXPECT_EQ(bar->levelAmountLabel->text(), "LV. 1");
    EXPECT_EQ(bar->coinAmountLabel->text(), "100");
}

TEST_F(CoinBox, AutomaticFollowsTheProfileAndManualWaitsForItsOwner) {
    bar->Init(false, true, true, true);
    bar->AddCoins(50);
    EXPECT_EQ(bar->coinAmountLabel->text(), "100");  // Deltas are for the manual mode.
    PlayerInfo::Instance().SetAmountOfCoins(130);
    EXPECT_EQ(bar->coinAmountLabel->text(), "130");

    bar->SetUpdateAutomatically(false);
    bar->Refresh();
    PlayerInfo::Instance().SetAmountOfCoins(500);
    EXPECT_EQ(bar->coinAmountLabel->text(), "130");
    bar->AddCoins(20);
    EXPECT_EQ(bar->coinAmountLabel->text(), "150");
    // The origin still stood at 130, so 130 + 20 gives 150. Had AddCoins moved it too, it would
    // now be 170.
    bar->AddOriginCoins(20);
    EXPECT_EQ(bar->originCoins(), 150);
    bar->SetUpdateAutomatically(true);
    EXPECT_EQ(bar->coinAmountLabel->text(), "500");

    // A switched-off group ignores both.
    bar->_coinsParent->SetActive(false);
    PlayerInfo::Instance().SetAmountOfCoins(7);
    EXPECT_EQ(bar->coinAmountLabel->text(), "500");
}

TEST_F(CoinBox, ExperienceCarriesThroughLevelsShownOrCommitted) {
    bar->Init(false, true, true, false);
    // One point more than levels 1 to 3 need together, so the carry must run through three levels
    // and leave exactly 1 point at level 4.
    const int threeLevels = static_cast<int>(CoinBoxSizer::Needed(1)) +
                            static_cast<int>(CoinBoxSizer::Needed(2)) +
                            static_cast<int>(CoinBoxSizer::Needed(3));
    bar->AddExps(threeLevels + 1);
    EXPECT_EQ(bar->levelAmountLabel->text(), "LV. 4");
    EXPECT_EQ(bar->originLevel(), 1);
    EXPECT_EQ(bar->originExp(), 0);
    bar->AddOriginExps(threeLevels + 1);
    EXPECT_EQ(bar->originLevel(), 4);
    EXPECT_EQ(bar->originExp(), 1);
}

}  // namespace
}  // namespace game
