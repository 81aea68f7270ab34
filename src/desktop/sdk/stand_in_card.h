// What the desktop SDK draws over the game: the test advert's card, the test purchase's dialog and a
// one-line notice. Each says plainly that it is the desktop's stand-in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace desktop {

struct CardButton {
    std::string name;  // Also the node's name: "skip", "pay", "fail", "cancel".
    std::string text;
    bool go = false;  // Green for going on, blue for the rest.
};

// A card on its own interface root above every other, with a dimmed, touch-swallowing background.
// `onChoice` gets the name of the button pressed. The card's "status" label can be rewritten.
engine::Node& BuildStandInCard(const std::string& title, const std::string& body,
                               const std::vector<CardButton>& buttons, engine::Tracked& owner,
                               std::function<void(std::string)> onChoice);

// A short line near the bottom of the view, on a root of its own for its owner to remove.
engine::Node& BuildStandInNotice(const std::string& text);

}  // namespace desktop
