#include "content/screens/screens.h"
#include "engine/scene/resources.h"

namespace content {

void RegisterShopScreens(Resources& resources) {
    resources.AddTemplate("Prefabs/screens/CoinsUI_shop", BuildShopScreen);
    resources.AddTemplate("Prefabs/screens/UpgradesUI_shop", BuildUpgradesScreen);
    resources.AddTemplate("Prefabs/screens/AchievementScreen", BuildAchievementScreen);
    resources.AddTemplate("Prefabs/popups/Task_popup", BuildTaskPopup);
}

}  // namespace content
