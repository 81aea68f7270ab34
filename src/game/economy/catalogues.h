// Loads every packaged catalogue at start-up, in the order the tables depend on one another. A
// malformed table throws engine::FatalError naming the table and the cause; a missing one is
// logged, and its readers find no rows or the built-in defaults.
#pragma once

namespace game {

void LoadCatalogues();

}  // namespace game
