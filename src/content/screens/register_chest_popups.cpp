#include "content/screens/chest_popups.h"
#include "content/screens/screens.h"

namespace content {

void RegisterChestPopups(Resources& resources) {
    resources.AddTemplate("Prefabs/popups/Box_Open", BuildBoxOpenPopup);
    resources.AddTemplate("Prefabs/popups/LotteryPopup", BuildLotteryPopup);
    resources.AddTemplate("Prefabs/popups/BoxPreviewPopup", BuildBoxPreviewPopup);
}

}  // namespace content
