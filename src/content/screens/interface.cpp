#include "content/models/models.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/hint_beside_record_panel.h"
#include "game/ui/run_screen_links.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slide_in.h"
#include "game/ui/ui_slider_in_controller.h"

namespace content {
namespace {

constexpr Vec2 kBannerSize{600, 120};
constexpr Vec3 kBannerShown{0, -96, 0};
constexpr Vec3 kBannerHidden{0, 150, 0};
// The run's hint line: in the middle, or right of the recording panel (whose right edge is at -114)
// while that is on screen, in a box with two lines for the longest hints.
constexpr Vec3 kMessageAt{0, 260, 0};
constexpr Vec3 kMessageBesideRecord{120, 260, 0};
constexpr Vec2 kMessageBox{456, 110};

// A banner card: a cream panel with an icon and one line of text.
template <class View>
View& AddBannerCard(Node& parent, const std::string& name, const std::string& icon) {
    Node& card = style::AddPanelFrame(parent, name, kBannerSize, kBannerHidden, 0);
    style::AddIcon(card, icon, 80, {-kBannerSize.x / 2 + 64, 0, 0}, style::kContent);
    View& view = card.Add<View>();
    view.posOn = kBannerShown;
    view.posOff = kBannerHidden;
    return view;
}

Label& AddBannerText(Node& card) {
    Label& text = style::AddText(card, "", {kBannerSize.x - 150, kBannerSize.y - 30}, 32, {40, 0, 0});
    text.style.alignment = TextAlignment::Left;
    return text;
}

void AddBanners(Node& ui, UIScreenController& screens) {
    Node& banners = ui.AddChild("SlideIns");
    style::AddScreenPanel(banners, depth::Banner);
    Anchor& anchor = banners.Add<Anchor>();
    anchor.side = Anchor::Side::Top;
    UISliderInController& slider = banners.Add<UISliderInController>();

    UISlideInTaskHelper& task = AddBannerCard<UISlideInTaskHelper>(banners, "TaskSlideIn", "menu_missions");
    task.line1 = Ref<Label>(style::AddText(task.node(), "", {400, 44}, 32, {40, 18, 0}));
    task.line1->style.alignment = TextAlignment::Left;
    Label& kind = style::AddText(task.node(), "", {400, 32}, 24, {40, -24, 0});
    kind.style.alignment = TextAlignment::Left;
    kind.color = Color::Hex(0x2E9E5B);
    task.line2 = Ref<Label>(kind);
    slider.taskHelperSlide = Ref<UISlideInTaskHelper>(task);
    UISlideInTopRunTip& tip = AddBannerCard<UISlideInTopRunTip>(banners, "TopRunTipSlideIn", "menu_rank");
    tip.tipLabel = Ref<Label>(AddBannerText(tip.node()));
    slider.topRunTipSlide = Ref<UISlideInTopRunTip>(tip);
    UISlideInErrorMessage& error =
        AddBannerCard<UISlideInErrorMessage>(banners, "ErrorSlideIn", "icon_alert");
    error.messageLabel = Ref<Label>(AddBannerText(error.node()));
    slider.errorMessageSlide = Ref<UISlideInErrorMessage>(error);
    UISlideInUnlock& unlock = AddBannerCard<UISlideInUnlock>(banners, "UnlockSlideIn", "menu_gift");
    unlock.youUnlockLbl = Ref<Label>(style::AddText(unlock.node(), "", {400, 36}, 26, {40, 24, 0}));
    unlock.UnlockName = Ref<Label>(style::AddText(unlock.node(), "", {400, 50}, 36, {40, -18, 0}));
    slider.unlockSlide = Ref<UISlideInUnlock>(unlock);
    UISlideInTaskSetHelper& set =
        AddBannerCard<UISlideInTaskSetHelper>(banners, "TaskSetSlideIn", "chest_super");
    set.line1 = Ref<Label>(style::AddText(set.node(), "", {400, 40}, 30, {40, 22, 0}));
    set.lineReward = Ref<Label>(style::AddText(set.node(), "", {400, 44}, 34, {40, -20, 0}));
    slider.taskSetHelperSlide = Ref<UISlideInTaskSetHelper>(set);

    // The run's hints, in the middle of the view, or in the column under the rival's banner while the
    // recording panel holds the left of their band.
    Node& message = ui.AddChild("Message", kMessageAt);
    HintBesideRecordPanel& aside = message.Add<HintBesideRecordPanel>();
    aside.middle = kMessageAt;
    aside.beside = kMessageBesideRecord;
    style::AddScreenPanel(message, depth::Banner);
    Label& line = style::AddText(message, "", kMessageBox, 44, {}, style::TextKind::OverScene);
    UIMessageHelper& helper = line.node().Add<UIMessageHelper>();
    slider.messageHelper = Ref<UIMessageHelper>(helper);
    screens.messageHelper = Ref<UIMessageHelper>(helper);
}

// The menu model stage: the anchors the character screens, trials and celebrations put models on.
void AddModelStage(Node& parent) {
    Node& stage = parent.AddChild("ModelStage");
    stage.layer = layer::Gui3D;
    auto& models = stage.Add<UIModelController>();
    models.ModelTemplate = CharacterModelTemplate();
    models.CharacterAnchor = Ref<Node>(stage.AddChild("CharacterAnchor"));
    models.GameOverAnchor = Ref<Node>(stage.AddChild("GameOverAnchor"));
    models.CelebrationPopupAnchor = Ref<Node>(stage.AddChild("CelebrationPopupAnchor"));
    models.TutorialPopupAnchor = Ref<Node>(stage.AddChild("TutorialPopupAnchor"));
    models.PauseScreenAnchor = Ref<Node>(stage.AddChild("PauseScreenAnchor"));
}

}  // namespace

Node& BuildInterface(bool loadMenuOnStart) {
    UiRoot& root = UiRoot::Create();
    Node& ui = root.node();
    Node& background = ui.AddChild("BackgroundAnchor");
    Node& screenAnchor = ui.AddChild("ScreenAnchor");
    Node& popupAnchor = ui.AddChild("PopupAnchor");
    Node& superPopupAnchor = ui.AddChild("SuperPopupAnchor");
    // Built as a template, so that the controller wakes with its anchors and banners in place.
    ui.InstantiateChild(
        [&](Node& node) {
            UIScreenController& screens = node.Add<UIScreenController>();
            screens.backgroundAnchor = Ref<Node>(background);
            screens.screenAnchor = Ref<Node>(screenAnchor);
            screens.popupAnchor = Ref<Node>(popupAnchor);
            screens.superPopupAnchor = Ref<Node>(superPopupAnchor);
            screens.root = Ref<UiRoot>(root);
            screens.LoadMenuOnStart = loadMenuOnStart;
            node.Add<RunScreenLinks>();
            UIPosScalesAndAtlas& tuning = node.Add<UIPosScalesAndAtlas>();
            // The menu's finger stands just above the play button and the character button, pointing
            // straight down at them: the character button is at the screen's left edge, where a
            // finger beside it would leave the screen.
            tuning.mainScreenPlayFingerOffset = {0, 150, 0};
            tuning.mainScreenCharFingerOffset = {0, 150, 0};
            tuning.mainScreenCharFingerRotZ = 100;
            // The missions entry lies in the side column, under the menu's toggle: the finger points
            // at it from the right, where it covers neither, its tip at the entry's edge and its hand
            // clear of the figure standing beside the column.
            tuning.mainScreenTaskFingerOffset = {105, 0, 0};
            tuning.mainScreenTaskFingerRotZ = 10;
            // The shop's button is the lowest of the right column: a finger above it would lie over
            // the column's last buttons, so it points at the shop from the left, in the gap beside
            // the hoverboards' button.
            tuning.mainScreenChestFingerOffset = {-110, 0, 0};
            tuning.mainScreenChestFingerRotZ = 190;
            // The playtime gifts' entry is in the same column, at the screen's right edge: a finger
            // beside it on its right left the screen with only its tip showing, so it comes from
            // the left as well.
            tuning.mainScreenOnlineFingerOffset = {-110, 0, 0};
            tuning.mainScreenOnlineFingerRotZ = 190;
            // The outfit buttons stand at the screen's left edge: the finger comes from the right, at
            // the first outfit that the guided start asks the player to buy.
            tuning.characterScreenShifterFingerOffset = {100, -57, 0};
            tuning.characterScreenShifterFingerRotZ = 55;
            // The buy button has the try button at its right: the finger comes from below it.
            tuning.characterScreenSelectFingerOffset = {115, 12, 0};
            tuning.characterScreenSelectFingerRotZ = 55;
            // The shown character stands tall on the stage between the name's ribbon and the shelf,
            // clear of the outfit row and the free gems: the shelf's small figures are as tall as
            // the default's, so at that size the star of the screen read as one more of them.
            tuning.characterScreenCharacterModelLocalPos = {0, -55, 0};
            tuning.characterScreenCharacterModelLocalScl = Vec3(38);
            // The rider on the hoverboard screen likewise, the board's tail just over the shelf.
            tuning.helmetScreenCharacterModelLocalPos = {0, -107, 0};
            tuning.helmetScreenCharacterModelLocalScl = Vec3(38);
            // The offered character fills the trial's glow, down to the skills under it.
            tuning.tryCharacterModelLocalScl = Vec3(28);
            // A character or board come in stands large on the celebration's rays, its chest at their
            // heart and its feet just over the line that names it.
            tuning.celebrationCharacterUnlockCharacterModelLocalPos = {0, -95, 0};
            tuning.celebrationCharacterUnlockCharacterModelLocalScl = Vec3(30);
            tuning.celebrationHelmUnlockCharacterModelLocalPos = {0, -85, 0};
            tuning.celebrationHelmUnlockCharacterModelLocalScl = Vec3(28);
            // The high score's cheer is seen three-quarters from the front, not from the side.
            tuning.celebrationHighScoreCharacterModelLocalRot = {0, 150, 0};
            // The free character of the daily rewards fills the glow it stands in, above the words.
            tuning.dailyCharacterModelLocalPos = {0, -70, 0};
            tuning.dailyCharacterModelLocalScl = Vec3(27);
            // The daily reward tiles: navy on the days reached, grey on those ahead.
            tuning.dayLblActive = tuning.rewardLblActive = style::kNavy;
            tuning.dayLblInactive = tuning.rewardLblInactive = style::kGrey;
            AddBanners(node, screens);
            AddModelStage(node);
        },
        "UIScreenController");
    return ui;
}

}  // namespace content
