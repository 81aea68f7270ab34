// Turns the track layouts under data/Tracks into the nodes of their pieces. Each kind of object a
// layout names has a builder here; whoever models a kind registers a builder of its own for it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "content/prelude.h"
#include "game/world/track_layout.h"

namespace content::cities {

// Builds one object of a layout as a child of `parent`, at the object's place.
using PieceObjectBuilder = std::function<void(Node& parent, const LayoutObject& object)>;

std::map<std::string, PieceObjectBuilder, std::less<>>& PieceObjectKinds();

// The ballast, sleepers and rails of a piece `length` long, and the floor its runner treads; the tops
// of the kerbs along it are `kerbTop`.
inline constexpr Color kSnowKerb = Color::Hex(0xF4F8FC);
void AddTrackBed(Node& piece, float length, Color kerbTop = kSnowKerb);

// The same ballast, sleepers and rails from z `from` to `to` of `parent`, drawn only, with no kerbs
// and no floor: the track a scene lays before the first piece, which it meets with no seam when
// `to` is where that piece begins.
void AddOpenTrackBed(Node& parent, float from, float to);
// The floor a runner treads from z `from` to `to` of `parent`, its top at y 0.
void AddTrackFloor(Node& parent, float from, float to);

// The piece as a child of `track`, named after it; throws LayoutError for an object kind that has
// no builder, or a value a builder cannot use. Its scenery is left to a `PieceScenery` on it, built
// when its city's keeper decides (scenery_keeper.h).
Node& BuildTrackPiece(Node& track, const TrackLayout& layout);

// Every layout in `folder` ("Tracks/NewYork"), each as a piece of `track`, which gets the keeper of
// their scenery. A layout that cannot be read is logged with its file, line and cause and left out;
// the count of pieces built is returned.
int BuildTrackPieces(Node& track, std::string_view folder);

}  // namespace content::cities
