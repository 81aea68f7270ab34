// A small world for the runner: a floor, the two lane markers, the track they belong to, and the runner
// with its controller and hit capsule, stepped each frame the way the on-foot state steps it.
#pragma once

#include <string>
#include <vector>

#include "game/run/game.h"
#include "game/run/run_world.h"
#include "game/run/running.h"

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

class RunnerTest : public RunWorldTest {
protected:
    static constexpr int kBounceLayer = 8;
    static constexpr int kKeepOnHelmetLayer = 9;
    static constexpr int kCharacterLayer = 11;

    RunnerTest() {
        Scene::Current().NameLayer(0, "Default");
        Scene::Current().NameLayer(kBounceLayer, "HitBounceOnly");
        Scene::Current().NameLayer(kKeepOnHelmetLayer, "KeepOnHelmet");
        Scene::Current().NameLayer(kCharacterLayer, "Character");
        for (const auto& [layer, name] :
             {std::pair{5, "3DGUI"}, {6, "CELEBRATION"}, {7, "2DGUI"}, {12, "LoadScreenLayer"}})
            Scene::Current().NameLayer(layer, name);
        AddFloorAndTrack();

        Node& off = Node::Create("states");
        off.SetActive(false);
        game = off.Add<Game>();
        game->IsInGame.SetValue(true);
        game->currentSpeed = 110;
        running = off.AddChild("running").Add<Running>();

        AddRunner(0, [](Character& character) {
            // A rise from 0 to 1 that ends at the apex.
            character.superTrainersJumpCurve =
                Curve{{0, 0, 0, 2, TangentMode::Explicit}, {1, 1, 0, 0, TangentMode::Explicit}};
        });
        character->Initialize();
        character->game = game;
        character->running = running;
        character->Restart();
        character->StopStumble();
        driver = character->node().Add<RunnerDriver>();
        driver->character = character;

        character->OnStumble.Subscribe(&spy, [this](StumbleType type, StumbleHorizontalHit x,
                                                    StumbleVerticalHit y, const std::string& name) {
            stumbles.push_back(fmt::format("{} {} {} {}", EnumName(type), EnumName(x), EnumName(y), name));
        });
        character->OnCriticalHit.Subscribe(
            &spy, [this](CriticalHitType type) { crashes.push_back(std::string(EnumName(type))); });
    }

    Node& Trigger(const std::string& name, Vec3 center, Vec3 size, const std::string& tag, int layer = 0) {
        Node& node = Solid(name, center, size, tag, layer);
        node.Get<BoxCollider>()->isTrigger = true;
        return node;
    }

    // Steps until the runner has passed `z`.
    void RunTo(float z) {
        for (int frame = 0; frame < 6000 && Position().z < z; ++frame) Step();
    }

    struct Spy : Tracked {};
    Spy spy;
    Ref<Game> game;
    Ref<Running> running;
    Ref<RunnerDriver> driver;
    std::vector<std::string> stumbles;
    std::vector<std::string> crashes;
};

}  // namespace game
