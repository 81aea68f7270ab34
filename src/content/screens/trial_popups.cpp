// The trial offer: the countdown, the item on the model stage, its skills, the slots of trial runs,
// the try-by-video and buy buttons and the help panel; the small note after a video towards a
// character; and the note on what the character screen's try button gives.
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/popups/trial_popup.h"
#include "game/ui/popups/try_character_popup.h"

namespace content {
namespace {

constexpr int kSlots = 5;
constexpr float kSlotPitch = 71;
constexpr float kSlotsY = -300;
constexpr float kSkillHeadingOnly = 64;  // The skills' well around its heading alone.

}  // namespace

void BuildTryHoverboardPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    TrialPopup& popup = root.Add<TrialPopup>();
    collection::AddModelCamera(root, layer::Gui3D);
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {640, 1060});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;

    Node& clock = body.AddChild("time", {0, 420, 0});
    style::AddSprite(clock, "pill", "pill", {300, 56}, {}, style::kContent);
    style::AddIcon(clock, "icon_clock", 64, {-130, 4, 0}, style::kContentTop);
    popup.timeLbl =
        style::AddText(clock, "", {220, 44}, 28, {16, 2, 0}, style::TextKind::OnButton, style::kTop);

    // The stage: the model stands on it, the item's icon in the corner.
    style::AddSprite(body, "stage", "glow", {440, 440}, {0, 30, 0}, style::kFrame + 1);
    Sprite& corner = style::AddInset(body, {120, 120}, {-230, 300, 0});
    popup.thingIcon = style::AddIcon(corner.node(), "menu_character", 96, {}, style::kContentTop);
    style::KitButton help =
        style::AddButton(body, "question", style::ButtonColor::Blue, "?", {88, 88}, {240, 300, 0});
    help.button->onClick.Subscribe(&popup, &TrialPopup::OnQuestionClick);

    Sprite& skills = style::AddInset(body, {560, 150}, {0, -190, 0});
    popup.skillBox = skills;
    popup.skillBoxHeadingOnlyHeight = kSkillHeadingOnly;
    popup.skillLbl = style::AddText(skills.node(), "", {520, 40}, 28, {0, 48, 0});
    popup.skill1Icon =
        style::AddIcon(skills.node(), "Try_h_skill_icon1", 48, {-240, 4, 0}, style::kContentTop);
    popup.skill1Lbl = style::AddText(skills.node(), "", {460, 36}, 24, {20, 4, 0});
    popup.skill2Icon =
        style::AddIcon(skills.node(), "Try_h_skill_icon2", 48, {-240, -46, 0}, style::kContentTop);
    popup.skill2Lbl = style::AddText(skills.node(), "", {460, 36}, 24, {20, -46, 0});

    // The slots, left to right, over a background that ends at the last one used.
    Node& row = body.AddChild("slots", {-40, kSlotsY, 0});
    const float left = -kSlotPitch * (kSlots - 1) / 2;
    Sprite& back = style::AddSprite(row, "slotBg", "bar_back", {kSlotPitch * kSlots + 12, 60},
                                    {left - kSlotPitch / 2 - 6, 0, 0}, style::kContent);
    back.pivot = {0, 0.5f};
    popup.slotBg = back;
    for (int i = 0; i < kSlots; ++i)
        popup.slots.push_back(style::AddSprite(row, fmt::format("slot{}", i), "Try_progress_bg2",
                                               {kSlotPitch, 48}, {left + kSlotPitch * i, 0, 0},
                                               style::kContentTop));
    popup.sliderLbl = style::AddText(body, "0/5", {110, 44}, 32, {250, kSlotsY, 0});
    popup.messageLbl = style::AddText(body, "", {560, 60}, 24, {0, -360, 0});

    CheckRewardVideo& video = AddVideoButton(body, "try", " ", {270, 110}, {-145, -445, 0});
    popup.m_checkrewardvideo = video;
    popup.tryGo = video.node();
    popup.tryLbl = *video.videobtn_normal->GetInChildren<Label>(Search::IncludeInactive);
    style::KitButton buy = style::AddPriceButton(body, "buy", style::ButtonColor::Yellow, "jinbi", "0",
                                                 {250, 110}, {145, -445, 0});
    popup.buyGo = *buy.node;
    popup.priceLbl = *buy.label;
    for (const Ref<Sprite>& sprite : buy.face->GetAllInChildren<Sprite>(Search::IncludeInactive))
        if (sprite->spriteName == "jinbi") popup.buyIcon = sprite;
    buy.button->onClick.Subscribe(&popup, &TrialPopup::OnBuyClick);

    // The help panel over the popup.
    Node& tip = root.AddChild("tipGo");
    popup.tipGo = tip;
    style::AddBlocker(tip, style::kTop + 1);
    Node& panel = style::AddPanelFrame(tip, "frame", {580, 560}, {}, style::kFrame + 20);
    popup.tipTitleLbl = style::AddText(panel, "", {520, 60}, 36, {0, 200, 0}, style::TextKind::OnPanel,
                                       style::kContentTop + 20);
    popup.tipOneLbl = style::AddText(panel, "", {520, 90}, 26, {0, 100, 0}, style::TextKind::OnPanel,
                                     style::kContentTop + 20);
    popup.tipTwoLbl = style::AddText(panel, "", {520, 90}, 26, {0, 0, 0}, style::TextKind::OnPanel,
                                     style::kContentTop + 20);
    popup.tipThreeLbl = style::AddText(panel, "", {520, 90}, 26, {0, -100, 0}, style::TextKind::OnPanel,
                                       style::kContentTop + 20);
    style::KitButton ok = style::AddButton(panel, "tipClose", style::ButtonColor::Green,
                                           Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_REDEEM_OK),
                                           {240, 100}, {0, -210, 0}, style::kContent + 20);
    ok.button->onClick.Subscribe(&popup, &TrialPopup::OnQuestionClose);
    tip.SetActive(false);
}

void BuildRoleVideoUnlockPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    RoleVideoUnlockPopup& popup = root.Add<RoleVideoUnlockPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {560, 460});
    popup.titleLbl = *frame.title;
    style::AddIcon(*frame.body, "diamond", 110, {0, 70, 0});
    popup.tipLbl = style::AddText(*frame.body, "", {480, 120}, 30, {0, -80, 0});
}

// Its texts are set here: the popup itself changes none of them.
void BuildTryCharacterPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    TryCharacterPopup& popup = root.Add<TryCharacterPopup>();
    const style::PopupFrame frame =
        style::AddPopupFrame(root, popup, Strings::Get(LanguageKey::UI_POPUP_TRY_ROLE_TRY_TITLE), {580, 560});
    popup.titleLbl = *frame.title;
    Node& body = *frame.body;
    // Read left to right: a video, and then the character to run as. The words below it are a caption,
    // not a button: the try itself is the character screen's video button.
    style::AddIcon(body, "menu_video", 110, {-150, 140, 0}, style::kContentTop);
    style::AddIcon(body, "menu_play", 48, {-30, 140, 0}, style::kContentTop).color = style::kNavy;
    style::AddIcon(body, "menu_character", 150, {110, 140, 0});
    popup.freeLbl = style::AddText(body, Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_FREE), {440, 48},
                                   36, {0, 30, 0}, style::TextKind::OnPanel, style::kContentTop);
    Sprite& well = style::AddInset(body, {500, 200}, {0, -120, 0});
    popup.descripeLbl = style::AddText(well.node(), Strings::Get(LanguageKey::UI_POPUP_TRY_ROLE_DESCRIPTION),
                                       {460, 170}, 28, {}, style::TextKind::OnPanel, style::kContentTop);
}

}  // namespace content
