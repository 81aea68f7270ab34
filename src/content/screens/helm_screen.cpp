// "HelmScreen": the board's name on a ribbon, its two ride abilities, the stage with the player riding
// it, the shelf of small spinning boards, and the big button with the try video; the footer below.
#include "game/ui/collection/helm_screen.h"
#include "content/screens/collection_parts.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "game/platform/check_reward_video.h"
#include "game/ui/collection/character_screen.h"
#include "game/ui/collection/helmet_select_button.h"
#include "game/ui/kit_widgets.h"

namespace content {
namespace {

using game::HelmetSelectButton;

constexpr float kCellWidth = 170;
constexpr Vec3 kCarouselAt{0, -273, 0};
// Low enough to leave the stage its room, high enough to clear the footer's arrow under it.
constexpr Vec3 kButtonAt{0, -405, 0};
// The boards hover this far over the shelf's floor, on a shelf no taller than they need: a full
// figure's shelf left an empty band under them, which the big button's top ran into.
constexpr float kBoardLift = 50;
constexpr float kShelfHeight = 170;

Ref<Node> AddSkill(Node& root, const char* name, const char* icon, Vec3 at, Ref<Label>& title,
                   Ref<Label>& text) {
    Node& box = style::AddPanelFrame(root, name, {250, 150}, at);
    style::AddIcon(box, icon, 60, {-84, 22, 0});
    title = Ref<Label>(style::AddText(box, "", {150, 40}, 28, {30, 26, 0}));
    text = Ref<Label>(style::AddText(box, "", {226, 60}, 24, {0, -36, 0}));
    return Ref<Node>(box);
}

void AddSelectButton(Node& root, game::HelmScreen& screen) {
    style::KitButton big =
        style::AddButton(root, "select", style::ButtonColor::Green, "", {330, 130}, kButtonAt);
    HelmetSelectButton& button = big.node->Add<HelmetSelectButton>();
    big.button->onClick.Subscribe(&button, &HelmetSelectButton::OnClick);
    button.fillSprite = Ref<game::FatButton>(*big.look);
    Node& face = *big.face;
    button.select = Ref<Node>(face.AddChild("selectPanel"));
    button.selectLabel =
        Ref<Label>(style::AddText(*button.select, "", {300, 60}, 44, {}, style::TextKind::OnButton));
    button.buyGo = Ref<Node>(face.AddChild("buyPanel"));
    button.buycoinSprite =
        Ref<Sprite>(style::AddIcon(*button.buyGo, "jinbi", 60, {-80, 0, 0}, style::kContentTop));
    button.buykeySprite =
        Ref<Sprite>(style::AddIcon(*button.buyGo, "diamond", 60, {-80, 0, 0}, style::kContentTop));
    button.buypriceSprite =
        Ref<Label>(style::AddText(*button.buyGo, "", {170, 60}, 46, {30, 0, 0}, style::TextKind::OnButton));
    button.level = Ref<Node>(face.AddChild("levelPanel"));
    style::AddIcon(*button.level, "icon_lock", 50, {-118, 0, 0}, style::kContentTop);
    button.levelLabel =
        Ref<Label>(style::AddText(*button.level, "", {230, 60}, 32, {24, 0, 0}, style::TextKind::OnButton));

    collection::VideoButton tryVideo = collection::AddVideoButton(root, "try", kButtonAt + Vec3{258, 0, 0});
    button.tryGo = Ref<Node>(*tryVideo.kit.node);
    button.watchLbl = Ref<Label>(*tryVideo.top);
    button.tryLbl = Ref<Label>(*tryVideo.bottom);
    button.m_checkrewardvideo = Ref<game::CheckRewardVideo>(*tryVideo.video);
    screen.selectBtn = Ref<HelmetSelectButton>(button);
}

}  // namespace

void BuildHelmScreen(Node& root) {
    game::HelmScreen& screen = collection::AddModelStageScreen<game::HelmScreen>(root, 2);

    screen.nameLabel = Ref<Label>(style::AddRibbon(root, "", 480, {0, 470, 0}));
    screen.skill1Go = AddSkill(root, "skill1", "icon_doubleMultiplier", {-222, 300, 0}, screen.skill1Title,
                               screen.skill1Label);
    // Both down the left: the free gems button holds the right corner, and the rider leans right.
    screen.skill2Go =
        AddSkill(root, "skill2", "icon_coinmagnet", {-222, 130, 0}, screen.skill2Title, screen.skill2Label);

    const collection::Carousel carousel = collection::AddCarousel(
        root, root, kCarouselAt, kCellWidth, {160, 180}, {0, kBoardLift - 10, 0}, kBoardLift, kShelfHeight);
    screen.scrollPanel = Ref<ScrollView>(*carousel.scrollPanel);
    screen.scrollGrid = Ref<Grid>(*carousel.grid);
    screen.scrollAnchor = Ref<Node>(*carousel.anchor);
    screen.dummyObject = carousel.cell;
    screen.minScale = 11;
    screen.maxScale = 16;
    screen.tipTemplate = collection::BuildNewItemDot;
    AddSelectButton(root, screen);
}

}  // namespace content
