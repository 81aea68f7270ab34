// "Task_popup": the player's level and experience over the three missions of the set, each with its
// progress, its reward and a claim button; between sets, the wait for the next one with its skips.
#include <string>

#include "content/screens/collection_parts.h"
#include "content/screens/reward_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/shop/task_list.h"
#include "game/ui/shop/task_popup.h"

namespace content {
namespace {

constexpr Vec2 kPopupSize{640, 870};
constexpr float kRowWidth = 580;
constexpr float kRowHeight = 176;
// Rows are placed by their centres: 130 - 190 * i gives 130, -60 and -250. At a height of 176 the
// pitch leaves 14 between cards, and the first card's top, 218, stays 27 under the header's lower
// edge at 245.
constexpr float kFirstRowY = 130;
constexpr float kRowPitch = 190;

// The count shares the bar's centre, {90, -22}, and is drawn at kTop so that it reads over the
// bar; move the two together.
void AddHeader(Node& body, game::TaskList& list) {
    Node& header = body.AddChild("header", {0, 300, 0});
    style::AddSprite(header, "bg", "panel_inset", {kRowWidth, 110}, {}, style::kFrame + 1);
    list.headTexture = Ref<UiTexture>(reward::AddAvatar(header, {-236, 0, 0}, 80));
    Sprite& ribbon = style::AddSprite(header, "level", "ribbon", {150, 56}, {-110, 18, 0}, style::kContent);
    list.levelLabel = Ref<Label>(style::AddText(ribbon.node(), "LV. 1", {130, 40}, 28, {0, 4, 0},
                                                style::TextKind::Title, style::kTop));
    list.expSlider = Ref<game::ProgressBar>(style::AddProgressBar(header, {300, 36}, 0, {90, -22, 0}));
    list.expLabel = Ref<Label>(
        style::AddText(header, "", {280, 32}, 24, {90, -22, 0}, style::TextKind::OnButton, style::kTop));
    style::AddText(header, "EXP", {80, 34}, 24, {-110, -24, 0});
}

// The progress bar, the claim button and the done mark share one place around {-44, -44}. The last
// two start inactive, so a fresh card shows its progress. The refs go into the list's arrays at
// the same index, so i must stay within them and entry k of each belongs to one card.
void AddRow(Node& body, game::TaskList& list, int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    Node& row =
        body.AddChild("mission" + std::to_string(i), {0, kFirstRowY - kRowPitch * static_cast<float>(i), 0});
    list.taskGoes[k] = Ref<Node>(row);
    style::AddSprite(row, "bg", "row", {kRowWidth, kRowHeight}, {}, style::kContent - 1);
    Sprite& badge = style::AddSprite(row, "iconBg", "clock_disc", {76, 76}, {-240, 30, 0}, style::kContent);
    badge.color = Color::Hex(0xDDEBFF);
    style::AddIcon(row, "menu_missions", 60, {-240, 32, 0}, style::kContent + 1);
    // The text box and the bar below are both 300 wide and centred at -44, so left alignment
    // starts the words at -194, in line with the bar and 8 clear of the disc, which ends at -202.
    Label& text = style::AddText(row, "", {300, 84}, 26, {-44, 30, 0});
    text.style.alignment = TextAlignment::Left;
    list.taskDescriptions[k] = Ref<Label>(text);
    game::ProgressBar& bar = style::AddProgressBar(row, {300, 34}, 0, {-44, -46, 0}, "bar_fill_gold");
    list.taskProgressSilders[k] = Ref<game::ProgressBar>(bar);
    list.progressLabel[k] = Ref<Label>(
        style::AddText(row, "", {280, 30}, 22, {-44, -46, 0}, style::TextKind::OnButton, style::kTop));

    // The reward: coins and experience, over the claim button once the mission is done.
    Label& title = style::AddText(row, "", {150, 30}, 22, {200, 58, 0});
    title.color = Color::Hex(0x4A5675);
    list.rewardTitleLabel[k] = Ref<Label>(title);
    style::AddIcon(row, "jinbi", 34, {156, 22, 0}, style::kContent + 1);
    Label& coins = style::AddText(row, "", {96, 34}, 26, {222, 22, 0});
    coins.style.alignment = TextAlignment::Left;
    list.taskReward_Coin[k] = Ref<Label>(coins);
    style::AddText(row, "EXP", {60, 30}, 22, {150, -12, 0}).color = Color::Hex(0x2F9BF0);
    Label& exp = style::AddText(row, "", {96, 34}, 26, {232, -12, 0});
    exp.style.alignment = TextAlignment::Left;
    list.taskReward_Exp[k] = Ref<Label>(exp);

    // This holder is what gets switched off, while the list is handed the button and its label:
    // showing them means activating this ancestor. The scale tween sits here too, so the whole
    // button pops as one, and it stays disabled so that it does not play early.
    Node& claim = row.AddChild("claim");
    style::KitButton button =
        style::AddButton(claim, "Claim" + std::to_string(i + 1), style::ButtonColor::Green, "", {180, 88},
                         {-44, -44, 0}, style::kContentTop);
    list.getRewardButtons[k] = Ref<Button>(*button.button);
    list.getRewardLabel[k] = Ref<Label>(
        style::AddText(*button.face, "", {160, 50}, 32, {0, 2, 0}, style::TextKind::OnButton, style::kTop));
    claim.SetActive(false);
    TweenScale& pop = claim.Add<TweenScale>();
    pop.from = Vec3(1.15f);
    pop.to = Vec3(1);
    pop.duration = 0.3f;
    pop.SetEnabled(false);

    // Where the claim button stood: under the reward it covered the experience line. A tick and a
    // word on the card, as the pause screen marks it: drawn as a green button, it read as one more
    // claim that a tap did not answer.
    Node& done = row.AddChild("done", {-44, -44, 0});
    style::AddIcon(done, "icon_check", 48, {-62, 0, 0}, style::kContentTop);
    Label& claimed = style::AddText(done, "", {120, 40}, 26, {26, 0, 0});
    claimed.style.alignment = TextAlignment::Left;
    list.completeLabel[k] = Ref<Label>(claimed);
    done.SetActive(false);
    list.CompleteGameObjs[k] = Ref<Node>(done);

    // Scales the whole card, children included. At 1.05 the 580 wide card reaches 609, still
    // inside the popup's 640; a start above about 1.10 would push it past the frame.
    TweenScale& burst = row.Add<TweenScale>();
    burst.from = Vec3(1.05f);
    burst.to = Vec3(1);
    burst.duration = 0.3f;
    burst.SetEnabled(false);
    list.getRewardPar[k] = Ref<Tweener>(burst);
}

// Fills the rows' place between sets. The inset is centred at y = -30 and 520 high, so it spans
// 230 to -290: the header, ending at 245, stays in view, but the rows lie in the same space and
// would clash with it.
void AddWaitingPanel(Node& body, game::TaskList& list) {
    Node& wait = body.AddChild("nextTaskView", {0, -20, 0});
    list.nextTaskViewGo = Ref<Node>(wait);
    style::AddSprite(wait, "bg", "panel_inset", {kRowWidth, 520}, {0, -10, 0}, style::kFrame + 1);
    style::AddIcon(wait, "menu_missions", 110, {0, 160, 0});
    list.nextTaskDescription = Ref<Label>(style::AddText(wait, "", {520, 50}, 34, {0, 70, 0}));
    Label& time = style::AddText(wait, "", {400, 70}, 60, {0, 10, 0}, style::TextKind::OverScene);
    time.color = style::kYellow;
    list.nextTaskTime = Ref<Label>(time);

    // Made of plain widgets, so that the guided start can point at a copy of it.
    Sprite& lip = style::AddSprite(wait, "missionsFree", "btn_lip_green", {300, 100}, {0, -100, 0});
    Sprite& face =
        style::AddSprite(lip.node(), "face", "btn_face_green", {300, 86}, {0, 7, 0}, style::kContent + 1);
    // The button sits on the lip while a press moves the face 12 down; the label is the face's
    // child so that it moves along. Hiding freeGo, the lip, hides all three.
    Button& free = lip.node().Add<Button>();
    free.tweenTarget = Ref<Widget>(face);
    free.face = Ref<Node>(face.node());
    free.pressedOffset = {0, -12, 0};
    list.freeGo = Ref<Node>(lip.node());
    list.nextTaskFreeBtnLabel = Ref<Label>(
        style::AddText(face.node(), "", {270, 50}, 30, {0, 2, 0}, style::TextKind::OnButton, style::kTop));

    // Its centre lies inside the free button, which spans x -150 to 150 and y -150 to -50, so the
    // two cannot be read together. Each has its own ref in the list, to be shown or hidden
    // separately.
    collection::VideoButton video = collection::AddVideoButton(wait, "missionsVideo", {-120, -110, 0});
    list.freeViewGo = Ref<Node>(*video.kit.node);
    list.waitNextTaskBtnLabel = Ref<Label>(*video.top);
    list.adLbl = Ref<Label>(*video.bottom);
    list.m_checkrewardvideo = Ref<game::CheckRewardVideo>(*video.video);

    style::KitButton gems =
        style::AddPriceButton(wait, "missionsGems", style::ButtonColor::Yellow, "diamond",
                              std::to_string(game::TaskList::kSkipGems), {200, 100}, {120, -220, 0});
    list.buyGo = Ref<Node>(*gems.node);
    list.buyLbl = Ref<Label>(style::AddText(wait, "", {300, 34}, 24, {-110, -220, 0},
                                            style::TextKind::OnPanel, style::kContentTop));
    wait.SetActive(false);
}

}  // namespace

void BuildTaskPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    game::TaskPopup& popup = root.Add<game::TaskPopup>();
    const style::PopupFrame frame =
        style::AddPopupFrame(root, popup, Strings::Get(LanguageKey::TASK_POPUP_MAIN_TITLE), kPopupSize);
    popup.titleLabel = Ref<Label>(*frame.title);
    Node& holder = frame.body->AddChild("list");
    holder.SetActive(false);  // Its handlers are bound when it wakes, with its fields filled in.
    game::TaskList& list = holder.Add<game::TaskList>();
    list.inFrontUI = true;
    list.closeCollider = Ref<Button>(*frame.close);
    AddHeader(holder, list);
    for (int i = 0; i < game::TaskList::kRows; ++i) AddRow(holder, list, i);
    AddWaitingPanel(holder, list);
    Node& fly = holder.AddChild("fly");
    // Three coins, whatever the number of rows: x is -24, 0, 24 and y is 0, 10, 0. They are 56
    // wide and overlap, so each gets its own depth to keep the order fixed.
    for (int i = 0; i < 3; ++i)
        style::AddIcon(fly, "jinbi", 56, {-24.0f + 24 * i, 10.0f * (i % 2), 0}, style::kTop + i);
    fly.SetActive(false);
    list.fly = Ref<Node>(fly);
    list.flyTarget = {30, 560, 0};
    popup.taskList = Ref<game::TaskList>(list);
    // Keep this after the last assignment to the list: its handlers are bound on waking, so a
    // field filled in later would come too late.
    holder.SetActive(true);
}

}  // namespace content
