// A field that takes typing once tapped: it shows its text, or a hint while empty, and gives up the
// keyboard on Return or when the finger goes down elsewhere.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/clone.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_dispatch.h"

namespace engine {

class Label;

class TextInput : public Component, public TouchListener {
public:
    CLONEABLE(TextInput, Component, label, onChange, onSubmit)

    Ref<Label> label;
    std::string defaultText;  // Shown while empty.
    Color defaultColor = kGrey;
    int characterLimit = 0;  // Characters, not bytes; 0 for none.

    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

    const std::string& value() const { return value_; }
    void SetValue(std::string value);
    bool selected() const { return selected_; }
    void SetSelected(bool selected);

    void OnClick() override { SetSelected(true); }

protected:
    void Awake() override;
    void Start() override { Show(); }
    void OnDisable() override { SetSelected(false); }
    void Update() override;

private:
    void Show();

    std::string value_;
    bool selected_ = false;
    Color textColor_ = kWhite;
};

}  // namespace engine
