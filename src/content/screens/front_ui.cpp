// The main menu: the top bar with coins, gems and level, the title, a column of menu entries on each
// side, and the start button with the character and shop buttons at the bottom. The guided start
// shows only what its step allows; the finger lies over everything and takes no touches.
#include <cmath>

#include "content/screens/chest_popups.h"
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/player_info.h"
#include "game/core/shaders.h"
#include "game/core/strings.h"
#include "game/economy/notifications_observer.h"
#include "game/economy/task_helper.h"
#include "game/presentation/scene_effects.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/main_screen.h"
#include "game/ui/main_screen_top_ui.h"
#include "game/ui/menu_slider.h"
#include "game/ui/popups/lottery_button_help.h"
#include "game/ui/popups/online_rewards_popup.h"
#include "game/ui/popups/ui_buy_popup.h"
#include "game/ui/shop/trial_helper.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

struct Entry {
    const char* name;
    const char* icon;
    const char* opens;
    UIButtonChangeScreen::ScreenChangeType how;
};

constexpr UIButtonChangeScreen::ScreenChangeType kPopup = UIButtonChangeScreen::ScreenChangeType::QueuePopup;
constexpr UIButtonChangeScreen::ScreenChangeType kScreen = UIButtonChangeScreen::ScreenChangeType::PushScreen;
constexpr float kEntrySize = 104;
constexpr float kEntryGap = 132;
constexpr float kFoldSeconds = 0.3f;
constexpr float kFingerArtTurn = 80;
constexpr float kAttentionScale = 0.85f;
constexpr float kAttentionSeconds = 0.6f;

Node& AddEntry(Node& column, const Entry& entry, float y, int depth = style::kContent) {
    style::KitButton button = style::AddIconButton(column, entry.name, style::ButtonColor::Blue, entry.icon,
                                                   kEntrySize, {0, y, 0}, depth);
    UIButtonChangeScreen& change = button.node->Add<UIButtonChangeScreen>();
    change.screenChangeType = entry.how;
    change.ScreenNameToOpen = entry.opens;
    return *button.node;
}

void AddTopBar(Node& root, MainScreen& screen) {
    Node& top = root.AddChild("topUI");
    top.Add<Anchor>().side = Anchor::Side::Top;
    MainScreenTopUI& bar = top.Add<MainScreenTopUI>();
    screen.topUI = Ref<MainScreenTopUI>(bar);
    bar.headTexture = Ref<UiTexture>(reward::AddAvatar(top, {-304, -82, 0}, 76, style::kContent + 4));
    Sprite& level = style::AddSprite(top, "level", "ribbon", {150, 60}, {-196, -54, 0}, style::kContent + 2);
    bar.levelAmountLabel = Ref<Label>(
        style::AddText(level.node(), "LV. 1", {130, 40}, 28, {0, 4, 0}, style::TextKind::Title, style::kTop));
    game::ProgressBar& exp = style::AddProgressBar(top, {150, 34}, 0, {-196, -110, 0}, "bar_fill");
    bar.expSlider = Ref<game::ProgressBar>(exp);
    bar.expAmountLabel = Ref<Label>(
        style::AddText(top, "0/8", {140, 30}, 22, {-196, -110, 0}, style::TextKind::OnButton, style::kTop));
    // The picture, the level and its bar together open the level's details.
    Sprite& badge =
        style::AddSprite(top, "levelBadge", Atlas::kWhite, {240, 130}, {-228, -82, 0}, style::kContent);
    badge.color = Color::Hex(0xFFFFFF, 0.02f);
    badge.node().Add<TouchArea>();
    badge.node().Add<Button>();
    UIButtonChangeScreen& details = badge.node().Add<UIButtonChangeScreen>();
    details.screenChangeType = kPopup;
    details.ScreenNameToOpen = "PlayerLevelPopup";
    style::CurrencyPill coins = style::AddCurrencyPill(top, "jinbi", "0", {30, -74, 0}, true, 200);
    bar.coinAmountLabel = Ref<Label>(*coins.amount);
    style::CurrencyPill gems = style::AddCurrencyPill(top, "diamond", "0", {262, -74, 0}, true, 170);
    bar.keyAmountLabel = Ref<Label>(*gems.amount);
    // Either plus opens the store of coin and gem packs, at the packs of its own currency.
    for (const auto& [pill, name] : {std::pair{&coins, "coinsPlus"}, std::pair{&gems, "gemsPlus"}}) {
        pill->plus->node().name = name;
        pill->plus->node().Add<game::CoinScreenShelf>().gems = pill == &gems;
        pill->plus->node().Add<UIButtonChangeScreen>().ScreenNameToOpen = "CoinScreen";
    }
}

// The fold-out side menu: a toggle with an arrow, the missions entry below it, and the entries that
// slide out below that over a lighter well. The missions entry stays out when the menu is folded, so
// that the guided start's finger and the missions' dot are never over a folded-away button; the
// others slide up beneath it and the toggle. Returns the missions entry.
Node& AddSideMenu(Node& column) {
    MenuSlider& slider = column.Add<MenuSlider>();
    slider.duration = kFoldSeconds;
    slider.direction = MenuSlider::ScrollDirection::Down;
    Sprite& well =
        style::AddSprite(column, "well", "panel_inset", {124, 4 * kEntryGap}, {0, 40, 0}, style::kFrame);
    well.pivot = {0.5f, 1};
    slider.menuBg = Ref<Sprite>(well);
    slider.menuBgHideValue = kEntryGap + kEntrySize + 30;
    Node& missions =
        AddEntry(column, {"missions", "menu_missions", "Task_popup", kPopup}, -kEntryGap, style::kContentTop);
    Node& daily = AddEntry(column, {"daily", "menu_daily", "DailyRewardsPopup", kPopup}, -2 * kEntryGap);
    Node& rank = AddEntry(column, {"rank", "menu_rank", "RankScreen", kScreen}, -3 * kEntryGap);
    for (Node* item : {&daily, &rank}) slider.tweens.push_back({Ref<Node>(*item), {}, {}});
    style::KitButton toggle = style::AddButton(column, "sideMenu", style::ButtonColor::Green, "",
                                               {kEntrySize, kEntrySize}, {}, style::kContentTop);
    Node& arrow = toggle.face->AddChild("arrow");
    style::AddIcon(arrow, "menu_play", 56, {}, style::kTop).node().SetLocalEulerAngles({0, 0, -90});
    slider.menuArrow = Ref<Node>(arrow);
    toggle.button->onClick.Subscribe(&slider, &MenuSlider::Show);
    // Taps wait while the menu moves.
    TouchArea& mask = column.AddChild("mask").Add<TouchArea>();
    mask.size = {140, 4 * kEntryGap};
    mask.center = {0, -1.5f * kEntryGap};
    mask.depth = 100;
    slider._menuMask = Ref<TouchArea>(mask);
    return missions;
}

// The running trial offer, drawn as its own icon; shown only while an offer runs.
void AddTrialEntry(Node& column, float y) {
    Node& holder = column.AddChild("trialHolder", {0, y, 0});
    TrialHelper& helper = holder.Add<TrialHelper>();
    Sprite& icon = style::AddIcon(holder, "Try_r_skill_icon1", kEntrySize, {}, style::kContent);
    icon.node().name = "trial";
    Button& button = icon.node().Add<Button>();
    button.pressedColor = Color::Hex(0xD8D8D8);
    UIButtonChangeScreen& change = icon.node().Add<UIButtonChangeScreen>();
    change.screenChangeType = kPopup;
    change.ScreenNameToOpen = "TryHoverboardPopup";
    helper.tryIcon = Ref<Sprite>(icon);
}

// A red dot in a button's corner, hidden until something waits behind the button.
Node& AddDot(Node& button, float size) {
    Node& dot =
        style::AddSprite(button, "dot", "badge", {36, 36}, {size / 2 - 12, size / 2 - 12, 0}, style::kTop)
            .node();
    dot.SetActive(false);
    return dot;
}

// A button's attention bounce, played when the guided start points at it.
Tweener& AddAttention(Node& group) {
    TweenScale& bounce = group.Add<TweenScale>();
    bounce.from = Vec3(kAttentionScale);
    bounce.to = Vec3(1);
    bounce.duration = kAttentionSeconds;
    bounce.animationCurve = [](float t) { return 1 - (1 - t) * (1 - t) * std::cos(t * 12.0f); };
    bounce.SetEnabled(false);
    return bounce;
}

// A band of light that sweeps over the button's face every few seconds, to draw the eye to it.
void AddShine(Node& face) {
    const Ref<Sprite> sprite = face.Get<Sprite>();
    if (!sprite || !sprite->GetMaterial()) return;
    game::EffectFlowLightForTex& shine = face.Add<game::EffectFlowLightForTex>();
    shine.mCurMaterial = sprite->GetMaterial()->Copy();
    shine.mCurMaterial->SetFloat(game::Shaders::Instance().IsOpenFlowLight, 0);
    face.Add<game::FlowLightForSprite>();
}

}  // namespace

void BuildFrontUI(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    MainScreen& screen = root.Add<MainScreen>();
    AddTopBar(root, screen);

    Node& title = root.AddChild("title");
    Anchor& titleAnchor = title.Add<Anchor>();
    titleAnchor.side = Anchor::Side::Top;
    style::AddLogo(title, {0, -290, 0}, 0.9f);

    // Menu entries down both sides, shown once the guided start is over.
    Node& left = root.AddChild("left");
    left.Add<Anchor>().side = Anchor::Side::Left;
    Node& leftColumn = left.AddChild("entries", {86, 160, 0});
    Node& missions = AddSideMenu(leftColumn);
    screen.taskBtn = Ref<Node>(missions);
    missions.Add<TaskHelper>().tip = Ref<Node>(AddDot(missions, kEntrySize));
    Node& right = root.AddChild("right");
    right.Add<Anchor>().side = Anchor::Side::Right;
    // High enough that its lowest entry clears the shop button on a 16:9 screen.
    Node& rightColumn = right.AddChild("entries", {-86, 0, 0});
    AddEntry(rightColumn, {"settings", "menu_settings", "SettingsPopup", kPopup}, kEntryGap);
    Node& online = AddEntry(rightColumn, {"online", "menu_online", "OnlineRewardsPopup", kPopup}, 0);
    screen.onlineBtn = Ref<Node>(online);
    OnlineButton& onlineButton = online.Add<OnlineButton>();
    onlineButton.mainScreen = Ref<MainScreen>(screen);
    Label& onlineBadge = style::AddBadge(online, "!", {40, 40, 0});
    onlineButton.tip = onlineBadge.node();
    onlineBadge.node().SetActive(false);
    Node& lottery = AddEntry(rightColumn, {"lottery", "menu_lottery", "LotteryPopup", kPopup}, -kEntryGap);
    lottery.Add<LotteryHelper>().tip = Ref<Sprite>(style::AddSprite(
        lottery, "freeSpin", "badge", {36, 36}, {kEntrySize / 2 - 12, kEntrySize / 2 - 12, 0}, style::kTop));
    AddChestShortcut(rightColumn, {0, -2 * kEntryGap, 0}, kEntrySize);
    Node& achievements = AddEntry(
        rightColumn, {"achievements", "menu_achievements", "AchievementScreen", kScreen}, -3 * kEntryGap);
    AddTrialEntry(rightColumn, 2 * kEntryGap);
    screen.gameobjectsToTween = {Ref<Node>(leftColumn), Ref<Node>(rightColumn)};

    Node& bottom = root.AddChild("bottom");
    bottom.Add<Anchor>().side = Anchor::Side::Bottom;
    Node& go = bottom.AddChild("goTween", {0, 290, 0});
    screen.goTween = Ref<Node>(go);
    style::KitButton start = style::AddButton(
        go, "start", style::ButtonColor::Green,
        Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_PLAY), {380, 150}, {}, style::kContent);
    start.label->style.fontSize = 64;
    style::AddIcon(*start.face, "menu_play", 72, {-136, 4, 0}, style::kContentTop + 2);
    AddShine(*start.face);
    start.button->onClick.Subscribe(&screen, &MainScreen::TapStartOnClick);
    screen.goBtn = Ref<Button>(*start.button);
    screen.goAnim = Ref<Tweener>(AddAttention(go));
    Node& character = bottom.AddChild("charTween", {-240, 110, 0});
    screen.charTween = Ref<Node>(character);
    style::KitButton characterButton =
        style::AddIconButton(character, "character", style::ButtonColor::Blue, "menu_character", 128);
    UIButtonChangeScreen& toCharacters = characterButton.node->Add<UIButtonChangeScreen>();
    toCharacters.ScreenNameToOpen = "CharacterScreen";
    screen.charBtn = Ref<Node>(*characterButton.node);
    screen.charAnim = Ref<Tweener>(AddAttention(character));
    // The menu's badges: an achievement award to collect, and something the player can afford.
    root.Add<NotificationController>();
    Notification& badges = root.Add<Notification>();
    badges.dots = {Ref<Node>(AddDot(achievements, kEntrySize)),
                   Ref<Node>(AddDot(*characterButton.node, 128))};
    badges.ids = {1 << static_cast<int>(NotificationType::AchiementFinished),
                  1 << static_cast<int>(NotificationType::CharacterCanUnlock)};
    Node& hoverboards = bottom.AddChild("hoverboards", {0, 110, 0});
    style::KitButton board =
        style::AddIconButton(hoverboards, "hoverboard", style::ButtonColor::Blue, "menu_hoverboard", 128);
    board.node->Add<UIButtonChangeScreen>().ScreenNameToOpen = "HelmScreen";
    screen.helmetNumLabel = Ref<Label>(style::AddBadge(*board.node, "0", {46, 46, 0}));
    // Beside the count of single-use boards, a plus opens their popup, which sells packs of them.
    Sprite& morePlus =
        style::AddSprite(*board.node, "boards", "btn_plus", {56, 56}, {-46, 46, 0}, style::kTop);
    morePlus.node().Add<TouchArea>().size = {style::kMinTouch, style::kMinTouch};
    morePlus.node().Add<Button>().pressedColor = Color::Hex(0xC8C8C8);
    UIButtonChangeScreen& toBoards = morePlus.node().Add<UIButtonChangeScreen>();
    toBoards.screenChangeType = kPopup;
    toBoards.ScreenNameToOpen = "HelmetPopup";
    Node& chest = bottom.AddChild("chestTween", {240, 110, 0});
    screen.chestTween = Ref<Node>(chest);
    style::KitButton shop = style::AddIconButton(chest, "shop", style::ButtonColor::Yellow, "menu_shop", 128);
    shop.node->Add<UIButtonChangeScreen>().ScreenNameToOpen = "CoinsUI_shop";
    screen.chestBtn = Ref<Node>(*shop.node);
    screen.chestAnim = Ref<Tweener>(AddAttention(chest));
    screen.gameobjectsToTween.push_back(Ref<Node>(hoverboards));

    // The guided start's layer: above the buttons, without a touch area of its own.
    Node& tutorial = root.AddChild("tutorialRoot");
    style::AddScreenPanel(tutorial, depth::Screen + 5);
    screen.tutorialRoot = Ref<Node>(tutorial);
    // The drawn finger points up; turned so that the table's angles point it at the button.
    Node& finger = tutorial.AddChild("finger");
    style::AddIcon(finger, "finger", 120).node().SetLocalEulerAngles({0, 0, kFingerArtTurn});
    screen.finger = Ref<Node>(finger);
}

}  // namespace content
