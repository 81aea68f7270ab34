// Frame strips of the runner's clips: several moments of one action side by side, drawn off screen
// when a picture directory is set. Without one, each strip is still posed and checked for feet that
// stay on the floor and a body that stays above it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "content/clips/runner_clips.h"
#include "content/models/character_bones.h"
#include "content/models/models.h"
#include "content/models/runner_designs.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/presentation/character_model.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

using FrameStrip = GlTest;

// Picks the camera's line of sight through ViewDirection, and with it the direction in which a row
// of figures is laid out.
enum class View { Side, Back, ThreeQuarter };
enum class Ride { None, Board, Raft, Jetpack, Cart, Guard };  // Guard: the guard's own figure

// One posed figure of a strip. The time is in seconds into the clip and is set directly, so frames
// of one strip may come from different clips in any order.
struct Frame {
    std::string clip;
    float time;
    float rise = 0;  // the runner's height above the floor, as the rules would move it
};

// One picture and the checks that go with it. The file name is also what UNDERTUBE_STRIP is
// compared with, and the ride decides which figure, prop and clips Build uses.
struct Strip {
    std::string file;
    View view;
    Ride ride;
    std::vector<Frame> frames;
    bool grounded = true;  // some foot touches the floor in every frame
};

// Build centres a row by taking 1 from the column, giving offsets of -11, 0 and 11. That holds for
// three columns only, so a change here needs a change there.
constexpr int kColumns = 3;
constexpr float kCellWidth = 11;

// `count` moments from `from` to `to` seconds.
std::vector<Frame> Moments(const std::string& clip, int count, float from, float to) {
    // Both ends are included: six moments from 0 to 0.3 fall at 0, 0.06, 0.12, 0.18, 0.24 and 0.3.
    // The count must be at least 2, since count - 1 is the divisor.
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({clip, from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1)});
    return frames;
}

// A jump of 20 that lasts its clip, seen as the rules move the runner.
std::vector<Frame> JumpArc(const std::string& clip) {
    std::vector<Frame> frames = Moments(clip, 6, 0, kJumpAirTime);
    for (Frame& frame : frames) {
        // The fraction of the air time, from 0 to 1. The parabola below is 0 at both ends and 20
        // at one half, so the six samples rise to 0, 12.8, 19.2, 19.2, 12.8 and 0.
        const float u = frame.time / kJumpAirTime;
        frame.rise = 4 * 20 * u * (1 - u);
    }
    // The landing frames keep the default rise of 0, as the runner is back on the floor. With the
    // six in the air they make nine frames, three full rows.
    frames.push_back({"landing", 0.07f});
    frames.push_back({"landing", 0.2f});
    frames.push_back({"landing", 0.32f});
    return frames;
}

// The direction the camera looks in, not where it stands: Build moves the eye back against it. The
// negative y tilts each view a little downwards, so the tops of the floors show.
Vec3 ViewDirection(View view) {
    switch (view) {
        case View::Side: return Normalized(Vec3(-1, -0.12f, 0));
        case View::Back: return Normalized(Vec3(0, -0.2f, 1));
        // Leaves the switch for the return below it, which gives this view's direction.
        case View::ThreeQuarter: break;
    }
    return Normalized(Vec3(-0.7f, -0.2f, 0.6f));
}

// Equips the runner for a ride. The board and the raft are spawned as new children and returned,
// because Build poses them with clips of their own. The jetpack and the cart are parts the model
// already has, so they are only switched on and the result is empty. The model must hold a
// CharacterModel, which is why Build does not call this for the guard.
Ref<Node> Wear(Node& model, Ride ride) {
    auto& character = *model.Get<game::CharacterModel>();
    switch (ride) {
        case Ride::Board:
            return Ref<Node>(
                character.GetHelmetRoot()->InstantiateChild(BoardTemplate(Helmets::HelmType::star), "board"));
        case Ride::Raft: return Ref<Node>(character.raftRoot->InstantiateChild(RaftTemplate(), "raft"));
        case Ride::Jetpack:
            for (const Ref<MeshRenderer>& mesh : character.meshFlypack) mesh->SetEnabled(true);
            break;
        case Ride::Cart: character.mineCar->SetActive(true); break;
        case Ride::None:
        case Ride::Guard: break;
    }
    return {};
}

// Sampling after the time is set puts the bones in place at once, without a frame step. Build
// depends on this, as it reads the foot matrices right after posing.
void Pose(ClipPlayer& player, const std::string& name, float time) {
    player.Play(name);
    if (const Ref<ClipState> state = player.State(name)) state->SetTime(time);
    player.Sample();
}

// The highest rise in the strip plus 14 for the figure itself, so a jumping figure does not reach
// into the row above. A strip that stays down gets 14, the jetpack strip 17, and a jump arc 33.2,
// from its highest sample of 19.2.
float RowHeight(const Strip& strip) {
    float rise = 0;
    for (const Frame& frame : strip.frames) rise = std::max(rise, frame.rise);
    return rise + 14;
}

void Floor(Vec3 at, Vec3 right) {
    MeshBuilder kit;
    // Turns the slab so that its long side follows the row. From the side, right lies along z and
    // its x is 0; from behind it lies along x; in the three-quarter view its x is about 0.65 in
    // size, which still counts as along x.
    const bool alongX = std::abs(right.x) > 0.5f;
    // One unit shorter than a cell, which leaves a gap between neighbours. Lowering the centre by
    // half the thickness of 0.4 puts the top face exactly at the height the feet are measured
    // from.
    kit.Box(alongX ? Vec3(kCellWidth - 1, 0.4f, 8) : Vec3(8, 0.4f, kCellWidth - 1), Color::Hex(0xE8DCC8),
            {.at = at + Vec3(0, -0.2f, 0)});
    auto& floor = Node::Create("Floor").Add<MeshRenderer>();
    floor.mesh = kit.NoGroundShade().Build();
    floor.SetSharedMaterial(std::make_shared<Material>(Shader::Lit, "Floor"));
}

// Lays the strip out in rows of three across the view and poses every model. Gives the lowest foot
// of each frame above its floor.
std::vector<float> Build(const Strip& strip, std::string_view key) {
    const Vec3 look = ViewDirection(strip.view);
    Vec3 right = LookRotation(look) * kRight;
    // Kept level and of unit length, so that all cells of a row share one floor height and stand a
    // full cell width apart.
    right = Normalized(Vec3(right.x, 0, right.z));
    const float rowHeight = RowHeight(strip);
    std::vector<float> feet;
    const int count = static_cast<int>(strip.frames.size());
    for (int i = 0; i < count; ++i) {
        const Frame& frame = strip.frames[static_cast<std::size_t>(i)];
        // Frames fill the rows from the top: frame 5 is in row 1, column 2, so its base is 11
        // along right and one row height down.
        const int row = i / kColumns, column = i % kColumns;
        const Vec3 base = right * ((static_cast<float>(column) - 1) * kCellWidth) +
                          Vec3(0, -static_cast<float>(row) * rowHeight, 0);
        Floor(base, right);
        // The guard has its own template and skips both the choice of character and the ride.
        const bool guard = strip.ride == Ride::Guard;
        Node& model = Node::Instantiate(guard ? GuardTemplate() : CharacterModelTemplate(),
                                        fmt::format("{}{}", frame.clip, i));
        model.SetPosition(base + Vec3(0, frame.rise, 0));
        Ref<Node> ride;
        if (!guard) {
            model.Get<game::CharacterModel>()->ChangeCharacterModel(std::string(key), 0);
            ride = Wear(model, strip.ride);
        }
        ClipPlayer& player = *model.GetInChildren<ClipPlayer>(Search::IncludeInactive);
        // A guard strip prefers the guard's clip of that name and falls back on the runner's where
        // there is none.
        const ClipHandle clip =
            guard && GuardClip(frame.clip) ? GuardClip(frame.clip) : RunnerClip(frame.clip);
        if (!player.State(frame.clip)) player.AddClip(clip);
        Pose(player, frame.clip, frame.time);
        // The prop plays the clip with the rider's clip name at the same time, so the two move
        // together. Where it has no such clip it takes its idle one, and Pose must then be given
        // that clip's name instead of the frame's.
        if (ride) {
            ClipPlayer& own = *ride->Get<ClipPlayer>();
            const ClipHandle mirrored =
                strip.ride == Ride::Board ? BoardClip(frame.clip) : RaftClip(frame.clip);
            const ClipHandle fallback = strip.ride == Ride::Board ? BoardClip("hover") : RaftClip("raftIdle");
            own.AddClip(mirrored ? mirrored : fallback);
            Pose(own, (mirrored ? mirrored : fallback)->name, frame.time);
        }
        // Starts far above any foot, so the first point measured replaces it.
        float sole = 1e9f;
        for (const Bone bone : {Bone::FootL, Bone::FootR}) {
            const Mat4 foot = player.node().Find(std::string(BonePath(bone)))->WorldMatrix();
            // Two points under the foot, one towards each end, in the foot bone's own space.
            // Taking the lower one catches a tilted foot whichever end points down.
            for (const Vec3 point : {Vec3(0, -0.5f, -0.45f), Vec3(0, -0.45f, 1.0f)})
                sole = std::min(sole, Vec3(foot * Vec4(point, 1)).y);
        }
        // Taking away the rise as well as the floor makes airborne frames comparable with standing
        // ones: a sole at 19.3 in a frame raised by 19.2 in the top row counts as 0.1.
        feet.push_back(sole - base.y - frame.rise);
    }
    // Rounds up, so a last row that is only partly filled still counts.
    const int rows = (count + kColumns - 1) / kColumns;
    const float width = kColumns * kCellWidth;
    Node& eye = Node::Create("Camera");
    // The view runs from one row height above the first floor to 2 below the last. Six frames with
    // rows of 14 give 14 and -16.
    const float top = rowHeight, bottom = -static_cast<float>(rows - 1) * rowHeight - 2;
    const Vec3 middle(0, (top + bottom) / 2, 0);
    eye.SetPosition(middle - look * 200.0f);
    eye.SetRotation(LookRotation(look));
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Half the visible height. The picture is 9:16, so a width of 33 needs a height of about 58.7;
    // the larger of that and the rows' own height wins, plus a margin of 1. Two rows of 14 give
    // about 30.3, three rows of a jump arc 51.8.
    camera.orthographicSize = std::max(top - bottom, width * 16 / 9) / 2 + 1;
    camera.farClip = 500;
    camera.clear = Camera::Clear::SolidColor;
    camera.background = Color::Hex(0xCFE6F7);
    // Render settings are shared by the whole program, so each strip sets them again. Adding part
    // of the look direction makes the light fall more along the view, onto the sides the camera
    // sees.
    RenderSettings::Instance().sunDirection = Normalized(Vec3(-0.4f, -0.8f, 0.45f) + look * 0.3f);
    RenderSettings::Instance().fog = false;
    return feet;
}

// The flag after the frames turns off the check that a foot touches the floor. The runs, dodges,
// stumbles and pogo leave it on. In the jetpack frames the third number is the rise.
std::vector<Strip> Strips() {
    // The run samples stop one step short of 0.52 seconds: nine of them are 0.52 / 9 apart, so the
    // end of that span is not drawn as a tenth.
    std::vector<Strip> strips = {
        {"strip_run", View::Side, Ride::None, Moments("run", 9, 0, 0.52f * 8 / 9)},
        {"strip_run_back", View::Back, Ride::None, Moments("run", 6, 0, 0.52f * 5 / 6)},
        {"strip_jump", View::Side, Ride::None, JumpArc("jump"), false},
        {"strip_jump2", View::ThreeQuarter, Ride::None, JumpArc("jump2"), false},
        {"strip_jump_salto", View::Side, Ride::None, JumpArc("jump_salto"), false},
        {"strip_roll", View::Side, Ride::None, Moments("roll", 9, 0, kRollClipLength), false},
        {"strip_dodge_left", View::Back, Ride::None, Moments("dodgeLeft", 6, 0, 0.3f)},
        {"strip_dodge_right", View::Back, Ride::None, Moments("dodgeRight", 6, 0, 0.3f)},
        {"strip_stumble",
         View::ThreeQuarter,
         Ride::None,
         {{"stumbleMix", 0},
          {"stumbleMix", 0.08f},
          {"stumbleMix", 0.3f},
          {"stumbleLeftSide", 0.08f},
          {"stumbleRightSide", 0.08f},
          {"stumbleMix", 0.55f}}},
        {"strip_deaths",
         View::ThreeQuarter,
         Ride::None,
         {{"hitMid", 0.45f},
          {"hitUpper", 0.45f},
          {"hitLower", 0.45f},
          {"death_bounce", 0.45f},
          {"death_moving", 0.3f},
          {"intoWater", 0.45f}},
         false},
        {"strip_board",
         View::ThreeQuarter,
         Ride::Board,
         {{"hoverGetOn", 0.15f},
          {"hoverRun", 0},
          {"hoverRun", 0.6f},
          {"hoverDodgeLeft", 0.12f},
          {"hoverRoll", 0.3f},
          {"hoverGrind", 0.1f}},
         false},
        {"strip_raft",
         View::ThreeQuarter,
         Ride::Raft,
         {{"raftRun", 0},
          {"raftRun", 0.7f},
          {"raftDodgeLeft", 0.12f},
          {"raftRoll", 0.3f},
          {"raftLand", 0.08f},
          {"raftJump", 0.3f}},
         false},
        {"strip_jetpack",
         View::ThreeQuarter,
         Ride::Jetpack,
         {{"jetpackRun", 0, 3}, {"jetpackRun", 0.45f, 3}, {"jetpackDodgeLeft", 0.12f, 3}},
         false},
        {"strip_guard",
         View::ThreeQuarter,
         Ride::Guard,
         {{"run", 0.13f},
          {"guardCatch", 0.3f},
          {"guardCatch", 0.9f},
          {"Guard_death_moving", 0.6f},
          {"FallIntoWater", 0.25f},
          {"roll", 0.3f}},
         false},
        {"strip_pogo", View::ThreeQuarter, Ride::None, Moments("pogoRun", 3, 0, 0.25f)},
        {"strip_cart",
         View::ThreeQuarter,
         Ride::Cart,
         {{"intoMineCar", 0.7f},
          {"cartRun", 0},
          {"cartDodgeLeft", 0.1f},
          {"cartRoll", 0.3f},
          {"cartSpeedUp", 0},
          {"leaveMineCar", 0.15f}},
         false},
    };
    return strips;
}

void ClearScene() {
    for (const Ref<Node>& node : Scene::Current().Top().Children()) node->Destroy();
}

TEST_F(FrameStrip, EachActionReadsWithFeetOnTheFloor) {
    const auto directory = PictureDirectory();
    const char* only = std::getenv("UNDERTUBE_STRIP");
    const std::string_view character = RunnerDesigns().front().key;
    for (const Strip& strip : Strips()) {
        // The variable limits the test to the one strip whose file name it gives, such as
        // strip_roll.
        if (only && strip.file != only) continue;
        const std::vector<float> feet = Build(strip, character);
        Step();
        // Accepts -0.25 to 0.45. The feet were measured in Build, before the step, so the step
        // cannot change these numbers.
        for (std::size_t i = 0; strip.grounded && i < feet.size(); ++i)
            EXPECT_NEAR(feet[i], 0.1f, 0.35f)
                << strip.file << " frame " << i << ": the lower sole above the floor";
        // Covers airborne strips too, since the rise is already taken out. Figures on a board,
        // raft, jetpack or cart are posed but not measured against the floor.
        for (std::size_t i = 0; (strip.ride == Ride::None || strip.ride == Ride::Guard) && i < feet.size();
             ++i) {
            // An exact match, so the guard's FallIntoWater is still checked.
            if (strip.frames[i].clip == "intoWater") continue;  // sinks
            EXPECT_GT(feet[i], -0.3f) << strip.file << " frame " << i << ": a foot through the floor";
        }
        if (directory) WritePng(Draw(720, 1280), *directory / (strip.file + ".png"));
        // Every strip is built around the same origin, so the last one has to go before the next
        // is posed.
        ClearScene();
        Step();
    }
}

}  // namespace
}  // namespace content
