// Every power-up and movement mode of the run, started in the shipped game from its real pickup or
// zone laid just ahead of the runner, seen in its middle and again once the run is back on foot. With
// a picture directory it writes one picture of each moment, the sheet to judge them by; without one
// it is skipped, since it plays for minutes. And each left in its middle for the menu by touches, with
// nothing of it carried into the next run.
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/economy/prop_type.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/double_score_multiplier.h"
#include "game/powerups/helmet.h"
#include "game/powerups/raft.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/world/city.h"
#include "game/world/kicked_in_fly.h"
#include "game/world/pickup_particles.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"
#include "game/world/wall.h"
#include "support/drive_state.h"
#include "support/gl_test.h"
#include "support/laid_object.h"
#include "support/menu_popups.h"
#include "support/phone_canvas.h"
#include "support/png_file.h"

namespace content {
namespace {

struct Mode {
    const char* name;
    // Lays the mode's pickup or zone ahead of the runner, or starts it as the player would.
    std::function<void()> start;
    // True while the mode is on.
    std::function<bool()> on;
    // The raft is ridden until the run stops it: its after is the next run.
    bool endsOnItsOwn = true;
    // Seconds from the start to the picture of the mode under way: past the pickup's flash, and for
    // the cart past its roll-in under the leaping runner.
    float settle = 0.6f;
};

class RunModesSheet : public GlTest {
protected:
    void Do(std::string_view line) { ASSERT_EQ(driver.Run(line), "") << line; }

    nlohmann::json State() { return DriveState(driver, out); }

    std::string RunState() {
        const nlohmann::json state = State();
        return state["runState"].is_string() ? state["runState"].get<std::string>() : "";
    }

    // The middle of the lane the runner runs in or is bound for.
    static float LaneX() {
        return -20.0f + 20.0f * static_cast<float>(Character::Instance()->TrackIndexTarget());
    }

    // A layout line's object, `ahead` of the runner in the lane its "lane" value names, or else in
    // the runner's own; `nextCity` is the order of the city a portal leads to.
    Node& Lay(std::string kind, float ahead, std::map<std::string, std::string> values = {},
              int nextCity = -1) {
        const auto lane = values.find("lane");
        const float x = lane == values.end() ? LaneX() : lane->second == "left" ? -20.0f : 20.0f;
        return LayAhead(kind, x, ahead, std::move(values), nextCity);
    }

    // A power-up of the track by its spawn name, laid as above.
    void LayPickup(const std::string& name, float ahead) {
        const Vec3 at = Character::Instance()->node().Position();
        const Ref<Node> pickup = Resources::Instance().Instantiate("Pickups/" + name);
        ASSERT_TRUE(pickup) << name;
        pickup->SetPosition({LaneX(), 0, at.z + ahead});
        for (const Ref<TrackObject>& relay : pickup->GetAllInChildren<TrackObject>(Search::IncludeInactive))
            relay->Activate();
    }

    void Picture(const std::string& name) {
        canvas.Draw();
        WritePng(canvas.Picture(), *PictureDirectory() / fmt::format("mode_{}.png", name));
    }

    // Plays on, by the bot while the runner is on foot and by waiting while a mode carries it, until
    // `done` or `seconds` have passed.
    void PlayUntil(const std::function<bool()>& done, float seconds, float step = 0.25f) {
        const std::string bot = fmt::format("bot {}", step), wait = fmt::format("wait {}", step);
        for (float t = 0; t < seconds && !done(); t += step) {
            const std::string state = RunState();
            Do(state == "Running" || state == "MineCar" ? bot : wait);
        }
    }

    // The shipped game at its menu, with a new player's guided start done and the stock to start a
    // hoverboard and a head start, and whatever the menu offers on its own put away.
    void LoadToTheMenu();
    // The menu's offers of the day and the like, which come over it on their own, closed.
    void PutPopupsAway();
    // Once the menu is the screen, with what comes over it put away.
    void BackAtTheMenu();
    // From a crash through the save-me offer and the results to the menu, as a player would.
    void EndTheRunByTouches();
    std::vector<Mode> Modes();
    void StartMode(const Mode& mode);

    std::ostringstream out;
    PhoneCanvas canvas;
    drive::Driver driver{*app, out, 1, &canvas};
};

bool Worn(ICharacterAttachment& attachment) {
    return Game::Instance()->GetAttachment().IsActive(attachment);
}

void RunModesSheet::LoadToTheMenu() {
    Register();
    Scene::Current().Load(kFirstScene);
    while (!LoadScene::finished()) Step();
    PlayerInfo::Instance().SetTutorialStep(3);
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 3);
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::headstart2000, 3);
    // Short city stretches, so that a cart ride reaches the mine's exit within the sheet's play.
    for (const auto& [name, track] : TrackController::Instance()->trackDict) {
        track->city->minLength = track->city->minIntervalLength = 1500;
        track->city->maxIntervalLength = 2500;
    }
    Do("wait 2");
    PutPopupsAway();
}

void RunModesSheet::PutPopupsAway() {
    PutTheMenusPopupsAway([this] { Do("wait 1"); });
}

void RunModesSheet::EndTheRunByTouches() {
    for (int left = 60; left > 0; --left) {
        const nlohmann::json state = State();
        if (state["screen"] == "FrontUI" && state["popup"] == "") return;
        const auto& buttons = state["buttons"];
        for (const char* name : {"close", "claim", "menu", "continue", "skip", "get", "ok", "know"}) {
            if (std::ranges::find(buttons, nlohmann::json(name)) != buttons.end()) {
                Do(std::string("tap ") + name);
                break;
            }
        }
        Do("wait 1");
    }
    FAIL() << "the run never led back to the menu: " << State();
}

void RunModesSheet::BackAtTheMenu() {
    for (int left = 60; left > 0 && State()["screen"] != "FrontUI"; --left) Do("wait 0.5");
    PutPopupsAway();
    Do("until FrontUI");
}

std::vector<Mode> RunModesSheet::Modes() {
    const auto inState = [this](const char* name) { return [this, name] { return RunState() == name; }; };
    return {
        {"magnet", [this] { LayPickup("magnet", 40); }, [] { return Worn(CoinMagnet::Instance()); }},
        {"shoes", [this] { LayPickup("shoes", 40); }, [] { return Worn(SuperShoes::Instance()); }},
        {"doubler", [this] { LayPickup("doubler", 40); },
         [] { return Worn(DoubleScoreMultiplier::Instance()); }},
        {"hoverboard", [this] { Do("doubletap"); }, [] { return Worn(Helmet::Instance()); }},
        {"raft", [this] { Lay("raft", 40); }, [] { return Worn(Raft::Instance()); }, false},
        {"jetpack", [this] { LayPickup("jetpack", 40); }, inState("Flypack")},
        {"headstart", [] { Game::Instance()->Megaheadstart(); }, inState("Flypack")},
        {"pogo", [this] { Lay("pogo", 40); }, inState("SpringJump")},
        {"bound", [this] { Lay("boundpad", 40); }, inState("BoundJump")},
        {"speedup", [this] { Lay("speedpad", 40); }, inState("SpeedUp")},
        {"wall",
         [this] {
             Do("swipe left");
             Do("wait 0.5");
             Lay("wall", -40, {{"lane", "left"}});
             Do("swipe left");
         },
         inState("WallWalking")},
        {"city", [this] { Lay("portal", 40, {}, 1); }, inState("TraversingCity")},
        {"minecar", [this] { Lay("portal", 40, {}, 3); }, inState("MineCar"), true, 1.6f},
    };
}

// The run is under way, past the start, and the mode has been taken from what was laid for it.
void RunModesSheet::StartMode(const Mode& mode) {
    Do("bot 8");  // Past the start, where the guard is still close behind.
    ASSERT_EQ(RunState(), "Running");
    // The bot may steer round what was laid for it: then it is laid again, further on.
    // A power-up of the track itself may carry the runner off meanwhile: then it waits for its end.
    // What is laid, or a lane taken by hand, may also end the run: then a new one is started.
    for (int attempt = 0; attempt < 3 && !mode.on(); ++attempt) {
        if (Game::Instance()->isDead) {
            EndTheRunByTouches();
            Do("tap start");
            Do("bot 8");
        }
        PlayUntil([this] { return RunState() == "Running"; }, 30);
        mode.start();
        PlayUntil(mode.on, 2, 1.0f / 60);
    }
    ASSERT_TRUE(mode.on()) << State();
}

TEST_F(RunModesSheet, EveryModeStartsFromItsPickupAndHandsBackToRunning) {
    if (!PictureDirectory()) GTEST_SKIP() << "draws only for a picture directory";
    LoadToTheMenu();
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(mode.name);
        Game::Instance()->StartGame();
        StartMode(mode);
        Do(fmt::format("wait {}", mode.settle));
        Picture(std::string(mode.name) + "_1_mid");
        if (mode.endsOnItsOwn) {
            PlayUntil([&mode] { return !mode.on(); }, 60);
        } else {
            Game::Instance()->StartTopMenu();
            Do("wait 2");
            Game::Instance()->StartGame();
            Do("bot 3");
        }
        EXPECT_FALSE(mode.on());
        Do("bot 1");
        Picture(std::string(mode.name) + "_2_after");
        EXPECT_EQ(State()["faults"], 0);
        Game::Instance()->StartTopMenu();
        Do("wait 2");
    }
}

// What the runner wears shows on the model: the magnet held up in the right hand, which coins fly
// to, the super shoes and the raft; the menu takes them off.
TEST_F(RunModesSheet, WhatIsWornShowsOnTheRunner) {
    LoadToTheMenu();
    Game::Instance()->StartGame();
    Do("bot 4");
    const Ref<CharacterModel> model = Character::Instance()->characterModel;
    const Ref<CharacterRendering> rendering = CharacterRendering::Instance();
    ASSERT_TRUE(model && rendering && rendering->characterAnimation);
    const Ref<ClipState> arm = rendering->characterAnimation->State("hold_magnet");
    ASSERT_TRUE(arm);
    Game::Instance()->GetAttachment().Add(CoinMagnet::Instance());
    Game::Instance()->GetAttachment().Add(SuperShoes::Instance());
    Do("wait 0.5");
    EXPECT_TRUE(model->meshCoinMagnet->Enabled());
    EXPECT_FALSE(model->meshMineCoinMagnet->Enabled());
    EXPECT_TRUE(model->meshSuperShoes->Enabled());
    EXPECT_TRUE(arm->Enabled());
    EXPECT_GT(arm->layer, 0) << "laid over the run, not in its place";
    const Vec3 effect = Character::Instance()->CharacterPickupParticleSystem->CoinEFX->Position();
    EXPECT_LT(glm::length(effect - model->meshCoinMagnet->node().Position()), 1.0f)
        << "the coins' sparkle follows the magnet, a frame behind the arm";
    if (PictureDirectory()) Picture("magnet_and_shoes_worn");

    Raft& raft = Raft::Instance();
    Game::Instance()->GetAttachment().Add(raft);
    Do("wait 0.5");
    ASSERT_TRUE(raft.raft);
    EXPECT_TRUE(raft.raft->ActiveInHierarchy()) << "the raft is ridden under the runner";
    EXPECT_EQ(raft.raft->Parent(), model->raftRoot);

    Game::Instance()->StartTopMenu();
    Do("wait 2");
    EXPECT_FALSE(raft.raft->ActiveInHierarchy());
    EXPECT_FALSE(model->meshCoinMagnet->Enabled());
    EXPECT_FALSE(model->meshSuperShoes->Enabled());
    EXPECT_FALSE(arm->Enabled());
    EXPECT_EQ(State()["faults"], 0);
}

bool AnythingWorn() {
    return Worn(CoinMagnet::Instance()) || Worn(SuperShoes::Instance()) ||
           Worn(DoubleScoreMultiplier::Instance()) || Worn(Helmet::Instance()) || Worn(Raft::Instance());
}

TEST_F(RunModesSheet, LeavingAnyModeForTheMenuByTouchesLeavesNothingForTheNextRun) {
    LoadToTheMenu();
    for (const Mode& mode : Modes()) {
        SCOPED_TRACE(mode.name);
        BackAtTheMenu();
        Do("tap start");
        StartMode(mode);
        Do("wait 0.3");
        Do("tap pause");
        Do("tap menu");
        BackAtTheMenu();
        EXPECT_FALSE(mode.on());
        EXPECT_FALSE(AnythingWorn());

        Do("tap start");
        Do("bot 4");
        const Ref<Character> runner = Character::Instance();
        const Ref<Game> game = Game::Instance();
        EXPECT_EQ(RunState(), "Running") << State();
        EXPECT_FALSE(mode.on());
        EXPECT_FALSE(AnythingWorn());
        EXPECT_FALSE(SuperShoes::Instance().Paused);
        EXPECT_FALSE(game->IsInFlypackMode());
        EXPECT_TRUE(runner->characterCollider->Enabled());
        EXPECT_GT(runner->node().Position().y, -1) << "on the floor, not fallen through it";
        EXPECT_EQ(State()["faults"], 0);
        Do("tap pause");
        Do("tap menu");
    }
}

// A wall laid beside a newcomer in its lane tells the newcomer to swipe toward it: the line in the
// slide-in bar and the arrow under the camera, pointing at the wall.
TEST_F(RunModesSheet, AWallTellsANewcomerToRunAlongIt) {
    LoadToTheMenu();
    Game::Instance()->StartGame();
    Do("bot 8");
    ASSERT_EQ(RunState(), "Running");
    const Ref<Character> runner = Character::Instance();
    for (int move = 0; move < 2 && runner->trackIndex > 0; ++move) {
        runner->ChangeTrack(-1, 0.1f);
        Do("wait 0.3");
    }
    ASSERT_EQ(runner->trackIndex, 0);
    Node& laid = Lay("wall", -40, {{"lane", "left"}});
    Do("wait 0.3");
    const Ref<Wall> wall = laid.GetInChildren<Wall>();
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->willShowMesh) << wall->cityName << " " << wall->Enabled();
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Ref<Node> arrow = camera->node().Find("Arrow");
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    const Vec3 pointing = arrow->LocalRotation() * kUp;
    EXPECT_LT(pointing.x, -0.9f) << "toward the wall on the left";
    if (PictureDirectory()) Picture("wall_hint");
    EXPECT_EQ(State()["faults"], 0);
}

// A traffic cone in the runner's lane is kicked away down the track, and the run goes on.
TEST_F(RunModesSheet, AConeInTheLaneIsKickedAwayAndTheRunGoesOn) {
    LoadToTheMenu();
    Game::Instance()->StartGame();
    Do("bot 8");
    ASSERT_EQ(RunState(), "Running");
    const Ref<Character> runner = Character::Instance();
    Node& laid = Lay("cone", 30);
    const Ref<KickedInFly> cone = laid.GetInChildren<KickedInFly>();
    ASSERT_TRUE(cone);
    const float stood = cone->node().Position().z;
    if (PictureDirectory()) Picture("cone_before");
    PlayUntil([&] { return runner->z > stood + 5; }, 2, 1.0f / 60);
    Do("wait 0.1");
    if (PictureDirectory()) Picture("cone_kicked");
    Do("wait 0.2");
    EXPECT_FALSE(cone->col->Enabled());
    EXPECT_GT(cone->node().Position().z, runner->z + 50) << "flown on ahead";
    EXPECT_GT(cone->node().Position().y, 5);
    EXPECT_EQ(RunState(), "Running");
    EXPECT_FALSE(runner->IsStumbling());
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
