/*
 * Turns the kit's SVG drawings into one cached atlas and builds the interface's sprites, labels,
 * buttons, bars and popups from it. PrepareKitAtlas may start the drawing early on other threads;
 * the first KitAtlas then collects that work, or does it all itself when nothing was prepared or
 * the pixel size has changed. The larger builders are put together from AddSprite, AddIcon and
 * AddText, and give each layer a higher depth than its backing, so that faces, icons and texts
 * draw on top. What they return points at components on nodes under the given parent.
 */
#include "content/style/style.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/host/files.h"
#include "engine/host/screen.h"
#include "engine/widgets/opaque_cover.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_buttons.h"

namespace content::style {
namespace {

constexpr const char* kSpriteFolder = "Sprites/Kit";
constexpr const char* kAtlasPath = "Style/KitAtlas";
constexpr const char* kDrawnKitPath = "Drawn/Kit";  // Written by the build.
// Far larger than any screen's visible area, so that the dim covers it whatever the window's shape.
constexpr Vec2 kBlockerSize{4000, 6000};
constexpr float kOutline = 3;
constexpr float kTitleOutline = 4;
// A popup starts this much smaller and springs past its size on the way in.
constexpr float kPopupStartScale = 0.7f;
constexpr float kOvershoot = 1.70158f;

// Each of the kit's drawings by name: read on the game's thread, which alone reads Resources.
std::vector<std::pair<std::string, std::string>> KitDrawings() {
    Resources& resources = Resources::Instance();
    std::vector<std::pair<std::string, std::string>> drawings;
    for (const std::string& path : resources.TextsIn(kSpriteFolder)) {
        // A path whose text cannot be had is skipped. The name is what follows the last slash, so
        // "Sprites/Kit/panel" becomes "panel", the name the builders below ask for.
        if (std::optional<std::string> svg = resources.Text(path))
            drawings.emplace_back(path.substr(path.rfind('/') + 1), std::move(*svg));
    }
    // An empty kit stops the launch here. PrepareKitAtlas calls this before its thread starts, so
    // there the error reaches its caller directly.
    if (drawings.empty()) throw FatalError(fmt::format("No sprites in the {} folder", kSpriteFolder));
    return drawings;
}

// Reading a drawing's size and slices off its first tag takes longer than one would think, two
// hundred times over, so it is done with the rasterising where that is on a thread of its own.
std::vector<AtlasSource> SourcesOf(std::vector<std::pair<std::string, std::string>> drawings) {
    std::vector<AtlasSource> sources;
    // The vector is taken by value, so names and texts can be moved out of it instead of copied.
    // The order is kept.
    for (auto& [name, svg] : drawings) sources.push_back(AtlasSourceOf(std::move(name), std::move(svg)));
    return sources;
}

std::vector<AtlasSource> KitSources() {
    return SourcesOf(KitDrawings());
}

// Drawn for the view the window has when the interface is first built.
float KitPixelSize() {
    return AtlasPixelSizeFor(engine::Screen::Width(), engine::Screen::Height());
}

// The kit's drawings on their way, rasterised on threads of their own while the launch goes on,
// those the build drew ahead of time read instead. Destroyed in reverse order: the pictures are
// waited for before their sources go.
struct PreparedKit {
    std::vector<AtlasSource> sources;
    float pixelSize = 0;
    // A future from std::async blocks in its destructor until the task has ended, and that is the
    // wait spoken of above. It must stay the last member: declared before `sources`, it would be
    // destroyed after them, while the thread could still be writing there.
    std::future<std::vector<Image>> pictures;
};

std::shared_ptr<Atlas> BuildKitAtlas() {
    PreparedKit& prepared = engine::Shared<PreparedKit>();
    // False when nothing was prepared, and again once the pictures have been taken.
    if (prepared.pictures.valid()) {
        // This waits for the thread and rethrows whatever it threw. It has to come before
        // `sources` is touched, since the thread fills that vector.
        std::vector<Image> pictures = prepared.pictures.get();
        std::vector<AtlasSource> sources = std::move(prepared.sources);
        // Both sizes come from the same function, so they are equal unless the screen has changed
        // in between. If they differ, the prepared pictures are dropped and the kit is drawn again
        // at the present size.
        if (prepared.pixelSize == KitPixelSize())
            return PackAtlas(sources, std::move(pictures), prepared.pixelSize);
    }
    return BuildAtlas(KitSources(), KitPixelSize());
}

const char* ColorName(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green: return "green";
        case ButtonColor::Yellow: return "yellow";
        case ButtonColor::Blue: return "blue";
    }
    return "blue";
}

void Outline(Label& label, Color color, float width) {
    label.effect = Label::Effect::Outline;
    label.effectColor = color;
    label.effectDistance = {width, width};
}

}  // namespace

// Runs from 0 at t = 0 (1 - 2.70158 + 1.70158) to 1 at t = 1, with a peak of about 1.1 near t =
// 0.58. A scale going from 0.7 to 1 therefore reaches about 1.03 before it settles.
float BackOut(float t) {
    const float u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

void PrepareKitAtlas() {
    PreparedKit& prepared = engine::Shared<PreparedKit>();
    // Does nothing while pictures are on their way or when an atlas is already there to load.
    // Without the first test, a second call would assign over a running future and wait for it.
    if (prepared.pictures.valid() || Resources::Instance().Load<Atlas>(kAtlasPath)) return;
    // Set before the thread starts, because the thread reads it. The screen is asked here, on the
    // caller's thread.
    prepared.pixelSize = KitPixelSize();
    // The sources are the thread's until its pictures are taken.
    prepared.pictures = std::async(
        std::launch::async,
        [&prepared, drawings = KitDrawings(), file = Resources::Instance().File(kDrawnKitPath)]() mutable {
            // The build's pictures are read while the drawings' sizes and slices are found.
            std::future<DrawnPictures> drawn = std::async(std::launch::async, [file] {
                // Without a file the set of pictures is empty; a file that cannot be read is
                // passed on as empty text.
                return file ? DrawnPictures::Read(ReadFile(*file).value_or("")) : DrawnPictures{};
            });
            // Sources must be complete before they are rasterised below. Moving the drawings out
            // of the capture is what the lambda is `mutable` for.
            prepared.sources = SourcesOf(std::move(drawings));
            DrawnPictures read = drawn.get();
            return RasteriseAtlasSources(prepared.sources, prepared.pixelSize, &read);
        });
}

// Every AddSprite comes through here, so the first widget built may have to wait for the prepared
// pictures or for the whole kit to be drawn.
std::shared_ptr<Atlas> KitAtlas() {
    return Resources::Instance().Cached<Atlas>(kAtlasPath, BuildKitAtlas);
}

bool HasSprite(const std::string& name) {
    return KitAtlas()->Find(name) != nullptr;
}

Sprite& AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 at,
                  int depth) {
    Sprite& widget = parent.AddChild(name, at).Add<Sprite>();
    widget.atlas = KitAtlas();
    widget.spriteName = sprite;
    // An unknown name is logged, not fatal: the widget is still made, as a simple sprite with that
    // name. A left or top border is what makes a known one nine-sliced.
    const AtlasSprite* found = widget.atlas->Find(sprite);
    if (!found) Log::Error("The style kit has no sprite {}", sprite);
    widget.type =
        found && found->borderLeft + found->borderTop > 0 ? Sprite::Type::Sliced : Sprite::Type::Simple;
    widget.size = size;
    widget.depth = depth;
    return widget;
}

Sprite& AddIcon(Node& parent, const std::string& sprite, float size, Vec3 at, int depth) {
    Sprite& icon = AddSprite(parent, sprite, sprite, {size, size}, at, depth);
    // `size` is the height, and the width follows the drawing: one of 120 by 60 at size 40 becomes
    // 80 by 40. A missing sprite or a height of zero keeps the square, which also avoids dividing
    // by zero.
    if (const AtlasSprite* found = icon.atlas->Find(sprite); found && found->height > 0)
        icon.size = {size * static_cast<float>(found->width) / static_cast<float>(found->height), size};
    return icon;
}

Label& AddText(Node& parent, const std::string& text, Vec2 box, float fontSize, Vec3 at, TextKind kind,
               int depth) {
    Label& label = parent.AddChild("text", at).Add<Label>();
    label.SetText(text);
    label.size = box;
    label.depth = depth;
    // A smaller request is raised, so 18 becomes 22; the box is not enlarged to match.
    label.style.fontSize = std::max(fontSize, kMinFontSize);
    switch (kind) {
        case TextKind::OnPanel: label.color = kNavy; break;
        case TextKind::OverScene:
            label.color = kWhite;
            Outline(label, kNavy, kOutline);
            break;
        case TextKind::OnButton:
            label.color = kWhite;
            Outline(label, kNavy.WithAlpha(0.85f), kOutline);
            break;
        case TextKind::Title:
            label.color = kWhite;
            Outline(label, kNavy, kTitleOutline);
            break;
    }
    return label;
}

Panel& AddScreenPanel(Node& root, int depth) {
    // A root that already has a panel keeps it and only changes depth, so calling this twice does
    // not add a second one.
    Panel& panel = root.GetOrAdd<Panel>();
    panel.depth = depth;
    return panel;
}

Sprite& AddBlocker(Node& parent, int depth) {
    Sprite& dim = AddSprite(parent, "blocker", Atlas::kWhite, kBlockerSize, {}, depth);
    dim.color = kDim;
    dim.node().Add<TouchArea>();
    dim.node().Add<game::UITouchBlocker>();
    return dim;
}

Node& AddPanelFrame(Node& parent, const std::string& name, Vec2 size, Vec3 at, int depth) {
    return AddSprite(parent, name, "panel", size, at, depth).node();
}

Sprite& AddInset(Node& parent, Vec2 size, Vec3 at, int depth) {
    return AddSprite(parent, "inset", "panel_inset", size, at, depth);
}

Label& AddRibbon(Node& parent, const std::string& title, float width, Vec3 at, int depth) {
    Sprite& ribbon = AddSprite(parent, "ribbon", "ribbon", {width, 96}, at, depth);
    // The title's box ends 85 units short of the ribbon on either side: a ribbon 680 wide leaves
    // 510 for the text.
    return AddText(ribbon.node(), title, {width - 170, 64}, 46, {0, 10, 0}, TextKind::Title, depth + 1);
}

KitButton AddButton(Node& parent, const std::string& name, ButtonColor color, const std::string& text,
                    Vec2 size, Vec3 at, int depth) {
    // Grown before anything is measured from it, so the lip, face and text all fit the final size.
    // Each axis grows by itself: 200 by 60 becomes 200 by 88.
    size = glm::max(size, Vec2(kMinTouch));
    // A button 110 high gets a lip of 14.3. The face is then 95.7 high and raised by half the lip,
    // so that the top edges meet and the lip shows only below.
    const float lipHeight = std::clamp(size.y * 0.13f, 10.0f, 16.0f);
    // The lip is the button's root: it carries the given name, the Button and the FatButton. The
    // face is its child, and whatever is put on the face moves with it.
    Sprite& lip = AddSprite(parent, name, "btn_lip_blue", size, at, depth);
    Sprite& face = AddSprite(lip.node(), "face", "btn_face_blue", {size.x, size.y - lipHeight},
                             {0, lipHeight / 2, 0}, depth + 1);
    KitButton made;
    made.node = &lip.node();
    made.face = &face.node();
    Button& button = lip.node().Add<Button>();
    button.tweenTarget = Ref<Widget>(face);
    button.face = Ref<Node>(face.node());
    // Pressed, the face sinks by all but 2 units of the lip, 12.3 for the button above, so a thin
    // edge stays in sight.
    button.pressedOffset = {0, -(lipHeight - 2), 0};
    button.disabledColor = kWhite;
    made.button = &button;
    game::FatButton& look = lip.node().Add<game::FatButton>();
    look.face = Ref<Sprite>(face);
    look.lip = Ref<Sprite>(lip);
    look.button = Ref<Button>(button);
    look.SetColor(ColorName(color));
    made.look = &look;
    if (!text.empty()) {
        // Text is 42% of the button's height, up to 52: a height of 110 gives 46.2. The box of a
        // button 320 wide is 268, once kButtonTextEnd is taken off both ends.
        const float fontSize = std::min(size.y * 0.42f, 52.0f);
        made.label = &AddText(face.node(), text, {size.x - 2 * kButtonTextEnd, size.y - lipHeight - 18},
                              fontSize, {0, 2, 0}, TextKind::OnButton, depth + 3);
    }
    return made;
}

KitButton AddPriceButton(Node& parent, const std::string& name, ButtonColor color,
                         const std::string& currency, const std::string& amount, Vec2 size, Vec3 at,
                         int depth) {
    // `amount` must not be empty: AddButton makes no label for an empty text, and the label is
    // moved and resized below.
    KitButton made = AddButton(parent, name, color, amount, size, at, depth);
    // Measured from the face, not from `size`, which AddButton may have grown.
    const float iconSize = std::min(made.face->Get<Sprite>()->size.y * 0.62f, 64.0f);
    const float width = made.face->Get<Sprite>()->size.x;
    AddIcon(*made.face, currency, iconSize, {-width / 2 + 22 + iconSize / 2, 2, 0}, depth + 2);
    // The amount takes what the icon leaves, clear of the face's far end.
    constexpr float kIconEnd = 22, kIconGap = 8;
    // On a button 320 by 110 the icon is 59.3, so the text runs from -70.7 to 134: a box 204.7
    // wide, centred at 31.7. The icon is counted as iconSize wide, whatever its proportions.
    const float left = -width / 2 + kIconEnd + iconSize + kIconGap, right = width / 2 - kButtonTextEnd;
    made.label->node().SetLocalPosition({(left + right) / 2, 2, 0});
    made.label->size.x = right - left;
    return made;
}

KitButton AddIconButton(Node& parent, const std::string& name, ButtonColor color, const std::string& icon,
                        float size, Vec3 at, int depth) {
    KitButton made = AddButton(parent, name, color, "", {size, size}, at, depth);
    // The empty text leaves `label` null. The icon is 66% of the real face, so a size under 88
    // still gets an icon that suits the grown button.
    AddIcon(*made.face, icon, made.face->Get<Sprite>()->size.y * 0.66f, {0, 2, 0}, depth + 2);
    return made;
}

Button& AddCloseButton(Node& parent, Vec3 at, int depth) {
    Sprite& sprite = AddSprite(parent, "close", "btn_close", {kMinTouch, kMinTouch}, at, depth);
    Button& button = sprite.node().Add<Button>();
    button.pressedColor = Color::Hex(0xC8C8C8);
    // Closing is set up by this component, so the caller need not subscribe to the click for it.
    game::UIButtonChangeScreen& change = sprite.node().Add<game::UIButtonChangeScreen>();
    change.screenChangeType = game::UIButtonChangeScreen::ScreenChangeType::ClosePopup;
    return button;
}

Label& AddBadge(Node& parent, const std::string& count, Vec3 at, int depth) {
    Sprite& dot = AddSprite(parent, "badge", "badge", {48, 48}, at, depth);
    // A count of three digits stays on one line and shrinks, rather than breaking under the dot.
    Label& label = AddText(dot.node(), count, {58, 36}, 26, {0, 1, 0}, TextKind::OnButton, depth + 1);
    label.style.multiLine = false;
    return label;
}

Label& AddWideBadge(Node& parent, const std::string& count, Vec3 at, int depth) {
    // Four digits fit the red at full size; more shrink, still inside it.
    constexpr Vec2 kPill{84, 44};
    Sprite& pill = AddSprite(parent, "badge", "badge_pill", kPill, at, depth);
    Label& label =
        AddText(pill.node(), count, {kPill.x - 20, 30}, 24, {0, 1, 0}, TextKind::OnButton, depth + 1);
    label.style.multiLine = false;
    return label;
}

game::ProgressBar& AddProgressBar(Node& parent, Vec2 size, float value, Vec3 at, const std::string& fill,
                                  int depth) {
    Sprite& track = AddSprite(parent, "bar", "bar_back", size, at, depth);
    Sprite& bar = AddSprite(track.node(), "fill", fill, size, {-size.x / 2, 0, 0}, depth + 1);
    // Pivoted at its left middle and placed at the track's left end, the fill keeps that edge
    // fixed and grows to the right.
    bar.pivot = {0, 0.5f};
    game::ProgressBar& progress = track.node().Add<game::ProgressBar>();
    progress.fill = Ref<Sprite>(bar);
    progress.width = size.x;
    progress.minimumFill = size.y;
    // Called last, once the fill, the full width and the minimum are in place. The minimum equals
    // the bar's height, so a 300 by 30 bar has one of 30.
    progress.SetValue(value);
    return progress;
}

CurrencyPill AddCurrencyPill(Node& parent, const std::string& icon, const std::string& amount, Vec3 at,
                             bool withPlus, float width, int depth) {
    constexpr float kHeight = 64;
    Sprite& pill = AddSprite(parent, icon + "_pill", "pill", {width, kHeight}, at, depth);
    AddIcon(pill.node(), icon, 78, {-width / 2 + 8, 2, 0}, depth + 2);
    CurrencyPill made;
    made.node = &pill.node();
    // Room kept at the right end, more of it when there is a plus. On a pill 240 wide the text box
    // runs from -62 to 70 with the plus and from -62 to 112 without, so its left edge stays clear
    // of the icon either way.
    const float right = withPlus ? 58 : 16;
    Label& label = AddText(pill.node(), amount, {width - 50 - right, 48}, 36, {(50 - right) / 2 + 8, 2, 0},
                           TextKind::OverScene, depth + 1);
    made.amount = &label;
    if (withPlus) {
        Sprite& plus =
            AddSprite(pill.node(), "plus", "btn_plus", {56, 56}, {width / 2 - 26, 2, 0}, depth + 2);
        // The plus is drawn at 56 units, so a larger touch area brings it up to the kit's minimum.
        TouchArea& area = plus.node().Add<TouchArea>();
        area.size = {kMinTouch, kMinTouch};
        made.plus = &plus.node().Add<Button>();
        made.plus->pressedColor = Color::Hex(0xC8C8C8);
    }
    return made;
}

PopupFrame AddPopupFrame(Node& root, game::UIBaseScreen& screen, const std::string& title, Vec2 size) {
    // The blocker goes on the root, not on the frame, so that it keeps its full size while the
    // frame springs.
    AddBlocker(root);
    PopupFrame made;
    Node& frame = root.AddChild("frame");
    made.frame = &frame;
    AddPanelFrame(frame, "panel", size).Add<engine::OpaqueCover>();
    made.body = &frame.AddChild("body");
    // The ribbon overhangs the panel by 40 on either side up to a panel width of 600; beyond that
    // it stays at 680, within the 720 of the view.
    made.title = &AddRibbon(frame, title, std::min(size.x + 80, 680.0f), {0, size.y / 2 - 6, 0});
    made.close = &AddCloseButton(frame, {size.x / 2 - 16, size.y / 2 - 16, 0});

    screen.tween = Ref<Tweener>(AddPopupSpring(frame, kPopupStartScale));
    return made;
}

TweenScale& AddPopupSpring(Node& frame, float startScale) {
    TweenScale& spring = frame.Add<TweenScale>();
    spring.from = Vec3(startScale);
    spring.to = Vec3(1);
    spring.duration = kPopupSpringSeconds;
    spring.animationCurve = BackOut;
    spring.SetEnabled(false);
    // The spring is switched off and does not set the scale yet, so it is set by hand; otherwise
    // the frame would stand at full size before its entrance.
    frame.SetLocalScale(startScale);
    return spring;
}

Node& AddLogo(Node& parent, Vec3 at, float scale, int depth) {
    Node& logo = parent.AddChild("logo", at);
    // The scale is on the logo's own node, so the sizes and places below are all for scale 1.
    logo.SetLocalScale(scale);
    AddSprite(logo, "emblem", "logo_emblem", {360, 220}, {0, 40, 0}, depth);
    Label& top = AddText(logo, "UNDERTUBE", {600, 110}, 104, {0, -40, 0}, TextKind::Title, depth + 2);
    // The colour and outline set by AddText for a title are overridden here, so these lines must
    // follow it.
    top.color = kYellow;
    top.effectDistance = {6, 6};
    Sprite& plate = AddSprite(logo, "plate", "ribbon", {420, 96}, {0, -130, 0}, depth + 1);
    Label& bottom = AddText(plate.node(), "RUNNER", {260, 70}, 62, {0, 10, 0}, TextKind::Title, depth + 3);
    bottom.effectDistance = {5, 5};
    return logo;
}

}  // namespace content::style
