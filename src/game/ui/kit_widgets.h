// Two pieces of the shared look that need behaviour: the fat button, whose face sits on a darker
// lip, sinks onto it while held and turns grey when it cannot be used; and the progress bar, whose
// fill grows from the left.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

class FatButton : public Component {
public:
    // Written out in the source, where the widgets' classes are complete.
    std::unique_ptr<Component> Copy() const override;
    void Remap(const ::engine::CloneMap& map) override;

    // The colour's name in the face and lip sprites: "green" to go on, "yellow" to buy, "blue" for
    // the rest; "grey" is shown while the button is disabled.
    std::string colorName = "blue";
    Ref<Sprite> face, lip;
    Ref<Button> button;

    void SetColor(std::string name);
    void SetInteractable(bool interactable);
    bool interactable() const { return interactable_; }
    // The grey look alone, for a button whose touches are switched elsewhere.
    void SetGreyed(bool greyed);

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();
    bool interactable_ = true;
    bool greyed_ = false;
};

class ProgressBar : public Component {
public:
    Ref<Sprite> fill;
    float width = 300;      // Units of the whole track.
    float minimumFill = 0;  // Below this the fill's rounded ends would overlap: it is hidden.

    float value() const { return value_; }
    void SetValue(float value);  // 0..1

private:
    float value_ = 0;
};

}  // namespace game
