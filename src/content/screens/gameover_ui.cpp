// The game-over screen: the result panel with the score, the level badge and the run's coins, which
// slides in and then starts the count-up; under it the claim and double-coins panel, and at the
// bottom the footer with the menu, shop and play-again buttons. Also the double-coins confirmation.
#include "content/screens/chest_popups.h"
#include "content/screens/screens.h"
#include "content/sounds/sound_table.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/presentation/score_counter_sound_player.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

// Overshoots a little and settles, as the popups do.
float BackOut(float t) {
    constexpr float kOvershoot = 1.4f;
    const float u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

// A panel's entrance: it grows from `from` of its size, overshoots and settles; played by its owner.
TweenScale& PopIn(Node& node, float from, float seconds) {
    TweenScale& pop = node.Add<TweenScale>();
    pop.from = Vec3(from);
    pop.to = Vec3(1);
    pop.duration = seconds;
    pop.animationCurve = BackOut;
    pop.SetEnabled(false);
    return pop;
}

constexpr Vec3 kResultAt{0, 180, 0};
constexpr float kResultHeight = 480;
// The payout buttons, and the wheel that takes their place, a hand under the result panel.
constexpr float kPayoutY = -240;
constexpr float kResultSlide = 900;  // The panel comes down from above the screen.
constexpr float kResultSeconds = 0.45f;
constexpr Vec3 kFooterAt{0, 120, 0};
constexpr float kFooterParked = 320;
constexpr int kVipBurstCoins = 18;
constexpr int kVipBurstDepth = style::kContent - 1;  // Over the wells, under the bonus line's pill.

void AddResultPanel(Node& root, GameOverScreen& screen) {
    Node& show = root.AddChild("showGo", kResultAt);
    screen.showGo = Ref<Node>(show);
    TweenPosition& slide = show.Add<TweenPosition>();
    slide.from = kResultAt + Vec3{0, kResultSlide, 0};
    slide.to = kResultAt;
    slide.duration = kResultSeconds;
    slide.animationCurve = BackOut;
    slide.ignoreTimeScale = false;
    slide.SetEnabled(false);
    screen.show_anim = Ref<Tweener>(slide);

    // Room for the score and the coins alone: a subscriber's line, which nobody else sees, hangs on
    // the lower edge rather than keeping an empty band in every player's panel.
    Node& panel = style::AddPanelFrame(show, "panel", {620, kResultHeight});
    constexpr float kTop = kResultHeight / 2;
    screen.scoreTitleLabel = Ref<Label>(style::AddRibbon(panel, "", 540, {0, kTop - 6, 0}));
    Node& best =
        style::AddSprite(panel, "best", "pill", {400, 56}, {0, kTop - 90, 0}, style::kContent).node();
    Label& bestText =
        style::AddText(best, Strings::Get(LanguageKey::BRAG_CELEBRATION_NEW_HIGHSCORE), {370, 44}, 28,
                       {0, 2, 0}, style::TextKind::OverScene, style::kContentTop);
    bestText.color = style::kYellow;
    screen.hightScoreTip = Ref<Node>(best);

    constexpr float kScoreY = kTop - 210;
    style::AddInset(panel, {540, 170}, {0, kScoreY, 0});
    Label& score = style::AddText(panel, "0", {420, 120}, 100, {-30, kScoreY, 0}, style::TextKind::Title);
    score.color = style::kYellow;
    screen.scoreLabel = Ref<Label>(score);
    Node& level = panel.AddChild("level", {196, kScoreY, 0});
    style::AddSprite(level, "star", "ribbon", {130, 56}, {}, style::kContent);
    style::AddText(level, "LV.", {60, 30}, 22, {0, 50, 0}, style::TextKind::OnPanel, style::kContentTop);
    screen.levelLabel = Ref<Label>(
        style::AddText(level, "1", {110, 44}, 36, {0, 4, 0}, style::TextKind::Title, style::kContentTop));

    constexpr float kCoinsY = kTop - 380;
    style::AddInset(panel, {540, 120}, {0, kCoinsY, 0});
    style::AddIcon(panel, "jinbi", 84, {-180, kCoinsY, 0}, style::kContentTop);
    Label& coins = style::AddText(panel, "0", {300, 90}, 72, {30, kCoinsY, 0}, style::TextKind::OverScene);
    screen.collectedCoinLabel = Ref<Label>(coins);
    // A subscriber's coins count once more, to twice the run's: the line pops in on the panel's edge
    // under the count, like the best-score pill over it, and a shower of coins bursts from it.
    Node& vip = panel.AddChild("vip", {0, -kTop, 0});
    style::AddSprite(vip, "back", "pill", {480, 60}, {}, style::kContent);
    style::AddIcon(vip, "vip_badge", 56, {-200, 0, 0}, style::kContentTop);
    Label& vipText =
        style::AddText(vip, "", {380, 44}, 28, {30, 2, 0}, style::TextKind::OverScene, style::kContentTop);
    vipText.color = style::kYellow;
    vipText.style.overflow = TextOverflow::ShrinkContent;
    screen.vipLbl = Ref<Label>(vipText);
    screen.vipGo = Ref<Node>(vip);
    screen.vip_anim = Ref<Tweener>(PopIn(vip, 0.4f, 0.3f));
    vip.SetActive(false);
    Node& burst = panel.AddChild("coinEffect", {30, kCoinsY, 0});
    game::ConfettiBurst& coinsThrown = burst.Add<game::ConfettiBurst>();
    coinsThrown.speed = 850;
    coinsThrown.lifetime = 1.4f;
    coinsThrown.shrinkAway = true;
    // The coins fly under the words: over the counts and the bonus line they hid what they cheer.
    for (int i = 0; i < kVipBurstCoins; ++i) {
        Sprite& coin = style::AddIcon(burst, "jinbi", 40, {}, kVipBurstDepth);
        coin.SetEnabled(false);
        coinsThrown.pieces.emplace_back(coin);
    }
    screen.coinEffectAnr = Ref<Node>(burst);
    burst.SetActive(false);
}

// Gives back the multiplied payout's video button.
CheckRewardVideo& AddPayoutPanel(Node& ui, GameOverNewUI& select) {
    Node& down = ui.AddChild("downGo", {0, kPayoutY, 0});
    select.downGo = Ref<Node>(down);
    select.anim = Ref<Tweener>(PopIn(down, 0.6f, 0.25f));

    style::KitButton claim =
        style::AddButton(down, "claim", style::ButtonColor::Green, "", {270, 150}, {-150, 0, 0});
    select.claimGo = Ref<Button>(*claim.button);
    select.claimLbl = Ref<Label>(style::AddText(*claim.face, "", {240, 50}, 36, {0, 32, 0},
                                                style::TextKind::OnButton, style::kContentTop + 2));
    style::AddIcon(*claim.face, "jinbi", 48, {-60, -24, 0}, style::kContentTop + 2);
    select.label_claim = Ref<Label>(style::AddText(*claim.face, "0", {150, 48}, 38, {30, -24, 0},
                                                   style::TextKind::OnButton, style::kContentTop + 2));

    constexpr Vec2 kDoubleSize{270, 150};
    style::KitButton twice =
        style::AddButton(down, "double", style::ButtonColor::Yellow, "", kDoubleSize, {150, 0, 0});
    select.doubleViewGo = Ref<Button>(*twice.button);
    Node& normal = twice.face->AddChild("normal");
    // The title takes the button's width, as the claim's does; the video mark leads the payout row.
    select.adDoubleViewLbl = Ref<Label>(style::AddText(normal, "", {240, 44}, 30, {0, 32, 0},
                                                       style::TextKind::OnButton, style::kContentTop + 2));
    style::AddIcon(normal, "menu_video", 44, {-98, -24, 0}, style::kContentTop + 2);
    style::AddIcon(normal, "jinbi", 48, {-50, -24, 0}, style::kContentTop + 2);
    select.label_double = Ref<Label>(style::AddText(normal, "0", {140, 48}, 38, {40, -24, 0},
                                                    style::TextKind::OnButton, style::kContentTop + 2));
    select.rateLabel = Ref<Label>(style::AddBadge(*twice.node, "x2", {118, 66, 0}));
    return AddVideoLooks(twice, normal, kDoubleSize);
}

// After a plain claim: the lottery wheel, by the video button's looks, and the trial button that
// nothing shows yet; both where the payout buttons were.
void AddUpperPanel(Node& ui, GameOverNewUI& select) {
    Node& up = ui.AddChild("upGo", {0, kPayoutY, 0});
    select.upGo = Ref<Node>(up);
    select.up_anim = Ref<Tweener>(PopIn(up, 0.5f, 0.3f));

    CheckRewardVideo& lottery = AddVideoButton(up, "lottery", "", {340, 130}, {});
    select.lotteryVideo = Ref<CheckRewardVideo>(lottery);
    select.lotteryGo = lottery.btn_collider;
    Node& look = *lottery.videobtn_normal;
    if (const Ref<Label> text = look.GetInChildren<Label>()) select.luckyWheelLbl = text;
    style::AddIcon(lottery.node(), "menu_lottery", 96, {-150, 52, 0}, style::kTop);

    style::KitButton trial =
        style::AddButton(up, "try", style::ButtonColor::Blue, "", {240, 130}, {200, 0, 0});
    select.tryCharacterGo = Ref<Button>(*trial.button);
    select.tryIconSpr =
        Ref<Sprite>(style::AddIcon(*trial.face, "menu_character", 64, {-66, 0, 0}, style::kContentTop + 2));
    select.tryItWatchLbl = Ref<Label>(style::AddText(*trial.face, "", {130, 44}, 32, {30, 16, 0},
                                                     style::TextKind::OnButton, style::kContentTop + 2));
    select.adTrialCharLbl = Ref<Label>(style::AddText(*trial.face, "", {130, 36}, 22, {30, -22, 0},
                                                      style::TextKind::OnButton, style::kContentTop + 2));
    trial.node->SetActive(false);
    up.SetActive(false);
}

// The share button for a recorded run, above the result panel, with the tip before the first share.
void AddShareButton(Node& ui, GameOverNewUI& select) {
    Node& at = ui.AddChild("record", {250, 560, 0});
    style::KitButton share = style::AddIconButton(at, "share", style::ButtonColor::Blue, "menu_record", 100);
    select.recordGo = Ref<Button>(*share.button);
    Sprite& marker = style::AddSprite(*share.node, "editing", "dot", {26, 26}, {36, 36, 0}, style::kTop);
    marker.color = style::kRed;
    select.circleSpr = Ref<Sprite>(marker);
    Node& reward = share.node->AddChild("reward", {0, -70, 0});
    style::AddIcon(reward, "jinbi", 30, {-40, 0, 0}, style::kTop);
    select.shareRewardLbl = Ref<Label>(
        style::AddText(reward, "", {90, 32}, 26, {14, 0, 0}, style::TextKind::OverScene, style::kTop));
    TweenScale& pulse = TweenScale::Begin(*share.node, 0.6f, Vec3(1.08f));
    pulse.from = Vec3(1);
    pulse.style = Tweener::Style::PingPong;
    select.record_anim = Ref<Tweener>(pulse);

    Node& tip = style::AddPanelFrame(ui, "shareTip", {420, 200}, {80, 400, 0}, style::kTop);
    select.shareTipGo = Ref<Node>(tip);
    select.shareLbl = Ref<Label>(
        style::AddText(tip, "", {380, 60}, 30, {0, 40, 0}, style::TextKind::OnPanel, style::kTop + 1));
    style::KitButton ok =
        style::AddButton(tip, "shareConfirm", style::ButtonColor::Green, "OK", {180, 80}, {0, -40, 0});
    select.shareTipConfirm = Ref<Button>(*ok.button);
    tip.SetActive(false);
    share.node->SetActive(false);
}

void AddFooter(Node& ui, GameOverNewUI& select) {
    Node& anchor = ui.AddChild("footer");
    anchor.Add<Anchor>().side = Anchor::Side::Bottom;
    Node& foot = anchor.AddChild("foot", kFooterAt);
    select.footGo = Ref<Node>(foot);
    TweenPosition& rise = foot.Add<TweenPosition>();
    rise.from = kFooterAt - Vec3{0, kFooterParked, 0};
    rise.to = kFooterAt;
    rise.duration = 0.3f;
    rise.animationCurve = BackOut;
    rise.SetEnabled(false);
    select.foot_anim = Ref<Tweener>(rise);

    style::KitButton home =
        style::AddIconButton(foot, "menu", style::ButtonColor::Blue, "menu_home", 120, {-240, 0, 0});
    UIButtonChangeScreen& toMenu = home.node->Add<UIButtonChangeScreen>();
    toMenu.screenChangeType = UIButtonChangeScreen::ScreenChangeType::SwitchScreen;
    toMenu.ScreenNameToOpen = "FrontUI";
    // The chest shortcut: it leads to the shop's chests and glows on the first result screen of a day.
    select.chestBtn = Ref<Node>(AddChestShortcut(foot, {-90, 0, 0}, 120));
    style::KitButton again = style::AddButton(
        foot, "again", style::ButtonColor::Green,
        Strings::Get(LanguageKey::UI_SCREEN_CHARACTER_SELECT_BUTTON_PLAY), {260, 120}, {150, 0, 0});
    style::AddIcon(*again.face, "menu_play", 50, {-86, 2, 0}, style::kContentTop + 2);
    again.label->node().SetLocalPosition({28, again.label->node().LocalPosition().y, 0});
    again.node->Add<UIGameOverScreenButton>();
}

}  // namespace

void BuildGameoverUI(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    GameOverScreen& screen = root.Add<GameOverScreen>();
    ScoreCounterSoundPlayer& ticks = root.Add<ScoreCounterSoundPlayer>();
    ticks.scoreSound = sounds::LoadSound(sounds::kScoreTick);
    ticks.vipSound = sounds::LoadSound(sounds::kVipSound);
    AddResultPanel(root, screen);
    Node& ui = root.AddChild("selectUI");
    GameOverNewUI& select = ui.Add<GameOverNewUI>();
    screen.selectUI = Ref<GameOverNewUI>(select);
    screen.m_checkrewardvideo = Ref<CheckRewardVideo>(AddPayoutPanel(ui, select));
    AddUpperPanel(ui, select);
    AddShareButton(ui, select);
    AddFooter(ui, select);
}

void BuildConfirmPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    GameOverDoubleConfirmPopup& popup = root.Add<GameOverDoubleConfirmPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {580, 560});
    popup.titleLbl = Ref<Label>(*frame.title);
    Node& body = *frame.body;
    style::AddIcon(body, "menu_video", 120, {0, 140, 0});
    popup.descriptionLbl = Ref<Label>(style::AddText(body, "", {500, 120}, 32, {0, 10, 0}));
    style::KitButton watch =
        style::AddButton(body, "watch", style::ButtonColor::Green, "", {320, 120}, {0, -120, 0});
    popup.confirmGo = Ref<Button>(*watch.button);
    popup.watchLbl = Ref<Label>(style::AddText(*watch.face, "", {280, 60}, 38, {}, style::TextKind::OnButton,
                                               style::kContentTop + 2));
    Node& remind = body.AddChild("remind", {0, -226, 0});
    Sprite& box = style::AddSprite(remind, "box", "dot", {64, 64}, {-210, 0, 0});
    box.color = style::kNavy;
    Sprite& tick = style::AddSprite(box.node(), "tick", "dot", {36, 36}, {}, style::kContentTop);
    tick.color = style::kGreen;
    Toggle& toggle = box.node().Add<Toggle>();
    toggle.checkmark = Ref<Widget>(tick);
    popup.toggle = Ref<Toggle>(toggle);
    Label& reminder = style::AddText(remind, "", {360, 44}, 26, {20, 0, 0});
    reminder.style.alignment = TextAlignment::Left;
    popup.reminderLbl = Ref<Label>(reminder);
}

}  // namespace content
