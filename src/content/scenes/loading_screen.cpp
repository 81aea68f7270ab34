#include <future>

#include "content/scenes/scenes.h"
#include "engine/host/files.h"
#include "engine/widgets/widgets.h"
#include "game/core/global_init.h"
#include "game/core/load_scene.h"

namespace content {
namespace {

constexpr Vec2 kPicture{720, 1280};
constexpr glm::ivec2 kPixels{720, 1280};                  // The picture's, a pixel a unit.
constexpr const char* kDrawnLaunchPath = "Drawn/Launch";  // Written by the build.
constexpr const char* kLaunchName = "launch";
constexpr Vec2 kBar{520, 44};
constexpr float kBarY = -470;

std::string Drawing(std::string_view path) {
    std::optional<std::string> svg = Resources::Instance().Text(path);
    if (!svg) throw FatalError(fmt::format("The drawing data/{}.svg is missing", path));
    return std::move(*svg);
}

// Read as the build drew it, or drawn afresh where that is missing or was drawn from another
// drawing; on a thread of its own while start-up goes on. The first frame waits for it.
std::shared_ptr<Texture> LaunchPicture() {
    const auto draw = [svg = Drawing("Sprites/Launch/launch"),
                       file = Resources::Instance().File(kDrawnLaunchPath)] {
        std::optional<Image> image;
        if (file)
            image = DrawnPictures::Read(ReadFile(*file).value_or(""))
                        .Take(kLaunchName, svg, kPixels.x, kPixels.y);
        if (!image) image = RasteriseSvg(svg, kPixels.x, kPixels.y);
        if (!image) throw FatalError("The drawing data/Sprites/Launch/launch.svg could not be drawn");
        return std::move(*image);
    };
    return std::make_shared<Texture>(kPixels.x, kPixels.y, std::async(std::launch::async, draw).share());
}

std::shared_ptr<Atlas> BarAtlas() {
    constexpr int kEnd = 22;  // The rounded ends keep their shape as the bar stretches.
    return BuildAtlas({
        {"bar_back", Drawing("Sprites/Launch/bar_back"), 96, 48, kEnd, kEnd, 0, 0},
        {"bar_fill", Drawing("Sprites/Launch/bar_fill"), 96, 48, kEnd, kEnd, 0, 0},
    });
}

Label& Title(Node& parent, const char* name, const char* text, float size, float y, Color color) {
    Label& title = MakeLabel(parent, name, text, {660, size * 1.3f}, size, {0, y, 0}, 4);
    title.color = color;
    title.effect = Label::Effect::Outline;
    title.effectColor = Color::Hex(0x1E2A4A);
    title.effectDistance = {5, 5};
    return title;
}

}  // namespace

// The picture, the title and a bar that fills as the shared scene and the cities come in. It removes
// itself when they are all in.
void BuildLoadingScreen(Node& parent) {
    UiRoot& root = UiRoot::Create("LoadingScreen", 20, parent);
    Node& screen = root.node();
    Node& panel = MakePanel(screen, "Panel", 0);

    UiTexture& picture = panel.AddChild("Picture").Add<UiTexture>();
    picture.SetMainTexture(LaunchPicture());
    picture.size = kPicture;
    LaunchAdpter& fit = picture.node().Add<LaunchAdpter>();
    fit.texture = picture;
    fit.root = root;

    Title(panel, "Title", "UNDERTUBE", 100, 430, Color::Hex(0xFFC629)).node().SetLocalEulerAngles({0, 0, 4});
    Title(panel, "Subtitle", "RUNNER", 84, 330, kWhite).node().SetLocalEulerAngles({0, 0, 4});

    const std::shared_ptr<Atlas> atlas = BarAtlas();
    Node& bar = panel.AddChild("Bar", {0, kBarY, 0});
    Sprite& back = MakeSprite(bar, "Back", atlas, "bar_back", kBar, {}, 2);
    // Stretched from its left end as the value grows.
    const Vec2 inner = kBar - Vec2(6, 6);
    Sprite& fill = MakeSprite(bar, "Fill", atlas, "bar_fill", inner, {-inner.x / 2, 0, 0}, 3);
    fill.pivot = {0, 0.5f};
    Slider& slider = bar.Add<Slider>();
    slider.foreground = fill;

    Label& loading = Title(panel, "Loading", "", 34, kBarY + 58, kWhite);
    loading.effectDistance = {3, 3};

    LoadScene& load = screen.Add<LoadScene>();
    load.loadingLbl = loading;
    load.slider = slider;
    load.background = picture;
    load.barFrame = back;
}

}  // namespace content
