/*
 * Builds and refreshes one upgrade row. InitPermanent fills in what stays fixed and creates the
 * pips; RefreshUpgrade then relights them and has the button choose between selling and the free
 * video. Paid and free upgrades meet in AfterUpgrade, which locks the button, plays the flourish
 * and, after a delay, shows the next price. The tier is read from PlayerInfo each time it is
 * needed, so the row keeps no copy that could go stale.
 */
#include "game/ui/shop/upgrade_row.h"

#include <cmath>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/upgrades.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/audio_player.h"
#include "game/ui/collection/collection_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr int kPipDepth = 12;

// The tier the row's power-up has reached, and whether it is the last.
bool FullyUpgraded(const Upgrade& row, int tier) {
    // Tiers count from 0, so with 7 tiers the last one is 6.
    return tier >= row.numberOfTiers - 1;
}

}  // namespace

std::string UpgradeTitle(PropType type) {
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return {};
    const std::string upper = ToUpper(Strings::Get(row->name));
    if (type != PropType::scorebooster) return upper;
    const int bonus = static_cast<int>(PlayerInfo::Instance().GetPowerupDuration(PropType::scorebooster));
    // The score booster's translated name doubles as a format string, so it is put in capitals
    // first and the bonus filled in afterwards. The cast drops any fraction: 5.9 shows as 5.
    return Format(upper, bonus);
}

// Pips are created once and only switched afterwards. With 7 tiers there are 6 pairs, at x 0, 71
// and so on up to 355; at tier 2 the first two are filled. A type without an upgrade row leaves
// the helper unset, so a later call can still build it.
void UITierHelper::SetupTiers(PropType type) {
    if (_hasInited) return;
    _type = type;
    const Upgrade* row = Upgrades::Find(type);
    if (!row) return;
    const int steps = row->numberOfTiers - 1;
    const int tier = PlayerInfo::Instance().GetCurrentTier(type);
    const std::string format = UIPosScalesAndAtlas::Values().slotFormat;
    for (int i = 0; i < steps; ++i) {
        const Vec3 at{kPitch * static_cast<float>(i), 0, 0};
        auto pip = [&](int look, const std::string& name, int depth) -> Sprite& {
            Sprite& sprite = node().AddChild(name, at).Add<Sprite>();
            sprite.atlas = usedAtlas;
            sprite.spriteName = Format(format, look);
            sprite.pivot = {0, 0};
            sprite.depth = depth;
            sprite.MakePixelPerfect();
            return sprite;
        };
        _slots.push_back(Ref<Sprite>(pip(1, "slot" + std::to_string(i + 1), kPipDepth)));
        // The filled pip sits at the same place one depth higher, so it covers the empty one while
        // active.
        Sprite& active = pip(2, "ActiveSlot" + std::to_string(i + 1), kPipDepth + 1);
        active.node().SetActive(i < tier);
        _activeSlots.push_back(Ref<Sprite>(active));
    }
    _hasInited = true;
}

void UITierHelper::ResetTiers() {
    if (!_hasInited) return;
    const int tier = PlayerInfo::Instance().GetCurrentTier(_type);
    for (std::size_t i = 0; i < _activeSlots.size(); ++i)
        if (_activeSlots[i]) _activeSlots[i]->node().SetActive(static_cast<int>(i) < tier);
}

// The same placement is used to report, request and recognise the video, so a reward is matched
// against what this button asked for. Being static, it outlives the returned reference.
const VideoPlacement& BuyButtonIngame::Placement() {
    static const VideoPlacement placement{kRewardId,         "click_video_upgrades", "show_video_upgrades",
                                          "upgrade_upgrade", "upgradescreen",        "升级道具"};
    return placement;
}

void BuyButtonIngame::OnEnable() {
    ResetVideoButton(m_checkrewardvideo);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &BuyButtonIngame::OnFreeRewardCallback);
}

void BuyButtonIngame::OnDisable() {
    ResetVideoButton(m_checkrewardvideo);
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

// Chooses one of three looks: fully upgraded with the button off, for sale, or free by video. The
// type must have been set by initBuyButton, and the early return leaves everything as it was when
// there is no row for it.
void BuyButtonIngame::Reload(bool forceBuy) {
    const Upgrade* row = Upgrades::Find(_type);
    if (!row) return;
    ReportVideoButtonShown(m_checkrewardvideo, Placement());
    _forceBuy = forceBuy;
    SetText(freelbl, Strings::Get(LanguageKey::UI_POPUP_WATCH_VIDEO_BUTTON_VIDEO));
    SetText(upgradeLbl, Strings::Get(LanguageKey::UPGRADE_BTN_LAB));
    PlayerInfo& player = PlayerInfo::Instance();
    const int tier = player.GetCurrentTier(_type);
    if (FullyUpgraded(*row, tier)) {
        SetActive(hideGo, true);
        SetActive(showGo, false);
        if (btnCollider) btnCollider->SetIsEnabled(false);
        return;
    }
    SetActive(hideGo, false);
    SetActive(showGo, true);
    if (btnCollider) btnCollider->SetIsEnabled(true);
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // Without a screen controller the network can't be asked, and the button counts as online.
    const bool online = !screens || screens->CheckNetwork();
    if (forceBuy || !player.CheckIfFreeUpgrade() || !online) {
        SetActive(buyGo, true);
        SetActive(freeGo, false);
        if (fill) fill->SetColor("yellow");
        // The price belongs to the tier being bought: at tier 2 it is getPrice(3). The
        // full-upgrade return above keeps this index within the row's tiers.
        SetText(priceLbl, std::to_string(row->getPrice(tier + 1)));
        _inbuy = true;
    } else {
        SetActive(buyGo, false);
        SetActive(freeGo, true);
        RefreshVideoButton(m_checkrewardvideo, Placement());
        if (fill) fill->SetColor("green");
        _inbuy = false;
    }
}

void BuyButtonIngame::OnClick() {
    // Follows the look chosen by the last Reload, so the tap does what the button showed.
    if (_inbuy) {
        PurchaseHandler::Instance().PurchaseUpgradeTiers(_type, false, *this);
        return;
    }
    RequestRewardVideo(m_checkrewardvideo, Placement());
}

// Ad events reach every enabled button, so this one first checks that the event pays its own
// placement.
void BuyButtonIngame::OnFreeRewardCallback(AdEventType type, int id, std::string, int) {
    if (!PaysPlacement(m_checkrewardvideo, Placement(), type, id)) return;
    // The rows share one placement, and this test keeps those that only sell from taking the
    // reward meant for the row on free offer.
    if (_forceBuy) return;
    // A video that ends after the last tier was reached some other way grants nothing.
    if (!PurchaseHandler::HasNextTier(_type)) return;
    PlayerInfo::Instance().UseFreeUpgrade();
    // The free use is already spent at this point; the flourish plays only if the tier was really
    // granted.
    if (PurchaseHandler::Instance().PurchaseUpgradeFreeTiers(_type)) AfterUpgrade();
}

void BuyButtonIngame::PurchaseSuccessful() {
    AfterUpgrade();
}

void BuyButtonIngame::AfterUpgrade() {
    if (upgradePs) {
        upgradePs->ResetToBeginning();
        upgradePs->PlayForward();
    }
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance())
        audio->PlaySound("UI_upgrades_props_line", Vec3{});
    // Stays off until the delayed step has put up the new price, so a quick second tap can't buy
    // at a price not yet shown.
    if (btnCollider) btnCollider->SetIsEnabled(false);
    StartRoutine(ReenableAfterUpgrade());
}

// The price of the tier after the new one shows once the flourish is over; a row that has reached
// its last tier keeps its button off and shows the fully upgraded mark instead of a price.
Routine BuyButtonIngame::ReenableAfterUpgrade() {
    co_await Seconds{kReenableSeconds};
    const Upgrade* row = Upgrades::Find(_type);
    if (!row) co_return;
    // Read again after the wait, so the price matches the tier reached by then.
    const int tier = PlayerInfo::Instance().GetCurrentTier(_type);
    if (FullyUpgraded(*row, tier)) {
        SetActive(hideGo, true);
        SetActive(showGo, false);
        co_return;
    }
    if (btnCollider) btnCollider->SetIsEnabled(true);
    SetText(priceLbl, std::to_string(row->getPrice(tier + 1)));
}

// Gives false, with an error logged, when the type has no upgrade row; the row then stays unset
// and the refresh methods do nothing.
bool UpgradeHelper::InitPermanent(PropType type) {
    _type = type;
    const Upgrade* row = Upgrades::Find(type);
    if (!row) {
        Log::Error("UpgradeHelper: no upgrade row for {}.", static_cast<int>(type));
        return false;
    }
    if (powerupIcon) powerupIcon->spriteName = row->iconName;
    SetText(titleLbl, UpgradeTitle(type));
    SetText(decriptionLbl, Strings::Get(row->description));
    if (tierHelper) tierHelper->SetupTiers(type);
    if (button) button->initBuyButton(type);
    // The icon keeps its width and takes the height of its sprite's proportions.
    if (powerupIcon && powerupIcon->GetAtlasSprite()) {
        const Vec2 natural = powerupIcon->NaturalSize();
        // A 100 by 150 sprite on an icon 80 wide gives 80 * 150 / 100 = 120. The test on the width
        // avoids dividing by zero.
        if (natural.x > 0) powerupIcon->size.y = std::trunc(powerupIcon->size.x * natural.y / natural.x);
    }
    // Set last, so that the refresh methods act only on a row that has been filled in.
    _hasInited = true;
    return true;
}

void UpgradeHelper::RefreshTitle() {
    if (_hasInited) SetText(titleLbl, UpgradeTitle(_type));
}

void UpgradeHelper::RefreshUpgrade(PropType freeType) {
    if (!_hasInited) return;
    if (tierHelper) tierHelper->ResetTiers();
    // Any row other than the one on free offer is forced to sell; the free one still falls back to
    // selling when Reload finds no free upgrade or no network.
    if (button) button->Reload(_type != freeType);
}

}  // namespace game
