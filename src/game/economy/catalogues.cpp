/*
 * Runs the table loaders one after another and finally connects the economy to the profile, when
 * the tables have been through loading. Loaders that return a success flag go through Report,
 * which logs the path of a table that did not load and lets the remaining loaders run.
 */
#include "game/economy/catalogues.h"

#include "engine/base/log.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/economy/chests_data.h"
#include "game/economy/daily_landing_awards.h"
#include "game/economy/economy_services.h"
#include "game/economy/helmets.h"
#include "game/economy/level_exp_manager.h"
#include "game/economy/tasks_data.h"
#include "game/economy/upgrades.h"

namespace game {
namespace {

void Report(bool loaded, std::string_view path) {
    if (!loaded) engine::Log::Error("The catalogue {} did not load.", path);
}

}  // namespace

void LoadCatalogues() {
    TasksData::LoadFiles();
    Upgrades::LoadFile();
    Report(Characters::LoadFile(), Characters::path);
    ChestsData::LoadFile();
    Report(CharacterThemes::LoadFile(), CharacterThemes::path);
    Report(DailyLandingAwards::LoadFile(), DailyLandingAwards::path);
    Achievements::LoadFile();
    Report(Helmets::Load(), Helmets::path);
    LevelExpManager::LoadFile();
    ConnectEconomyToProfile();
}

}  // namespace game
