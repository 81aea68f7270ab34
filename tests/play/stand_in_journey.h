// The fixture of the whole-game journeys on the desktop's stand-in for the phone, which answers the
// game's videos and payments as the test scripts them (or, `withSdk` off, with no bridge at all), with
// a player past the guided start and a network to find.
#pragma once

#include <memory>
#include <string>

#include "desktop/sdk/stand_in_sdk.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/platform/vesk_sdk.h"
#include "game/ui/carousel.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {

class StandInJourney : public PlayJourney {
protected:
    void SetUp() override {
        Launch();
        game::PlayerInfo& player = game::PlayerInfo::Instance();
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        player.ReceiveDailyLandingPayout(1, {});  // today's award is taken: the menu stays clear
        player.SetAmountOfKeys(0);
        // No run here beats the best score, so no celebration comes between a run and its results.
        player.SetHighestScore(1 << 30);
        driver.reset();
        Relaunch();
        Launch();
        Do("wait 3");
        PassPopupsUntil("FrontUI");
    }

    // Starts the game on a new stand-in.
    void Launch() {
        if (withSdk) {
            sdk = std::make_shared<desktop::StandInSdk>(game::AppConfig::Instance(), dataDirectory.Path());
            sdk->drawsCards = false;
            game::VeskSdk::Instance().SetBridge(sdk);
        }
        // The offers that look for a network before they ask the phone find one.
        game::ProfileServices::Instance().hasNetwork = [] { return true; };
        Start();
    }

    engine::Ref<game::UIScreenController> Screens() const { return game::UIScreenController::Instance(); }
    std::string Top() const { return Screens()->GetTopScreenName().value_or(""); }
    std::string Popup() const { return Screens()->GetCurrentPopupName(); }

    template <class T>
    T* Cached(const char* name) const {
        return dynamic_cast<T*>(Screens()->GetScreenFromCache(name).Get());
    }

    // Back to the menu: a run is left from its pause screen, a collection screen by its home button,
    // and what comes over them is passed.
    void BackToTheMenu() {
        for (int turn = 0; turn < 10 && !(Top() == "FrontUI" && Popup().empty()); ++turn) {
            if (!Popup().empty()) {
                for (const char* onwards : {"continue", "skip", "collect", "get", "know", "close"})
                    if (CanTap(onwards)) {
                        Do(std::string("tap ") + onwards);
                        break;
                    }
            } else if (Top() == "IngameUI") {
                Do("wait 1");
                Do("tap pause");
                Do("tap menu");
            } else if (Top() == "GameoverUI" && CanTap("claim")) {
                Do("tap claim");
            } else if (Top() == "GameoverUI" && CanTap("menu")) {
                Do("tap menu");
            } else if (CanTap("home")) {
                Do("tap home");
            }
            Do("wait 1");
        }
        PassPopupsUntil("FrontUI");
    }

    // Centres the screen's carousel on the cell of that item.
    void CentreOn(const char* screen, const std::string& item) {
        for (const engine::Ref<game::CenterOnChild>& centerer :
             Screens()->GetScreenFromCache(screen)->node().GetAllInChildren<game::CenterOnChild>()) {
            for (const engine::Ref<engine::Node>& cell : centerer->node().Children())
                if (cell->name.ends_with(item)) {
                    centerer->CenterOnTransform(cell, true);
                    return;
                }
        }
        FAIL() << "no cell of " << item;
    }

    bool withSdk = true;  // Off: the game as `--no-sdk` starts it, with no bridge at all.
    std::shared_ptr<desktop::StandInSdk> sdk;
};

}  // namespace content
