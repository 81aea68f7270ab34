// What every city's track shares: the lane markers, the track component and its pieces, and the
// layout lines of the objects that only some cities place (water, crocodiles, walls, portals, the
// mine's passages and its cart ride).
#pragma once

#include <array>
#include <string_view>

#include "content/prelude.h"
#include "game/core/language_key.h"

namespace content::cities {

// The light of a city: its sky and fog, and the sun's and the shade's colours. While the city is
// the one being laid, the world is lit so; once it is left, the light it found comes back.
struct CityLight {
    Color skyTop, skyHorizon, fog, sun, ambient;
};

// The track of the city `cityName`: lane markers, the `Track`, its light, and every layout under
// "Tracks/" + cityName as a piece.
void BuildCityTrack(Node& node, std::string_view cityName, float cleanUpDistance, const CityLight& light);

// The city's exit, the gate that fades as a run leaves the city, under the track's node and named
// as its `changeCity` (city_exit.cpp).
void BuildCityExit(Node& trackNode, std::string_view cityName);

// A city above ground of two sub-scenes: a street, where the city may end, then a waterside after
// it, each with its own music. Registers its asset, its track and its scene under `key`.
struct SurfaceCity {
    std::string_view key;  // "Paris": the asset "City/Paris", the layouts in "Tracks/Paris"
    game::LanguageKey name;
    int order = 0, lockedTaskSet = 0;
    std::string_view streetMusic, watersideMusic;
    CityLight light;
    std::array<float, 4> distort{};  // How the world bends away toward the horizon (`City::distort`).
};
void RegisterSurfaceCity(Resources& resources, const SurfaceCity& city);

// The builders of the layout lines below, over whatever a line of the same kind had before:
//
//     portal     z 800                       a gate across all lanes to the piece's `nextcity`
//     water      lane left z 100 length 90   a fatal strip of water in one lane
//     crocodile  lane mid z 300 speed 0.4    crawls toward the runner; jump it or change lane
//     wall       lane left z 100             a wall beside an outer lane to run along
//     tunnel     z 100 length 200            a roofed passage over all lanes
//     stair      z 100 length 200 type down  a mine passage: `down` speeds the cart up, `up` ends it
//     mineexit   z 200                       where the cart ride ends, across all lanes
//     minecar    lane mid z 100              a cart to board again after the set piece
//     speedpad   lane mid z 60               a pad on the ground that starts a burst of speed
//     boundpad   lane mid z 80               a spring pad: `height` (70) and `distance` (400)
void RegisterCityObjectKinds();
// Kerbside lamps, signs, windmills, pinwheels and pigeons that wake with their piece
// (lit_objects.cpp).
void RegisterRoadsideObjectKinds();
// The mine's set piece, `blackcat` (mine_set_piece.cpp).
void RegisterMineSetPiece();

// Each city's scenery, registered before its pieces are built.
void RegisterParisScenery();
void RegisterBangkokScenery();
void RegisterMineScenery();

void RegisterParis(Resources& resources);
void RegisterBangkok(Resources& resources);
void RegisterMine(Resources& resources);

}  // namespace content::cities
