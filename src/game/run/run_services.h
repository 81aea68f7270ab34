// What the run asks of the parts of the game around it: the screens and popups, the menu
// choreography, the camera clips, and a few world-wide track operations. Each hook is
// filled in by the part that answers it; an empty one does nothing or gives the stated fallback, so
// a run plays headless with none of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

struct RunServices {
    static RunServices& Instance() { return Shared<RunServices>(); }

    // Screens and popups.
    std::function<void(std::string_view name)> pushScreen;
    std::function<void(std::string_view name)> queuePopup;
    std::function<void()> closePopup;            // Closes the popup on top.
    std::function<std::string()> topScreenName;  // "" when there is no screen controller.
    std::function<bool()> hasScreenController;   // False when empty.
    std::function<void()> showMainMenu;
    std::function<void()> gameOverTriggered;                    // The game-over screen.
    std::function<void(bool)> setGetButtonPressed;              // The screen controller's isGetBtnPressed.
    std::function<void(const std::string& text)> queueMessage;  // One line in the slide-in bar.
    std::function<void()> startCountDown;             // The in-run screen's countdown after a revive.
    std::function<void(bool)> setPauseButtonVisible;  // The in-run screen's pause button.

    // Menu choreography and camera clips.
    // Plays a camera clip at that speed and gives its length in seconds at speed 1; 0 when empty.
    std::function<float(std::string_view name, float speed)> playCameraAnimation;
    std::function<void(float speed)> setCameraAnimationSpeed;
    std::function<void()> startIdleRummages;  // The runner idles on the menu stage.
    std::function<void()> onNewGameStart;     // The choreography leaves the menu stage.
    std::function<void()> continueChoreography;
    // Subscribes a one-shot call to the end of the runner's or the guard's intro path. Empty: there
    // is no path; the runner's intro ends as the on-foot state starts, and the guard stays close.
    std::function<void(std::function<void()>)> onPlayerPathStop;
    std::function<void(std::function<void()>)> onGuardPathStop;

    // World.
    std::function<void(float characterZ)> activateAutoPilot;  // Moving obstacles close ahead freeze.
    std::function<void()> restartSpawnUpgrades;               // The power-up spawn choice starts over.

    // Platform: the back or Home key, and the game-over interstitial when the ad rules allow it.
    std::function<void()> quit;
    std::function<void()> showGameOverFullAd;

    template <class... Args, class... Given>
    static void Call(const std::function<void(Args...)>& hook, Given&&... args) {
        if (hook) hook(std::forward<Given>(args)...);
    }
};

}  // namespace game
