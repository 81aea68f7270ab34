// The video button that screens drop in, the loading wait before a video, and the shop's free reward
// panel.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/economy/free_reward_manager.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/record_help.h"
#include "game/platform/restore_purchase_helper.h"
#include "game/platform/video_loading_popup.h"
#include "game/ui/reward_fly.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

constexpr float kButtonPulse = 1.06f;  // The attention tween's scale.
constexpr float kPulseSeconds = 0.6f;

}  // namespace

CheckRewardVideo& AddVideoLooks(const style::KitButton& kit, Node& normal, Vec2 size, bool withBadge) {
    Node& face = *kit.face;
    CheckRewardVideo& video = kit.node->Add<CheckRewardVideo>();
    video.btn_collider = *kit.button;
    video.videobtn_normal = normal;
    // The waiting and the offline looks, each a line of its own.
    Node& loading = face.AddChild("loading");
    video.videobtn_loading_Lbl = style::AddText(loading, Strings::Get("TIP_VIDEO_BUTTON_LOADING"),
                                                {size.x - 30, 50}, 28, {0, 4, 0}, style::TextKind::OnButton);
    video.videobtn_loading = loading;
    loading.SetActive(false);
    Node& offline = face.AddChild("nonetworking");
    video.videobtn_nonetworking_Lbl =
        style::AddText(offline, Strings::Get("TIP_VIDEO_BUTTON_NO_NETWORK"), {size.x - 30, 50}, 26, {0, 4, 0},
                       style::TextKind::OnButton);
    video.videobtn_nonetworking = offline;
    offline.SetActive(false);

    if (withBadge) {
        Label& badge = style::AddBadge(*kit.node, "", {size.x / 2 - 12, size.y / 2 - 10, 0});
        video.remainGo = badge.node();
        badge.node().SetActive(false);
    }
    // The fill turns cyan while the button cannot be used.
    video.fillSpr = kit.node->Get<Sprite>();
    TweenScale& pulse = TweenScale::Begin(*kit.node, kPulseSeconds, Vec3(kButtonPulse));
    pulse.from = Vec3(1);
    pulse.style = Tweener::Style::PingPong;
    video.btn_tween = pulse;
    return video;
}

CheckRewardVideo& AddVideoButton(Node& parent, const std::string& name, const std::string& text, Vec2 size,
                                 Vec3 at, bool withBadge) {
    const style::KitButton kit = style::AddButton(parent, name, style::ButtonColor::Green, "", size, at);
    // The usable look: the video icon and the button's text.
    Node& normal = kit.face->AddChild("normal");
    style::AddIcon(normal, "menu_video", size.y * 0.62f, {-size.x / 2 + size.y * 0.55f, 4, 0},
                   style::kContentTop);
    style::AddText(normal, text, {size.x - size.y, size.y * 0.6f}, 34, {size.y * 0.3f, 4, 0},
                   style::TextKind::OnButton);
    return AddVideoLooks(kit, normal, size, withBadge);
}

void BuildVideoLoadingPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    VideoLoadingPopup& popup = root.Add<VideoLoadingPopup>();
    // The dimmed background takes the taps, so nothing under the popup is pressed while it waits.
    style::AddBlocker(root);
    Node& frame = style::AddPanelFrame(root, "frame", {520, 220});
    popup.content = style::AddText(frame, Strings::Get("UI_POPUP_VIDEO_LOADING"), {460, 80}, 40, {0, 40, 0});
    style::AddIcon(frame, "menu_video", 72, {0, -50, 0});
    TweenAlpha& fade = TweenAlpha::Begin(root, 0.2f, 1);
    fade.from = 0;
    popup.tween = fade;
}

void BuildShopFreeRewardPanel(Node& parent) {
    Node& panel = style::AddPanelFrame(parent, "FreeRewardPanel", {620, 300});
    RestorePurchaseHelper& helper = panel.Add<RestorePurchaseHelper>();
    // Navy on the cream, as the chests' cards below head themselves.
    helper.titleLbl = style::AddText(panel, "", {560, 60}, 36, {0, 100, 0}, style::TextKind::OnPanel);
    // Either of the free video's two rewards.
    const FreeRewardManager& rewards = FreeRewardManager::Instance();
    style::AddCurrencyPill(panel, "jinbi", fmt::format("+{}", rewards.freeViewCoinReward), {-170, 20, 0},
                           false, 180);
    style::AddCurrencyPill(panel, "diamond", fmt::format("+{}", rewards.freeViewGemReward), {190, 20, 0},
                           false, 180);
    helper.freeLbl = style::AddText(panel, "", {110, 50}, 28, {0, 20, 0});
    CheckRewardVideo& video = AddVideoButton(panel, "FreeRewardVideo", "", {380, 100}, {0, -90, 0});
    helper.m_checkrewardvideo = video;
    helper.btnGo = video.btn_collider;
    helper.collectLbl = video.videobtn_normal->GetInChildren<Label>(Search::IncludeInactive);
    helper.fillSpr = video.fillSpr;
}

}  // namespace content

namespace content {
namespace {

constexpr Vec3 kIntroIconAt{0, 90, 0};  // In a dialog's card, which sits on the panel's origin.
constexpr Vec3 kRewardAt{0, -80, 0};    // Under the record button.

// A small dialog over a dimmed run, with a line of text and its buttons; hidden until asked for. The
// dim and the card may be held by children of their own names.
Node& AddRecordDialog(Node& parent, const std::string& name, const std::string& text,
                      const std::string& dimName = {}, const std::string& cardName = {}) {
    Node& dialog = parent.AddChild(name);
    style::AddBlocker(dimName.empty() ? dialog : dialog.AddChild(dimName),
                      style::kTop + 1);  // Over the panel's own buttons.
    Node& card = cardName.empty() ? dialog : dialog.AddChild(cardName);
    Node& frame = style::AddPanelFrame(card, "frame", {560, 360}, {}, style::kFrame + 20);
    style::AddIcon(frame, "menu_record", 110, kIntroIconAt, style::kContentTop + 20);
    style::AddText(frame, text, {500, 110}, 30, {0, -10, 0}, style::TextKind::OnPanel,
                   style::kContentTop + 20);
    dialog.SetActive(false);
    return dialog;
}

// An icon that flies from `from` to the record button, hidden until the intro sends it.
Ref<FlyHelper> AddFlight(Node& parent, const std::string& name, const std::string& icon, float size,
                         Vec3 from, Node& to) {
    Node& flight = parent.AddChild(name);
    FlyHelper& fly = flight.Add<FlyHelper>();
    fly.start = flight.AddChild("start", from);
    fly.item = style::AddIcon(flight, icon, size, from, style::kContentTop + 30).node();
    fly.end = to;
    fly.curveScale = Curve::Linear(0, 1, 1, 0.66f);  // The intro's icon ends the size of the button's.
    flight.SetActive(false);
    return fly;
}

Button& AddDialogButton(Node& dialog, const std::string& name, style::ButtonColor color,
                        const std::string& text, float x) {
    Node& frame = *dialog.Find("frame");
    return *style::AddButton(frame, name, color, text, {220, 96}, {x, -120, 0}, style::kContent + 20).button;
}

}  // namespace

void BuildRecordPanel(Node& parent) {
    Node& panel = parent.AddChild("RecordPanel");
    RecordHelp& help = panel.Add<RecordHelp>();
    Node& target = panel.AddChild("target");
    help.target = target;
    help.onScreen = {-270, 260, 0};
    help.offScreen = {-480, 260, 0};
    target.SetLocalPosition(help.offScreen);

    const style::KitButton record =
        style::AddIconButton(target, "RecordButton", style::ButtonColor::Blue, "menu_record", 110, {});
    help.recordButton = record.node->Get<Sprite>();
    record.button->onClick.Subscribe(&help, &RecordHelp::OnClick);
    // The coins a shared clip earns today.
    Node& reward = target.AddChild("reward", kRewardAt);
    style::AddIcon(reward, "jinbi", 40, {-40, 0, 0});
    help.rewardLabel = style::AddText(reward, "800", {90, 44}, 30, {20, 0, 0}, style::TextKind::OverScene);
    help.rewardLabel->node().name = "num";
    // What the permission asks is explained on demand.
    const style::KitButton guide =
        style::AddButton(target, "RecordGuide", style::ButtonColor::Green, "?", {88, 88}, {112, 30, 0});
    guide.button->onClick.Subscribe(&help, &RecordHelp::shownewrecordingguide);

    Node& marker = panel.AddChild("recording", {0, 560, 0});
    style::AddIcon(marker, "dot", 30, {-90, 0, 0});
    style::AddText(marker, "REC", {140, 44}, 32, {10, 0, 0}, style::TextKind::OverScene);
    marker.SetActive(false);
    help.recordingGo = marker;

    // The intro's dim ("0Background") and card ("Tween") go as its icon flies to the button. It and
    // the flights lie beside the panel, which is hidden until the icon lands.
    Node& intro = AddRecordDialog(parent, "RecordIntro", Strings::Get(LanguageKey::UI_RECORD_INTRO),
                                  "0Background", "Tween");
    help.Showrecordingicondlg = intro;
    help.flyHelper = AddFlight(parent, "RecordIconFlight", "menu_record", 110, kIntroIconAt, *record.node);
    help.flycoin =
        AddFlight(parent, "RecordCoinFlight", "jinbi", 40, help.onScreen + kRewardAt, *record.node);

    Node& guideDialog =
        AddRecordDialog(panel, "RecordGuideDialog", Strings::Get(LanguageKey::UI_RECORD_GUIDE));
    AddDialogButton(guideDialog, "guide_ok", style::ButtonColor::Green,
                    Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK), 120)
        .onClick.Subscribe(&help, &RecordHelp::okguiderecord);
    AddDialogButton(guideDialog, "guide_cancel", style::ButtonColor::Blue,
                    Strings::Get(LanguageKey::UI_BUTTON_CANCEL), -120)
        .onClick.Subscribe(&help, &RecordHelp::cancelguiderecord);
    help.Showrecordingguidedlg = guideDialog;

    Node& settings =
        AddRecordDialog(panel, "RecordSettingsDialog", Strings::Get(LanguageKey::UI_RECORD_SETTINGS));
    AddDialogButton(settings, "settings_go", style::ButtonColor::Green,
                    Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK), 120)
        .onClick.Subscribe(&help, &RecordHelp::gotoSettingPage);
    AddDialogButton(settings, "settings_close", style::ButtonColor::Blue,
                    Strings::Get(LanguageKey::UI_BUTTON_CANCEL), -120)
        .onClick.Subscribe(&help, &RecordHelp::closeGoSettingpagedlg);
    help.ShowGoSettingPagedlg = settings;
}

}  // namespace content
