#include "content/cities/scenery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/models/track_object_models.h"
#include "engine/render/mesh_renderer.h"

namespace content::cities {
namespace {

// Scenery is cut into stretches this long, so that what lies behind the camera or past the fog is
// culled stretch by stretch rather than drawn with the whole piece.
constexpr float kStretch = 125;
constexpr float kBedEdge = 40;      // The track bed's kerb; nothing of a shell comes nearer.
constexpr float kShellReach = 260;  // How far out the shell's ground runs on each side.
constexpr float kGroundShadeReach = 30;
// Props are short along z, so only the shell's long runs need cutting for the bend, and those are
// laid in runs this long; tall faces are left whole.
constexpr float kBendRun = 62.5f;
constexpr float kPropMaxEdge = 200;

struct Table {
    std::map<std::string, CityScenery, std::less<>> cities;
};

// A small, stable mix of numbers: the same piece draws the same props on every start.
std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

float Unit(std::uint32_t value) {
    return static_cast<float>(Mix(value) & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// The lit and unlit kits of one stretch of a piece.
struct Stretch {
    MeshBuilder lit, glow;
};

class Dresser {
public:
    Dresser(const CityPalette& palette, float length) : palette_(palette), length_(length) {
        const int count = std::max(1, static_cast<int>(std::ceil(length / kStretch)));
        stretches_.resize(static_cast<std::size_t>(count));
        for (Stretch& stretch : stretches_) {
            stretch.lit.GroundShade(0, kGroundShadeReach).MaxEdge(kPropMaxEdge);
            stretch.glow.NoGroundShade().MaxEdge(kPropMaxEdge);
        }
    }

    float Length() const { return length_; }
    const CityPalette& Palette() const { return palette_; }
    std::vector<Stretch>& Stretches() { return stretches_; }

    // Builds `model` with its centre at (x, z) of the piece, into the stretch that z falls in.
    void Put(const PropModel& model, float x, float z, float side, float length, std::uint32_t variant) {
        Stretch& stretch = At(z);
        const float from = StretchStart(z);
        const Place place{.at = {x, 0, z - from}};
        stretch.lit.Push(place);
        stretch.glow.Push(place);
        model(PropSpot{stretch.lit, stretch.glow, palette_, side, length, variant});
        stretch.lit.Pop();
        stretch.glow.Pop();
    }

    // Calls `shape` once for each stretch, with the stretch's kit, start and span.
    template <class Shape>
    void EachStretch(Shape shape) {
        for (std::size_t i = 0; i < stretches_.size(); ++i) {
            const float from = static_cast<float>(i) * kStretch;
            shape(stretches_[i], from, std::min(length_, from + kStretch) - from);
        }
    }

    float StretchStart(float z) const { return static_cast<float>(Index(z)) * kStretch; }

private:
    std::size_t Index(float z) const {
        const auto index = static_cast<std::size_t>(std::max(0.0f, z) / kStretch);
        return std::min(index, stretches_.size() - 1);
    }
    Stretch& At(float z) { return stretches_[Index(z)]; }

    const CityPalette& palette_;
    float length_;
    std::vector<Stretch> stretches_;
};

// The shell of each kind: what lies beside the track bed before any prop, on both sides.
void Shell(Dresser& dresser, SceneryKind kind) {
    const CityPalette& palette = dresser.Palette();
    const Color water = palette.sky.Shaded(0.72f);
    dresser.EachStretch([&](Stretch& stretch, float, float whole) {
        for (float run = 0; run < whole; run += kBendRun) {
            MeshBuilder& kit = stretch.lit;
            const float span = std::min(kBendRun, whole - run), middle = run + span / 2;
            const float groundWidth = kShellReach - kBedEdge;
            for (const float side : {-1.0f, 1.0f}) {
                const float groundX = side * (kBedEdge + groundWidth / 2);
                switch (kind) {
                    case SceneryKind::Street:
                        kit.Quad({groundWidth, span}, palette.ground, {.at = {groundX, 0.05f, middle}});
                        kit.Box({4, 1.2f, span}, palette.trim,
                                {.at = {side * (kBedEdge + 16), 0.6f, middle}});
                        break;
                    case SceneryKind::Station: {
                        constexpr float kPlatformTop = 6, kPlatformWidth = 34;
                        const float platformX = side * (kBedEdge + 1 + kPlatformWidth / 2);
                        kit.Box({kPlatformWidth, kPlatformTop, span}, palette.trim,
                                {.at = {platformX, kPlatformTop / 2, middle}});
                        kit.Quad({kPlatformWidth - 2, span}, palette.ground,
                                 {.at = {platformX + side, kPlatformTop + 0.02f, middle}});
                        // The warning line along the edge.
                        kit.Quad({2, span}, palette.lamp,
                                 {.at = {side * (kBedEdge + 3), kPlatformTop + 0.05f, middle}});
                        const float outer = kBedEdge + 1 + kPlatformWidth;
                        kit.Quad({kShellReach - outer, span}, palette.ground.Shaded(0.9f),
                                 {.at = {side * (outer + (kShellReach - outer) / 2), 0.05f, middle}});
                        break;
                    }
                    case SceneryKind::Tunnel: {
                        constexpr float kWallHeight = 70;
                        kit.Box({6, kWallHeight, span}, palette.wall,
                                {.at = {side * (kBedEdge + 3), kWallHeight / 2, middle}});
                        kit.Box({3, 4, span}, palette.trim, {.at = {side * (kBedEdge - 0.5f), 14, middle}});
                        break;
                    }
                    case SceneryKind::Bridge:
                        kit.Quad({kShellReach * 2, span}, water, {.at = {side * kShellReach, -40, middle}});
                        kit.Box({3, 2, span}, palette.metal, {.at = {side * (kBedEdge + 1), 9, middle}});
                        kit.Box({3, 2, span}, palette.metal, {.at = {side * (kBedEdge + 1), 4.5f, middle}});
                        kit.Box({6, 46, span}, palette.trim, {.at = {side * (kBedEdge + 2), -23.5f, middle}});
                        break;
                    case SceneryKind::Canal: {
                        constexpr float kChannel = 36;
                        kit.Quad({kChannel, span}, water,
                                 {.at = {side * (kBedEdge + kChannel / 2), -6, middle}});
                        kit.Box({3, 7, span}, palette.trim,
                                {.at = {side * (kBedEdge + 1.5f), -2.5f, middle}});
                        const float quay = kBedEdge + kChannel;
                        kit.Box({kShellReach - quay, 8, span}, palette.ground,
                                {.at = {side * (quay + (kShellReach - quay) / 2), -4, middle}});
                        break;
                    }
                }
            }
        }
    });
}

// Stretches of a piece where a passage or a wall stands between the track and the near rows: from
// the track nothing of those rows shows there, so nothing is drawn.
struct Hidden {
    float side;  // -1 left, 1 right, 0 both
    float from, to;
};

std::vector<Hidden> HiddenStretches(const TrackLayout& layout) {
    constexpr float kPassageDefault = 200, kWallLength = 400;
    // A passage's portal is wider than the near rows, so it hides them from its very start; past a
    // wall's near end the row still shows to a camera well before it.
    constexpr float kWallSightLine = 120;
    std::vector<Hidden> hidden;
    for (const LayoutObject& object : layout.objects) {
        const float z = object.position.z;
        if (object.kind == "tunnel" || object.kind == "stair") {
            hidden.push_back({0, z, z + object.Number("length", kPassageDefault)});
        } else if (object.kind == "wall") {
            const std::string lane = object.Text("lane", "");
            if (lane == "left" || lane == "right")
                hidden.push_back({lane == "left" ? -1.0f : 1.0f, z + kWallSightLine, z + kWallLength});
        }
    }
    return hidden;
}

bool IsHidden(const std::vector<Hidden>& hidden, float side, float from, float to) {
    return std::ranges::any_of(hidden, [&](const Hidden& h) {
        return (h.side == 0 || h.side == side) && from >= h.from && to <= h.to;
    });
}

// Props of one row, drawn by weight and set one after another along the piece on both sides; none
// where `hidden` says the row cannot be seen.
void Row(Dresser& dresser, const SceneryRow& row, std::uint32_t seed,
         const std::vector<Hidden>& hidden = {}) {
    if (row.props.empty()) return;
    float total = 0;
    for (const Prop& prop : row.props) total += std::max(prop.weight, 0.0f);
    if (total <= 0) return;
    for (const float side : {-1.0f, 1.0f}) {
        std::uint32_t draw = seed ^ (side < 0 ? 0x9E3779B9u : 0x7F4A7C15u);
        float z = 0;
        while (z < dresser.Length()) {
            draw = Mix(draw + 1);
            float pick = Unit(draw) * total;
            const Prop* chosen = &row.props.back();
            for (const Prop& prop : row.props) {
                pick -= std::max(prop.weight, 0.0f);
                if (pick < 0) {
                    chosen = &prop;
                    break;
                }
            }
            const float length = std::max(chosen->length, 1.0f);
            const float centre = z + length / 2;
            if (centre > dresser.Length()) break;
            const float x = side * (row.x + row.jitter * (Unit(draw ^ 0x51u) * 2 - 1));
            if (!IsHidden(hidden, side, z, z + length))
                dresser.Put(chosen->model, x, centre, side, length, Mix(draw ^ 0xA5u));
            z += length + row.gap;
        }
    }
}

void Overheads(Dresser& dresser, const std::vector<Overhead>& overheads, std::uint32_t seed) {
    // Overheads with the same spacing share their places: one of them is drawn at each.
    std::map<float, std::vector<const Overhead*>> bySpacing;
    for (const Overhead& overhead : overheads)
        if (overhead.every > 0) bySpacing[overhead.every].push_back(&overhead);
    for (const auto& [every, group] : bySpacing) {
        float total = 0;
        for (const Overhead* overhead : group) total += std::max(overhead->weight, 0.0f);
        std::uint32_t draw = Mix(seed ^ static_cast<std::uint32_t>(every));
        for (float z = every / 2; z < dresser.Length(); z += every) {
            draw = Mix(draw + 1);
            float pick = Unit(draw) * total;
            const Overhead* chosen = group.back();
            for (const Overhead* overhead : group) {
                pick -= std::max(overhead->weight, 0.0f);
                if (pick < 0) {
                    chosen = overhead;
                    break;
                }
            }
            dresser.Put(chosen->model, 0, z, 1, chosen->length, Mix(draw ^ 0x3Cu));
        }
    }
}

// A piece with a pad that throws the runner high, where the camera rises above any beam overhead.
bool ThrowsHigh(const TrackLayout& layout) {
    return std::ranges::any_of(layout.objects, [](const LayoutObject& object) {
        return object.kind == "boundpad" || object.kind == "blackcat";
    });
}

const SubSceneScenery* FindSubScene(const TrackLayout& layout, const CityScenery** city) {
    *city = FindCityScenery(layout.city);
    if (!*city) return nullptr;
    const auto found = (*city)->subScenes.find(layout.subscene);
    return found == (*city)->subScenes.end() ? nullptr : &found->second;
}

// Scenery is never read back: the graphics card's copy is the only one kept once drawn, and until
// then the triangles wait packed as the card will take them. A city built ahead of the runner holds
// a hundred pieces or more, of which a run lays a few at a time.
std::shared_ptr<Mesh> OnCardOnly(std::shared_ptr<Mesh> mesh) {
    mesh->releaseAfterUpload = true;
    mesh->Pack();
    return mesh;
}

// Lays the whole dressing of a piece into a dresser's stretches.
bool Dress(Dresser& dresser, const TrackLayout& layout, const SubSceneScenery& scenery) {
    const std::uint32_t seed = Hash(layout.name);
    Shell(dresser, scenery.kind);
    std::uint32_t rowSeed = seed;
    const std::vector<Hidden> hidden = HiddenStretches(layout);
    for (const SceneryRow& row : scenery.nearRows) Row(dresser, row, rowSeed = Mix(rowSeed + 7), hidden);
    for (const SceneryRow& row : scenery.farRows) Row(dresser, row, rowSeed = Mix(rowSeed + 11));
    if (layout.kind != TrackPieceType::Jetpack && layout.kind != TrackPieceType::Jetpacklanding &&
        !ThrowsHigh(layout))
        Overheads(dresser, scenery.overhead, Mix(seed + 13));
    return true;
}

}  // namespace

void RegisterCityScenery(std::string_view city, CityScenery scenery) {
    Shared<Table>().cities.insert_or_assign(std::string(city), std::move(scenery));
}

const CityScenery* FindCityScenery(std::string_view city) {
    const auto& cities = Shared<Table>().cities;
    const auto found = cities.find(city);
    return found == cities.end() ? nullptr : &found->second;
}

struct SceneryBuild::Parts {
    Ref<Node> piece;
    const CityScenery* city = nullptr;
    const SubSceneScenery* scenery = nullptr;
    const TrackLayout* layout = nullptr;
    std::optional<Dresser> dresser;  // Once dressed, until every stretch is made.
    std::size_t nextStretch = 0;
    bool done = false;
    std::vector<Ref<Node>> stretches;
};

SceneryBuild::SceneryBuild(Node& piece, const TrackLayout& layout) : parts_(std::make_unique<Parts>()) {
    parts_->piece = piece;
    parts_->layout = &layout;
    parts_->scenery = FindSubScene(layout, &parts_->city);
    parts_->done = !parts_->scenery || layout.length <= 0;
}

SceneryBuild::~SceneryBuild() = default;

int SceneryBuild::PartsOf(const TrackLayout& layout) {
    const CityScenery* city = nullptr;
    if (!FindSubScene(layout, &city) || layout.length <= 0) return 0;
    return 1 + static_cast<int>(Dresser(city->palette, layout.length).Stretches().size());
}

bool SceneryBuild::Next() {
    Parts& parts = *parts_;
    if (parts.done || !parts.piece) return true;
    if (!parts.dresser) {
        parts.dresser.emplace(parts.city->palette, parts.layout->length);
        Dress(*parts.dresser, *parts.layout, *parts.scenery);
        return false;
    }
    std::vector<Stretch>& stretches = parts.dresser->Stretches();
    const std::size_t i = parts.nextStretch++;
    Stretch& stretch = stretches[i];
    Node& node = parts.piece->AddChild("Scenery", {0, 0, static_cast<float>(i) * kStretch});
    if (stretch.lit.TriangleCount() > 0) {
        auto& renderer = node.Add<MeshRenderer>();
        renderer.mesh = OnCardOnly(stretch.lit.Build());
        renderer.SetSharedMaterial(models::WorldMaterial());
    }
    if (stretch.glow.TriangleCount() > 0) {
        auto& renderer = node.AddChild("lamps").Add<MeshRenderer>();
        renderer.mesh = OnCardOnly(stretch.glow.Build());
        renderer.SetSharedMaterial(models::LampMaterial());
    }
    parts.stretches.emplace_back(node);
    if (parts.nextStretch == stretches.size()) {
        parts.done = true;
        parts.dresser.reset();
    }
    return parts.done;
}

const std::vector<Ref<Node>>& SceneryBuild::Stretches() const {
    return parts_->stretches;
}

void AddScenery(Node& piece, const TrackLayout& layout) {
    SceneryBuild build(piece, layout);
    while (!build.Next()) {
    }
}

int SceneryTriangles(const TrackLayout& layout) {
    const CityScenery* city = nullptr;
    const SubSceneScenery* scenery = FindSubScene(layout, &city);
    if (!scenery || layout.length <= 0) return 0;
    Dresser dresser(city->palette, layout.length);
    Dress(dresser, layout, *scenery);
    int triangles = 0;
    for (const Stretch& stretch : dresser.Stretches())
        triangles += stretch.lit.TriangleCount() + stretch.glow.TriangleCount();
    return triangles;
}

}  // namespace content::cities
