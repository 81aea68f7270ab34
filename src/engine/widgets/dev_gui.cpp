/*
 * Keeps a pool of label and button nodes under one panel and hands them out again each frame, in
 * the order they are asked for. The static calls reach the single instance through Get, which
 * builds it on first use; Next picks the item and Place fits it to the rectangle. LateUpdate then
 * hides whatever was not asked for. Taps arrive through the buttons' onClick and wait in the item
 * until the next Button call reads them.
 */
#include "engine/widgets/dev_gui.h"

#include "engine/host/screen.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/widgets.h"

namespace engine {
namespace {

constexpr float kCameraDepth = 95;  // Over the game's screens and popups and the stand-ins' cards.
constexpr int kPanelDepth = 2000;   // Panel depth orders drawing and touches across cameras.

constexpr const char* kBoxSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
  <rect x="0.5" y="0.5" width="23" height="23" rx="4" fill="#10182C" fill-opacity="0.82" stroke="#8FA3C8"/>
</svg>)svg";

}  // namespace

DevGui& DevGui::Get() {
    if (const Ref<DevGui> found = SceneInstance<DevGui>()) return *found;
    UiRoot& root = UiRoot::Create("Developer UI", kCameraDepth);
    root.node().Add<DevGui>();
    return *SceneInstance<DevGui>();
}

void DevGui::Awake() {
    atlas_ = BuildAtlas({{"box", kBoxSvg, 24, 24, 8, 8, 8, 8}});
    panel_ = &MakePanel(node(), "Tools", kPanelDepth);
}

// The first request of a frame rewinds both counters, so items are reused from the start; later
// requests in the same frame leave them alone.
void DevGui::StartFrame() {
    if (frame_ == Time::FrameCount()) return;
    frame_ = Time::FrameCount();
    labelsUsed_ = buttonsUsed_ = 0;
}

// Items are matched to calls by order alone: the third Button call of a frame gets the third item
// and any tap waiting in it. The pool grows when a frame asks for more than it holds and never
// shrinks. The returned reference holds only until the pool next grows.
DevGui::Item& DevGui::Next(std::vector<Item>& items, std::size_t& used, bool button) {
    StartFrame();
    if (used == items.size()) {
        Item item;
        Node& node = panel_->AddChild(button ? "Button" : "Label");
        if (button) {
            item.box = &MakeSprite(node, "Box", atlas_, "box", {}, {}, 0);
            item.button = &item.box->node().Add<engine::Button>();
            item.button->pressedColor = Color::Hex(0x8FA3C8);
        }
        item.label = &MakeLabel(node, "Text", "", {}, 0, {}, 1);
        item.label->style.weight = FontWeight::Bold;
        item.label->style.overflow = TextOverflow::ClampContent;
        item.label->style.markup = false;
        item.label->effect = engine::Label::Effect::Shadow;
        item.label->effectColor = Color{0, 0, 0, 0.6f};
        item.node = &node;
        items.push_back(item);
        if (button) {
            const std::size_t index = items.size() - 1;
            // The handler captures the index, not the address, because growing the vector moves
            // its items.
            item.button->onClick.Subscribe(this, [this, index] { buttons_[index].clicked = true; });
        }
    }
    Item& item = items[used++];
    item.node->SetActive(true);
    return item;
}

void DevGui::Place(Item& item, const Rect& pixels) const {
    const Ref<UiRoot> root = node().Get<UiRoot>();
    const float perUnit = root->PixelsPerUnit();
    // Rectangles count y down from the top, while ScreenToLocal is given y counted up from the
    // bottom. On a screen 1080 high, {10, 50, 80, 40} has its middle at x 50 and y 1080 - 70 =
    // 1010.
    const Vec2 middle{pixels.x + pixels.width / 2,
                      static_cast<float>(Screen::Height()) - (pixels.y + pixels.height / 2)};
    const Vec2 at = root->ScreenToLocal(middle);
    item.node->SetLocalPosition({at.x, at.y, 0});
    // Dividing by the pixels in a unit keeps the size on screen fixed: at 2 pixels to a unit, 80
    // by 40 pixels become 40 by 20 units, and 18 pixel text becomes 9.
    const Vec2 size{pixels.width / perUnit, pixels.height / perUnit};
    if (item.box) item.box->size = size;
    item.label->size = size;
    item.label->style.fontSize = item.label->style.minFontSize = kTextPixels / perUnit;
}

void DevGui::Label(const Rect& pixels, std::string_view text, Color color) {
    DevGui& gui = Get();
    Item& item = gui.Next(gui.labels_, gui.labelsUsed_, false);
    gui.Place(item, pixels);
    item.label->SetText(std::string(text));
    item.label->color = color;
    item.label->style.alignment = TextAlignment::Left;
    item.label->style.verticalAlignment = VerticalAlignment::Top;
}

bool DevGui::Button(const Rect& pixels, std::string_view text) {
    DevGui& gui = Get();
    Item& item = gui.Next(gui.buttons_, gui.buttonsUsed_, true);
    gui.Place(item, pixels);
    item.label->SetText(std::string(text));
    item.label->color = kWhite;
    item.box->node().name = text;  // So that the driver can tap it by its text.
    // Reading the tap also clears it, so one tap gives one true.
    return std::exchange(item.clicked, false);
}

// Hides the items past the counters, or all of them if nothing was asked for this frame, since the
// counters then still hold an older frame's values. A hidden button also loses its waiting tap,
// which would otherwise be reported when the item is next used.
void DevGui::LateUpdate() {
    const bool askedThisFrame = frame_ == Time::FrameCount();
    for (std::size_t i = askedThisFrame ? labelsUsed_ : 0; i < labels_.size(); ++i)
        labels_[i].node->SetActive(false);
    for (std::size_t i = askedThisFrame ? buttonsUsed_ : 0; i < buttons_.size(); ++i) {
        buttons_[i].node->SetActive(false);
        buttons_[i].clicked = false;
    }
}

std::vector<std::string> DevGui::Shown(const std::vector<Item>& items, std::size_t used) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < items.size() && i < used; ++i)
        if (items[i].node->ActiveInHierarchy()) texts.push_back(items[i].label->text());
    return texts;
}

std::vector<std::string> DevGui::ShownLabels() {
    const Ref<DevGui> gui = SceneInstance<DevGui>();
    return gui ? Shown(gui->labels_, gui->labelsUsed_) : std::vector<std::string>{};
}

std::vector<std::string> DevGui::ShownButtons() {
    const Ref<DevGui> gui = SceneInstance<DevGui>();
    return gui ? Shown(gui->buttons_, gui->buttonsUsed_) : std::vector<std::string>{};
}

}  // namespace engine
