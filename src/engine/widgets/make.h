// Short ways to put the common widgets on a node, so that a screen's template reads as a list of
// what it shows:
//
//     Node& popup = MakePanel(root, "popup", 10);
//     MakeSprite(popup, "frame", atlas, "panel", {640, 900});
//     MakeLabel(popup, "title", "REWARDS", {400, 80}, 56, {0, 420, 0}).effect = Label::Effect::Outline;
//     MakeButton(popup, "play", atlas, "button_green", {380, 120}, {0, -360, 0}).onClick.Subscribe(...);
#pragma once

#include <memory>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"

namespace engine {

Node& MakePanel(Node& parent, std::string name, int depth);
// A clipping panel with a scroll view, its window centred on the node.
ScrollView& MakeScrollView(Node& parent, std::string name, int depth, Vec2 window,
                           ScrollView::Movement movement = ScrollView::Movement::Vertical);
// Nine-sliced when the atlas gives the picture borders.
Sprite& MakeSprite(Node& parent, std::string name, std::shared_ptr<Atlas> atlas, std::string sprite,
                   Vec2 size, Vec3 at = {}, int depth = 0);
Label& MakeLabel(Node& parent, std::string name, std::string text, Vec2 size, float fontSize, Vec3 at = {},
                 int depth = 0);
// A button drawn by the sprite on its own node; whatever is put on its child "face" sinks while it
// is held.
Button& MakeButton(Node& parent, std::string name, std::shared_ptr<Atlas> atlas, std::string sprite,
                   Vec2 size, Vec3 at = {}, int depth = 0);

}  // namespace engine
