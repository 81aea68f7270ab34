// What the screens ask of parts built apart from them: the run and the menu model stage. Their owners
// fill these in when they come up; an empty one answers as if the part were not there, so the screens
// run alone.
#pragma once

#include <functional>
#include <string_view>

#include "game/prelude.h"

namespace game {

struct ScreenLinks {
    static ScreenLinks& Instance() { return Shared<ScreenLinks>(); }

    // The run controller.
    std::function<bool()> gameExists;
    std::function<bool()> isDead;
    std::function<bool()> isIntroEnd;
    // Whether the app left the foreground for the screen-recording guide; reading it clears it.
    std::function<bool()> takeGuideRecorded;
    std::function<void()> setButtonClicked;  // The pause button was pressed.
    std::function<void()> startNewRun;
    std::function<void()> resetSaveMeForNewRun;
    // Leaving a run for the menu: the test state reset, the menu stage started, the pause lifted.
    std::function<void()> leaveRunForMenu;
    std::function<int()> chestPickups;

    // The menu model stage: its anchors on or off; its characters' idle animations run when `idles`.
    std::function<void(bool active, bool idles)> activateModelStage;

    bool GameExists() const { return gameExists && gameExists(); }
    bool IsDead() const { return isDead && isDead(); }
    bool IsIntroEnd() const { return isIntroEnd && isIntroEnd(); }
    int ChestPickups() const { return chestPickups ? chestPickups() : 0; }
};

}  // namespace game
