// The weekly leaderboard: its screen with the board's rows, the player's own row and the name panel;
// the loading popup over it; the in-run rival banner; and the new-high-score panel with its swap.
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/animation/clip_player.h"
#include "game/core/strings.h"
#include "game/online/rank_board.h"
#include "game/online/server_clock.h"
#include "game/ui/highest_score_helper.h"
#include "game/ui/new_high_score_handler.h"
#include "game/ui/rank_screen.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_screen_controller.h"

namespace content {
namespace {

// Positions inside a row are measured from its middle, so a row 600 wide runs from -300 to 300.
// The window hangs down 790 from y 388 in the panel and ends at -402.
constexpr float kListWidth = 600;
constexpr float kListHeight = 790;
// Three tall rows take 360 of the window's 790, and the 430 left over hold four ordinary rows and
// part of a fifth.
constexpr int kTopRowHeight = 120;
constexpr int kRowHeight = 100;
constexpr float kAvatar = 66;
constexpr float kAvatarX = -196;
constexpr Vec3 kListTop{0, 388, 0};
constexpr Color kGold = Color::Hex(0xB86E00);

// Adds a label and sets its alignment, which only places the text inside its box. Callers that
// need a fixed left edge also set the pivot to {0, 0.5}, after which the x in the position is that
// edge.
Label& Text(Node& parent, const std::string& text, Vec2 box, float size, Vec3 at,
            style::TextKind kind = style::TextKind::OnPanel, TextAlignment align = TextAlignment::Center) {
    Label& label = style::AddText(parent, text, box, size, at, kind);
    label.style.alignment = align;
    return label;
}

// A picture in a frame: the default face until the downloaded texture covers it.
struct Avatar {
    // Both pointers only refer to components that belong to the nodes just built. Callers move
    // them into references straight away and do not keep this struct.
    Sprite* frame = nullptr;
    UiTexture* texture = nullptr;
};
// Stacks three layers: the frame at the given depth, the default face one above and the texture
// two above. Other parts of a row must leave those depths free where they overlap the picture.
Avatar AddAvatar(Node& parent, const std::string& name, float size, Vec3 at,
                 const std::string& frame = "avatar_frame", int depth = style::kContent) {
    Sprite& back = style::AddSprite(parent, name, frame, {size, size}, at, depth);
    style::AddSprite(back.node(), "face", "avatar_default", {size - 14, size - 14}, {}, depth + 1);
    UiTexture& texture = back.node().AddChild("head").Add<UiTexture>();
    // The texture is 2 larger than the face so that no edge of the face shows around it: a size of
    // 66 gives a face of 52 and a texture of 54.
    texture.size = {size - 12, size - 12};
    texture.depth = depth + 2;
    // While it is disabled the default face shows; it has to be enabled once a picture is there.
    texture.SetEnabled(false);
    return {&back, &texture};
}

// Each row carries the looks of both a top place and an ordinary one, laid over each other: two
// fills, two avatars, two names and two scores. TopRunCell holds them all, so the same row can
// serve for any place. A part added for one look needs to be switched along with the rest of that
// look.
void BuildRankCell(Node& row) {
    TopRunCell& cell = row.Add<TopRunCell>();
    cell.fillTopSpr = style::AddSprite(row, "fillTop", "row_gold", {kListWidth - 16, kTopRowHeight - 16}, {},
                                       style::kFrame + 2);
    cell.fillSpr =
        style::AddSprite(row, "fill", "row_stripe", {kListWidth - 16, kRowHeight - 8}, {}, style::kFrame + 2);
    // The medal and the number share the spot at x -260, since a row shows its place as one or the
    // other.
    cell.rankSpr = style::AddSprite(row, "medal", "Rank_icon_place_first", {54, 63}, {-260, 0, 0});
    Label& rank = Text(row, "4", {72, 50}, 36, {-260, 0, 0});
    cell.rankLbl = rank;
    // The top three wear a gold frame.
    const Avatar top = AddAvatar(row, "avatarTop", kAvatar + 6, {kAvatarX, 0, 0}, "avatar_frame_gold");
    cell.avatarTopSpr = *top.frame;
    cell.headTopTxt = *top.texture;
    const Avatar normal = AddAvatar(row, "avatar", kAvatar, {kAvatarX, 0, 0});
    cell.avatarSpr = *normal.frame;
    cell.headTxt = *normal.texture;
    // Going through pointers to the two references builds both names alike, so a change here
    // reaches the top and the ordinary look together.
    for (Ref<Label>* name : {&cell.playerNameToplbl, &cell.playerNamelbl}) {
        Label& label = Text(row, "", {250, 40}, 30, {}, style::TextKind::OnPanel, TextAlignment::Left);
        label.pivot = {0, 0.5f};
        // A long name is shrunk to its box of 250 instead of running on towards the score.
        label.style.overflow = TextOverflow::ShrinkContent;
        *name = label;
    }
    Label& level =
        Text(row, "", {200, 28}, 22, {-150, -26, 0}, style::TextKind::OnPanel, TextAlignment::Left);
    level.pivot = {0, 0.5f};
    level.color = Color::Hex(0x51658A);
    cell.playerLevelLbl = level;
    // Both scores have the same x, width and right alignment, so the digits end on one line down
    // the board whichever look a row has.
    Label& topScore =
        Text(row, "", {170, 50}, 36, {196, 0, 0}, style::TextKind::OnPanel, TextAlignment::Right);
    topScore.color = kGold;
    cell.scroeTopLbl = topScore;
    cell.scroeLbl = Text(row, "", {170, 46}, 32, {196, 0, 0}, style::TextKind::OnPanel, TextAlignment::Right);
    cell.countrySpr = style::AddIcon(row, "dot", 20, {100, 20, 0});
    cell.vipTip = style::AddIcon(row, "vip_badge", 36, {110, 20, 0});
}

// The places of the board that nobody holds yet, as many as the window shows, drawn faintly where
// their rows will be: a board of one or two entries still reads as a board with places to take.
void AddOpenPlaces(Node& list, const RankCellScrollView& view, RankScreen& screen) {
    constexpr Color kFaint = Color::Hex(0xB9A57F);
    constexpr float kFillAlpha = 0.5f;
    constexpr float kMarkAlpha = 0.35f;
    const char* medals[] = {"Rank_icon_place_first", "Rank_icon_place_second", "Rank_icon_place_third"};
    // The layout takes its numbers from the view itself, so the faint rows fall where the real
    // ones will. The view's counts and heights must be set before this function is called.
    RecycleLayout rows;
    rows.topCount = view.topCount;
    rows.topCellHeight = view.topCellHeight;
    rows.cellHeight = view.cellHeight;
    // The loop has no bound of its own: it stops at the first row whose lower edge would pass the
    // window. With rows stacked from the top, the lower edges are 120, 240, 360, 460, 560, 660 and
    // 760; the eighth would reach 860, over 790, so seven are drawn.
    for (int place = 0;; ++place) {
        const Vec3 centre = rows.RowCentre(place);
        const bool top = place < view.topCount;
        const float height = static_cast<float>(top ? kTopRowHeight : kRowHeight);
        if (-centre.y + height / 2 > kListHeight) break;
        Node& row = list.AddChild("open" + std::to_string(place + 1), centre);
        // This lies one layer under the fills of real rows and is no larger, 104 or 84 high
        // against their 104 or 92, so a real row's fill covers it.
        Sprite& fill = style::AddSprite(row, "fill", "row_stripe", {kListWidth - 16, height - 16}, {},
                                        style::kFrame + 1);
        fill.SetAlpha(kFillAlpha);
        if (top) {
            // The medal is picked by place from an array of three, so the view's topCount must not
            // exceed 3.
            style::AddSprite(row, "medal", medals[place], {54, 63}, {-260, 0, 0}, style::kFrame + 1)
                .SetAlpha(kMarkAlpha);
        } else {
            Text(row, std::to_string(place + 1), {72, 50}, 36, {-260, 0, 0}).color = kFaint;
        }
        const Avatar face =
            AddAvatar(row, "face", kAvatar, {kAvatarX, 0, 0}, "avatar_frame", style::kFrame + 1);
        for (const Ref<Sprite>& part : face.frame->node().GetAllInChildren<Sprite>())
            part->SetAlpha(kMarkAlpha);
        // Two blank bars stand in the columns of the name and the score. The second ends at 226 +
        // 55 = 281, the same edge as the scores, 196 + 85.
        for (const auto& [width, x] : {std::pair{180.0f, -40.0f}, std::pair{110.0f, 226.0f}}) {
            Sprite& bar = style::AddSprite(row, "bar", "bar_back", {width, 14}, {x, 0, 0}, style::kFrame + 1);
            bar.color = kFaint;
            bar.SetAlpha(kMarkAlpha * 0.8f);
        }
        // Kept in board order, so entry 0 is place 1, and the screen can hide the ones that have
        // been taken.
        screen.openPlaces.emplace_back(row);
    }
}

// The board's window: a clipping panel whose content the recycling list moves.
void AddBoard(Node& panel, RankScreen& screen) {
    style::AddInset(panel, {kListWidth + 20, kListHeight + 20}, {0, kListTop.y - kListHeight / 2, 0});
    // The window's origin is its top edge, not its middle, so everything in the list is placed at
    // negative y going down.
    Node& window = panel.AddChild("highScore", kListTop);
    GlobalScrollView& board = window.Add<GlobalScrollView>();
    screen.highScore = board;
    Node& list = window.AddChild("list");
    Panel& clip = style::AddScreenPanel(list, depth::Screen + 1);
    clip.clipping = true;
    // The region is a centre followed by a size: a centre at y -395 with a height of 790 covers 0
    // down to -790, exactly the window below its origin.
    clip.baseClipRegion = {0, -kListHeight / 2, kListWidth, kListHeight};
    RankCellScrollView& view = list.Add<RankCellScrollView>();
    // These must be filled in before AddOpenPlaces reads them below, and the two heights must be
    // the ones BuildRankCell sizes its fills from.
    view.topCount = 3;
    view.topCellHeight = kTopRowHeight;
    view.elseCount = 7;
    view.cellHeight = kRowHeight;
    view.disableDragIfFits = true;
    screen.scrollView = view;
    screen.table = Ref<Node>(list);
    // Only the function is stored here; the real rows are built from it later.
    screen.rankcellTemplate = BuildRankCell;
    AddOpenPlaces(list, view, screen);
    // Under the third row.
    Sprite& line = style::AddSprite(list, "separate", "bar_back", {kListWidth - 80, 6},
                                    {0, -3.0f * kTopRowHeight, 0}, style::kContent);
    // Three rows of 120 end at y -360, where this line lies. It is a child of the list so that it
    // moves with the rows.
    screen._separateGo = Ref<Node>(line.node());
    line.node().SetActive(false);
}

void AddTabs(Node& panel, RankScreen& screen) {
    Node& strip = panel.AddChild("toggles", {0, 450, 0});
    RankToggles& toggles = strip.Add<RankToggles>();
    screen.toggles = toggles;
    // The three arrays are matched by index, so a tab's name, label and slot must keep the same
    // position in each. The tabs stand at x -200, 0 and 200.
    const char* names[] = {"global", "vip", "friend"};
    Ref<Label>* labels[] = {&screen.globalLbl, &screen.vipLbl, &screen.friendLbl};
    Ref<TopRunToggle>* slots[] = {&toggles.global, &toggles.vip, &toggles.friend_};
    for (int i = 0; i < 3; ++i) {
        Node& tab = strip.AddChild(names[i], {-200.0f + static_cast<float>(i) * 200, 0, 0});
        TopRunToggle& toggle = tab.Add<TopRunToggle>();
        style::AddSprite(tab, "off", "pill", {190, 72}, {}, style::kContent - 2);
        // The lit face lies one layer above the plain one and has the same size, so showing or
        // hiding it alone changes the tab's look.
        toggle.on_bg = style::AddSprite(tab, "on", "btn_face_blue", {190, 72}, {}, style::kContent - 1);
        toggle.on_icon = style::AddIcon(tab, "menu_rank", 40, {-66, 2, 0});
        Label& title = Text(tab, "", {120, 40}, 28, {20, 2, 0}, style::TextKind::OnButton);
        toggle.titleLbl = title;
        *labels[i] = title;
        *slots[i] = toggle;
        Button& button = tab.Add<Button>();
        // Only the first tab gets a click handler here; the other two have a button with nothing
        // subscribed.
        if (i == 0) button.onClick.Subscribe(&screen, &RankScreen::ToggleGlobalScrollView);
    }
    // The time left in the week, right of the tab.
    Node& left = panel.AddChild("timeLeft", {130, 450, 0});
    TimeLeft& time = left.Add<TimeLeft>();
    time.frontLbl = Text(left, "", {220, 30}, 24, {0, 16, 0});
    Label& clock = Text(left, "", {260, 34}, 26, {0, -16, 0});
    clock.color = style::kRed;
    time.timeLbl = clock;
    screen.timeLeft = time;
}

// The name panel over the screen.
void AddNamePanel(Node& root, MyRankCell& cell, RankScreen& screen) {
    // The panel hangs from the root with its own depth, above the board's clipping panel at Screen
    // + 1. Its blocker keeps taps from reaching the board behind.
    Node& go = root.AddChild("inputGo");
    style::AddScreenPanel(go, depth::Screen + 4);
    cell.inputGo = Ref<Node>(go);
    style::AddBlocker(go);
    Node& frame = style::AddPanelFrame(go, "namePanel", {580, 400}, {0, 60, 0});
    screen.changeNameLbl = style::AddRibbon(frame, "", 460, {0, 196, 0});
    Sprite& well = style::AddInset(frame, {480, 92}, {0, 40, 0});
    TextInput& input = well.node().Add<TextInput>();
    input.label = Text(well.node(), "", {450, 60}, 36, {0, 0, 0});
    input.characterLimit = 16;
    cell.inputField = input;
    style::KitButton submit = style::AddButton(frame, "submitName", style::ButtonColor::Green,
                                               Strings::Get(LanguageKey::UI_POPUP_SETTING_INPUT_NAME_SUBMIT),
                                               {300, 110}, {0, -110, 0});
    screen.submitLbl = *submit.label;
    // Submit and close both go to the cell, which also holds the input field and the panel's node.
    // The screen gets only the two captions.
    submit.button->onClick.Subscribe(&cell, &MyRankCell::SubmitNameClick);
    Button& close = style::AddCloseButton(frame, {262, 180, 0});
    // The kit's close button closes the head popup; this one only the panel.
    close.node().Get<UIButtonChangeScreen>()->screenChangeType = UIButtonChangeScreen::ScreenChangeType::None;
    close.onClick.Subscribe(&cell, &MyRankCell::OnChangeNameCloseClick);
}

// The anchor and the row are separate nodes, so the screen can switch the row through myCellGo
// without touching the node the anchor positions.
void AddOwnRow(Node& root, RankScreen& screen) {
    Node& bottom = root.AddChild("bottom");
    bottom.Add<Anchor>().side = Anchor::Side::Bottom;
    Node& go = bottom.AddChild("myCell");
    screen.myCellGo = Ref<Node>(go);
    MyRankCell& cell = go.Add<MyRankCell>();
    screen.myRankCell = cell;
    style::AddSprite(go, "back", "row_blue", {660, 130}, {}, style::kFrame);
    Label& rank = Text(go, "--", {90, 56}, 40, {-270, 0, 0}, style::TextKind::OverScene);
    cell.rankLbl = rank;
    cell.headTxt = *AddAvatar(go, "face", 84, {-190, 0, 0}, "avatar_frame_gold").texture;
    Label& name = Text(go, "", {200, 44}, 32, {-138, 14, 0}, style::TextKind::OverScene, TextAlignment::Left);
    name.pivot = {0, 0.5f};
    name.style.overflow = TextOverflow::ShrinkContent;
    cell.playerNameLbl = name;
    Label& level =
        Text(go, "", {160, 30}, 24, {-138, -24, 0}, style::TextKind::OverScene, TextAlignment::Left);
    level.pivot = {0, 0.5f};
    cell.playerLevelLbl = level;
    Label& score =
        Text(go, "-----", {150, 50}, 36, {150, 0, 0}, style::TextKind::OverScene, TextAlignment::Right);
    score.color = style::kYellow;
    cell.scoreLbl = score;
    cell.vipSpr = style::AddIcon(go, "vip_badge", 40, {-230, 42, 0}, style::kContentTop);
    cell.coutrySpr = style::AddIcon(go, "dot", 20, {-150, 42, 0});
    style::KitButton change = style::AddIconButton(go, "changeName", style::ButtonColor::Yellow, "icon_edit",
                                                   88, {282, 0, 0}, style::kContentTop);
    cell.changeNameBtn = Ref<Node>(*change.node);
    // GetOrAdd takes the button's touch area if it already has one, so the node does not end up
    // with two.
    cell.changeNameCollider = change.node->GetOrAdd<TouchArea>();
    change.button->onClick.Subscribe(&cell, &MyRankCell::OnChangeNameClick);
    // The cell must exist by now, as the panel's buttons call it. The parent is the root because
    // the row's own parent is pinned to the bottom edge.
    AddNamePanel(root, cell, screen);
}

// Each helper builds its part and fills in the screen's references to it, and the screen must
// therefore be added before they run.
void BuildRankScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    RankScreen& screen = root.Add<RankScreen>();

    Node& top = root.AddChild("top");
    top.Add<Anchor>().side = Anchor::Side::Top;
    style::KitButton back =
        style::AddIconButton(top, "back", style::ButtonColor::Blue, "menu_home", 92, {-296, -62, 0});
    // The controller is looked up at the moment of the tap, and without one the tap does nothing.
    back.button->onClick.Subscribe(&screen, [] {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) screens->BackToPrevious();
    });
    // The home button stands clear above the board's panel, beside the title that sits on its edge.
    screen.titleLbl = style::AddRibbon(top, "", 420, {30, -74, 0});

    Node& middle = root.AddChild("middle", {0, -10, 0});
    Node& panel = style::AddPanelFrame(middle, "panel", {660, 1000}, {0, 30, 0});
    AddTabs(panel, screen);
    AddBoard(panel, screen);
    style::AddText(panel, Strings::Get(LanguageKey::UI_SCREEN_RANK_MEDAL_BOTTOM), {600, 40}, 24,
                   {0, -436, 0});
    screen.buttomBG =
        style::AddSprite(panel, "buttomBG", "panel_inset", {620, 60}, {0, -436, 0}, style::kFrame + 1);
    // The social sign-in and subscriber boards are not offered: their panels stay hidden.
    screen.facebookGo = Ref<Node>(root.AddChild("facebook"));
    screen.vipGo = Ref<Node>(root.AddChild("vip"));

    AddOwnRow(root, screen);
}

void BuildRankLoadingPopup(Node& root) {
    style::AddScreenPanel(root, depth::Popup);
    RankLoadingPopup& popup = root.Add<RankLoadingPopup>();
    // A tap anywhere gives up waiting.
    Sprite& dim = style::AddBlocker(root);
    // No handler is subscribed here; the popup receives the button through bgBtn.
    popup.bgBtn = dim.node().Add<Button>();
    Node& frame = style::AddPanelFrame(root, "frame", {540, 220});
    style::AddIcon(frame, "menu_rank", 84, {0, 40, 0});
    Label& tip = style::AddText(frame, "", {480, 60}, 34, {0, -50, 0});
    popup.tipLbl = tip;
    // The text waits 0.2 and then fades in over 0.4, so it is fully visible 0.6 after the tween
    // starts, separately from the fade of the whole popup below.
    TweenAlpha& fade = tip.node().Add<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.4f;
    fade.delay = 0.2f;
    TweenAlpha& show = TweenAlpha::Begin(root, style::kPopupSpringSeconds, 1);
    show.from = 0;
    popup.tween = show;
}

}  // namespace

// Right of the middle, so that the banner's way out, straight down, passes beside the recording
// panel's buttons at the left edge. The anchor sets the holder's whole position, so the shift is its
// offset.
constexpr Vec2 kRivalBannerShift{80, 0};

// Three nested nodes keep three jobs apart: the anchor positions the holder, the slide can move
// inside it without the anchor overriding that, and the content can be hidden while the helper on
// the slide stays active.
void AddRivalBanner(Node& parent) {
    Node& holder = parent.AddChild("rivalBanner");
    Anchor& anchor = holder.Add<Anchor>();
    anchor.side = Anchor::Side::Top;
    anchor.pixelOffset = kRivalBannerShift;
    Node& slide = holder.AddChild("slide");
    HighestScoreHelper& banner = slide.Add<HighestScoreHelper>();
    Node& content = slide.AddChild("content");
    banner.content = Ref<Node>(content);
    banner.background = style::AddSprite(content, "background", "pill", {280, 96}, {}, style::kFrame);
    banner.background->SetAlpha(0.92f);
    banner.iconBg =
        style::AddSprite(content, "iconBg", "avatar_frame_gold", {80, 80}, {-92, 0, 0}, style::kContent);
    banner.icon =
        style::AddSprite(content, "icon", "avatar_default", {64, 64}, {-92, 0, 0}, style::kContent + 1);
    Node& head = content.AddChild("head", {-92, 0, 0});
    // The downloaded picture is 66 against the default face's 64 and one layer higher, so it
    // covers that face once enabled.
    UiTexture& texture = head.Add<UiTexture>();
    texture.size = {66, 66};
    texture.depth = style::kContent + 2;
    texture.SetEnabled(false);
    banner.head = texture;
    Label& name =
        Text(content, "", {170, 32}, 24, {-42, 20, 0}, style::TextKind::OverScene, TextAlignment::Left);
    name.pivot = {0, 0.5f};
    name.style.overflow = TextOverflow::ShrinkContent;
    banner.scoreType = name;
    Label& points =
        Text(content, "", {170, 40}, 34, {-42, -16, 0}, style::TextKind::OverScene, TextAlignment::Left);
    points.pivot = {0, 0.5f};
    points.color = style::kYellow;
    banner.points = points;
    content.SetActive(false);
}

// The title over the results' ribbon, which it covers; the rows, at their lowest, clear the head of
// the figure cheering under them, so they are no taller than their pictures need.
constexpr Vec3 kNewHighScoreAt{0, 330, 0};
// The rows' centres are 82 apart, so a height of 76 leaves a gap of 6. The lower edge of the
// bottom row is at 330 - 112 - 41 - 38 = 139.
constexpr Vec2 kRivalRow{520, 76};

// Builds the texts and two rows for the handler to fill, plus the clip that swaps them. The clip
// finds the rows by node name, so "other" and "me" must be spelt alike in its tracks and in the
// table of sides.
void BuildNewHighScorePanel(Node& root) {
    Node& panel = root.AddChild("newHighScore", kNewHighScoreAt);
    NewHighScoreHandler& handler = panel.Add<NewHighScoreHandler>();
    Label& title = style::AddText(panel, "", {620, 70}, 52, {0, 90, 0}, style::TextKind::Title);
    title.color = style::kYellow;
    handler._Title = title;
    handler._highScoreLbl = style::AddText(panel, "", {500, 90}, 80, {0, 14, 0}, style::TextKind::Title);

    // The two rows trade places: the player rises into the rival's place.
    Node& swap = panel.AddChild("upAnim", {0, -112, 0});
    ClipPlayer& player = swap.Add<ClipPlayer>();
    handler.upAnim = player;
    auto clip = MakeClip(NewHighScoreHandler::kSwapClip);
    // The same two heights place the rows and start the clip, so nothing jumps when it begins.
    constexpr float kUpper = 41, kLower = -41;
    clip->Position("other", 0, {0, kUpper, 0}).Position("other", 0.7f, {0, kLower, 0});
    // Half-way, at 0.35, the player's row swings 24 to the left as it passes the rival's.
    clip->Position("me", 0, {0, kLower, 0})
        .Position("me", 0.35f, {-24, 0, 0})
        .Position("me", 0.7f, {0, kUpper, 0});
    // The swell peaks at that same moment and settles at 0.8, which is 0.1 after both rows have
    // arrived.
    clip->Scale("me", 0, Vec3(1)).Scale("me", 0.35f, Vec3(1.1f)).Scale("me", 0.8f, Vec3(1));
    player.AddClip(clip);
    // The pointers lead to the handler's own references, so filling a side in the loop writes
    // straight into the handler.
    struct Side {
        const char* name;
        const char* sprite;
        float y;
        Ref<Label>*rank, *nameLbl, *score;
        Ref<UiTexture>* head;
    };
    const Side sides[] = {
        {"other", "row", kUpper, &handler._otherRankLbl, &handler._otherNameLbl, &handler._otherScoreLbl,
         &handler._otherHeadTxt},
        {"me", "row_gold", kLower, &handler._myRankLbl, &handler._myNameLbl, &handler._myScoreLbl,
         &handler._myHeadTxt},
    };
    for (const Side& side : sides) {
        Node& row = swap.AddChild(side.name, {0, side.y, 0});
        // The fourth character tells the rows apart: "row_gold" has an underscore there and gets
        // Popup + 3, while "row" has its terminating zero and gets Popup + 2. With a panel each,
        // the player's row passes wholly in front of the rival's. Sprite names in this table must
        // have at least three characters.
        Panel& layer = style::AddScreenPanel(row, depth::Popup + (side.sprite[3] == '_' ? 3 : 2));
        (void)layer;
        style::AddSprite(row, "back", side.sprite, kRivalRow, {}, style::kFrame);
        *side.rank = Text(row, "", {80, 50}, 38, {-208, 0, 0});
        *side.head = *AddAvatar(row, "face", 64, {-138, 0, 0}).texture;
        Label& name =
            Text(row, "", {200, 40}, 30, {-96, 0, 0}, style::TextKind::OnPanel, TextAlignment::Left);
        name.pivot = {0, 0.5f};
        name.style.overflow = TextOverflow::ShrinkContent;
        *side.nameLbl = name;
        *side.score =
            Text(row, "", {140, 44}, 34, {176, 0, 0}, style::TextKind::OnPanel, TextAlignment::Right);
    }
}

// Maps resource paths to builder functions, which run when a template is created. The screen and
// the popup take their folder prefixes from the controller, while the high score panel uses its
// constant as the full key. The rival banner is not registered, since it is added straight to a
// parent.
void RegisterRankScreens(Resources& resources) {
    resources.AddTemplate(std::string(UIScreenController::kScreensFolder) + "RankScreen", BuildRankScreen);
    resources.AddTemplate(std::string(UIScreenController::kPopupsFolder) + RankLoadingPopup::kName,
                          BuildRankLoadingPopup);
    resources.AddTemplate(kNewHighScorePanel, BuildNewHighScorePanel);
}

}  // namespace content
