/*
 * Sets up a 540 by 960 screen with a UI root and a small atlas drawn from SVG text, and gives
 * short ways to add widgets and to move one finger over them. The Add helpers pass on to the
 * engine's Make functions, filling in the shared atlas where a picture is needed. The finger calls
 * tell Input first and step the app after, so the frame they run already has the touch.
 */
#include "support/widget_kit.h"

#include "engine/host/screen.h"

#include "engine/host/input.h"

using namespace engine;

namespace {

// The inner square lies 6 inside the outer one and its corner radius is 6 less (30 to 24), which
// keeps the dark rim even round the corners.
constexpr const char* kPanelSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="2" y="2" width="92" height="92" rx="30" fill="#1E2A4A"/>
  <rect x="8" y="8" width="80" height="80" rx="24" fill="#FFF6E3"/>
</svg>)svg";

// The lighter green ends at 75 and the darker at 89, which leaves a darker edge along the bottom.
constexpr const char* kGreenButtonSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="2" y="2" width="92" height="92" rx="30" fill="#1E2A4A"/>
  <rect x="7" y="7" width="82" height="82" rx="25" fill="#2C8A35"/>
  <rect x="7" y="7" width="82" height="68" rx="25" fill="#4CC552"/>
  <rect x="20" y="13" width="56" height="12" rx="6" fill="#FFFFFF" fill-opacity="0.35"/>
</svg>)svg";

constexpr const char* kCoinSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <defs><radialGradient id="gold" cx="40%" cy="35%" r="70%">
    <stop offset="0%" stop-color="#FFF3A0"/><stop offset="100%" stop-color="#E89B00"/></radialGradient></defs>
  <circle cx="32" cy="32" r="30" fill="#1E2A4A"/>
  <circle cx="32" cy="32" r="25" fill="url(#gold)"/>
  <circle cx="32" cy="32" r="15" fill="none" stroke="#C77C00" stroke-width="4"/>
  <path d="M26 20 L34 20 L30 31 L38 31 L27 46 L30 34 L23 34 Z" fill="#FFFBE0"/>
</svg>)svg";

constexpr const char* kRowSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="2" y="2" width="60" height="60" rx="18" fill="#1E2A4A"/>
  <rect x="6" y="6" width="52" height="52" rx="14" fill="#DDEEFB"/>
</svg>)svg";

}  // namespace

KitTest::KitTest() {
    Screen::Instance().Resize(540, 960);
    root = &UiRoot::Create();
    atlas = MakeAtlas();
}

std::shared_ptr<Atlas> KitTest::MakeAtlas() {
    // AddSprite and AddButton ask for pictures by these names. The first two numbers repeat the
    // drawing's own width and height.
    return BuildAtlas({
        {"panel", kPanelSvg, 96, 96, 36, 36, 36, 36},
        {"button_green", kGreenButtonSvg, 96, 96, 34, 34, 34, 34},
        {"coin", kCoinSvg, 64, 64},
        {"row", kRowSvg, 64, 64, 24, 24, 24, 24},
    });
}

Node& KitTest::AddPanel(Node& parent, const std::string& name, int depth) {
    return MakePanel(parent, name, depth);
}

Sprite& KitTest::AddSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                           Vec3 at, int depth) {
    return MakeSprite(parent, name, atlas, sprite, size, at, depth);
}

Label& KitTest::AddLabel(Node& parent, const std::string& text, Vec2 size, float fontSize, Vec3 at,
                         int depth) {
    // Every label gets the same name, so only the returned reference tells one from another.
    return MakeLabel(parent, "label", text, size, fontSize, at, depth);
}

Button& KitTest::AddButton(Node& parent, const std::string& name, Vec2 size, Vec3 at, int depth) {
    return MakeButton(parent, name, atlas, "button_green", size, at, depth);
}

void KitTest::Press(Vec2 at) {
    finger = at;
    Input::Instance().Press(at);
    Step();
}

void KitTest::MoveTo(Vec2 at) {
    finger = at;
    Input::Instance().Move(at);
    Step();
}

// The finger lifts where the last press or move left it. Two steps are made here, so a whole Tap
// takes three.
void KitTest::Release() {
    Input::Instance().Release(finger);
    Step();
    Step();
}

void KitTest::Tap(Vec2 at) {
    Press(at);
    Release();
}
