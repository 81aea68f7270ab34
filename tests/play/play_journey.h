// The fixture of the whole-game journeys: the real game launched on the test's data directory and
// calendar, played through the driver by touches, as a player would.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "support/app_test.h"

namespace content {

// The swipes that take a new player's tutorial run through its lessons, in seconds of game time
// after the tap on the menu's start.
struct TutorialSwipe {
    float at;
    const char* direction;
};
inline constexpr TutorialSwipe kTutorialSwipes[] = {
    {6.1f, "up"},      // the low barrier at z 500
    {11.7f, "down"},   // the raised board at z 1100
    {15.6f, "left"},   // round the train in the middle at z 1600 ...
    {18.5f, "right"},  // ... and back in front of the ramp at z 2150
};

class PlayJourney : public AppTest {
protected:
    // Builds the game and steps it until its first scene has loaded.
    void Start();
    // Quits, moves the calendar on by `days` and starts the game again on the same saves.
    void RelaunchAfterDays(int days);

    // Runs a command and fails the test, naming the command, if it fails.
    void Do(std::string_view line);
    // The driver's `state`.
    nlohmann::json State();
    // Whether the named button can be tapped now.
    bool CanTap(const std::string& name);

    // Taps through whatever comes over the game, as a player keen to go on would, until `screen` is
    // on top with no popup over it.
    void PassPopupsUntil(const std::string& screen);

    // Taps on through whatever popups come over the screen, as a player keen to go on would, until
    // none is left.
    void PassThePopups();
    // Plays the run on until the runner crashes, lets the save-me offer go and goes on through the
    // results to the menu.
    void EndTheRun();
    // Fields are no buttons: a touch where the named text field is drawn, which selects it for typing.
    void TapTheField(const std::string& name);

    // Makes the profile a player's past the guided start, with today's login award taken (so the
    // menu stays clear), 60,000 coins and 400 gems.
    void PastTheGuidedStart();
    // Starts the game, makes the profile one past the guided start, launches again on it and taps
    // through the day's popups to the main menu.
    void StartAtTheMenuPastTheGuidedStart();

    // The guide's first purchase, from the menu: the characters, the outfit its finger points at and
    // that outfit's buy button.
    void BuyTheOutfitTheGuidePointsAt();

    // Takes the day's login award, shown by the menu or opened from its entry.
    void CollectTheDailyAward();

    // From the main menu: a run played by the bot until it dies, the save-me offer let go, the
    // celebrations and chests passed, the coins claimed and back to the menu.
    void PlayARun(float seconds = 240);

    std::ostringstream out;
    std::optional<drive::Driver> driver;
};

}  // namespace content
