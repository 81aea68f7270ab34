// A whole run scene without screens: a floor and its track, the main camera with the run camera, the
// runner, the on-foot and die states, the revive, the guard with its proximity loop, and Game. The
// screens', sound's and choreography's hooks are recorded, so a test can follow the life cycle.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/die.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/revive.h"
#include "game/run/run_services.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"
#include "game/world/on_trigger_object.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace game {

class RunTest : public AppTest {
protected:
    static constexpr int kObstacleLayer = 10;
    static constexpr int kCharacterLayer = 12;

    RunTest() {
        Scene::Current().NameLayer(0, "Default");
        Scene::Current().NameLayer(kCharacterLayer, "Character");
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

        Node& cameraNode = Node::Create("camera");
        cameraNode.tag = "MainCamera";
        cameraNode.Add<Camera>();
        characterCamera = cameraNode.Add<CharacterCamera>();
        CameraConfig normal;
        normal.PositionOffset = {0, 30, -40};
        normal.LookAtOffset = {0, 10, 40};
        normal.cameraFOV = 40;
        normal.CameraClamp = {-15, 15};
        characterCamera->currentCameraFollowPlayerConfig.NormalConfig = normal;

        Node& runner = Node::Instantiate(
            [](Node& node) {
                auto& controller = node.Add<CharacterController>();
                controller.SetRadius(1.5f);
                controller.SetHeight(10);
                controller.SetCenter({0, 5, 0});
                controller.stepOffset = 2;
                Node& hit = node.AddChild("hit");
                hit.layer = kCharacterLayer;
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
            },
            "runner");
        character = runner.Get<Character>();

        Node& states = Node::Create("states");
        running = states.AddChild("running").Add<Running>();
        die = states.AddChild("die").Add<Die>();
        revive = Node::Create("revive").Add<Revive>();

        Node& guardNode = Node::Create("guard");
        guardNode.AddChild("guardModel", {0, 0, 0});
        loop = guardNode.Add<AudioSource>();
        loop->loop = true;
        loop->clip = AudioClip::FromFloats("guard loop", 8000, 1, std::vector<float>(8000, 0.0f));
        boss = guardNode.Add<Boss>();
        boss->enemies.push_back(guardNode.Find("guardModel"));

        HookServices();
        game = Node::Create("game").Add<Game>();
        Step();  // Start: the first menu stage.
    }

    ~RunTest() override {
        RunServices::Instance() = {};
        ProfileServices::Instance().playerDidThis = nullptr;
        ProfileServices::Instance().removeProgressForThis = nullptr;
    }

    void HookServices() {
        RunServices& services = RunServices::Instance();
        services.queuePopup = [this](std::string_view name) {
            popups.emplace_back(name);
            if (name == "SaveMePopup") SaveMeManager::IS_PURCHASE_RUNNING_INGAME() = true;
        };
        services.pushScreen = [this](std::string_view name) { screens.emplace_back(name); };
        services.topScreenName = [this] { return screens.empty() ? std::string() : screens.back(); };
        services.hasScreenController = [] { return true; };
        services.closePopup = [this] { ++closedPopups; };
        services.gameOverTriggered = [this] { screens.emplace_back("GameOver"); };
        ProfileServices::Instance().playerDidThis = [this](TaskTarget target, int magnitude) {
            reports.push_back({target, magnitude});
        };
        ProfileServices::Instance().removeProgressForThis = [](TaskTarget) {};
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

    Vec3 Position() const { return character->node().Position(); }
    GameStats& Stats() const { return GameStats::Instance(); }

    void StepAt(float fps, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * fps); ++frame) {
            now = now.AddSeconds(1 / fps);
            app->Step(1 / fps);
        }
    }

    // Starts a run from the menu and steps until play has begun.
    void StartRun() {
        game->StartGame();
        for (int frame = 0; frame < 30 && !game->IsIntroEnd; ++frame) Step();
        ASSERT_TRUE(game->IsIntroEnd);
    }

    // A train across the runner's lane, `ahead` units in front of it.
    Node& TrainAhead(float ahead) {
        return Solid("train", {Position().x, 12, Position().z + ahead + 40}, {17, 24, 80}, "HitTrain");
    }

    // Runs into a train ahead; returns it.
    Node& DieOnATrain() {
        Node& train = TrainAhead(20);
        StepUntil([this] { return game->isDead; });
        return train;
    }

    void StepUntil(const std::function<bool()>& done, float seconds = 5) {
        for (int frame = 0; frame < RoundToInt(seconds / kFrame) && !done(); ++frame) Step();
    }

    int Reported(TaskTarget target) const {
        int total = 0;
        for (const auto& report : reports) {
            if (report.first == target) total += report.second;
        }
        return total;
    }

    struct Spy : Tracked {};
    Spy spy;
    Ref<Game> game;
    Ref<Running> running;
    Ref<Die> die;
    Ref<Revive> revive;
    Ref<Boss> boss;
    Ref<AudioSource> loop;
    Ref<Character> character;
    Ref<CharacterCamera> characterCamera;
    Ref<TrackController> trackController;
    std::vector<std::string> popups, screens;
    int closedPopups = 0;
    std::vector<std::pair<TaskTarget, int>> reports;
};

}  // namespace game
