// The in-run screen: score and multiplier at the top left, the run's coins and the pause button at
// the top right with the chest badge under them, and the resume countdown in the middle. Everything
// is outlined, over the scene.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/resources.h"
#include "game/economy/prop_type.h"
#include "game/platform/record_help.h"
#include "game/ui/helmet_button_help.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/powerup_hud.h"
#include "game/ui/ui_buttons.h"
#include "game/world/chest_effects.h"

namespace content {

namespace {

constexpr Vec2 kIconBack{96, 96};
constexpr Vec2 kBarBack{180, 30};
constexpr Vec2 kScoreBack{250, 68};
constexpr float kOfferBack = 156;         // The ring behind an offer button of 120.
constexpr float kChestBadgeDelay = 0.3f;  // Seconds into the badge's pop when the runner reacts.

// The chest springs out of nothing and settles.
ClipHandle ChestIconPopClip() {
    return Resources::Instance().Cached<Clip>("Clips/IngameUI/ChestIconPop", [] {
        auto clip = MakeClip("ChestIconPop");
        clip->Scale("", 0, Vec3(0))
            .Scale("", 0.14f, Vec3(1.35f))
            .Scale("", 0.24f, Vec3(0.9f))
            .Scale("", 0.32f, Vec3(1));
        clip->Rotation("", 0, {0, 0, -25}).Rotation("", 0.2f, {0, 0, 8}).Rotation("", 0.32f, {});
        return clip;
    });
}

// The count's back swells as the new number lands, then the badge holds for a moment.
ClipHandle ChestBackPulseClip() {
    return Resources::Instance().Cached<Clip>("Clips/IngameUI/ChestBackPulse", [] {
        auto clip = MakeClip("ChestBackPulse");
        clip->Scale("", 0, Vec3(1))
            .Scale("", 0.1f, {1.15f, 1.15f, 1})
            .Scale("", 0.22f, Vec3(1))
            .Scale("", 1.2f, Vec3(1));
        return clip;
    });
}

// The badge under the coins that pops up each time a chest is picked up in the run.
void AddChestBadge(Node& right, IngameScreen& screen) {
    // The helper sits beside the badge, so it keeps running while the badge is switched off.
    Node& holder = right.AddChild("chestBadge");
    IngameChestPickedHelper& helper = holder.Add<IngameChestPickedHelper>();
    Node& badge = holder.AddChild("badge", {-230, -150, 0});
    helper.parent = Ref<Node>(badge);
    helper.delay = kChestBadgeDelay;
    Node& back = badge.AddChild("back");
    style::AddSprite(back, "pill", "pill", {170, 64}, {18, 0, 0});
    Node& icon = badge.AddChild("icon", {-50, 6, 0});
    style::AddIcon(icon, "chest_normal", 84, {}, style::kContentTop);
    helper.numberLbl = Ref<Label>(
        style::AddText(back, "x1", {90, 50}, 36, {44, 0, 0}, style::TextKind::OverScene, style::kContentTop));
    for (const auto& [made, on, target] : {std::tuple{ChestIconPopClip(), &icon, &helper.iconAnim},
                                           std::tuple{ChestBackPulseClip(), &back, &helper.bgAnim}}) {
        ClipPlayer& player = on->Add<ClipPlayer>();
        player.playAutomatically = false;
        player.AddClip(made);
        player.clip = made;
        *target = Ref<ClipPlayer>(player);
    }
    screen.chestPickedHelper = Ref<IngameChestPickedHelper>(helper);
}

// One timer slot: the power-up's icon on a round back, and its bar beside it.
void BuildPowerupSlot(Node& slot) {
    Anchor& anchor = slot.Add<Anchor>();
    Node& container = slot.AddChild("container");
    UIPowerupHelper& helper = container.Add<UIPowerupHelper>();
    helper.anchor = Ref<Anchor>(anchor);
    helper.container = Ref<Node>(container);
    Sprite& back = style::AddSprite(container, "iconBG", "clock_disc", kIconBack, {0, kIconBack.y / 2, 0});
    back.color = style::kCream;
    helper.iconBG = Ref<Sprite>(back);
    helper.icon = Ref<Sprite>(
        style::AddIcon(container, "icon_coinmagnet", 72, {0, kIconBack.y / 2, 0}, style::kContentTop));
    Sprite& track =
        style::AddSprite(container, "sliderBG", "bar_back", kBarBack,
                         {kIconBack.x / 2 + kBarBack.x / 2 - 8, kIconBack.y / 2, 0}, style::kFrame);
    helper.sliderBG = Ref<Sprite>(track);
    helper.slider = Ref<game::ProgressBar>(style::AddProgressBar(
        container, kBarBack, 1, {kIconBack.x / 2 + kBarBack.x / 2 - 8, kIconBack.y / 2, 0}, "bar_fill_gold"));
}

// The head start and score booster offers down the left edge, with the hint's finger.
void AddOffers(Node& root, IngameScreen& screen) {
    Node& left = root.AddChild("offers");
    left.Add<Anchor>().side = Anchor::Side::Left;
    SlideinPowerupHelper& offers = left.Add<SlideinPowerupHelper>();
    offers.positionOff = {-100, -120, 0};
    offers.positionOn = {90, -120, 0};
    offers.yOff = 150;
    offers.types = {PropType::headstart2000, PropType::scorebooster};
    const char* icons[] = {"icon_headstart", "icon_scorebooster"};
    for (int i = 0; i < 2; ++i) {
        style::KitButton kit = style::AddIconButton(left, i == 0 ? "headstart" : "scorebooster",
                                                    style::ButtonColor::Yellow, icons[i], 120);
        SlideinPowerupButton& button = kit.node->Add<SlideinPowerupButton>();
        // A soft ring behind the button that lights up under the finger.
        Sprite& back = style::AddSprite(*kit.node, "back", "dot", {kOfferBack, kOfferBack}, {0, -4, 0},
                                        style::kContent - 2);
        back.color = button.INACTIVE_BUTTON_BACKGROUND_COLOR;
        button._background = Ref<Sprite>(back);
        button._amount = Ref<Label>(style::AddBadge(*kit.node, "0", {46, 46, 0}));
        offers.powerupButtons.push_back(Ref<SlideinPowerupButton>(button));
    }
    Node& hint = left.AddChild("hint");
    offers.tutorialRoot = Ref<Node>(hint);
    Node& finger = hint.AddChild("finger");
    style::AddIcon(finger, "finger", 110, {}, style::kTop).node().SetLocalEulerAngles({0, 0, 80});
    offers.finger = Ref<Node>(finger);
    screen.slideinPowerupHelper = Ref<SlideinPowerupHelper>(offers);
}

// The hoverboard button on the right edge, with the number of boards owned.
void AddHoverboardButton(Node& root, IngameScreen& screen) {
    Node& right = root.AddChild("hoverboard");
    right.Add<Anchor>().side = Anchor::Side::Right;
    HelmetButtonHelp& help = right.Add<HelmetButtonHelp>();
    Node& target = right.AddChild("target");
    help.target = Ref<Node>(target);
    help.onScreen = {-90, -120, 0};
    help.offScreen = {110, -120, 0};
    target.SetLocalPosition(help.offScreen);
    style::KitButton kit =
        style::AddIconButton(target, "helmetButton", style::ButtonColor::Yellow, "icon_helmet", 120);
    kit.button->onClick.Subscribe(&help, &HelmetButtonHelp::OnClick);
    help.amountLbl = Ref<Label>(style::AddBadge(*kit.node, "0", {46, 46, 0}));
    screen.helmetBtnHelp = Ref<HelmetButtonHelp>(help);
}

}  // namespace

void BuildIngameUI(Node& root) {
    Panel& panel = style::AddScreenPanel(root, depth::Screen);
    IngameScreen& screen = root.Add<IngameScreen>();
    screen.panel = Ref<Panel>(panel);

    Node& left = root.AddChild("topLeft");
    Anchor& leftCorner = left.Add<Anchor>();
    leftCorner.side = Anchor::Side::TopLeft;
    screen.topLeft = Ref<Anchor>(leftCorner);
    // The score sits on the same dark pill as the coins beside it, so its digits read over a white
    // sky, snow or a city change's fade as well as over a dark mine.
    Sprite& scoreBack = style::AddSprite(left, "scoreBack", "pill", kScoreBack, {151, -70, 0});
    Label& score = style::AddText(scoreBack.node(), "000000", {kScoreBack.x - 40, kScoreBack.y - 8}, 52, {},
                                  style::TextKind::OverScene);
    screen.scoreLabel = Ref<Label>(score);
    Sprite& box = style::AddSprite(left, "multiplier", "pill", {104, 56}, {80, -142, 0});
    Label& multiplier = style::AddText(box.node(), "x1", {90, 44}, 36, {}, style::TextKind::OverScene);
    screen.multiplierLabel = Ref<Label>(multiplier);

    // The trial's bar under the multiplier, shown only during a trial run; icon and text ride on it.
    game::ProgressBar& trial = style::AddProgressBar(left, {220, 36}, 0, {200, -210, 0}, "bar_fill_gold");
    screen.slider = Ref<game::ProgressBar>(trial);
    screen.sliderIcon =
        Ref<Sprite>(style::AddIcon(trial.node(), "icon_helmet", 64, {-140, 0, 0}, style::kContentTop));
    screen.sliderLbl = Ref<Label>(style::AddText(trial.node(), "0/0", {200, 30}, 22, {0, 0, 0},
                                                 style::TextKind::OnButton, style::kTop));
    trial.node().SetActive(false);

    Node& right = root.AddChild("topRight");
    Anchor& rightCorner = right.Add<Anchor>();
    rightCorner.side = Anchor::Side::TopRight;
    screen.topRight = Ref<Anchor>(rightCorner);
    style::CurrencyPill coins = style::AddCurrencyPill(right, "jinbi", "0", {-250, -70, 0}, false, 200);
    screen.coinLabel = Ref<Label>(*coins.amount);
    style::KitButton pause =
        style::AddIconButton(right, "pause", style::ButtonColor::Blue, "menu_pause", 96, {-70, -70, 0});
    UIButtonChangeScreen& toPause = pause.node->Add<UIButtonChangeScreen>();
    toPause.ScreenNameToOpen = "PauseUI";
    screen.pauseButton = Ref<Node>(*pause.node);
    AddChestBadge(right, screen);

    AddRivalBanner(root);
    AddOffers(root, screen);
    AddHoverboardButton(root, screen);
    BuildRecordPanel(root);
    if (const Ref<Node> record = root.Find("RecordPanel")) screen.recordBtnHelp = record->Get<RecordHelp>();
    root.AddChild("powerups").Add<UIPowerupHandler>().PowerupPrefab = BuildPowerupSlot;

    Label& ready = style::AddText(root, "", {600, 80}, 56, {0, 170, 0}, style::TextKind::OverScene);
    screen.countdownStartingLabel = Ref<Label>(ready);
    Label& digit = style::AddText(root, "", {260, 220}, 200, {0, 20, 0}, style::TextKind::Title);
    digit.color = style::kYellow;
    screen.countdownLabel = Ref<Label>(digit);
}

}  // namespace content
