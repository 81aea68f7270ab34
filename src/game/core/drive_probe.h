// What the driver may ask of the game: which screen is up, where a button is, what the run is doing,
// and how the bot would steer. The screens, the widgets and the run fill in these hooks as they come
// up; a command that needs a hook left empty fails and says which.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/host/input.h"
#include "game/prelude.h"

namespace game {

struct DriveProbe {
    static DriveProbe& Instance() { return Shared<DriveProbe>(); }

    // The names of the screen and of the popup on top; empty when there is none.
    std::function<std::string()> screen;
    std::function<std::string()> popup;

    // The names of the buttons that a tap would reach now.
    std::function<std::vector<std::string>()> buttons;
    // Where a tap on the named button lands, in screen pixels from the bottom left, or why it cannot:
    // there is no such button, or it is hidden or covered.
    std::function<std::variant<Vec2, std::string>(const std::string& name)> locateButton;
    // The name of the button that the guided start's finger points at; empty while no finger shows.
    std::function<std::string()> guide;
    // Opens the named screen or popup over what is up, as a button of the game would; empty, or why
    // it cannot. For pictures of screens that play reaches only after a long way.
    std::function<std::string(const std::string& name)> open;

    // The gesture the bot makes in this frame, from what lies ahead of the runner; nothing for none.
    std::function<std::optional<Gesture>()> botMove;
    std::function<bool()> dead;

    // Makes the profile a seasoned player's: past the tutorial, of a level that opens every city,
    // with the runs made that open the mine, and owed no visit to a city.
    std::function<void()> veteran;

    // The run's values, each a name and its value as JSON text, in the order they are shown.
    std::function<std::vector<std::pair<std::string, std::string>>()> runState;
};

}  // namespace game
