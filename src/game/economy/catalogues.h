// Loads every packaged catalogue at start-up, in the order the tables depend on one another, then
// connects the economy's answers to the profile (the trial in play, the daily award). A
// malformed table throws engine::FatalError naming the table and the cause; a missing one is
// logged, and its readers find no rows or the built-in defaults.
#pragma once

namespace game {

void LoadCatalogues();

}  // namespace game
