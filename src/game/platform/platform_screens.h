// What the ad and video code asks of the screens, which are built apart from it: opening and closing
// popups by name, the network check and the no-video message. The screen controller fills these in;
// an empty one does nothing, the network counts as reachable and no popup is on top.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

struct PlatformScreens {
    static PlatformScreens& Instance() { return Shared<PlatformScreens>(); }

    std::function<void(std::string_view popup)> pushPopup;
    std::function<void(std::string_view popup)> closePopup;  // That popup, if it is open.
    std::function<bool()> checkNetwork;
    std::function<void()> noFreeViewMessage;  // The slide-in saying that no video is available.

    void Push(std::string_view popup) const {
        if (pushPopup) pushPopup(popup);
    }
    void Close(std::string_view popup) const {
        if (closePopup) closePopup(popup);
    }
    bool NetworkReachable() const { return !checkNetwork || checkNetwork(); }
    void NoFreeView() const {
        if (noFreeViewMessage) noFreeViewMessage();
    }
};

}  // namespace game
