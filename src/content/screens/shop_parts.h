// Pieces the shop, upgrade and achievement screens share: a cream panel holding a list that scrolls
// inside its window, and the section title row of such a list.
#pragma once

#include "content/prelude.h"
#include "content/style/style.h"
#include "game/ui/ui_base_screen.h"

namespace content::shop {

struct ScrollList {
    Node* panel = nullptr;    // The cream frame.
    Node* window = nullptr;   // The clipping panel with the scroll view.
    Node* content = nullptr;  // Where the rows go: the top left corner of the list.
    ScrollView* scroll = nullptr;
    Table* table = nullptr;  // One column, top down.
    float frameHeight = 0;   // The frame's height, grown on a tall screen.
};

// A frame of `size` at `at`; its list is inset by a margin and clipped to it. On a screen taller than
// the layout the frame and its list grow by the extra height. The list's window has its origin at
// the top of its clip region; the rows go down from there.
ScrollList AddScrollList(Node& parent, Vec2 size, Vec3 at, int panelDepth);

// The screen's entrance: the list's frame springs in. AfterShow waits for it.
void AddEntrance(game::UIBaseScreen& screen, const ScrollList& list);

// The title row of a section: a ribbon with the big line, and the small line under it.
void BuildListTitle(Node& row, float width);

}  // namespace content::shop
