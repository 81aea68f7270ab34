#include "content/screens/screens.h"
#include "game/ui/ui_screen_controller.h"

namespace content {

void BuildCelebrationPopup(Node& root);
void BuildGetFreeRewardPopup(Node& root);
void BuildLevelUpPopup(Node& root);
void BuildUnlockNewScreenPopup(Node& root);
void BuildPlayerLevelPopup(Node& root);
void BuildNewLevelVersionTip(Node& root);

void RegisterRewardPopups(Resources& resources) {
    const std::string popups = UIScreenController::kPopupsFolder;
    resources.AddTemplate(popups + "CelebrationPopup", BuildCelebrationPopup);
    resources.AddTemplate(popups + "GetFreeRewardPopup", BuildGetFreeRewardPopup);
    resources.AddTemplate(popups + "LevelUpPopup", BuildLevelUpPopup);
    resources.AddTemplate(popups + "UnlockNewScreenPopup", BuildUnlockNewScreenPopup);
    resources.AddTemplate(popups + "PlayerLevelPopup", BuildPlayerLevelPopup);
    resources.AddTemplate(popups + "NewLevelVersionTip", BuildNewLevelVersionTip);
}

}  // namespace content
