/*
 * Ties a menu icon to the current trial offer. Enabling the component decides whether the icon
 * shows and which sprite it has; after that the offer is checked on every update until it ends.
 */
#include "game/ui/shop/trial_helper.h"

#include "engine/widgets/sprite.h"
#include "game/economy/trial_manager.h"

namespace game {

bool TrialHelper::Offered() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    return trials && !trials->nothingElse && trials->UpdateTrialShowing();
}

void TrialHelper::OnEnable() {
    const bool shown = Offered();
    Show(shown);
    isActive = shown;
    if (!shown || !tryIcon) return;
    const Ref<TrialManager> trials = TrialManager::Instance();
    tryIcon->spriteName = trials->currentTrialInfo->icon;
    if (tryIcon->GetAtlasSprite()) tryIcon->MakePixelPerfect();
}

void TrialHelper::Update() {
    // Once the offer has ended the checks stop, so a later offer appears only when the component
    // is next enabled.
    if (!isActive) return;
    const bool shown = Offered();
    Show(shown);
    if (!shown) isActive = false;
}

void TrialHelper::Show(bool shown) {
    if (tryIcon) tryIcon->node().SetActive(shown);
}

}  // namespace game
