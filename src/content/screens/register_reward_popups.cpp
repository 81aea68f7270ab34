#include "content/screens/screens.h"
#include "game/ui/ui_screen_controller.h"

namespace content {

void BuildCelebrationPopup(Node& root);
void BuildGetFreeRewardPopup(Node& root);

void RegisterRewardPopups(Resources& resources) {
    const std::string popups = UIScreenController::kPopupsFolder;
    resources.AddTemplate(popups + "CelebrationPopup", BuildCelebrationPopup);
    resources.AddTemplate(popups + "GetFreeRewardPopup", BuildGetFreeRewardPopup);
}

}  // namespace content
