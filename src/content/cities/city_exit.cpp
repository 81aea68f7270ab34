// Each city's farewell gate: a great arch over the track in the city's own stone, steel, timber or
// tiles. It stands hidden until the run leaves the city by a portal; then it is set up ahead of the
// runner in the city entered, comes out of the fog with sparks falling from its crown, and fades
// away as the runner runs through it.
#include "content/cities/city_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/track.h"

namespace content::cities {
namespace {

constexpr float kPierX = 42;  // Clear of the kerbs' lamps and signs, inside the scenery's rows.
constexpr float kClear = 56;  // Under the lintel: high above the camera that follows the runner.
constexpr float kCrown = 64;  // Where the sparks fall from.
constexpr float kReach = 30;  // How far to the ground shade's full strength.

struct Palette {
    Color main, dark, accent, light;
};

// New York: brick piers with snow on their caps, under a teal steel truss.
void NewYorkGate(MeshBuilder& kit, const Palette& p) {
    kit.Mirrored([&p](MeshBuilder& side) {
        side.Box({10, kClear, 10}, p.main, {.at = {kPierX, kClear / 2, 0}}, 0.8f);
        side.Box({12, 3, 12}, p.dark, {.at = {kPierX, 3 / 2.0f, 0}}, 0.5f);
        side.Box({12.5f, 2, 12.5f}, p.light, {.at = {kPierX, kClear + 1, 0}}, 0.6f);
        for (float y : {14.0f, 28.0f, 42.0f}) side.Box({10.6f, 1, 10.6f}, p.dark, {.at = {kPierX, y, 0}});
    });
    const float low = kClear + 2, high = low + 9;
    kit.Box({2 * kPierX + 10, 2, 4}, p.accent, {.at = {0, low, 0}}, 0.3f);
    kit.Box({2 * kPierX + 10, 2, 4}, p.accent, {.at = {0, high, 0}}, 0.3f);
    for (int i = 0; i < 8; ++i) {
        const float x0 = -kPierX + 2 * kPierX * static_cast<float>(i) / 8;
        const float x1 = -kPierX + 2 * kPierX * static_cast<float>(i + 1) / 8;
        kit.Beam({x0, low, 0}, {x1, high, 0}, {1.4f, 2.4f}, p.accent);
        kit.Beam({x1, low, 0}, {x1, high, 0}, {1.2f, 2.2f}, p.accent);
    }
    kit.Box({2 * kPierX + 8, 1.4f, 5}, p.light, {.at = {0, high + 1.6f, 0}}, 0.5f);  // Snow on the truss.
}

// Paris: cream stone piers with slate caps, joined by a round arch with a red banner at its key.
void ParisGate(MeshBuilder& kit, const Palette& p) {
    constexpr float kSpring = 34;  // Where the arch springs from the piers.
    kit.Mirrored([&p](MeshBuilder& side) {
        side.Box({11, kSpring, 10}, p.main, {.at = {kPierX, kSpring / 2, 0}}, 0.8f);
        side.Box({13, 3, 12}, p.main, {.at = {kPierX, kSpring + 1.5f, 0}}, 0.6f);
        side.Cone(8, 0.5f, 10, p.dark, {.at = {kPierX, kSpring + 8, 0}}, 4);
    });
    constexpr int kStones = 9;
    for (int i = 0; i < kStones; ++i) {
        const float a0 = kPi * static_cast<float>(i) / kStones,
                    a1 = kPi * static_cast<float>(i + 1) / kStones;
        const Vec3 from{std::cos(a0) * kPierX, kSpring + std::sin(a0) * 26, 0};
        const Vec3 to{std::cos(a1) * kPierX, kSpring + std::sin(a1) * 26, 0};
        kit.Beam(from, to, {6, 8}, i % 2 ? p.main : p.light, 0.4f);
    }
    kit.Box({5, 7, 9}, p.light, {.at = {0, kSpring + 26, 0}}, 0.5f);  // The keystone.
    kit.Box({9, 13, 0.5f}, p.accent, {.at = {0, kSpring + 16, -4.6f}}, 0.1f);
    kit.Box({9.6f, 1, 0.8f}, p.dark, {.at = {0, kSpring + 22.5f, -4.6f}});
}

// Bangkok: green posts with gold bands under two tiers of orange roof, its eaves curling up.
void BangkokGate(MeshBuilder& kit, const Palette& p) {
    kit.Mirrored([&p](MeshBuilder& side) {
        side.Cylinder(3.6f, kClear, p.main, {.at = {kPierX, kClear / 2, 0}}, 8);
        for (float y : {2.0f, 20.0f, kClear - 4})
            side.Cylinder(4.2f, 1.6f, p.light, {.at = {kPierX, y, 0}}, 8);
        side.Cone(1.6f, 0, 7, p.light, {.at = {kPierX + 8, kClear + 12, 0}, .turn = {0, 0, -40}}, 5);
        side.Cone(1.4f, 0, 6, p.light, {.at = {kPierX - 2, kClear + 21, 0}, .turn = {0, 0, -40}}, 5);
    });
    kit.Box({2 * kPierX + 12, 3, 6}, p.dark, {.at = {0, kClear + 1.5f, 0}}, 0.5f);
    const Vec2 lower[] = {{-kPierX - 12, 0}, {kPierX + 12, 0}, {kPierX - 4, 8}, {-kPierX + 4, 8}};
    kit.Extrude(lower, 10, p.accent, {.at = {0, kClear + 3, 5}}, 0.5f);
    const Vec2 upper[] = {{-kPierX + 2, 0}, {kPierX - 2, 0}, {kPierX - 14, 7}, {-kPierX + 14, 7}};
    kit.Extrude(upper, 8, p.accent, {.at = {0, kClear + 12, 4}}, 0.5f);
    kit.Box({2 * kPierX - 20, 1.5f, 8.6f}, p.dark, {.at = {0, kClear + 11.5f, 0}}, 0.3f);
    kit.Cone(2, 0, 8, p.light, {.at = {0, kClear + 23, 0}}, 6);
}

// The mine: timber posts and a heavy beam, braced at the corners, lanterns hung from it, crystals
// growing at the posts' feet and a crown of them on the beam, which tells it from the passage's
// own timbers.
void MineGate(MeshBuilder& kit, const Palette& p) {
    kit.Mirrored([&p](MeshBuilder& side) {
        side.Box({8, kClear, 8}, p.main, {.at = {kPierX, kClear / 2, 0}}, 0.6f);
        side.Beam({kPierX - 3, kClear - 14, 0}, {kPierX - 16, kClear + 1, 0}, {3, 4}, p.dark, 0.3f);
        side.Cone(2.6f, 0, 11, p.light, {.at = {kPierX - 6, 5, -3}, .turn = {0, 0, 18}}, 5);
        side.Cone(2, 0, 8, p.light, {.at = {kPierX + 6, 4, -2}, .turn = {0, 0, -22}}, 5);
        side.Box({0.4f, 5, 0.4f}, p.dark, {.at = {kPierX - 14, kClear - 1, -4}});
        side.Box({3, 4, 3}, p.accent, {.at = {kPierX - 14, kClear - 5.5f, -4}}, 0.4f);
    });
    kit.Box({2 * kPierX + 14, 7, 10}, p.main, {.at = {0, kClear + 3.5f, 0}}, 0.8f);
    kit.Box({2 * kPierX + 10, 1.4f, 10.6f}, p.dark, {.at = {0, kClear + 7.4f, 0}}, 0.3f);
    const struct {
        float x, height, lean;
    } crown[] = {{-14, 12, 20}, {-5, 17, 8}, {4, 22, -4}, {13, 15, -16}, {21, 9, -30}};
    for (const auto& c : crown)
        kit.Cone(3, 0, c.height, p.light, {.at = {c.x, kClear + 7 + c.height / 2, 0}, .turn = {0, 0, c.lean}},
                 5);
}

struct Design {
    std::string_view city;
    void (*build)(MeshBuilder&, const Palette&);
    Palette palette;
    Color sparkle;
};

const Design kDesigns[] = {
    {"NewYork",
     NewYorkGate,
     {Color::Hex(0xB5533C), Color::Hex(0x7A3324), Color::Hex(0x2F7D6D), Color::Hex(0xF4F8FC)},
     Color::Hex(0xBFE8FF)},
    {"Paris",
     ParisGate,
     {Color::Hex(0xEAD9B8), Color::Hex(0x51658A), Color::Hex(0xC8384F), Color::Hex(0xF6EBD3)},
     Color::Hex(0xFFD6E0)},
    {"Bangkok",
     BangkokGate,
     {Color::Hex(0x2E9E5B), Color::Hex(0x8E3FA8), Color::Hex(0xE2622B), Color::Hex(0xFFC247)},
     Color::Hex(0xFFE08A)},
    {"Mine",
     MineGate,
     {Color::Hex(0x8A5A33), Color::Hex(0x5A3A22), Color::Hex(0xFFB347), Color::Hex(0x58E0E8)},
     Color::Hex(0x8FF4FF)},
};

// Lit like the rest of the world, and blended, so that its blend colour can fade it out.
std::shared_ptr<Material> ExitMaterial() {
    return Resources::Instance().Cached<Material>("Materials/CityExit", [] {
        Material gate(Shader::Lit, "CityExit");
        gate.blend = Blend::Alpha;
        gate.renderQueue = render_queue::Transparent;
        return gate;
    });
}

void Sparkle(Node& node, Color color) {
    auto& sparks = node.Add<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.looping = false;
    sparks.duration = 2.5f;
    sparks.rate = 24;
    sparks.maxParticles = 80;
    sparks.radius = kPierX;
    sparks.coneAngle = 180;
    sparks.speed = 3;
    sparks.lifetime = 1.6f;
    sparks.lifetimeSpread = 0.4f;
    sparks.size = 2.4f;
    sparks.endSize = 0.4f;
    sparks.gravity = {0, -9, 0};
    sparks.color = color;
    sparks.endColor = color.WithAlpha(0);
}

}  // namespace

void BuildCityExit(Node& trackNode, std::string_view cityName) {
    const Design* design = nullptr;
    for (const Design& d : kDesigns) {
        if (d.city == cityName) design = &d;
    }
    if (!design) return;
    const std::shared_ptr<Mesh> mesh =
        Resources::Instance().CachedAnywhere<Mesh>(fmt::format("Meshes/City/Exit{}", cityName), [design] {
            MeshBuilder kit;
            kit.GroundShade(0, kReach);
            design->build(kit, design->palette);
            return kit.Build();
        });
    Node& exit = trackNode.AddChild("cityExit");
    auto& look = exit.Add<MeshRenderer>();
    look.mesh = mesh;
    look.SetSharedMaterial(ExitMaterial());
    look.SetEnabled(false);  // Until the run leaves the city.
    Sparkle(exit.AddChild("sparkle", {0, kCrown, 0}), design->sparkle);
    if (const Ref<Track> track = trackNode.Get<Track>()) track->changeCity = exit;
}

}  // namespace content::cities
