/*
 * Ties eighteen build functions to the template paths they are loaded by. Each path is a folder
 * constant of UIScreenController followed by a name, and the functions themselves are only handed
 * over here, not run. One entry goes under the screens folder, the rest under the popups folder.
 * RegisterScreens calls this as one of its families.
 */
#include "content/screens/screens.h"
#include "game/ui/ui_screen_controller.h"

namespace content {

// These builders are declared here by hand, not in screens.h. A definition whose parameters differ
// would count as a separate overload, so the mismatch would show only when linking.
void BuildNotEnoughCurencyPopup(Node& root);
void BuildBuyPopup(Node& root);
void BuildCoinScreen(Node& root);
void BuildSubscriptionPopup(Node& root);
void BuildSettingsPopup(Node& root);
void BuildPreBragPopup(Node& root);
void BuildRatingPopup(Node& root);
void BuildRedeemPopup(Node& root);
void BuildDailyRewardsPopup(Node& root);
void BuildGetFreeRolePopup(Node& root);
void BuildTryHoverboardPopup(Node& root);
void BuildRoleVideoUnlockPopup(Node& root);
void BuildTryCharacterPopup(Node& root);
void BuildOnlineRewardsPopup(Node& root);
void BuildNoNetworkPopup(Node& root);
void BuildNoNetworkTipPopup(Node& root);
void BuildNewUpdatePopup(Node& root);
void BuildWatchVideoPopup(Node& root);

void RegisterOfferPopups(Resources& resources) {
    // Held as std::string so that + with a literal joins text.
    const std::string screens = UIScreenController::kScreensFolder;
    const std::string popups = UIScreenController::kPopupsFolder;
    resources.AddTemplate(popups + "NotEnoughCurencyPopup", BuildNotEnoughCurencyPopup);
    resources.AddTemplate(popups + "BuyPopup", BuildBuyPopup);
    resources.AddTemplate(screens + "CoinScreen", BuildCoinScreen);
    resources.AddTemplate(popups + "SubscriptionPopup", BuildSubscriptionPopup);
    resources.AddTemplate(popups + "SettingsPopup", BuildSettingsPopup);
    // The key differs from the builder's name: the share button of the settings popup opens this
    // one as "UIPreBragPopupHelper", so the two strings must change together.
    resources.AddTemplate(popups + "UIPreBragPopupHelper", BuildPreBragPopup);
    resources.AddTemplate(popups + "RatingPopup", BuildRatingPopup);
    resources.AddTemplate(popups + "RedeemPopup", BuildRedeemPopup);
    resources.AddTemplate(popups + "DailyRewardsPopup", BuildDailyRewardsPopup);
    resources.AddTemplate(popups + "GetFreeRolePopup", BuildGetFreeRolePopup);
    resources.AddTemplate(popups + "TryHoverboardPopup", BuildTryHoverboardPopup);
    resources.AddTemplate(popups + "RoleVideoUnlockPopup", BuildRoleVideoUnlockPopup);
    resources.AddTemplate(popups + "TryCharacterPopup", BuildTryCharacterPopup);
    resources.AddTemplate(popups + "OnlineRewardsPopup", BuildOnlineRewardsPopup);
    resources.AddTemplate(popups + "NoNetworkPopup", BuildNoNetworkPopup);
    resources.AddTemplate(popups + "NoNetworkTipPopup", BuildNoNetworkTipPopup);
    resources.AddTemplate(popups + "NewUpdatePopup", BuildNewUpdatePopup);
    resources.AddTemplate(popups + "WatchVideoPopup", BuildWatchVideoPopup);
}

}  // namespace content
