// What the economy asks of the screens, which are built apart from it: opening popups by name, the
// chest celebration, the mission engine's questions at a run's end and the character screen's
// purchase outcome. The screen controller and the
// character screen manager fill these in; an empty one does nothing, so the rules run alone.
#pragma once

#include <functional>
#include <string_view>

#include "game/economy/character_type.h"
#include "game/prelude.h"

namespace game {

struct EconomyScreens {
    static EconomyScreens& Instance() { return Shared<EconomyScreens>(); }

    std::function<bool()> hasScreenController;  // popups are only opened when there is one
    std::function<void(std::string_view popup)> pushPopup;
    std::function<void(std::string_view popup)> queuePopup;
    // Queued behind the popup on screen, ahead of whatever else waits.
    std::function<void(std::string_view popup)> queuePopupNext;
    std::function<bool(std::string_view popup)> isPopupAlreadyQueued;
    std::function<void()> queueChest;
    std::function<bool()> checkNetwork;
    // The mission engine, as a run closes: whether it is being left from the pause screen, and the
    // whole seconds since the runner last changed lane (the run's links answer this one).
    std::function<bool()> isPauseScreenOnTop;
    std::function<int()> secondsInLane;
    // Calls `call` each time a popup has closed, for as long as `owner` lives or until unsubscribed.
    std::function<void(Tracked* owner, std::function<void()> call)> subscribePopupClosed;
    std::function<void(const Tracked* owner)> unsubscribePopupClosed;

    // The character screen manager.
    std::function<void(Characters::CharacterType type, int theme)> selectCharacter;
    std::function<void(Characters::CharacterType type, int theme)> characterPurchaseSuccessful;
    std::function<void()> characterPurchaseFailure;
    std::function<void()> clearPurchaseInProgress;

    bool ControllerExists() const { return hasScreenController && hasScreenController(); }
    void Push(std::string_view popup) const {
        if (ControllerExists() && pushPopup) pushPopup(popup);
    }
    void Queue(std::string_view popup) const {
        if (ControllerExists() && queuePopup) queuePopup(popup);
    }
    void QueueNext(std::string_view popup) const {
        if (!ControllerExists()) return;
        if (queuePopupNext)
            queuePopupNext(popup);
        else if (queuePopup)
            queuePopup(popup);
    }
};

}  // namespace game
