// The one-line message: a label that shows a text for 2 s, squashes it flat and, half a second
// later, asks the slide-in controller for the next. It runs on the game clock, so a pause holds it.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

class UIMessageHelper : public Component {
public:
    Color shownColor = kWhite;

    void ShowMessage(const std::string& message, bool bigText);
    // Hides the label; a text it still held stays hidden until the next message.
    void DisableShowLabel();
    void SetTemporaryHidden(bool hidden);

protected:
    void Awake() override;

private:
    Routine FadeOut();

    Ref<Label> _label;
    bool _wasPermanentlyHidden = false;
    RoutineHandle fading_;
};

}  // namespace game
