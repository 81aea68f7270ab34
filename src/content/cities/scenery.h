// How a city dresses its track. For each sub-scene a city names the kind of place the track runs
// through (street, station, tunnel, bridge, canal), rows of props beside the track at two depths on
// both sides, and things that pass overhead; its palette paints them. Every piece is dressed from
// the description of its city and sub-scene when it is built, into a few merged meshes, so that a
// piece's scenery costs a handful of draws however many props it holds.
//
//     CityScenery city;
//     city.palette = {...};
//     SubSceneScenery& street = city.subScenes[0];
//     street.kind = SceneryKind::Street;
//     street.nearRows.push_back({.x = 52, .gap = 6, .props = {{LampPost, 12}, {Fence, 40, 2}}});
//     street.farRows.push_back({.x = 100, .props = {{BrickFront, 60}, {TallFront, 70}}});
//     street.overhead.push_back({SteelBridge, 400, 40});
//     RegisterCityScenery("NewYork", std::move(city));
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "content/prelude.h"
#include "engine/render/mesh_builder.h"
#include "game/world/track_layout.h"

namespace content::cities {

// The colours a city's scenery is painted in. `sky` and `fog` are the city's light as its art sets
// it; the shells tint water from the sky.
struct CityPalette {
    Color sky, fog;
    Color ground;   // Beyond the track bed: pavement, platform, tunnel floor.
    Color wall;     // The main face of buildings and walls.
    Color wallAlt;  // A second face, so that neighbours differ.
    Color trim;     // Ledges, frames, cornices.
    Color roof;
    Color glass;  // Windows; drawn unlit where a prop lights them.
    Color metal;  // Poles, girders, rails.
    Color foliage;
    Color accent;  // Signs, awnings, liveries.
    Color cap;     // What lies on ledges: snow in a winter city, else the trim.
    Color lamp;    // Lit lamps and windows, drawn unlit.
};

// Where a sub-scene's track runs; it decides the shell laid around every piece.
enum class SceneryKind {
    Street,   // Open ground on both sides.
    Station,  // Platforms on both sides under a roof on columns.
    Tunnel,   // Walls close beside the track and a vault over it.
    Bridge,   // A deck over water, with railings and no ground beside it.
    Canal,    // Water channels beside the track, with quays beyond.
};

// What a prop is told when it is built into a piece's meshes. The prop stands on y 0, centred on
// its own x and z; `side` is -1 left of the track and +1 right, and the prop's front faces the
// track (toward -side along x). `lit` takes shapes lit by the sun, `glow` the unlit ones (lamps,
// lit windows).
struct PropSpot {
    MeshBuilder& lit;
    MeshBuilder& glow;
    const CityPalette& palette;
    float side = 1;
    float length = 0;           // The stretch along z the prop owns.
    std::uint32_t variant = 0;  // Stable for one place on one piece: picks heights and colours.
};

using PropModel = std::function<void(const PropSpot&)>;

struct Prop {
    PropModel model;
    float length = 20;  // Along z.
    float weight = 1;   // Its chance in its row's draw.
};

// A row of props along each side of the track, mirrored, repeated for the piece's whole length.
struct SceneryRow {
    float x = 60;      // Distance of the props' centres from the track's centre line.
    float gap = 0;     // Space left between neighbours.
    float jitter = 0;  // Up to this far nearer or further, prop by prop.
    std::vector<Prop> props;
};

// Something across the track, drawn centred on x 0 with `side` 1: bridges, gantries, wires, roofs.
struct Overhead {
    PropModel model;
    float every = 400;  // Spacing along z within a piece, the first at half of it.
    float length = 20;  // Along z.
    float weight = 1;   // Among the overheads that share one `every`, one is drawn a place.
};

struct SubSceneScenery {
    SceneryKind kind = SceneryKind::Street;
    std::vector<SceneryRow> nearRows;
    std::vector<SceneryRow> farRows;
    std::vector<Overhead> overhead;
};

struct CityScenery {
    CityPalette palette;
    std::map<int, SubSceneScenery> subScenes;  // By sub-scene order.
};

// Makes `scenery` the dressing of every piece of `city` ("NewYork") built from now on.
void RegisterCityScenery(std::string_view city, CityScenery scenery);
// The city's scenery; none when it has not registered any.
const CityScenery* FindCityScenery(std::string_view city);

// Dresses the piece `layout` describes with its city's scenery for its sub-scene: children named
// "Scenery", each a stretch of merged meshes. The piece's name seeds the draw of props, so a piece
// looks the same every time the game starts. Jetpack pieces, and pieces with a pad that throws the
// runner high, get nothing overhead, so that no flight passes through a bridge or a beam. Nothing is added
// when the city or sub-scene has no scenery.
void AddScenery(Node& piece, const TrackLayout& layout);

// The same dressing made a part at a time, so that building a city ahead of the runner spreads over
// frames instead of costing a whole piece in one: the first part lays out every prop into the
// piece's stretches, and each part after it makes one stretch's meshes and adds it to the piece.
// All the parts add what `AddScenery` adds, in the same order. `layout` must outlive the build.
class SceneryBuild {
public:
    SceneryBuild(Node& piece, const TrackLayout& layout);
    ~SceneryBuild();
    SceneryBuild(const SceneryBuild&) = delete;
    SceneryBuild& operator=(const SceneryBuild&) = delete;

    // Makes the next part; true once there is none left, at once when there is no scenery.
    bool Next();
    // The stretches added so far, in order.
    const std::vector<Ref<Node>>& Stretches() const;
    // How many parts the piece's dressing takes; none when there is no scenery.
    static int PartsOf(const TrackLayout& layout);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The triangles the scenery of that piece holds; for keeping cities within their budget.
int SceneryTriangles(const TrackLayout& layout);

}  // namespace content::cities
