/*
 * Fills the resources with the templates of the interface, pairing each path with the function
 * that builds it. The panels, main screens and common popups are added directly, then the same
 * Resources object is passed on to the five family functions.
 */
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "game/ui/ui_screen_controller.h"

namespace content {

void RegisterScreens(Resources& resources) {
    const std::string panels = UIScreenController::kPanelsFolder;
    const std::string screens = UIScreenController::kScreensFolder;
    const std::string popups = UIScreenController::kPopupsFolder;
    // The two panel names come from the controller's own constants, so the key here and the name
    // used there cannot drift apart.
    resources.AddTemplate(panels + UIScreenController::kBackgroundPanel, BuildNotebookPanel);
    resources.AddTemplate(panels + UIScreenController::kTutorialPanel, BuildTutorialPanel);
    resources.AddTemplate(screens + "FriendsUI", BuildFriendsScreen);
    resources.AddTemplate(popups + "BragPopup", BuildBragPopup);
    resources.AddTemplate(screens + "FrontUI", BuildFrontUI);
    resources.AddTemplate(screens + "IngameUI", BuildIngameUI);
    resources.AddTemplate(screens + "PauseUI", BuildPauseUI);
    resources.AddTemplate(screens + "GameoverUI", BuildGameoverUI);
    resources.AddTemplate(popups + "SaveMePopup", BuildSaveMePopup);
    resources.AddTemplate(popups + "ConfirmPopup", BuildConfirmPopup);
    // This path is written out whole because it lies outside the three folders above.
    resources.AddTemplate("Prefabs/DynamicLoad/CoinboxQuick", BuildCoinbox);
    resources.AddTemplate(popups + "VideoLoadingPopup", BuildVideoLoadingPopup);
    resources.AddTemplate(screens + "CharacterScreen", BuildCharacterScreen);
    resources.AddTemplate(screens + "HelmScreen", BuildHelmScreen);
    resources.AddTemplate(popups + "HelmetPopup", BuildHelmetPopup);
    // The shop footer's key is a shared constant as well, kept next to its builder in the
    // collection namespace.
    resources.AddTemplate(collection::kShopFooter, collection::BuildShopFooter);
    RegisterShopScreens(resources);
    RegisterRewardPopups(resources);
    RegisterChestPopups(resources);
    RegisterOfferPopups(resources);
    RegisterRankScreens(resources);
}

}  // namespace content
