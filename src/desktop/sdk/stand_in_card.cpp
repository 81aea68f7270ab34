#include "desktop/sdk/stand_in_card.h"

#include "engine/widgets/widgets.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kCardDepth = 90;       // Camera depth: above every screen and popup.
constexpr int kCardPanelDepth = 1000;  // Panel depth, which orders drawing and touches across cameras.
// Pieces are placed from the card's centre, so its edges lie 300 to either side and 320 above and
// below.
constexpr Vec2 kCard{600, 640};
constexpr Vec2 kButton{240, 100};
constexpr int kNavy = 0x1E2A4A;

constexpr const char* kCardSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="2" y="2" width="92" height="92" rx="30" fill="#1E2A4A"/>
  <rect x="8" y="8" width="80" height="80" rx="24" fill="#FFF6E3"/>
</svg>)svg";

// The ribbon that names the stand-in on every card.
constexpr const char* kRibbonSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48">
  <rect x="2" y="2" width="92" height="44" rx="18" fill="#1E2A4A"/>
  <rect x="6" y="6" width="84" height="36" rx="14" fill="#FFC629"/>
</svg>)svg";

constexpr const char* kDimSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
  <rect width="16" height="16" fill="#0B1226" fill-opacity="0.72"/>
</svg>)svg";

// The lip colour {1} is drawn first at 82 high and the top colour {0} over it at 68, which leaves
// 14 of the lip showing along the bottom.
std::string ButtonSvg(const char* top, const char* lip) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="2" y="2" width="92" height="92" rx="30" fill="#1E2A4A"/>
  <rect x="7" y="7" width="82" height="82" rx="25" fill="{1}"/>
  <rect x="7" y="7" width="82" height="68" rx="25" fill="{0}"/>
  <rect x="20" y="13" width="56" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>
</svg>)svg",
                       top, lip);
}

// The sprites and buttons below ask for their pictures by these names, so a name has to change in
// both places.
std::shared_ptr<Atlas> CardAtlas() {
    return BuildAtlas({
        {"card", kCardSvg, 96, 96, 36, 36, 36, 36},
        {"ribbon", kRibbonSvg, 96, 48, 20, 20, 20, 20},
        {"dim", kDimSvg, 16, 16},
        {"go", ButtonSvg("#4CC552", "#2C8A35"), 96, 96, 34, 34, 34, 34},
        {"other", ButtonSvg("#2F9BF0", "#1D6DB0"), 96, 96, 34, 34, 34, 34},
    });
}

// Centred across the panel; only the height is chosen, with positive y upwards from the middle.
Label& Text(Node& parent, const std::string& name, const std::string& text, Vec2 size, float fontSize,
            float y, Color color) {
    Label& label = MakeLabel(parent, name, text, size, fontSize, {0, y, 0}, 6);
    label.color = color;
    return label;
}

}  // namespace

Node& BuildStandInCard(const std::string& title, const std::string& body,
                       const std::vector<CardButton>& buttons, Tracked& owner,
                       std::function<void(std::string)> onChoice) {
    UiRoot& root = UiRoot::Create("SdkStandIn", kCardDepth);
    Node& panel = MakePanel(root.node(), "Card", kCardPanelDepth);
    const std::shared_ptr<Atlas> atlas = CardAtlas();
    // Swallows every touch that misses the card's own buttons.
    MakeButton(panel, "Background", atlas, "dim", {2000, 3000}, {}, 0);

    MakeSprite(panel, "Frame", atlas, "card", kCard, {}, 2);
    MakeSprite(panel, "Ribbon", atlas, "ribbon", {kCard.x - 40, 60}, {0, kCard.y / 2 - 50, 0}, 3);
    Text(panel, "Stand-in", "DESKTOP STAND-IN", {520, 50}, 28, kCard.y / 2 - 50, Color::Hex(kNavy));
    Label& heading = Text(panel, "Title", title, {520, 80}, 56, kCard.y / 2 - 130, Color::Hex(kNavy));
    heading.effect = Label::Effect::Outline;
    heading.effectColor = kWhite;
    heading.effectDistance = {3, 3};
    Text(panel, "Body", body, {520, 200}, 30, 20, Color::Hex(kNavy));
    // Empty until StandInSdk::Frame writes the countdown into it. It is looked up there as
    // "Card/status", so neither the panel nor this label can be renamed alone.
    Text(panel, "status", "", {520, 60}, 34, -110, Color::Hex(0xC8384F));

    // Centre to centre: 240 of button and a gap of 20 make 260.
    const float spacing = kButton.x + 20;
    // The distance between the outer centres: 0 for one button, which sits in the middle, and 260
    // for two, which sit at -130 and 130.
    const float rowWidth = spacing * static_cast<float>(buttons.size() - 1);
    // Three in one row would take 3 * 240 + 2 * 20 = 760, wider than the card's 600.
    const bool twoRows = buttons.size() > 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const CardButton& entry = buttons[i];
        // Three buttons: two on the lower row under one.
        Vec3 at{-rowWidth / 2 + spacing * static_cast<float>(i), -kCard.y / 2 + 90, 0};
        // The first button goes to (0, -120), the second to (-130, -235) and the third to (130,
        // -235). A fourth would land on the third, so three is the most a card can take.
        if (twoRows)
            at = i == 0 ? Vec3{0, -kCard.y / 2 + 200, 0}
                        : Vec3{(i == 1 ? -1.f : 1.f) * spacing / 2, -kCard.y / 2 + 85, 0};
        Button& button = MakeButton(panel, entry.name, atlas, entry.go ? "go" : "other", kButton, at, 4);
        Label& label = MakeLabel(*button.face, "label", entry.text, {kButton.x - 20, 60}, 36, {0, 6, 0}, 5);
        label.effect = Label::Effect::Outline;
        label.effectColor = Color::Hex(kNavy);
        label.effectDistance = {3, 3};
        // Copied for the callback, which runs long after the caller's list of buttons may be gone;
        // StandInSdk::Hold passes a temporary one.
        const std::string name = entry.name;
        button.onClick.Subscribe(&owner, [onChoice, name] { onChoice(name); });
    }
    return root.node();
}

Node& BuildStandInNotice(const std::string& text) {
    // One step above the card in both depths, so a notice stays readable while a card is up.
    UiRoot& root = UiRoot::Create("SdkStandInNotice", kCardDepth + 1);
    Node& panel = MakePanel(root.node(), "Notice", kCardPanelDepth + 1);
    // At 520 below the middle it clears the card, whose lower edge is at 320.
    MakeSprite(panel, "Back", CardAtlas(), "card", {660, 96}, {0, -520, 0}, 1);
    Text(panel, "Text", text, {620, 70}, 28, -520, Color::Hex(kNavy));
    return root.node();
}

}  // namespace desktop
