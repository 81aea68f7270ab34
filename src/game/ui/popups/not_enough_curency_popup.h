// "NotEnoughCurencyPopup": shown when a purchase in coins or gems falls short. It names the shortfall
// and offers a small gift of the missing currency for a rewarded video; it sells nothing itself.
#pragma once

#include <optional>
#include <string>

#include "game/economy/in_app.h"
#include "game/platform/sdk_results.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CheckRewardVideo;
struct VideoPlacement;

class NotEnoughCurencyPopup : public UIBaseScreen {
public:
    static constexpr int kRewardId = 6;
    static constexpr int kFreeY = -215;

    Ref<Label> popupTitle, popupDescription, freeLbl, amountLbl, buyLbl;
    Ref<Node> free, buy;
    Ref<Sprite> iconSpr;
    Ref<CheckRewardVideo> m_checkrewardvideo;
    int amount = 0;

    // The gift for a shortfall: 600 or 1,200 coins, 2 or 4 gems.
    static int GiftAmount(bool isCoins, int shortfall);
    static const VideoPlacement& Placement();

    void Show() override;
    void Hide() override;
    void OnFreeViewClick();
    void OnCancelClicked();
    void OnFreeReward(AdEventType type, int rewardId, std::string tag, int eventType);
    bool hasData() const { return _popupData.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<InAppManagerPopupData> _popupData;
};

}  // namespace game
