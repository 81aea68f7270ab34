// A small world for the runner: a floor, the two lane markers, the track they belong to, and the runner
// with its controller and hit capsule, stepped each frame the way the on-foot state steps it.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/running.h"
#include "game/world/on_trigger_object.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace game {

// Calls the runner's per-frame steps, and keeps the surface under it as the on-foot state would.
class RunnerDriver : public Component {
public:
    Ref<Character> character;
    bool steering = true;

    void Update() override {
        if (!steering) return;
        character->ApplyGravity();
        character->MoveForward();
        character->CheckInAirJump();
        const bool grounded = character->characterController->isGrounded();
        character->running->currentRunPosition =
            grounded ? Running::RunPositions::ground : Running::RunPositions::air;
    }
};

class RunnerTest : public AppTest {
protected:
    static constexpr int kObstacleLayer = 10;
    static constexpr int kBounceLayer = 8;
    static constexpr int kKeepOnHelmetLayer = 9;
    static constexpr int kCharacterLayer = 11;

    // The hit capsule is wider than the controller and reaches further forward, so that what stops the
    // controller is always met by the hit capsule first; it is lifted off the feet, so that the
    // ground and roofs underfoot are not.
    RunnerTest() {
        Scene::Current().NameLayer(0, "Default");
        Scene::Current().NameLayer(kBounceLayer, "HitBounceOnly");
        Scene::Current().NameLayer(kKeepOnHelmetLayer, "KeepOnHelmet");
        Scene::Current().NameLayer(kCharacterLayer, "Character");
        for (const auto& [layer, name] :
             {std::pair{5, "3DGUI"}, {6, "CELEBRATION"}, {7, "2DGUI"}, {12, "LoadScreenLayer"}})
            Scene::Current().NameLayer(layer, name);
        Solid("floor", {0, -1, 5000}, {100, 2, 10200}, "Ground", 0);

        Node::Instantiate(
            [](Node& node) {
                Node& left = node.AddChild("left", {-20, 0, 0});
                Node& right = node.AddChild("right", {20, 0, 0});
                auto& track = node.Add<Track>();
                track.trackLeft = left;
                track.trackRight = right;
            },
            "track");
        Node& controllerNode = Node::Create("trackController");
        trackController = controllerNode.Add<TrackController>();
        trackController->currentTrack = Scene::Current().Top().GetInChildren<Track>();

        Node& off = Node::Create("states");
        off.SetActive(false);
        game = off.Add<Game>();
        game->IsInGame.SetValue(true);
        game->currentSpeed = 110;
        running = off.AddChild("running").Add<Running>();

        Node& runner = Node::Instantiate(
            [](Node& node) {
                auto& controller = node.Add<CharacterController>();
                controller.SetRadius(1.5f);
                controller.SetHeight(10);
                controller.SetCenter({0, 5, 0});
                controller.stepOffset = 2;
                Node& hit = node.AddChild("hit");
                auto& capsule = hit.Add<CapsuleCollider>();
                capsule.isTrigger = true;
                capsule.SetRadius(2);
                capsule.SetHeight(9);
                capsule.SetCenter({0, 6.5f, 2});
                hit.Add<OnTriggerObject>();
                hit.tag = "Player";
                Node& model = node.AddChild("model");
                auto& character = node.Add<Character>();
                character.characterController = controller;
                character.characterCollider = capsule;
                character.characterRoot = model;
                // A rise from 0 to 1 that ends at the apex.
                character.superTrainersJumpCurve =
                    Curve{{0, 0, 0, 2, TangentMode::Explicit}, {1, 1, 0, 0, TangentMode::Explicit}};
            },
            "runner");
        character = runner.Get<Character>();
        character->Initialize();
        character->game = game;
        character->running = running;
        character->Restart();
        character->StopStumble();
        driver = runner.Add<RunnerDriver>();
        driver->character = character;

        character->OnStumble.Subscribe(&spy, [this](StumbleType type, StumbleHorizontalHit x,
                                                    StumbleVerticalHit y, const std::string& name) {
            stumbles.push_back(fmt::format("{} {} {} {}", EnumName(type), EnumName(x), EnumName(y), name));
        });
        character->OnCriticalHit.Subscribe(
            &spy, [this](CriticalHitType type) { crashes.push_back(std::string(EnumName(type))); });
    }

    Node& Solid(const std::string& name, Vec3 center, Vec3 size, const std::string& tag,
                int layer = kObstacleLayer) {
        Node& node = Node::Create(name);
        node.tag = tag;
        node.layer = layer;
        node.SetPosition(center);
        node.Add<BoxCollider>().SetSize(size);
        return node;
    }

    Node& Trigger(const std::string& name, Vec3 center, Vec3 size, const std::string& tag, int layer = 0) {
        Node& node = Solid(name, center, size, tag, layer);
        node.Get<BoxCollider>()->isTrigger = true;
        return node;
    }

    Vec3 Position() const { return character->node().Position(); }

    // Steps at another frame rate.
    void StepAt(float fps, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * fps); ++frame) {
            now = now.AddSeconds(1 / fps);
            app->Step(1 / fps);
        }
    }

    // Steps until the runner has passed `z`.
    void RunTo(float z) {
        for (int frame = 0; frame < 6000 && Position().z < z; ++frame) Step();
    }

    struct Spy : Tracked {};
    Spy spy;
    Ref<Game> game;
    Ref<Running> running;
    Ref<TrackController> trackController;
    Ref<Character> character;
    Ref<RunnerDriver> driver;
    std::vector<std::string> stumbles;
    std::vector<std::string> crashes;
};

}  // namespace game
