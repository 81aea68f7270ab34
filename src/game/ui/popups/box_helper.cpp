/*
 * Chooses between the glowing and the plain look of the chest shortcut and opens the shop from it.
 * OnEnable works out the state, keeps it in animating_ and dresses the tip, colours and tween to
 * match. OnClick reads that flag to decide whether the visit counts, then clears it.
 */
#include "game/ui/popups/box_helper.h"

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr const char* kGameOver = "GameoverUI";
constexpr const char* kShop = "CoinsUI_shop";

bool OnResultScreen() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens && screens->GetTopScreenName() == kGameOver;
}

}  // namespace

void BoxHelper::Start() {
    clickCount = 0;
    animating_ = false;
}

void BoxHelper::OnEnable() {
    if (freeLbl) freeLbl->SetText(Strings::Get(LanguageKey::SHOP_BOX_LABEL_FERR));
    const PlayerInfo& player = PlayerInfo::Instance();
    animating_ = ShopManager::Instance().IsCoolingDownOver();
    // This second reason applies on the result screen while both per-day counters are 0, even if
    // the cool-down is still running. One counted click ends it.
    if (OnResultScreen() && player.openFreeViewChestCountPerDay() == 0 &&
        player.clickGameOverChestButtonCountPerDay() == 0)
        animating_ = true;
    if (tipGo) tipGo->SetActive(animating_);
    if (look) look->SetColor(animating_ ? "green" : "blue");
    if (fillSpr) fillSpr->spriteName = animating_ ? "btn_green" : "btn_blue";
    if (boxAnim) {
        if (animating_) {
            boxAnim->SetEnabled(true);
            boxAnim->PlayForward();
        } else {
            boxAnim->SetEnabled(false);
            // The tween may have been stopped in mid-swing, so the scale is put back to 1.
            boxAnim->node().SetLocalScale(1);
        }
    }
}

void BoxHelper::OnClick() {
    PlayerInfo& player = PlayerInfo::Instance();
    // The click is counted under the conditions of the result-screen glow; from the menu it leaves
    // the counter alone.
    if (animating_ && player.openFreeViewChestCountPerDay() == 0 && OnResultScreen()) {
        player.SetClickGameOverChestButtonCountPerDay(player.clickGameOverChestButtonCountPerDay() + 1);
        player.SaveIfDirty();
    }
    ++clickCount;
    animating_ = false;
    // The tab is chosen before the push, so that it is already set when the shop screen comes up.
    ShopManager::Instance().barIndex = kChestTab;
    if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->PushScreen(kShop);
}

}  // namespace game
