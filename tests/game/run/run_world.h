// What the run's fixtures share: a floor with the track's lane markers and its controller, the runner
// with its controller and hit capsule, solid boxes, and stepping at another frame rate.
#pragma once

#include <functional>
#include <string>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/run/character.h"
#include "game/world/on_trigger_object.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace game {

class RunWorldTest : public AppTest {
protected:
    static constexpr int kObstacleLayer = 10;

    Node& Solid(const std::string& name, Vec3 center, Vec3 size, const std::string& tag,
                int layer = kObstacleLayer) {
        Node& node = Node::Create(name);
        node.tag = tag;
        node.layer = layer;
        node.SetPosition(center);
        node.Add<BoxCollider>().SetSize(size);
        return node;
    }

    // A long floor, the track with its lane markers at x -20 and 20, and the track controller.
    void AddFloorAndTrack() {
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
        trackController = Node::Create("trackController").Add<TrackController>();
        trackController->currentTrack = Scene::Current().Top().GetInChildren<Track>();
    }

    // The runner: its controller, and a hit capsule on `hitLayer` that is wider than the controller
    // and reaches further forward, so that what stops the controller is always met by the capsule
    // first; it is lifted off the feet, so that the ground and roofs underfoot are not. `dress`
    // fills in more of the character before it wakes.
    void AddRunner(int hitLayer, const std::function<void(Character&)>& dress = {}) {
        Node& runner = Node::Instantiate(
            [hitLayer, &dress](Node& node) {
                auto& controller = node.Add<CharacterController>();
                controller.SetRadius(1.5f);
                controller.SetHeight(10);
                controller.SetCenter({0, 5, 0});
                controller.stepOffset = 2;
                Node& hit = node.AddChild("hit");
                hit.layer = hitLayer;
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
                if (dress) dress(character);
            },
            "runner");
        character = runner.Get<Character>();
    }

    Vec3 Position() const { return character->node().Position(); }

    // Steps at another frame rate.
    void StepAt(float fps, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * fps); ++frame) {
            now = now.AddSeconds(1 / fps);
            app->Step(1 / fps);
        }
    }

    Ref<TrackController> trackController;
    Ref<Character> character;
};

}  // namespace game
