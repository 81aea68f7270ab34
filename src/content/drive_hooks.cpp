#include "content/content.h"
#include "engine/widgets/touch_dispatch.h"
#include "game/core/drive_probe.h"

namespace content {

// Buttons are found the way a finger finds them: shown, enabled and on top.
void ConnectDriveProbe() {
    DriveProbe& probe = DriveProbe::Instance();
    probe.buttons = [] { return TouchDispatch::Instance().TappableButtons(); };
    probe.locateButton = [](const std::string& name) -> std::variant<Vec2, std::string> {
        if (const std::optional<Vec2> point = TouchDispatch::Instance().TapPoint(name)) return *point;
        return fmt::format("no button \"{}\" is shown, enabled and uncovered", name);
    };
}

}  // namespace content
