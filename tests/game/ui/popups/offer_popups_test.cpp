// The shortfall, purchase, store, daily rewards, settings, rating and redeem popups on the real
// interface, with a bridge that keeps the SDK calls.
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_input.h"
#include "game/core/app_config.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/in_app.h"
#include "game/economy/purchase_handler.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/run/game.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/daily_landing_popup.h"
#include "game/ui/popups/not_enough_curency_popup.h"
#include "game/ui/popups/rating_popup.h"
#include "game/ui/popups/settings_popup.h"
#include "game/ui/popups/ui_buy_popup.h"

namespace game {
namespace {

// Runs the offer, store, daily, settings, rating, redeem and subscription popups on the real
// interface and checks what they show, pay and ask of the phone. This bridge takes the place of
// the phone's SDK and keeps the bills and rating calls for the tests to read. The fixture installs
// it, opens the interface, pushes popups by name, raises the event of a finished video and plays
// the part of the reward popup. Tests about days move the fixture's clock, now, while the daily
// popup is closed and then push it again, since the popup works out its day as it shows.
class Calls : public SdkBridge {
public:
    bool OnCreate() override { return true; }
    // A payment's first argument must be a 32-bit int, the bill's id: another type or an empty
    // list throws and fails the test. Reward videos are reported as ready, and other operations
    // get an empty value.
    SdkValue Call(std::string_view operation, const SdkArguments& arguments) override {
        if (operation == "pay") bills.push_back(std::get<std::int32_t>(arguments.at(0)));
        if (operation == "rate") ++rates;
        if (operation == "hasRewardAd") return true;
        return {};
    }
    // Bills in the order they were asked for. Tests compare the whole list, so an extra or
    // repeated request fails them too.
    std::vector<int> bills;
    int rates = 0;
};

class OfferPopupsTest : public CollectionTest {
protected:
    // The bridge goes in before Init and before the interface opens, so calls made during either
    // of them already reach it.
    void Start(const std::string& language = "english") {
        bridge = std::make_shared<Calls>();
        VeskSdk::Instance().SetBridge(bridge);
        VeskSdk::Instance().Init();
        Open(language);
        PlayerInfo::Instance().SetTutorialStep(13);
    }

    // Gives the popup's component from the screen cache after half a second, or null if the cached
    // screen is not a T. Call it again after closing a popup, so that the showing logic runs anew.
    template <class T>
    T* Popup(const std::string& name) {
        screens->PushPopup(name);
        Wait(0.5f);
        return dynamic_cast<T*>(screens->GetScreenFromCache(name).Get());
    }

    // Raises the SDK's event as if a video had just ended. The event is static and heard by
    // whoever is subscribed, so rewardId is what tells one offer's video from another's.
    static void Finish(int rewardId) {
        VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, rewardId, "", VeskSdk::ADTYPE_VIDEO);
    }

    // What the reward popup does when the player collects there; it then closes.
    void CollectReward() {
        // The data is copied first, so the payment and the callback work from one set of values
        // even if the callback grants something new.
        const FreeRewardPopupData data = FreeRewardManager::Instance().GetRewardPopupData();
        // payReward is false for a grant that has already been paid. Paying without looking at it
        // would give such a reward twice.
        if (data.payReward) FreeRewardManager::PayReward(data.rewardType, data.num);
        if (data.getCallback) data.getCallback();
        screens->CloseOwnPopup(std::string(FreeRewardManager::kPopup));
        Wait(0.5f);
    }

    // Shared with the SDK singleton: the SDK calls through it while the test reads the same
    // object's bills and rates.
    std::shared_ptr<Calls> bridge;
};

TEST(NotEnoughCurencyPopupGift, DependsOnTheSizeOfTheShortfall) {
    struct Case {
        bool coins;
        int shortfall, gift;
    };
    // The cases sit on both sides of each limit. A shortfall of 20000 coins still gives 600 and
    // 20001 gives 1200; 50 gems short gives 2 and 51 gives 4.
    for (const Case c : {Case{true, 1, 600}, Case{true, 20000, 600}, Case{true, 20001, 1200},
                         Case{false, 1, 2}, Case{false, 50, 2}, Case{false, 51, 4}})
        EXPECT_EQ(NotEnoughCurencyPopup::GiftAmount(c.coins, c.shortfall), c.gift)
            << (c.coins ? "coins " : "gems ") << c.shortfall;
}

TEST_F(OfferPopupsTest, AShortfallOffersItsGiftForItsOwnVideoOnly) {
    Start();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(100);
    // A price of 101 against 100 coins leaves a shortfall of 1. That is the number in the
    // description, and it falls in the band whose gift is 600.
    InAppManager::instance().SetupNativePopup(101, false, PurchaseHandler::kCoins);
    Wait(0.5f);
    ASSERT_EQ(screens->GetCurrentPopupName(), "NotEnoughCurencyPopup");
    auto* popup =
        dynamic_cast<NotEnoughCurencyPopup*>(screens->GetScreenFromCache("NotEnoughCurencyPopup").Get());
    EXPECT_EQ(popup->popupDescription->text(),
              Format(Strings::Get(LanguageKey::PURCHASE_COINS_ONE_NO_INTERNET_NO_BILLING), 1));
    EXPECT_EQ(popup->amountLbl->text(), "600");
    EXPECT_EQ(popup->iconSpr->spriteName, "jinbi");
    EXPECT_FALSE(popup->buy->ActiveSelf());

    Finish(15);  // another popup's video
    EXPECT_EQ(player.amountOfCoins(), 100);
    // The popup's own id pays the gift when the video ends, before the reward popup is collected:
    // 100 + 600 = 700.
    Finish(NotEnoughCurencyPopup::kRewardId);
    EXPECT_EQ(player.amountOfCoins(), 700) << "paid once, at once";
    CollectReward();
    Wait(0.5f);
    EXPECT_FALSE(screens->IsPopupAlreadyQueued("NotEnoughCurencyPopup"));
    // The same event once more after closing. A popup still listening would bring the player to
    // 1300.
    Finish(NotEnoughCurencyPopup::kRewardId);
    EXPECT_EQ(player.amountOfCoins(), 700) << "a closed popup pays nothing";
}

// Pushing the popup by name skips SetupNativePopup, so it has no shortfall to work from. Even its
// own video's end must then leave the balance alone.
TEST_F(OfferPopupsTest, OpenedWithoutAShortfallItGrantsNothing) {
    Start();
    auto* popup = Popup<NotEnoughCurencyPopup>("NotEnoughCurencyPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->hasData());
    // The starting balance is not set by this test, so it is compared with itself before and
    // after.
    const int coins = PlayerInfo::Instance().amountOfCoins();
    Finish(NotEnoughCurencyPopup::kRewardId);
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), coins);
}

TEST_F(OfferPopupsTest, EveryStoreRowSellsItsOwnProduct) {
    Start();
    // Set before the store opens: for a subscriber the rows that sell gems show the VIP tip and
    // the others hide it.
    PlayerInfo::Instance().SetHasSubscribed(true);
    screens->PushScreen("CoinScreen");
    Wait(0.6f);
    auto* store = dynamic_cast<CoinScreen*>(screens->GetScreenFromCache("CoinScreen").Get());
    ASSERT_NE(store, nullptr);
    std::vector<int> rows;
    for (const Ref<CoinButtonHelper>& row : store->_table->GetAllInChildren<CoinButtonHelper>()) {
        rows.push_back(row->index);
        // A row's index is its key in the catalogue, and at() throws for a row whose product does
        // not exist.
        const InAppProfile& product = InAppData::inAppData().at(row->index);
        EXPECT_EQ(row->price->text(), product.price);
        EXPECT_EQ(row->vipTip->ActiveSelf(), product.type == InAppData::DataType::Key) << row->index;
    }
    // The indices double as bill ids and are not contiguous: after 8 come 14 and 15. The list
    // fixes the rows' order and also fails if a product between them appears in the store.
    EXPECT_THAT(rows, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15));

    // A mixed pack is offered as gems; confirming asks the phone for that bill.
    store->_table->GetAllInChildren<CoinButtonHelper>().back()->OnClick();
    Wait(0.5f);
    ASSERT_EQ(screens->GetCurrentPopupName(), "BuyPopup");
    auto* confirm = dynamic_cast<UIBuyPopup*>(screens->GetScreenFromCache("BuyPopup").Get());
    EXPECT_EQ(confirm->titleLbl->text(), Strings::Get(LanguageKey::ListTitle_label_04));
    EXPECT_EQ(confirm->amountLbl->text(), "200");
    EXPECT_FALSE(confirm->buyIconSpr->node().ActiveSelf()) << "real money shows no currency";
    EXPECT_TRUE(confirm->payLbl->node().ActiveSelf());
    confirm->OnButtonClick();
    // The last row has index 15, and that same number reaches the phone as the bill.
    EXPECT_THAT(bridge->bills, testing::ElementsAre(15));
    EXPECT_EQ(screens->GetCurrentPopupName(), "BuyPopup") << "the payment's answer decides what follows";

    // A pack button gone while its confirmation stays open asks for nothing, and nothing breaks.
    Node& loose = Node::Create("loosePack");
    CoinButtonHelper& pack = loose.Add<CoinButtonHelper>();
    pack.index = 3;
    pack.OnClick();
    // The callback is copied out while the button lives and called after it is gone, so it must
    // not reach into the destroyed button.
    const std::function<void()> buy = ShopManager::Instance().GetShopPopupData().buyCallback;
    ASSERT_TRUE(buy);
    loose.Destroy();
    Wait(0.1f);
    buy();
    // Still just the bill from before: a working callback would have added the 3 of the loose
    // pack.
    EXPECT_THAT(bridge->bills, testing::ElementsAre(15));
}

TEST_F(OfferPopupsTest, ADiscountButtonPutsBackItsPlainLook) {
    Start();
    Node& button = Node::Create("pack");
    button.SetActive(false);  // Woken once filled in, as a template's copy is.
    Node& content = button.AddChild("content", {4, 5, 0});
    Sprite& fill = content.Add<Sprite>();
    // The plain look has to be in place before the node is woken. These are the values that
    // ShowNoDiscount is expected to put back after the changes below.
    fill.spriteName = "plain";
    fill.size = {300, 120};
    Label& description = content.AddChild("description", {0, 20, 0}).Add<Label>();
    description.color = Color(0.2f, 0.3f, 0.4f, 1);
    Label& price = content.AddChild("price", {0, -20, 0}).Add<Label>();
    Node& vip = content.AddChild("vip");
    DiscountButton& discount = button.Add<DiscountButton>();
    discount.fillGraySprite = Ref<Sprite>(fill);
    discount.content = Ref<Node>(content);
    discount.description = Ref<Label>(description);
    discount.price = Ref<Label>(price);
    discount.vipTip = Ref<Node>(vip);
    // Icon and background share one sprite here, so the size comes back as the background's while
    // the name ends up as the product's icon, not "plain".
    discount.icon = Ref<Sprite>(fill);
    button.SetActive(true);
    EXPECT_FALSE(vip.ActiveSelf()) << "hidden from the start";

    // Dressed up as a discount, then put back.
    fill.spriteName = "sale";
    fill.size = {340.4f, 150.6f};
    content.SetLocalPosition({9, 9, 0});
    description.node().SetLocalPosition({50, 50, 0});
    description.color = Color(1, 0, 0, 1);
    price.node().SetLocalPosition({60, 60, 0});
    // Takes the catalogue's first entry, whichever it is, so the expected texts are read from the
    // product and not written out.
    const auto& [bill, product] = *InAppData::inAppData().begin();
    // The second argument is the text shown if the product has no description of its own.
    discount.ShowNoDiscount(bill, "backup");
    EXPECT_EQ(fill.size, Vec2(300, 120));
    EXPECT_EQ(content.LocalPosition(), Vec3(4, 5, 0));
    EXPECT_EQ(description.node().LocalPosition(), Vec3(0, 20, 0));
    EXPECT_EQ(price.node().LocalPosition(), Vec3(0, -20, 0));
    EXPECT_EQ(description.color, Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(description.text(), product.description.empty() ? "backup" : product.description);
    EXPECT_EQ(price.text(), product.price);
    EXPECT_EQ(fill.spriteName, product.iconName) << "the icon here is the same sprite";
    button.Destroy();
}

TEST_F(OfferPopupsTest, AConsumableIsConfirmedInCoins) {
    Start();
    int bought = 0;
    // Opens the popup by itself, so there is no push here. The callback holds a reference to
    // bought, which has to outlive the popup's use of it.
    ShopManager::Instance().SetShopType("Boost", "icon_headstart", 1, UIBuyPopup::kCoins, "2000",
                                        [&] { ++bought; });
    Wait(0.5f);
    auto* confirm = dynamic_cast<UIBuyPopup*>(screens->GetScreenFromCache("BuyPopup").Get());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->amountLbl->text(), "1");
    // Paying in coins shows the coin icon and priceLbl and hides payLbl, the reverse of a
    // real-money purchase.
    EXPECT_EQ(confirm->buyIconSpr->spriteName, "jinbi");
    EXPECT_TRUE(confirm->priceLbl->node().ActiveSelf());
    EXPECT_FALSE(confirm->payLbl->node().ActiveSelf());
    confirm->OnButtonClick();
    // The purchase callback runs within the click, since no payment on the phone has to answer
    // first.
    EXPECT_EQ(bought, 1);
}

TEST_F(OfferPopupsTest, DailyRewardsAcrossSeveralDays) {
    Start();
    PlayerInfo& player = PlayerInfo::Instance();
    // Chooses the ordinary days and not the first week's. With both balances at zero, the sums
    // below are exactly what the days paid.
    player.SetIsFirst7DaysQuest(false);
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    auto* daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    ASSERT_NE(daily, nullptr);
    // Kept to show on the third day that the collect button still stands where it stood at first.
    const Vec3 getAt = daily->getGo->LocalPosition();
    EXPECT_TRUE(daily->getGo->ActiveSelf());
    EXPECT_FALSE(daily->closeSpr->ActiveSelf()) << "collect first";
    // helps counts from zero, so day 1 is helps[0]. The "today" label marks which day the popup
    // believes it is.
    EXPECT_EQ(daily->helps[0]->dayLbl->text(), Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));

    // Day 1: collect; day 2: double by video; day 3: collect.
    daily->OnReceiceClick();
    CollectReward();
    EXPECT_EQ(player.amountOfCoins(), 200);
    EXPECT_TRUE(daily->closeSpr->ActiveSelf());
    EXPECT_FALSE(daily->getGo->ActiveSelf());
    EXPECT_TRUE(daily->helps[0]->checkMskSpr->node().ActiveSelf());
    // A second collect on the same day. There is no new reward to take, so the balance is checked
    // without CollectReward.
    daily->OnReceiceClick();
    EXPECT_EQ(player.amountOfCoins(), 200) << "once a day";

    screens->CloseOwnPopup("DailyRewardsPopup");
    // The popup is closed, the clock moved one day, then the popup pushed again: the day is worked
    // out at showing, so an open popup would keep yesterday's.
    now = now.AddDays(1);
    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    EXPECT_TRUE(daily->helps[0]->checkMskSpr->node().ActiveSelf());
    EXPECT_EQ(daily->helps[1]->dayLbl->text(), Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));
    // The close button stays hidden, which shows that a foreign video did not count as collecting.
    Finish(NotEnoughCurencyPopup::kRewardId);  // another offer's video
    EXPECT_FALSE(daily->closeSpr->ActiveSelf());
    Finish(DailyLandingPopup::kRewardId);
    CollectReward();
    // Day 1 paid 200. Day 2 is worth 400 and its own video doubles it to 800, so the total is
    // 1000.
    EXPECT_EQ(player.amountOfCoins(), 200 + 2 * 400);

    screens->CloseOwnPopup("DailyRewardsPopup");
    now = now.AddDays(1);
    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    EXPECT_EQ(daily->getGo->LocalPosition(), getAt);
    daily->OnReceiceClick();
    CollectReward();
    // The third day pays gems: two, on top of the zero set at the start.
    EXPECT_EQ(player.amountOfKeys(), 2);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(daily->helps[k]->checkMskSpr->node().ActiveSelf()) << k;
    EXPECT_FALSE(daily->helps[3]->checkMskSpr->node().ActiveSelf());
    EXPECT_EQ(daily->helps[2]->dayLbl->text(), Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2))
        << "collected today";

    // A missed day starts the streak again.
    screens->CloseOwnPopup("DailyRewardsPopup");
    // Two days on means one day passed without collecting. After three days in a row the popup is
    // back at day 1 instead of going on to day 4.
    now = now.AddDays(2);
    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    EXPECT_EQ(daily->helps[0]->dayLbl->text(), Strings::Get(LanguageKey::DAILY_CHALLENGE_TODAY_2));
}

TEST_F(OfferPopupsTest, TheFirstWeeksCharacterDayMovesTheCollectButtonOnlyThatDay) {
    Start();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsFirst7DaysQuest(true);
    auto* daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    const Vec3 getAt = daily->getGo->LocalPosition();
    // In the first week the fourth day has a view of its own, help_4, shown in place of the
    // ordinary fourth tile.
    EXPECT_TRUE(daily->help_4->node().ActiveSelf());
    EXPECT_FALSE(daily->helps[3]->node().ActiveSelf());
    // Collects days 1 to 3. Each pass ends with the next day's popup open, so the loop leaves day
    // 4 showing.
    for (int day = 0; day < 3; ++day) {
        daily->OnReceiceClick();
        CollectReward();
        screens->CloseOwnPopup("DailyRewardsPopup");
        now = now.AddDays(1);
        daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    }
    // On the character's day the collect button moves to its own place and the view button is
    // hidden. Both changes must be undone on the next day.
    EXPECT_EQ(daily->getGo->LocalPosition(), DailyLandingPopup::kQuestDayGetPosition);
    EXPECT_FALSE(daily->viewGo->ActiveSelf());
    daily->OnReceiceClick();  // the character, at once
    // The character needs no reward popup to be collected, so closing is allowed right after the
    // click.
    EXPECT_TRUE(daily->closeSpr->ActiveSelf());
    screens->CloseAllPopups();
    Wait(0.5f);
    // Day 5 is an ordinary day again. Without the popup resetting its layout, the button would
    // stay where day 4 put it.
    now = now.AddDays(1);
    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    EXPECT_EQ(daily->getGo->LocalPosition(), getAt) << "put back on an ordinary day";
    EXPECT_TRUE(daily->viewGo->ActiveSelf());
}

TEST_F(OfferPopupsTest, ANameOfBlanksIsNotSentAndTheRedeemEntryStaysReachable) {
    Start();
    auto* settings = Popup<SettingsPopup>("SettingsPopup");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->redeemGo->ActiveSelf());
    EXPECT_EQ(settings->recordGo->ActiveSelf(), Preferences::HasKey(SettingsPopup::kRecordGuideKey));
    // The tap goes to the button named "redeem" on the interface, not to redeemGo, which is
    // hidden; the code panel must open all the same.
    TapButton("redeem");
    EXPECT_TRUE(settings->sendRecodePanel->ActiveSelf());
    settings->CloseSendRecodePanel();
    settings->OnChangeNameClick();
    // Three blanks are not an empty string, so a plain test for emptiness would let them through.
    // The panel still closes, but inputName stays empty.
    settings->inputField->SetValue("   ");
    settings->SubmitNameClick();
    EXPECT_FALSE(settings->changeNamePanel->ActiveSelf());
    EXPECT_EQ(settings->inputName, "");
}

// Bragging from the settings brings the best score at once, above them, and leads back to them.
TEST_F(OfferPopupsTest, TheBragComesOverTheSettingsWithThePlayersBest) {
    Start();
    // Set before the settings open, so the brag popup has a best score to show as soon as it comes
    // up.
    PlayerInfo::Instance().SetHighestScore(31337);
    Popup<SettingsPopup>("SettingsPopup");
    TapButton("share");
    Wait(0.5f);
    TapButton("brag");
    Wait(0.5f);
    EXPECT_EQ(screens->GetCurrentPopupName(), "BragPopup");
    const auto* brag = dynamic_cast<BragPopup*>(screens->GetScreenFromCache("BragPopup").Get());
    ASSERT_NE(brag, nullptr);
    EXPECT_EQ(brag->scoreLbl->text(), "31337");
    // A tap point is found just if the button can be reached by touch, so this fails if the
    // settings cover the brag popup.
    EXPECT_TRUE(TouchDispatch::Instance().TapPoint("ok")) << "above the settings, not under them";
    TapButton("ok");
    Wait(0.5f);
    // Closing the brag takes it out of the queue and leaves the settings there, so the player
    // returns to them.
    EXPECT_THAT(screens->popupQueue(), testing::ElementsAre("SettingsPopup"));
}

TEST_F(OfferPopupsTest, TheRatingAnswerIsRemembered) {
    Start();
    // The starting condition: without it, the false after the answer would prove nothing.
    EXPECT_TRUE(PlayerInfo::Instance().IsCanshowRate());
    auto* rating = Popup<RatingPopup>("RatingPopup");
    EXPECT_TRUE(Game::isPopRating());
    EXPECT_TRUE(rating->rateGoodorBad->ActiveSelf());
    rating->OnClickGOOD();
    // The default of 99 tells a stored 0, the "good" answer, from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(RatingPopup::kAnswerKey, 99), 0);
    EXPECT_FALSE(PlayerInfo::Instance().IsCanshowRate()) << "no second prompt in the same launch";
    rating->CloseGoodorBad();
    Wait(0.5f);
    // The stored answer chooses the page at the next showing: 0 leads to the request for a rating
    // and -1 to the suggestion form.
    rating = Popup<RatingPopup>("RatingPopup");
    EXPECT_TRUE(rating->rateLikego->ActiveSelf()) << "liked, not yet rated";
    rating->OkClicked();
    // One rating call has reached the bridge, and the answer moves on to -1 so that the request is
    // not shown again.
    EXPECT_EQ(bridge->rates, 1);
    EXPECT_EQ(Preferences::GetInt(RatingPopup::kAnswerKey), -1);
    Wait(0.5f);
    rating = Popup<RatingPopup>("RatingPopup");
    EXPECT_TRUE(rating->rateSuggestion->ActiveSelf());
    rating->Suggestion();
    // The suggestion is filled in and the address is not. One empty field is enough to hold the
    // form back, and it stays open.
    rating->Email_Field->SetValue("");
    rating->Suggestion_Field->SetValue("more cities");
    rating->SubmitSuggestion();
    EXPECT_TRUE(rating->Suggestion_obj->ActiveSelf()) << "an empty field sends nothing";
}

// The server has used the code up once it answered: the goods collected are on disk at once.
TEST_F(OfferPopupsTest, ARedeemedCodesGoodsSurviveAKillRightAfterCollecting) {
    Start();
    PlayerInfo::Instance().SetAmountOfCoins(100);
    // Puts the 100 coins on disk first, so the balance after the kill has a known base.
    PlayerInfo::Instance().SaveIfDirty();
    RecodeManager& codes = RecodeManager::Instance();
    codes.result = RecodeManager::RecodeResult::Success;
    codes.goods = std::vector<RecodeManager::Good>{{"", "1", "300"}, {"", "2", "5"}};
    auto* redeem = Popup<RedeemPopup>("RedeemPopup");
    ASSERT_NE(redeem, nullptr);
    EXPECT_EQ(redeem->coinNum->text(), "X300");
    // The gems were not set by this test, so their count is taken just before collecting.
    const int keys = PlayerInfo::Instance().amountOfKeys();
    redeem->GetRecodeReward();
    // No wait and no save stand between collecting and the kill, so the goods survive only if
    // collecting itself writes them.
    KillOutrightAndRelaunch();
    // 100 saved before plus 300 from the code, read back after the relaunch.
    EXPECT_EQ(PlayerInfo::Instance().amountOfCoins(), 400);
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), keys + 5);
}

TEST(RedeemPopupSums, CountCoinsAndGemsAndSkipWhatIsNoNumber) {
    const std::vector<RecodeManager::Good> goods = {{"", "1", "300"}, {"", "1", "200"}, {"", "2", "5"},
                                                    {"", "2", "abc"}, {"", "3", "9"},   {"", "", "7"}};
    // Coins are 300 + 200 = 500 and gems 5. The "abc" count, the unknown id "3" and the empty id
    // add nothing.
    EXPECT_EQ(RedeemPopup::Sums(&goods), std::make_pair(500, 5));
    // No list at all counts as no goods.
    EXPECT_EQ(RedeemPopup::Sums(nullptr), std::make_pair(0, 0));
    // Numbers from the server past an int's reach are held at its end, never overflowing the sum.
    const std::vector<RecodeManager::Good> huge = {
        {"", "1", "2147483647"}, {"", "1", "2147483647"}, {"", "2", "99999999999999999"}, {"", "2", "5"}};
    // The coins reach the limit by adding, while the first gem count is past it already as text.
    // Adding 5 to a sum held at the limit leaves it there.
    EXPECT_EQ(RedeemPopup::Sums(&huge), std::make_pair(2147483647, 2147483647));
}

TEST_F(OfferPopupsTest, ASubscriberSeesThePurchasedButtonThatDoesNothing) {
    Start();
    auto* vip = Popup<SubscriptionPopup>("SubscriptionPopup");
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->btnNameLbl->text(), Strings::Get(LanguageKey::UI_POPUP_SUBSCRIBE_BUTTON_TRIAL));
    EXPECT_TRUE(vip->trialDescripeLbl->node().ActiveSelf());
    // The first payment asks for the subscription's bill once, which gives the later check
    // something to stay equal to.
    vip->Pay();
    EXPECT_THAT(bridge->bills, testing::ElementsAre(SubscriptionPopup::kSubscriptionBill));
    PlayerInfo::Instance().SetHasSubscribed(true);
    // Closed and pushed again, because the button's text and state are read from the subscription
    // as the popup shows.
    screens->ClosePopup("SubscriptionPopup");
    vip = Popup<SubscriptionPopup>("SubscriptionPopup");
    EXPECT_EQ(vip->btnNameLbl->text(), Strings::Get(LanguageKey::UI_POPUP_SUBSCRIBE_BUTTON_PURCHASED));
    EXPECT_FALSE(vip->trialDescripeLbl->node().ActiveSelf());
    EXPECT_FALSE(vip->purchaseBtn->Get<Button>()->Enabled());
    // Called directly, past the disabled button, so Pay itself must refuse a subscriber. The count
    // stays at the one bill from before.
    vip->Pay();
    EXPECT_EQ(bridge->bills.size(), 1u);
}

// The links open their pages through the host, with the addresses of the settings; where nothing
// opens pages, a tap is only logged.
TEST_F(OfferPopupsTest, TheSubscriptionLinksOpenTheirPagesFromTheSettings) {
    Start();
    AppConfig::Instance().termsUrl = "https://example.test/terms";
    AppConfig::Instance().privacyUrl = "https://example.test/privacy";
    std::vector<std::string> opened;
    // Replaces the host's way of opening pages with one that keeps the addresses in the order of
    // the taps.
    TheHost().openLink = [&](const std::string& url) { opened.push_back(url); };
    ASSERT_NE(Popup<SubscriptionPopup>("SubscriptionPopup"), nullptr);
    TapButton("terms");
    TapButton("privacy");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.test/terms", "https://example.test/privacy"));

    // With no function set, the tap must not try to call it. Clearing also lets go of the lambda,
    // which refers to a local of this test.
    TheHost().openLink = nullptr;
    TapButton("terms");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(screens->GetCurrentPopupName(), "SubscriptionPopup");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// In the first week the tip after the daily popup counts the logins still to make before the
// character: the count is taken as the popup shows, and the tip stops once the character is had.
TEST_F(OfferPopupsTest, TheFirstWeeksTipCountsTheDaysLeftToTheCharacter) {
    Start();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetIsFirst7DaysQuest(true);
    auto* daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    for (int day = 0; day < 2; ++day) {
        // Three on day 1, two on day 2: the number taken at showing, before that day's reward is
        // collected.
        EXPECT_EQ(DailyLandingTipPopup::remainDays(), 3 - day) << "day " << day + 1;
        daily->OnReceiceClick();
        CollectReward();
        screens->CloseOwnPopup("DailyRewardsPopup");
        now = now.AddDays(1);
        daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    }
    // Day 3 with two rewards collected: 3 - 2 = 1 login left.
    EXPECT_EQ(DailyLandingTipPopup::remainDays(), 1);
    daily->OnReceiceClick();
    CollectReward();
    // Closing the daily popup is what brings up the tip. The number stays 1, since collecting in
    // the open popup does not count again.
    daily->OnCloseClick();
    Wait(0.5f);
    EXPECT_EQ(screens->GetCurrentPopupName(), "GetFreeRolePopup");
    EXPECT_EQ(DailyLandingTipPopup::remainDays(), 1);
    screens->CloseAllPopups();
    Wait(0.5f);

    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");  // again, the same day
    EXPECT_EQ(DailyLandingTipPopup::remainDays(), 1) << "4 - 3 once today's is collected";
    screens->CloseAllPopups();
    Wait(0.5f);
    now = now.AddDays(1);
    daily = Popup<DailyLandingPopup>("DailyRewardsPopup");
    daily->OnReceiceClick();  // day 4: the character
    // The same close as on day 3, but with the character collected no tip may follow.
    daily->OnCloseClick();
    Wait(0.5f);
    EXPECT_NE(screens->GetCurrentPopupName(), "GetFreeRolePopup") << "the character is had";
}

}  // namespace
}  // namespace game
