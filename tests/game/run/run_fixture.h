// A whole run scene without screens: a floor and its track, the main camera with the run camera, the
// runner, the on-foot and die states, the revive, the guard with its proximity loop, and Game. The
// screens', sound's and choreography's hooks are recorded, so a test can follow the life cycle.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/run/boss.h"
#include "game/run/character_camera.h"
#include "game/run/die.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/revive.h"
#include "game/run/run_services.h"
#include "game/run/run_world.h"
#include "game/run/running.h"
#include "game/run/save_me_manager.h"

namespace game {

class RunTest : public RunWorldTest {
protected:
    static constexpr int kCharacterLayer = 12;

    RunTest() {
        Scene::Current().NameLayer(0, "Default");
        Scene::Current().NameLayer(kCharacterLayer, "Character");
        AddFloorAndTrack();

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

        AddRunner(kCharacterLayer);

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

    GameStats& Stats() const { return GameStats::Instance(); }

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
    Ref<CharacterCamera> characterCamera;
    std::vector<std::string> popups, screens;
    int closedPopups = 0;
    std::vector<std::pair<TaskTarget, int>> reports;
};

}  // namespace game
