// The answers the economy gives the profile: the trial in play and the
// daily award's popup. LoadCatalogues connects them at start-up.
#pragma once

namespace game {

void ConnectEconomyToProfile();

}  // namespace game
