// "CoinsUI_shop": under the currency bar, one scrolling list of sections: the free coins-or-gems
// video, the promotion packs, the coin packs, the chests, the gem packs and the consumable power-ups.
// The screen removes the packs and the promotion as it opens; what stays are the free video, a cell
// for each chest kind and a row for each consumable.
#include <array>
#include <string>

#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/screens/shop_parts.h"
#include "content/style/style.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/core/strings.h"
#include "game/economy/in_app.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/popups/chest_button.h"
#include "game/ui/scroll_view_recycle.h"
#include "game/ui/shop/promotion.h"
#include "game/ui/shop/ui_shop_screen.h"

namespace content {
namespace {

using game::ChestType;

// Builds the shop's node tree and wires its parts into the game components that run it.
// BuildShopScreen adds the UIShopScreen component, then the scrolling list, then six sections as
// children of the list's Table node; the helpers fill in the references that the screen, the chest
// cells and the upgrade rows hold. Inside a section, positions count from its top left corner, x
// to the right and y below zero, while a cell or row places its own parts from its centre. Taps on
// a chest or a consumable go from a Button to the OnClick of the component that owns the cell or
// row.
constexpr Vec2 kListSize{680, 960};
constexpr Vec3 kListAt{0, 10, 0};
constexpr float kChestHintBelowTop = -158;  // From the top of the list, over the chests' row.
// Rows fit inside the list's clip region. A 680 wide frame leaves 636 after the margins, and the
// content starts 4 in from the left, so 620 ends 12 short of the right edge, clear of the scroll
// bar. Widening this, or narrowing kListSize, needs that sum done again.
constexpr float kWidth = 620;
// Must match the spacer height that BuildListTitle gives the title row, also 150: everything under
// a title is placed by this number, not by measuring the row.
constexpr float kTitleHeight = 150;
// Three cells and two gaps of 10 fill the row exactly: 3 * 200 + 2 * 10 = 620, which is kWidth.
constexpr Vec2 kCellSize{200, 290};
constexpr float kRowHeight = 132;

struct ChestCell {
    ChestType type;
    const char* sprite;
};
// The order here is the order on screen, left to right in rows of three, and also the order of
// uiChestButtons.
constexpr std::array<ChestCell, 5> kChests{{{ChestType::Free, "chest_free"},
                                            {ChestType::View, "chest_view"},
                                            {ChestType::Normal, "chest_normal"},
                                            {ChestType::Sliver, "chest_sliver"},
                                            {ChestType::Gold, "chest_gold"}}};
constexpr std::array<game::PropType, 3> kConsumables{game::PropType::helmet, game::PropType::headstart2000,
                                                     game::PropType::scorebooster};

Ref<game::ListTitleComponentHelper> AddTitle(Node& section) {
    // The row hangs by its centre, so half the width and half the height put its top left corner
    // on the section's origin: it covers y 0 to -150.
    Node& row = section.AddChild("title", {kWidth / 2, -kTitleHeight / 2, 0});
    shop::BuildListTitle(row, kWidth);
    return row.Get<game::ListTitleComponentHelper>();
}

// A pack button as the store's templates make it; removed before it is ever seen.
game::PayHelper& AddPack(Node& parent, const std::string& name, int billId, float y) {
    Node& pack = style::AddPanelFrame(parent, name, {kWidth, 200}, {kWidth / 2, y, 0});
    game::PayHelper& helper = pack.Add<game::PayHelper>();
    helper.billId = billId;
    helper.off = 0.5f;
    helper.titleLbl = Ref<Label>(style::AddText(pack, "", {400, 44}, 32, {-60, 60, 0}));
    helper.priceLbl = Ref<Label>(style::AddText(pack, "", {160, 44}, 32, {200, 0, 0}));
    helper.button = Ref<Button>(
        *style::AddButton(pack, name + "Buy", style::ButtonColor::Yellow, "", {200, 96}, {200, -50, 0})
             .button);
    return helper;
}

// This section has no title, so its panels start at the top: centres -100, -310 and -520 with a
// height of 200 leave gaps of 10. The node passed in must carry the Table component itself, since
// the manager gets its reference from there.
void AddPromotion(Node& table) {
    Node& section = table.AddChild("001");
    game::PromotionManager& promotion = section.Add<game::PromotionManager>();
    promotion.payHelper1 = Ref<game::PayHelper>(AddPack(section, "pack14", 14, -100));
    promotion.payHelper2 = Ref<game::PayHelper>(AddPack(section, "pack15", 15, -310));
    Node& subscribe = style::AddPanelFrame(section, "subscribe", {kWidth, 200}, {kWidth / 2, -520, 0});
    game::SubcriptionHelper& entry = subscribe.Add<game::SubcriptionHelper>();
    entry.titleLbl = Ref<Label>(style::AddText(subscribe, "", {400, 44}, 32, {0, 50, 0}));
    promotion.subcripeGo = Ref<Node>(subscribe);
    promotion.table = Ref<Table>(*table.Get<Table>());
}

// Bills run from firstBill to lastBill, both included. The title goes into titleRow, a field of
// the screen, before Setup is called through it; the section is returned so that the caller can
// keep it as well.
Node& AddPackSection(Node& table, const std::string& name, LanguageKey title, int firstBill, int lastBill,
                     Ref<game::ListTitleComponentHelper>& titleRow) {
    Node& section = table.AddChild(name);
    titleRow = AddTitle(section);
    titleRow->Setup(Strings::Get(title), "");
    // The first pack is centred at -150 - 110 = -260 and covers -160 to -360, 10 below the title;
    // the next is at -470, again with a gap of 10.
    for (int bill = firstBill; bill <= lastBill; ++bill)
        AddPack(section, "bill" + std::to_string(bill), bill, -kTitleHeight - 110 - 210 * (bill - firstBill));
    return section;
}

game::UIChestButton& AddChestCell(Node& grid, const ChestCell& chest) {
    Sprite& bg = style::AddSprite(grid, std::string("chest_") + std::string(EnumName(chest.type)), "row",
                                  kCellSize, {}, style::kContent - 1);
    // The background's own node is the cell: the sprite, the touch area, the Button and the chest
    // component all sit on it. That lets boxCollider, button and the tween target refer to one
    // object, and the click handler lives on the same node as the Button that calls it.
    Node& cell = bg.node();
    game::UIChestButton& button = cell.Add<game::UIChestButton>();
    button.SetChestType(chest.type);
    TouchArea& area = cell.Add<TouchArea>();
    Button& touch = cell.Add<Button>();
    touch.tweenTarget = Ref<Widget>(bg);
    touch.disabledColor = kWhite;
    touch.onClick.Subscribe(&button, &game::UIChestButton::OnClick);
    button.boxCollider = Ref<TouchArea>(area);
    button.button = Ref<Node>(cell);
    Label& name = style::AddText(cell, "", {184, 56}, 24, {0, 114, 0});
    button.description = Ref<Label>(name);
    // The cell shows a drawing of its chest. The model the button builds has no chest camera here:
    // drawn over the interface, it would show through the guide's dimming and the popups over the list.
    style::AddIcon(cell, chest.sprite, 140, {0, 24, 0}, style::kContent);
    button.chestModelParent = Ref<Node>(cell.AddChild("model", {0, 20, -60}));

    // buyGo, freeGo and viewGo share the spot {0, -104}, and none is switched off here. They
    // overlap whenever more than one is active, so a new state needs a group of its own that is
    // toggled along with these three.
    Node& buy = cell.AddChild("buyGo", {0, -104, 0});
    style::AddSprite(buy, "fill", "btn_face_yellow", {170, 60}, {}, style::kContent);
    button.buyIcon = Ref<Sprite>(style::AddIcon(buy, "jinbi", 40, {-52, 2, 0}, style::kContent + 1));
    button.buyPrice = Ref<Label>(
        style::AddText(buy, "", {100, 44}, 30, {20, 2, 0}, style::TextKind::OnButton, style::kContentTop));
    button.buyGo = Ref<Node>(buy);
    // How many the balance buys, on the price button's upper corner and inside the cell, so that the
    // list's edges never cut it off apart from its cell, nor does the badge cover the scroll bar.
    Node& tip = cell.AddChild("tipGo", {54, -64, 0});
    Label& count = style::AddWideBadge(tip, "1", {});
    button.tipGo = Ref<Node>(tip);
    button.amountTipLbl = Ref<Label>(count);
    tip.SetActive(false);

    Node& free = cell.AddChild("freeGo", {0, -104, 0});
    Sprite& freeFill = style::AddSprite(free, "fill", "btn_face_green", {170, 60}, {}, style::kContent);
    button.fillSpr = Ref<Sprite>(freeFill);
    button.freeLbl = Ref<Label>(
        style::AddText(free, "", {150, 44}, 30, {}, style::TextKind::OnButton, style::kContentTop));
    button.timeLbl =
        Ref<Label>(style::AddText(free, "", {170, 44}, 28, {}, style::TextKind::OnPanel, style::kContentTop));
    // Points down at the ready button from beside the chest, and bobs along the way it points.
    Node& pointer = cell.AddChild("pointer", {76, -40, 0});
    style::AddIcon(pointer, "tip_arrow", 44, {}, style::kTop);
    // Both ends come from the pointer's own position, so moving the pointer moves the bob with it:
    // y swings between -40 and -30, half a second each way. The node starts inactive, like the
    // amount badge, and has to be activated to be seen.
    TweenPosition& bob = pointer.Add<TweenPosition>();
    bob.from = pointer.LocalPosition();
    bob.to = pointer.LocalPosition() + Vec3{0, 10, 0};
    bob.duration = 0.5f;
    bob.style = Tweener::Style::PingPong;
    button.tipTween = Ref<Tweener>(bob);
    pointer.SetActive(false);
    button.freeGo = Ref<Node>(free);

    Node& view = cell.AddChild("viewGo", {0, -104, 0});
    Sprite& viewFill = style::AddSprite(view, "fill", "btn_face_blue", {170, 60}, {}, style::kContent);
    // The order of viewSprs is fixed here: the video icon is entry 0 and the button's fill is
    // entry 1.
    button.viewSprs.push_back(
        Ref<Sprite>(style::AddIcon(view, "menu_video", 38, {-56, 2, 0}, style::kContent + 1)));
    button.viewSprs.push_back(Ref<Sprite>(viewFill));
    button.viewLbl = Ref<Label>(
        style::AddText(view, "", {110, 44}, 28, {20, 2, 0}, style::TextKind::OnButton, style::kContentTop));
    button.viewGo = Ref<Node>(view);
    return button;
}

void AddChests(Node& table, game::UIShopScreen& screen) {
    Node& section = table.AddChild("003");
    screen.chestParent = Ref<Node>(section);
    screen.chestTitle = AddTitle(section);
    // The origin is the centre of the first cell: x is 310 - 200 - 10 = 100, so the three columns
    // stand at 100, 310 and 520 and the middle one is centred in the list. The y of -295 puts the
    // cell's top edge right under the title.
    Node& cells =
        section.AddChild("cells", {kWidth / 2 - kCellSize.x - 10, -kTitleHeight - kCellSize.y / 2, 0});
    for (std::size_t i = 0; i < kChests.size(); ++i) {
        // Dividing i by 3 as integers gives the row and the remainder gives the column: i = 4 is
        // column 1, row 1, at {210, -300}. The row is cast to float before the minus sign, because
        // negating an unsigned value would wrap round to a huge number.
        Node& slot =
            cells.AddChild("slot" + std::to_string(i), {static_cast<float>(i % 3) * (kCellSize.x + 10),
                                                        -static_cast<float>(i / 3) * (kCellSize.y + 10), 0});
        game::UIChestButton& cell = AddChestCell(slot, kChests[i]);
        screen.uiChestButtons.push_back(Ref<game::UIChestButton>(cell));
        // uiFreeChest is set only through the Free entry of kChests; without that entry it keeps
        // its initial value. It refers to the cell, not to the slot around it.
        if (kChests[i].type == ChestType::Free) screen.uiFreeChest = Ref<Node>(cell.node());
    }
}

void AddConsumables(Node& table, game::UIShopScreen& screen) {
    Node& section = table.AddChild("005");
    screen.upgradeTitle = AddTitle(section);
    for (std::size_t i = 0; i < kConsumables.size(); ++i) {
        // Row centres are -216, -356 and -496. Each row is 132 high with 8 between, and the first
        // one touches the bottom of the title.
        const float y = -kTitleHeight - kRowHeight / 2 - static_cast<float>(i) * (kRowHeight + 8);
        Sprite& bg = style::AddSprite(section, "row" + std::to_string(i), "row", {kWidth, kRowHeight},
                                      {kWidth / 2, y, 0}, style::kContent - 1);
        Node& row = bg.node();
        // The rows are built alike, with the same helmet picture and a price of 0. Only the type
        // differs, so whatever else tells them apart has to come from the component, through the
        // icon and label references it is given below.
        game::UIUpgradeButton& item = row.Add<game::UIUpgradeButton>();
        item.type = kConsumables[i];
        Sprite& disc =
            style::AddSprite(row, "iconBg", "clock_disc", {100, 100}, {-250, 0, 0}, style::kContent);
        disc.color = Color::Hex(0xFFE7B0);
        item.powerupIcon =
            Ref<Sprite>(style::AddIcon(row, "icon_helmet", 80, {-250, 0, 0}, style::kContent + 1));
        // The texts span x -190 to 110, between the disc, which ends at -200, and the price
        // button, which starts at 116. A wider label would run into one of them.
        Label& title = style::AddText(row, "", {300, 40}, 28, {-40, 20, 0});
        title.style.alignment = TextAlignment::Left;
        item.titleLbl = Ref<Label>(title);
        Label& have = style::AddText(row, "", {300, 34}, 24, {-40, -24, 0});
        have.style.alignment = TextAlignment::Left;
        have.color = Color::Hex(0x4A5675);
        item.haveLbl = Ref<Label>(have);
        style::KitButton buy =
            style::AddPriceButton(row, "buy_" + std::string(EnumName(item.type)), style::ButtonColor::Yellow,
                                  "jinbi", "0", {180, 100}, {206, 0, 0});
        item.priceLbl = Ref<Label>(*buy.label);
        buy.button->onClick.Subscribe(&item, &game::UIUpgradeButton::OnClick);
        screen.uiUpgradeButtons.push_back(Ref<game::UIUpgradeButton>(item));
    }
}

}  // namespace

void BuildShopScreen(Node& root) {
    style::AddScreenPanel(root, depth::Screen);
    game::UIShopScreen& screen = root.Add<game::UIShopScreen>();
    // The lambda captures nothing, so the screen can call it after this function has returned.
    screen.FooterPrefab = [](Node& footer) { collection::BuildShopFooter(footer); };
    screen.selectedFooterButton = 4;
    // The list's panel is one depth above the screen's own panel, so its contents draw over it.
    shop::ScrollList list = shop::AddScrollList(root, kListSize, kListAt, depth::Screen + 1);
    shop::AddEntrance(screen, list);
    screen.scrollView = Ref<ScrollView>(*list.scroll);
    screen.table = Ref<Table>(*list.table);
    Node& table = *list.content;

    // Section names run from 000 to 005, and absolutes below has one entry for each. Adding or
    // removing a section means changing that count too.
    Node& offers = table.AddChild("000");
    screen.restorePurchaseTitle = AddTitle(offers);
    Node& free = offers.AddChild("free", {kWidth / 2, -kTitleHeight - 150, 0});
    BuildShopFreeRewardPanel(free);
    AddPromotion(table);
    // AddPromotion returns nothing, so the manager is looked up by its section's name. This must
    // come after that call, and the name must stay the same in both places.
    screen.promotionManager = table.Find("001")->Get<game::PromotionManager>();
    screen.coinParent =
        Ref<Node>(AddPackSection(table, "002", LanguageKey::UI_LAB_COINS_CAPITAL, 0, 4, screen.coinTitle));
    AddChests(table, screen);
    screen.keyParent =
        Ref<Node>(AddPackSection(table, "004", LanguageKey::UI_LAB_GEMS_CAPITAL, 5, 8, screen.keyTitle));
    AddConsumables(table, screen);
    // One scroll target per section; the offers' and the chests' are worked out once laid out.
    screen.absolutes.assign(6, 0);

    // The hint hangs from the window and not from the table, so the Table does not lay it out as
    // another row. It covers y -120 to -196 below the top of the clip region, and kTop draws it
    // over the cells.
    Node& hint = list.window->AddChild("chestHint", {0, kChestHintBelowTop, 0});
    // A cream label over the section, not a green button: the chests under it take the tap.
    style::AddSprite(hint, "bubble", "panel", {420, 76}, {}, style::kTop);
    style::AddText(hint, Strings::Get(LanguageKey::ListTitle_label_02), {380, 50}, 30, {},
                   style::TextKind::OnPanel, style::kTop + 1);
    screen.tutorialRoot = Ref<Node>(hint);
}

}  // namespace content
