// What the celebration popup shows in 3D: the boxes a chest's content comes out of (a chest whose lid
// springs up, clip "up", and that squashes under the finger, clip "down"), the six reward models, the
// glow that turns behind them and the sparkle of the super chest.
#include <cmath>
#include <vector>

#include "content/models/celebration_models.h"
#include "content/models/models.h"
#include "content/models/track_object_models.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/popups/celebration_label.h"
#include "game/world/chest_effects.h"

namespace content {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kChestHeight = 2.8f;  // of the chest models: the lid sits on it
constexpr float kGemScale = 1.1f;
constexpr int kRingCoins = 6;
constexpr float kRingRadius = 4.6f, kRingCoinScale = 0.55f;

Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

std::shared_ptr<Material> RewardMaterial() {
    return Resources::Instance().Cached<Material>("Materials/CelebrationRewards",
                                                  [] { return Material(Shader::Lit, "CelebrationRewards"); });
}

void Show(Node& node, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
}

std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back({std::cos(angle) * r, std::sin(angle) * r});
    }
    return star;
}

// A fat token with the character's colours and a raised emblem: a flame for lee, a shell for turtlefok.
std::shared_ptr<Mesh> TokenMesh(bool lee) {
    MeshBuilder kit;
    const Color rim = lee ? Hex(0xE2323C) : Hex(0x2E9E5B);
    const Color face = lee ? Hex(0xFFC629) : Hex(0xB8F06A);
    kit.Cylinder(2.8f, 0.9f, rim, {.turn = {90, 0, 0}}, 12);
    kit.Cylinder(2.2f, 1.1f, face, {.turn = {90, 0, 0}}, 12);
    if (lee) {
        const Vec2 flame[] = {{0, 1.7f},  {0.9f, 0.2f},   {0.7f, -0.9f},
                              {0, -1.4f}, {-0.7f, -0.9f}, {-0.9f, 0.2f}};
        kit.Extrude(flame, 1.5f, rim, {});
    } else {
        kit.Sphere(1.2f, rim, {.scale = {1, 0.8f, 0.6f}}, 8);
        kit.Sphere(0.45f, face, {.at = {0, 0.2f, 0.6f}}, 6);
    }
    return kit.NoGroundShade().Build();
}

// A little rocket on its back fins, for the head start.
std::shared_ptr<Mesh> RocketMesh() {
    MeshBuilder kit;
    kit.Cylinder(1.0f, 3.2f, Hex(0xF4F8FC), {.at = {0, 0, 0}}, 10);
    kit.Cone(1.0f, 0.05f, 1.5f, Hex(0xE2323C), {.at = {0, 2.35f, 0}}, 10);
    kit.Cylinder(0.45f, 0.2f, Hex(0x2F9BF0), {.at = {0, 0.7f, 0.95f}, .turn = {90, 0, 0}}, 8);
    for (int i = 0; i < 3; ++i) {
        const float turn = 120.0f * static_cast<float>(i);
        kit.Part({.turn = {0, turn, 0}}, [](MeshBuilder& fin) {
            fin.Box({0.2f, 1.3f, 1.0f}, Hex(0xE2323C), {.at = {0, -1.2f, 1.1f}}, 0.05f);
        });
    }
    kit.Cone(0.7f, 0.3f, 0.6f, Hex(0xFFC629), {.at = {0, -1.9f, 0}, .turn = {180, 0, 0}}, 8);
    return kit.NoGroundShade().Build();
}

// A star with a "x2" plate, for the score booster.
std::shared_ptr<Mesh> BoosterMesh() {
    MeshBuilder kit;
    kit.Extrude(Star(5, 2.8f, 1.3f), 1.0f, Hex(0x8E3FA8), {});
    kit.Extrude(Star(5, 2.1f, 1.0f), 1.3f, Hex(0xC65CF2), {});
    kit.Box({0.45f, 1.3f, 0.3f}, Hex(0xFFFFFF), {.at = {-0.35f, 0, 0.8f}, .turn = {0, 0, 35}}, 0.05f);
    kit.Box({0.45f, 1.3f, 0.3f}, Hex(0xFFFFFF), {.at = {-0.35f, 0, 0.8f}, .turn = {0, 0, -35}}, 0.05f);
    kit.Box({0.35f, 0.9f, 0.3f}, Hex(0xFFE24A), {.at = {0.6f, 0, 0.8f}}, 0.05f);
    return kit.NoGroundShade().Build();
}

// A pile of coins, face on like a hand of cards: one in front, two leaning out behind it and one on
// top, so that each coin's rim and star stand clear of the next instead of melting into one gold
// shape where they cross.
std::shared_ptr<Mesh> CoinPileMesh() {
    MeshBuilder kit;
    const std::shared_ptr<Mesh> coin = models::CoinMesh();
    kit.Add(*coin, {.at = {0.3f, 1.9f, 1.6f}, .turn = {0, 10, -8}});
    kit.Add(*coin, {.at = {-2.6f, -0.4f, 0.8f}, .turn = {0, 25, 14}});
    kit.Add(*coin, {.at = {2.6f, -0.2f, 0.8f}, .turn = {0, -25, -14}});
    kit.Add(*coin, {.at = {0, -0.9f, -0.8f}});
    return kit.NoGroundShade().Build();
}

// Rays in a flat fan, drawn additively: black is nothing, white the full glow.
std::shared_ptr<Mesh> GlowRaysMesh() {
    MeshBuilder kit;
    constexpr int kRays = 18;
    constexpr float kReach = 60, kWidth = 0.09f;
    // Long faint rays and short bright ones between them, over a warm disc.
    for (int i = 0; i < kRays; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRays;
        const float reach = i % 2 == 0 ? kReach : kReach * 0.65f;
        const Color tone = i % 2 == 0 ? Hex(0x6A5626) : Hex(0x8C7232);
        const Vec3 left{std::cos(a - kWidth) * reach, std::sin(a - kWidth) * reach, 0};
        const Vec3 right{std::cos(a + kWidth) * reach, std::sin(a + kWidth) * reach, 0};
        kit.Triangle({0, 0, 0}, left, right, tone, {0, 0, -1});
    }
    constexpr int kDiscSides = 16;
    for (int i = 0; i < kDiscSides; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kDiscSides,
                    b = 2 * kPi * static_cast<float>(i + 1) / kDiscSides;
        kit.Triangle({0, 0, 0}, {std::cos(a) * 16, std::sin(a) * 16, 0},
                     {std::cos(b) * 16, std::sin(b) * 16, 0}, Hex(0x5A4A22), {0, 0, -1});
    }
    return kit.NoGroundShade().Build();
}

std::shared_ptr<Material> GlowRaysMaterial() {
    return Resources::Instance().Cached<Material>("Materials/CelebrationGlow", [] {
        Material glow(Shader::Unlit, "CelebrationGlow");
        glow.blend = Blend::Additive;
        glow.depthWrite = false;
        glow.cullBack = false;
        glow.renderQueue = render_queue::Transparent;
        return glow;
    });
}

ClipHandle LidUpClip() {
    return Resources::Instance().Cached<Clip>("Clips/Celebration/up", [] {
        auto clip = MakeClip("up");
        clip->Scale("", 0, Vec3(1)).Scale("", 0.12f, {1.12f, 0.85f, 1.12f}).Scale("", 0.3f, Vec3(1));
        clip->Rotation("Lid", 0, {0, 0, 0})
            .Rotation("Lid", 0.15f, {0, 0, 0})
            .Rotation("Lid", 0.45f, {-125, 0, 0});
        clip->Rotation("Lid", 0.7f, {-110, 0, 0});
        return clip;
    });
}

ClipHandle SquashClip() {
    return Resources::Instance().Cached<Clip>("Clips/Celebration/down", [] {
        auto clip = MakeClip("down");
        clip->Scale("", 0, Vec3(1)).Scale("", 0.15f, {1.08f, 0.88f, 1.08f});
        return clip;
    });
}

Template ModelTemplate(const char* key, std::shared_ptr<Mesh> (*make)(),
                       std::shared_ptr<Material> (*material)()) {
    return [key, make, material](Node& root) {
        Show(root.AddChild("model"),
             Resources::Instance().Cached<Mesh>(std::string("Meshes/Celebration/") + key, make), material());
    };
}

}  // namespace

Template CelebrationBoxTemplate(ChestType type) {
    const Template chest = ChestCellTemplate(type);
    if (!chest) return {};
    return [chest](Node& root) {
        Node& box = root.InstantiateChild(chest);
        box.SetLocalPosition({0, -kChestHeight / 2, 0});
        auto& player = box.Add<ClipPlayer>();
        player.playAutomatically = false;
        player.AddClip(LidUpClip());
        player.AddClip(SquashClip());
    };
}

Template CelebrationRewardTemplate(CelebrationRewardModel model) {
    switch (model) {
        case CelebrationRewardModel::Coins:
            // The pile, and a ring of coins round it that turns with it.
            return [](Node& root) {
                ModelTemplate("coins", CoinPileMesh, models::CoinMaterial)(root);
                Node& ring = root.AddChild("ring");
                Node& coin = ring.AddChild("coin");
                coin.SetLocalScale(Vec3(kRingCoinScale));
                Show(coin, models::CoinMesh(), models::CoinMaterial());
                auto& clone = ring.Add<game::CelebrationClone>();
                clone._targetObject = Ref<Node>(coin);
                clone._copyCount = kRingCoins;
                clone._radius = kRingRadius;
                clone._axis = game::CalcCircularPoint::Axis::Y;
                clone._alignToCloner = false;  // upright, facing the viewer as the pile does
            };
        case CelebrationRewardModel::Key:
            // The track's gem, brought to the coins' size.
            return [](Node& root) {
                Node& model = root.AddChild("model");
                model.SetLocalScale(Vec3(kGemScale));
                Show(model, models::GemMesh(), RewardMaterial());
            };
        case CelebrationRewardModel::SymbolLee:
            return ModelTemplate(
                "lee", [] { return TokenMesh(true); }, RewardMaterial);
        case CelebrationRewardModel::SymbolTurtlefok:
            return ModelTemplate(
                "turtlefok", [] { return TokenMesh(false); }, RewardMaterial);
        case CelebrationRewardModel::Headstart: return ModelTemplate("rocket", RocketMesh, RewardMaterial);
        case CelebrationRewardModel::ScoreBooster:
            return ModelTemplate("booster", BoosterMesh, RewardMaterial);
    }
    return {};
}

MeshRenderer& AddCelebrationGlow(Node& parent, Vec3 at) {
    Node& glow = parent.AddChild("GlowEffect", at);
    Show(glow, Resources::Instance().Cached<Mesh>("Meshes/Celebration/glow", GlowRaysMesh),
         GlowRaysMaterial());
    auto& renderer = *glow.Get<MeshRenderer>();
    renderer.OwnMaterial().SetColor(kBlack);
    return renderer;
}

Template SuperChestEffectTemplate() {
    return [](Node& root) {
        auto& effect = root.Add<game::SuperChestEffect>();
        Node& glow = root.AddChild("glow");
        glow.SetLocalScale(Vec3(0.6f));
        Show(glow, Resources::Instance().Cached<Mesh>("Meshes/Celebration/glow", GlowRaysMesh),
             models::GlowMaterial());
        effect.glowRenderers.push_back(glow.Get<MeshRenderer>());
    };
}

}  // namespace content
