/*
 * Turns button state into sprite names and progress into a fill's width; each FatButton setter
 * stores its part and calls Refresh, which works out both sprites from all of it.
 */
#include "game/ui/kit_widgets.h"

#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"

namespace game {

std::unique_ptr<Component> FatButton::Copy() const {
    return std::make_unique<FatButton>(*this);
}

void FatButton::Remap(const ::engine::CloneMap& map) {
    Component::Remap(map);
    map.Apply(face, lip, button);
}

void FatButton::SetColor(std::string name) {
    colorName = std::move(name);
    Refresh();
}

void FatButton::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (button) button->SetIsEnabled(interactable);
    Refresh();
}

void FatButton::SetGreyed(bool greyed) {
    greyed_ = greyed;
    Refresh();
}

void FatButton::Refresh() {
    const std::string shown = interactable_ && !greyed_ ? colorName : "grey";
    if (face) face->spriteName = "btn_face_" + shown;
    if (lip) lip->spriteName = "btn_lip_" + shown;
}

void ProgressBar::SetValue(float value) {
    value_ = Clamp01(value);
    if (!fill) return;
    // With a width of 300 and a minimumFill of 20, a value of 0.5 gives 150, while 0.05 gives 15,
    // which hides the fill.
    const float shown = width * value_;
    fill->node().SetActive(shown >= minimumFill && value_ > 0);
    fill->size.x = std::max(shown, minimumFill);
}

}  // namespace game
