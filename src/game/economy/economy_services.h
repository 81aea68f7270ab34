// Start-up of the economy: its catalogues, and the answers it gives the profile (missions, badges,
// trials, daily awards). Run once, before the profile is first used.
#pragma once

namespace game {

// Loads the catalogues (throwing engine::FatalError for a malformed one) and connects the profile.
void StartEconomy();
// Only the connection, for tests that bring their own tables.
void ConnectEconomyToProfile();

}  // namespace game
