/*
 * Drives the chest preview popup through its button: buying, the free chest's cool-down, the
 * feature cards, the affordable badge, the guide's step and the token card's count. The chest to
 * show travels through ShopManager's shared chestType, which has to be set before the popup is
 * pushed. A successful tap ends in OpenBoxPopup, so the tests read the result from the popup queue
 * and from PlayerInfo. Balances, cool-down and tutorial step are likewise set before the popup
 * shows, except where a test checks that an open popup follows a change.
 */
#include "engine/widgets/label.h"
#include "game/economy/chests_data.h"
#include "game/economy/in_app.h"
#include "game/ui/carousel.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/box_preview_popup.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/popups/chest_reward_card.h"
#include "game/ui/popups/open_box_popup.h"

namespace game {
namespace {

class BoxPreviewTest : public CollectionTest {
protected:
    // Returns the cached screen after half a second for it to appear, or null if the cache holds
    // no screen of this type under that name. Call it again after a close to get the popup for the
    // new chest.
    BoxPreviewPopup* Preview(ChestType type) {
        ShopManager::Instance().chestType = type;
        screens->PushPopup(BoxPreviewPopup::kName);
        Wait(0.5f);
        return dynamic_cast<BoxPreviewPopup*>(screens->GetScreenFromCache(BoxPreviewPopup::kName).Get());
    }
};

// Buying takes the price once and hands over to the opening popup, which pays the prizes.
TEST_F(BoxPreviewTest, BuyingAChestTakesItsPriceAndOpensIt) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    const Chest* chest = ChestsData::GetChest(ChestType::Normal);
    ASSERT_NE(chest, nullptr);
    // Exactly 100 coins remain after one payment, so a second charge or a missing one would show
    // in the final balance.
    player.SetAmountOfCoins(chest->price + 100);
    BoxPreviewPopup* popup = Preview(ChestType::Normal);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->chestButton->type(), UIChestButton::Buy);
    const int opened = player.openNormalChestCount();
    popup->chestButton->OnClick();
    Wait(0.6f);
    EXPECT_EQ(screens->GetCurrentPopupName(), OpenBoxPopup::kName);
    EXPECT_EQ(player.openNormalChestCount(), opened + 1);
    auto* box = dynamic_cast<OpenBoxPopup*>(screens->GetScreenFromCache(OpenBoxPopup::kName).Get());
    int coins = 0;
    for (const PrizeEntry& prize : box->prizes())
        if (prize.itemType == PrizeEntryType::Coin) coins += prize.min;
    // The opened chest may itself pay coins, so these are added to the rest. With a price of 500
    // the player starts at 600, pays down to 100, and a coin prize of 40 makes 140.
    EXPECT_EQ(player.amountOfCoins(), 100 + coins);
}

TEST_F(BoxPreviewTest, ACoinShortfallKeepsThePreviewAndChargesNothing) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(10);
    BoxPreviewPopup* popup = Preview(ChestType::Normal);
    popup->chestButton->OnClick();
    Wait(0.6f);
    EXPECT_EQ(player.amountOfCoins(), 10);
    // Asks whether the preview is still queued, not whether it is on top, so another popup shown
    // over it does not matter here.
    EXPECT_TRUE(screens->IsPopupAlreadyQueued(BoxPreviewPopup::kName));
    EXPECT_FALSE(screens->IsPopupAlreadyQueued(OpenBoxPopup::kName));
}

// The free chest opens once per cool-down: the second tap finds it cooling down.
TEST_F(BoxPreviewTest, TheFreeChestRestartsItsCoolDown) {
    Open();
    // Ends any running wait first; otherwise the button could come up cooling down and the first
    // tap would open nothing.
    ShopManager::Instance().ForceCoolingDownOver();
    PlayerInfo& player = PlayerInfo::Instance();
    BoxPreviewPopup* popup = Preview(ChestType::Free);
    Wait(0.1f);
    ASSERT_EQ(popup->chestButton->type(), UIChestButton::FreeReady);
    const int opened = player.openFreeChestCount();
    popup->chestButton->OnClick();
    Wait(0.6f);
    EXPECT_EQ(player.openFreeChestCount(), opened + 1);
    EXPECT_FALSE(ShopManager::Instance().IsCoolingDownOver());
    EXPECT_EQ(screens->GetCurrentPopupName(), OpenBoxPopup::kName);
    screens->ClosePopup();
    Wait(0.6f);
    popup = Preview(ChestType::Free);
    Wait(0.1f);
    EXPECT_EQ(popup->chestButton->type(), UIChestButton::FreeCoolingDown);
    popup->chestButton->OnClick();
    Wait(0.6f);
    // The count has not moved since the first tap, and the preview is still the current popup.
    EXPECT_EQ(player.openFreeChestCount(), opened + 1);
    EXPECT_EQ(screens->GetCurrentPopupName(), BoxPreviewPopup::kName);
}

TEST_F(BoxPreviewTest, FeatureCardsAreCopiedAsNeededAndHiddenBeyondTheChestsKinds) {
    Open();
    // The templates are shared data, so the five kinds must be written before the popup reads
    // them.
    ChestsData::chestTemplates()[ChestType::Gold].features = {PrizeEntryType::Coin, PrizeEntryType::Key,
                                                              PrizeEntryType::LeeSymbol, PrizeEntryType::SEB,
                                                              PrizeEntryType::Helmet};
    BoxPreviewPopup* popup = Preview(ChestType::Gold);
    ASSERT_EQ(popup->featureCards().size(), 5u);
    // Names count from one, so the card at index 4 is "5Card".
    EXPECT_EQ(popup->featureCards()[4]->node().name, "5Card");
    const float spacing = popup->featureCards()[1]->node().LocalPosition().x -
                          popup->featureCards()[0]->node().LocalPosition().x;
    // Copied cards carry on the spacing of the first two. With those at -200 and -100 the spacing
    // is 100, and the fifth card belongs at -200 + 400 = 200.
    EXPECT_FLOAT_EQ(popup->featureCards()[4]->node().LocalPosition().x,
                    popup->featureCards()[0]->node().LocalPosition().x + 4 * spacing);
    screens->ClosePopup();
    Wait(0.6f);
    popup = Preview(ChestType::View);  // three kinds
    EXPECT_TRUE(popup->featureCards()[2]->node().ActiveSelf());
    // The five cards from the gold chest are still there; those past the third are switched off,
    // not removed.
    EXPECT_FALSE(popup->featureCards()[3]->node().ActiveSelf());
    EXPECT_FALSE(popup->featureCards()[4]->node().ActiveSelf());
}

// A chest kind without a preview closes through the controller instead of blocking the queue.
TEST_F(BoxPreviewTest, AKindWithoutATemplateClosesItself) {
    Open();
    // Erased before the push, so the popup finds no template when it shows.
    ChestsData::chestTemplates().erase(ChestType::Game);
    Preview(ChestType::Game);
    Wait(0.6f);
    EXPECT_FALSE(screens->IsPopupAlreadyQueued(BoxPreviewPopup::kName));
}

TEST_F(BoxPreviewTest, TheAffordableBadgeCountsTheChestsTheBalanceBuys) {
    Open();
    const Chest* chest = ChestsData::GetChest(ChestType::Normal);
    PlayerInfo& player = PlayerInfo::Instance();
    // One coin short of a single chest, the highest balance at which the badge must stay hidden.
    player.SetAmountOfCoins(chest->price - 1);
    BoxPreviewPopup* popup = Preview(ChestType::Normal);
    EXPECT_FALSE(popup->chestButton->tipGo->ActiveSelf());
    // The popup stays open, so the badge has to follow the balance. With a price of 500 this is
    // 1505 coins, which buy 3 chests and leave 5 over.
    player.SetAmountOfCoins(chest->price * 3 + 5);
    EXPECT_TRUE(popup->chestButton->tipGo->ActiveSelf());
    EXPECT_EQ(popup->chestButton->amountTipLbl->text(), "3");
}

// The guided start's chest step: the finger points at a copy of the button, and opening the free
// chest moves the guide on once.
TEST_F(BoxPreviewTest, TheGuidesChestStepEndsWithTheFreeChest) {
    Open();
    PlayerInfo& player = PlayerInfo::Instance();
    // The step must be current before the popup shows, as the test expects the guide to be running
    // from then on.
    player.SetTutorialStep(BoxPreviewPopup::kTutorialStep);
    ShopManager::Instance().ForceCoolingDownOver();
    BoxPreviewPopup* popup = Preview(ChestType::Free);
    Wait(0.3f);
    ASSERT_EQ(popup->chestButton->type(), UIChestButton::FreeReady);
    popup->chestButton->OnClick();
    Wait(0.6f);
    EXPECT_EQ(player.tutorialStep(), BoxPreviewPopup::kTutorialStep + 1);
    EXPECT_EQ(screens->GetCurrentPopupName(), OpenBoxPopup::kName);
}

// While the guide's finger points at the free chest, the button's own pointer stays hidden from the
// popup's first frame: shown until the guide's finger came, it was a second hand on the same button.
TEST_F(BoxPreviewTest, TheGuidesChestStepShowsOneFingerFromTheFirstFrame) {
    Open();
    PlayerInfo::Instance().SetTutorialStep(BoxPreviewPopup::kTutorialStep);
    ShopManager::Instance().ForceCoolingDownOver();
    ShopManager::Instance().chestType = ChestType::Free;
    // Pushed directly, not through Preview, whose half second of waiting would let the first
    // frames pass unchecked.
    screens->PushPopup(BoxPreviewPopup::kName);
    auto* popup = dynamic_cast<BoxPreviewPopup*>(screens->GetScreenFromCache(BoxPreviewPopup::kName).Get());
    // The loop below follows all three links, so a missing one has to stop the test here.
    ASSERT_TRUE(popup && popup->chestButton && popup->chestButton->tipTween);
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        // Tested in the hierarchy, so a pointer hidden through a parent node counts as hidden too.
        EXPECT_FALSE(popup->chestButton->tipTween->node().ActiveInHierarchy()) << "frame " << frame;
    }
}

// The parameter is the language handed to Open.
class PreviewPictures : public BoxPreviewTest, public testing::WithParamInterface<const char*> {};

TEST_P(PreviewPictures, EachWayOfOpening) {
    Open(GetParam());
    PlayerInfo::Instance().SetAmountOfKeys(120);
    for (const ChestType type : {ChestType::Gold, ChestType::Free, ChestType::View}) {
        Preview(type);
        Wait(0.3f);
        Shot(std::string("box_preview_") + std::string(EnumName(type)) + "_" + GetParam());
        // Closed before the next type is shown, so that each picture comes from a fresh push.
        screens->ClosePopup();
        Wait(0.6f);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PreviewPictures, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game

namespace game {
namespace {

// The free chest's button follows the cool-down by itself while it shows.
TEST_F(BoxPreviewTest, TheFreeButtonTurnsReadyWhenTheWaitEndsWithoutARefresh) {
    Open();
    // Starts a new wait, so the button has a time to show.
    ShopManager::Instance().SetNewTime();
    BoxPreviewPopup* popup = Preview(ChestType::Free);
    Wait(0.1f);
    EXPECT_EQ(popup->chestButton->type(), UIChestButton::FreeCoolingDown);
    EXPECT_FALSE(popup->chestButton->timeLbl->text().empty());
    ShopManager::Instance().ForceCoolingDownOver();
    // A single frame, with the popup neither closed nor pushed again, so the button must have
    // checked the cool-down itself.
    Step();
    EXPECT_EQ(popup->chestButton->type(), UIChestButton::FreeReady);
}

// A token prize's bar starts at the count before the prize and counts up one every five frames.
TEST_F(BoxPreviewTest, ATokenCardCountsItsBarUpFromTheCountBeforeThePrize) {
    Open();
    const PrizeEntryTemplate* lee = ChestsData::GetPrizeEntryTemplate(PrizeEntryType::LeeSymbol);
    ASSERT_NE(lee, nullptr);
    const int total = lee->Total();
    ShopManager::Instance().chestType = ChestType::Normal;
    screens->PushPopup(OpenBoxPopup::kName);
    Wait(0.5f);
    auto* box = dynamic_cast<OpenBoxPopup*>(screens->GetScreenFromCache(OpenBoxPopup::kName).Get());
    ASSERT_NE(box, nullptr);
    // Whatever the chest paid, the player owns 5 tokens once the prize of 2 is in.
    PlayerInfo& player = PlayerInfo::Instance();
    const auto type = Characters::CharacterType::lee;
    // Adds the difference to 5, which may be negative: a player left with 7 tokens gets -2.
    player.CollectSymbol(type, 5 - player.GetCollectedSymbols(type));
    UIChestReward& card = *box->uiChestReward;
    card.Show(PrizeEntryType::LeeSymbol, 2);
    EXPECT_TRUE(card.InitProgress(true, 2));
    EXPECT_EQ(card.progressLbl->text(), Format("{0}/{1}", 4, total));  // the first step at once
    // The bar starts at 5 - 2 = 3 and its first step makes 4 at once, so one more interval reaches
    // 5. The extra frame keeps the check off the exact frame of the step.
    Step(UIChestReward::kFramesPerCountStep + 1);
    EXPECT_EQ(card.progressLbl->text(), Format("{0}/{1}", 5, total));
    card.Show(PrizeEntryType::Coin, 100);
    // Coins are no tokens to collect towards a total, so there is no bar to set up.
    EXPECT_FALSE(card.InitProgress(true, 100));
}

}  // namespace
}  // namespace game
