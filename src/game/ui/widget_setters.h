// Two steps that most screens take on parts their template may leave out: a label's text and whether
// a node shows. Either does nothing when the part is missing.
#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "game/prelude.h"

namespace game {

inline void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace game
