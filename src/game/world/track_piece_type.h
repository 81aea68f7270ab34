// The kinds of track piece. Stored by value in the authored piece data, and the key of a sub-scene's
// piece lists.
#pragma once

namespace game {

enum class TrackPieceType {
    Normal = 0,  // Drawn between its sub-scene distances.
    Tutorial = 1,
    Jetpack = 2,
    Jetpacklanding = 3,
    SubsceneTransition = 4,
    CityTransition = 5,  // Carries a portal.
    Transition = 6,
    TransitionEnd = 7,
    Chest = 8,
};

}  // namespace game
