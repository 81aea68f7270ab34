// Every offer and system popup built and shown in each language, drawn for the pictures when asked.
#include "game/economy/in_app.h"
#include "game/economy/online_reward_manager.h"
#include "game/economy/purchase_handler.h"
#include "game/economy/trial_manager.h"
#include "game/online/brenn_app.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/popups/daily_landing_popup.h"
#include "game/ui/popups/system_popups.h"
#include "game/ui/popups/ui_buy_popup.h"

namespace game {
namespace {

// Opens each popup with prepared data, checks that it is the current one and takes a picture named
// after the popup and the language. Picture does the common round of push, wait, shot and close,
// so the test body is mostly the preparing of singletons before the next push. The order matters,
// because players, codes, trials and flags set for one popup stay set for those after it. One run
// covers one language, handed in as the test's parameter.
class OfferPicturesTest : public CollectionTest, public testing::WithParamInterface<const char*> {
protected:
    void Picture(const std::string& popup, const std::string& name) {
        screens->PushPopup(popup);
        Wait(0.6f);
        EXPECT_EQ(screens->GetCurrentPopupName(), popup);
        Shot(name + "_" + GetParam());
        screens->CloseAllPopups();
        Wait(0.6f);
    }
};

TEST_P(OfferPicturesTest, EveryPopupShows) {
    Open(GetParam());
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetTutorialStep(13);
    player.SetAmountOfCoins(1200);
    player.SetAmountOfKeys(7);

    // The setup call opens the popup by itself. Closing it here lets Picture push it again, with
    // its own wait and check of the name.
    InAppManager::instance().SetupNativePopup(5000, false, PurchaseHandler::kCoins);
    screens->CloseAllPopups();
    Picture("NotEnoughCurencyPopup", "not_enough_coins");
    InAppManager::instance().SetupNativePopup(60, false, PurchaseHandler::kKeys);
    screens->CloseAllPopups();
    Picture("NotEnoughCurencyPopup", "not_enough_gems");
    const InAppProfile& gems = InAppData::inAppData().at(7);
    ShopManager::Instance().SetShopType(CoinButtonHelper::Title(gems), gems.iconName,
                                        CoinButtonHelper::Amount(gems), UIBuyPopup::kRealMoney, gems.price,
                                        [] {});
    screens->CloseAllPopups();
    Picture("BuyPopup", "buy_gems");
    // Priced in coins, with the price given as text, where the gem pack above takes the real-money
    // price from the catalogue.
    ShopManager::Instance().SetShopType(Strings::Get(LanguageKey::ListTitle_label_03), "icon_headstart", 1,
                                        UIBuyPopup::kCoins, "2000", [] {});
    screens->CloseAllPopups();
    Picture("BuyPopup", "buy_consumable");
    Picture("SubscriptionPopup", "subscription");
    Picture("SettingsPopup", "settings");
    Picture("RatingPopup", "rating");
    Picture("UIPreBragPopupHelper", "pre_share");
    RecodeManager& codes = RecodeManager::Instance();
    codes.result = RecodeManager::RecodeResult::Success;
    // Goods are id and count as text: "1" stands for coins and "2" for gems, so this shows 500
    // coins and 5 gems.
    codes.goods = std::vector<RecodeManager::Good>{{"", "1", "500"}, {"", "2", "5"}};
    Picture("RedeemPopup", "redeem");
    // The same popup has a first-week form and an ordinary one. The flag is read at showing, so it
    // is set before each push.
    player.SetIsFirst7DaysQuest(true);
    Picture("DailyRewardsPopup", "daily_first_week");
    player.SetIsFirst7DaysQuest(false);
    Picture("DailyRewardsPopup", "daily");
    DailyLandingTipPopup::remainDays() = 2;
    Picture("GetFreeRolePopup", "daily_tip");
    Picture("RoleVideoUnlockPopup", "role_video_unlock");

    // The trial popup reads its offer from this manager, so the manager is made and given a frame
    // before currentTrialInfo is filled.
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    Step();
    TrialInfo board;
    board.type = TrialInfo::TrialType::Helmet;
    board.helmetType = Helmets::HelmType::bouncer;
    board.aim = 5;
    board.icon = "menu_hoverboard";
    trials.currentTrialInfo = board;
    player.SetTotalTrialDays(3);
    Picture("TryHoverboardPopup", "trial_board");
    TrialInfo role;
    role.type = TrialInfo::TrialType::Character;
    role.characterType = Characters::CharacterType::strong;
    role.aim = 3;
    role.icon = "menu_character";
    trials.currentTrialInfo = role;
    Picture("TryHoverboardPopup", "trial_character");

    // Both managers need a frame after they are made, before the online rewards popup is pushed.
    Node::Create("tables").Add<UpdateRewardManager>();
    Node::Create("online").Add<OnlineRewardManager>();
    Step();
    Picture("OnlineRewardsPopup", "online");
    Picture("NoNetworkTipPopup", "no_network_tip");
    Picture("WatchVideoPopup", "watch_video");
    NewUpdatePopup::ShowUpdate() = true;
    Picture("NewUpdatePopup", "new_version");
    NewUpdatePopup::ShowUpdate() = false;
    Picture("NewUpdatePopup", "new_version_reward");
    // Pushed by hand and not through Picture: its name is not checked and nothing here closes it,
    // so two seconds pass before the coin screen is pushed.
    screens->PushPopup("NoNetworkPopup");
    Wait(0.5f);
    Shot(std::string("no_network_") + GetParam());
    Wait(2);

    screens->PushScreen("CoinScreen");
    Wait(0.6f);
    Shot(std::string("coin_screen_") + GetParam());
}

// The parameter goes to Open and into the picture's name, as in not_enough_coins_english, so the
// languages do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Languages, OfferPicturesTest, testing::Values("english", "japanese"));

}  // namespace
}  // namespace game
