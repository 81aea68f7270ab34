/*
 * Installs the callbacks through which the run, the screens and the economy reach each other
 * without direct calls. Awake writes them into the shared RunServices, ScreenLinks and
 * EconomyScreens objects, and OnDestroy empties them. Callbacks that need a controller, the in-run
 * screen or the game look it up at the moment of the call, so they can be installed before it
 * exists. When it is absent they do nothing or return false, zero or an empty string. A
 * RunServices hook added in Awake needs its own line in OnDestroy.
 */
#include "game/ui/run_screen_links.h"

#include <utility>

#include "engine/scene/time.h"
#include "game/economy/economy_screens.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/run_services.h"
#include "game/run/save_me_manager.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"

namespace game {
namespace {

// Gives an empty reference when there is no controller, so callers test the result before using
// it.
Ref<IngameScreen> Hud() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    return screens ? screens->GetScreenFromCache("IngameUI").As<IngameScreen>() : Ref<IngameScreen>();
}

// Wraps an operation so that it runs only when a screen controller exists. The wrapper returns
// nothing, so hooks that must answer, such as topScreenName, are written out by hand.
template <class Call>
auto WithScreens(Call call) {
    return [call](auto&&... args) {
        if (const Ref<UIScreenController> screens = UIScreenController::Instance()) call(*screens, args...);
    };
}

}  // namespace

void RunScreenLinks::Awake() {
    RunServices& run = RunServices::Instance();
    run.pushScreen =
        WithScreens([](UIScreenController& s, std::string_view name) { s.PushScreen(std::string(name)); });
    run.queuePopup =
        WithScreens([](UIScreenController& s, std::string_view name) { s.QueuePopup(std::string(name)); });
    run.closePopup = WithScreens([](UIScreenController& s) { s.ClosePopup(); });
    run.topScreenName = [] {
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        // No controller and no top screen look the same to the caller: both give an empty string.
        return screens ? screens->GetTopScreenName().value_or("") : std::string();
    };
    run.hasScreenController = [] { return UIScreenController::isInstanced(); };
    run.showMainMenu = WithScreens([](UIScreenController& s) { s.ShowMainMenu(); });
    run.gameOverTriggered = WithScreens([](UIScreenController& s) { s.GameOverTriggered(); });
    run.setGetButtonPressed = [](bool pressed) { UIScreenController::isGetBtnPressed() = pressed; };
    run.queueMessage = [](const std::string& text) {
        if (const Ref<UISliderInController> bar = UISliderInController::Instance()) bar->QueueMessage(text);
    };
    run.startCountDown = [] {
        if (const Ref<IngameScreen> hud = Hud()) hud->CountDown();
    };
    run.setPauseButtonVisible = [](bool visible) {
        if (const Ref<IngameScreen> hud = Hud()) hud->SetPauseButtonVisibility(visible);
    };

    ScreenLinks& screens = ScreenLinks::Instance();
    screens.gameExists = [] { return static_cast<bool>(Game::Instance()); };
    screens.isDead = [] {
        const Ref<Game> game = Game::Instance();
        // Without a game the answer is false, so a missing run counts as not dead.
        return game && game->isDead;
    };
    screens.isIntroEnd = [] {
        const Ref<Game> game = Game::Instance();
        return game && game->IsIntroEnd;
    };
    // The recording guide sent the player away: coming back from it is no reason to pause.
    screens.takeGuideRecorded = [] {
        const Ref<Game> game = Game::Instance();
        // Reads the mark and clears it in one step: the first call after a recording returns true,
        // the next one false.
        return game && std::exchange(game->okguiderecorded, false);
    };
    screens.setButtonClicked = [] {
        if (const Ref<Game> game = Game::Instance()) game->wasButtonClicked = true;
    };
    screens.startNewRun = [] {
        if (const Ref<Game> game = Game::Instance()) game->StartNewRun(false);
    };
    screens.resetSaveMeForNewRun = [] { SaveMeManager::ResetSaveMeForNewRun(); };
    // A run left from the pause screen: no game over, the clock running again, the menu stage up.
    screens.leaveRunForMenu = [] {
        const Ref<Game> game = Game::Instance();
        if (!game) return;
        game->TriggerPause(false);
        game->ResetTest(false);
        game->StartTopMenu();
    };
    screens.chestPickups = [] { return GameStats::Instance().chestPickups(); };

    EconomyScreens::Instance().secondsInLane = [] {
        const Ref<Game> game = Game::Instance();
        const Ref<Character> character = game ? game->GetCharacter() : Ref<Character>();
        // The cast drops the fraction, so 7.9 seconds in a lane count as 7. No game or no
        // character gives 0.
        return character ? static_cast<int>(Time::Now() - character->sameLaneTimeStamp) : 0;
    };
}

void RunScreenLinks::OnDestroy() {
    RunServices& run = RunServices::Instance();
    // RunServices is emptied hook by hook, which leaves anything else it holds untouched.
    run.pushScreen = run.queuePopup = nullptr;
    run.closePopup = run.showMainMenu = run.gameOverTriggered = run.startCountDown = nullptr;
    run.topScreenName = nullptr;
    run.hasScreenController = nullptr;
    run.setGetButtonPressed = run.setPauseButtonVisible = nullptr;
    run.queueMessage = nullptr;
    // Here the whole object is replaced by a default one, so a hook added to ScreenLinks needs no
    // line of its own.
    ScreenLinks::Instance() = {};
    EconomyScreens::Instance().secondsInLane = nullptr;
}

}  // namespace game
