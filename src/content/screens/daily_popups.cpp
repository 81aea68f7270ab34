// The daily login rewards popup: seven day tiles, two larger tiles for the first week's character
// days, the collect and double-by-video buttons; and the tip that tells how far the character is.
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/core/strings.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/popups/daily_landing_popup.h"
#include "game/ui/ui_buttons.h"

namespace content {
namespace {

constexpr Vec2 kTile{170, 200};
constexpr float kPitchX = 186, kPitchY = 216;
constexpr float kTopRowY = 250;

Vec3 TileAt(int day) {  // from 1
    if (day == 7) return {0, kTopRowY - 2 * kPitchY, 0};
    const int column = (day - 1) % 3, row = (day - 1) / 3;
    return {(column - 1) * kPitchX, kTopRowY - row * kPitchY, 0};
}

DailyLandingHelp& AddTile(Node& parent, int day, Vec2 size, bool special) {
    Node& tile = parent.AddChild(fmt::format("day{}", day), TileAt(day));
    DailyLandingHelp& help = tile.Add<DailyLandingHelp>();
    Sprite& active = style::AddSprite(tile, "active", "panel", size, {}, style::kFrame + 2);
    active.color = special ? Color::Hex(0xFFE7A8) : Color::Hex(0xFFFFFF);
    Sprite& inactive = style::AddSprite(tile, "inactive", "panel_inset", size, {}, style::kFrame + 2);
    help.backgroundActive = active;
    help.backgroundInactive = inactive;
    help.dayLbl = style::AddText(tile, "", {size.x - 16, 40}, 26, {0, size.y / 2 - 30, 0});
    if (special) {
        style::AddIcon(tile, "glow", 130, {0, 4, 0}, style::kContent);
        // The first week's big days bring the ninja.
        style::AddIcon(tile, "avatar_ninja", 90, {0, 4, 0}, style::kContentTop);
    } else {
        help.rewardIcon = style::AddIcon(tile, "jinbi", 84, {0, 4, 0}, style::kContentTop);
    }
    help.rewardLbl = style::AddText(tile, "", {size.x - 16, 40}, special ? 24 : 30, {0, -size.y / 2 + 30, 0});
    // On the reward's lower right, clear of the amount under it.
    Sprite& tick = style::AddIcon(tile, "icon_tick", 64, {40, -14, 0}, style::kTop);
    help.checkMskSpr = tick;
    return help;
}

}  // namespace

void BuildDailyRewardsPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    DailyLandingPopup& popup = root.Add<DailyLandingPopup>();
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {640, 1000});
    popup.titleLbl = *frame.title;
    popup.closeSpr = frame.close->node();
    Node& body = *frame.body;
    Node& tiles = body.AddChild("tiles", {0, 40, 0});
    for (int day = 1; day <= 7; ++day)
        popup.helps.push_back(AddTile(tiles, day, day == 7 ? Vec2{kTile.x * 3 + 32, kTile.y} : kTile, false));
    // The first week's character days, in the cells of days 4 and 7.
    popup.help_4 = AddTile(tiles, 4, kTile, true);
    popup.help_7 = AddTile(tiles, 7, {kTile.x * 3 + 32, kTile.y}, true);

    style::KitButton get =
        style::AddButton(body, "get", style::ButtonColor::Green, " ", {260, 110}, {-150, -405, 0});
    popup.getGo = *get.node;
    popup.getLbl = *get.label;
    get.button->onClick.Subscribe(&popup, &DailyLandingPopup::OnReceiceClick);
    CheckRewardVideo& video = AddVideoButton(body, "double", "x2", {260, 110}, {150, -405, 0});
    popup.viewGo = video.node();
    popup.m_checkrewardvideo = video;
    video.btn_collider->onClick.Subscribe(&popup, &DailyLandingPopup::OnDoubleClick);
    popup.adLbl = style::AddText(body, "", {300, 36}, 22, {150, -330, 0});
    popup.adLbl->node().SetParent(video.node());
    popup.tomorrowLbl = style::AddText(body, "", {560, 60}, 32, {0, -405, 0});

    // Closing may open the tip, so the close button runs the popup's own handler.
    frame.close->node().Get<UIButtonChangeScreen>()->screenChangeType =
        UIButtonChangeScreen::ScreenChangeType::None;
    frame.close->onClick.Subscribe(&popup, &DailyLandingPopup::OnCloseClick);
}

void BuildGetFreeRolePopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    DailyLandingTipPopup& popup = root.Add<DailyLandingTipPopup>();
    collection::AddModelCamera(root, layer::Gui3D);
    // The character stands in the glow; where it stands and how large is the model stage's tuning.
    const style::PopupFrame frame = style::AddPopupFrame(root, popup, "", {600, 760});
    frame.title->SetText(Strings::Get(LanguageKey::UI_POPUP_DAILY_TITLE));
    frame.close->node().SetActive(false);
    Node& body = *frame.body;
    style::AddSprite(body, "stage", "glow", {420, 420}, {0, 70, 0}, style::kFrame + 1);
    popup.titleLbl = style::AddText(body, "", {520, 120}, 32, {0, -150, 0});
    style::KitButton know =
        style::AddButton(body, "know", style::ButtonColor::Green, " ", {300, 110}, {0, -270, 0});
    popup.knowLbl = *know.label;
    know.button->onClick.Subscribe(&popup, &DailyLandingTipPopup::OnKnowClick);
}

}  // namespace content
