// The chest and wheel popups' templates, and the menu's chest shortcut.
#pragma once

#include "content/prelude.h"

namespace content {

void BuildBoxOpenPopup(Node& root);
void BuildBoxPreviewPopup(Node& root);
void BuildLotteryPopup(Node& root);
// The chest shortcut: a button that glows while a free chest is ready and leads to the shop's chests.
Node& AddChestShortcut(Node& parent, Vec3 at, float size);

}  // namespace content
