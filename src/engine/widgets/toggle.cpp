/*
 * Keeps an on/off value in step with its checkmark and, when switched on, switches off the rest of
 * its group.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget.h"

namespace engine {

void Toggle::Awake() {
    if (!node().Get<TouchArea>()) node().Add<TouchArea>();
    if (checkmark) checkmark->SetEnabled(value_);
}

void Toggle::Set(bool value) {
    if (value == value_) return;
    value_ = value;
    if (checkmark) checkmark->SetEnabled(value);
    if (value && group != 0) {
        // Set(false) never reaches this loop, so the calls do not recurse; the others announce
        // their change before this one does.
        for (const Ref<Toggle>& other : Scene::Current().Top().GetAllInChildren<Toggle>()) {
            if (other.Get() != this && other->group == group) other->Set(false);
        }
    }
    onChange(value);
}

void Toggle::OnClick() {
    if (group != 0 && value_ && !optionCanBeNone) return;
    Set(!value_);
}

}  // namespace engine
