/*
 * Draws contact sheets of the character, board, raft, cart and chest models, and checks that
 * enough triangles reach the screen and that each runner look keeps within its budget. Runner
 * sheets go through DrawSheet, which spawns one figure per look on a centred grid, then adds the
 * floors and a camera fitted to it. The model and joint sheets place their figures with Show and
 * set up a fixed camera. In each drawing test the scene is built first, then stepped, then drawn.
 * Pictures are written only when a picture directory is set, and two of the tests skip without
 * one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iostream>

#include "content/models/models.h"
#include "content/models/pose_check.h"
#include "content/models/runner_designs.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

using CharacterSheet = GlTest;

// Thirty looks in five columns make six rows.
constexpr int kColumns = 5;
constexpr float kCellWidth = 9.6f, kRowHeight = 14;

// A design key and the number of one of its looks. The key is a view and does not own its text, so
// the designs it comes from must outlive it.
struct Look {
    std::string_view key;
    int look;
};

// Lists the looks design by design, each design's looks from 0 upwards. This order sets the places
// on the sheets and is what the UNDERTUBE_CLOSEUP index counts through.
std::vector<Look> AllLooks() {
    std::vector<Look> looks;
    for (const RunnerDesign& design : RunnerDesigns())
        for (int look = 0; look < design.looks; ++look) looks.push_back({design.key, look});
    return looks;
}

// A pale floor under each row of figures, so that their shadows have somewhere to fall.
void Floors(int rows, float width) {
    // One mesh holds the floors of all rows. Each slab is 0.6 thick and centred 0.3 below its row,
    // so the top face meets the height at which CellPosition puts the figures.
    MeshBuilder kit;
    for (int row = 0; row < rows; ++row)
        kit.Box({width, 0.6f, 8}, Color::Hex(0xE8DCC8),
                {.at = {0, -0.3f - static_cast<float>(row) * kRowHeight, 0}});
    auto& floor = Node::Create("Floors").Add<MeshRenderer>();
    floor.mesh = kit.NoGroundShade().Build();
    floor.SetSharedMaterial(std::make_shared<Material>(Shader::Lit, "Floor"));
}

// `front` looks at the figures' faces; otherwise from behind, as the run's camera does.
Camera& SheetCamera(int rows, bool front, float width) {
    const float height = static_cast<float>(rows) * kRowHeight;
    // The height the camera aims at. Row 0 stands at 0 and the others below it, so the middle lies
    // under half the total height, raised by 0.72 of a row to make room for the top figures. Six
    // rows give 10.08 - 42 = -31.92.
    const float middle = kRowHeight * 0.72f - height / 2;
    Node& eye = Node::Create("Camera");
    const float side = front ? 1.0f : -1.0f;
    // Set before the rotation, which reads the position back to aim at the middle. Standing 25
    // higher at a distance of 160 tilts the view down by about 9 degrees.
    eye.SetPosition({0, middle + 25, side * 160});
    eye.SetRotation(LookRotation(Vec3(0, middle, 0) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Half the visible height, fitted to a 9:16 picture. Five columns are 48 wide and need 85.3 in
    // height, more than the 84 of six rows, so the size is about 43.7. In a single column of three
    // the rows decide instead: 42 / 2 + 1 = 22.
    camera.orthographicSize = std::max(height, width * 16 / 9) / 2 + 1;
    camera.farClip = 400;
    camera.clear = Camera::Clear::SolidColor;
    camera.background = Color::Hex(0xCFE6F7);
    // The sun falls on whichever side the camera sees.
    RenderSettings::Instance().sunDirection = Normalized(Vec3(-0.4f, -0.8f, -side * 0.45f));
    RenderSettings::Instance().fog = false;
    return camera;
}

// Seen from the front, x runs right to left; the order still reads left to right.
Vec3 CellPosition(int index, int columns, bool front) {
    const int row = index / columns, column = index % columns;
    // Centres the columns on x = 0: with five of them the first stands at -19.2 and the last at
    // 19.2, and a single column at 0.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kCellWidth;
    return {front ? -x : x, -static_cast<float>(row) * kRowHeight, 0};
}

// `blinking` draws every figure with its eyes shut, as a menu blink shows them.
void DrawSheet(const std::vector<Look>& looks, int columns, bool front, bool blinking = false) {
    // Rounds up, so a partly filled last row gets its floor and its share of the view.
    const int rows = (static_cast<int>(looks.size()) + columns - 1) / columns;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Node& model = Node::Instantiate(CharacterModelTemplate(), std::string(looks[i].key));
        model.SetPosition(CellPosition(static_cast<int>(i), columns, front));
        auto& character = *model.Get<game::CharacterModel>();
        // The look is chosen before the eyes are handled below, where only eye animations that are
        // enabled by then are made to blink.
        character.ChangeCharacterModel(std::string(looks[i].key), looks[i].look);
        if (blinking)
            for (const Ref<game::AvatarEyeAnimation>& blink :
                 model.GetAllInChildren<game::AvatarEyeAnimation>())
                if (blink->Enabled()) {
                    blink->StartAnimatingEyes();
                    blink->ForceBlink();
                }
    }
    const float width = static_cast<float>(columns) * kCellWidth;
    // Four wider than the grid, so the floor runs 2 past the outer cells on each side.
    Floors(rows, width + 4);
    SheetCamera(rows, front, width);
}

// Without this the front figures, floors and camera would still be there when the sheet from
// behind is built.
void ClearScene() {
    for (const Ref<Node>& node : Scene::Current().Top().Children()) node->Destroy();
}

TEST_F(CharacterSheet, EveryRunnerInEveryLookFrontAndBack) {
    const auto directory = PictureDirectory();
    for (const bool front : {true, false}) {
        DrawSheet(AllLooks(), kColumns, front);
        Step();
        // Draws even without a picture directory, because the triangle count below comes from the
        // last drawing. The large size has the 9:16 shape SheetCamera is fitted to.
        const Image image = directory ? Draw(1080, 1920) : Draw();
        if (directory) WritePng(image, *directory / (front ? "characters_front.png" : "characters_back.png"));
        // Thirty figures of about 1,500 triangles each, and nothing else to speak of.
        EXPECT_GT(Renderer::Instance().LastStats().triangles, 30 * 800);
        ClearScene();
        Step();
    }
}

// A closer look at a few figures, for judging faces and hands.
TEST_F(CharacterSheet, CloseUp) {
    const auto directory = PictureDirectory();
    if (!directory) GTEST_SKIP() << "draws only for a picture directory";
    const char* chosen = std::getenv("UNDERTUBE_CLOSEUP");
    // The index of the first look to show, counted from 0 in the order of AllLooks. Text that is
    // not a number gives 0.
    const int first = chosen ? std::atoi(chosen) : 0;
    const std::vector<Look> all = AllLooks();
    for (const bool front : {true, false}) {
        std::vector<Look> looks;
        // Takes up to three looks and stops at the end of the list: starting at 28 of thirty gives
        // two.
        for (int i = first; i < first + 3 && i < static_cast<int>(all.size()); ++i)
            looks.push_back(all[static_cast<std::size_t>(i)]);
        // One column puts the chosen figures above each other, which fills a tall picture better
        // than a row would.
        DrawSheet(looks, 1, front);
        Step();
        WritePng(Draw(810, 1440), *directory / (front ? "closeup_front.png" : "closeup_back.png"));
        ClearScene();
        Step();
    }
    // Last comes the whole set again from the front with closed eyes, so the eyelids of all looks
    // can be compared in one picture.
    DrawSheet(AllLooks(), kColumns, true, true);
    Step();
    WritePng(Draw(1080, 1920), *directory / "characters_blinking.png");
}

TEST_F(CharacterSheet, EachLookStaysNearItsTriangleBudget) {
    std::string table;
    // A figure is its body, which depends on the key alone, plus the mesh of the look. The budget
    // applies to the sum, so a heavier body counts against every look of that design.
    for (const Look look : AllLooks()) {
        const int triangles =
            RunnerBodyMesh(look.key)->TriangleCount() + RunnerLookMesh(look.key, look.look)->TriangleCount();
        table += fmt::format("{:>10} {} {:>5}\n", look.key, look.look, triangles);
        // Both limits are exclusive, so 1001 to 2599 triangles pass. The lower one catches a body
        // or look that came out nearly empty.
        EXPECT_LT(triangles, 2600) << look.key << " look " << look.look;
        EXPECT_GT(triangles, 1000) << look.key << " look " << look.look;
    }
    // From here on the counts are only added to the table; no limit is checked for the guard or
    // the other models.
    table +=
        fmt::format("{:>10} {:>7}\n", "guard",
                    RunnerBodyMesh("guard")->TriangleCount() + RunnerLookMesh("guard", 0)->TriangleCount());
    // The other models, as their templates draw them.
    const auto drawn = [](const Template& build) {
        // Counts on a live copy, since a template only yields its renderers once it is built.
        // Inactive parts are included, renderers without a mesh are passed over, and a mesh used
        // by two renderers counts twice. The copy is destroyed at once.
        Node& node = Node::Instantiate(build, "Counted");
        int triangles = 0;
        for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            if (renderer->mesh) triangles += renderer->mesh->TriangleCount();
        node.Destroy();
        return triangles;
    };
    for (const Helmets::HelmType board : EnumValues<Helmets::HelmType>())
        if (board != Helmets::HelmType::notset)
            table += fmt::format("{:>10} {:>7}\n", EnumName(board), drawn(BoardTemplate(board)));
    table += fmt::format("{:>10} {:>7}\n", "raft", drawn(RaftTemplate()));
    table += fmt::format("{:>10} {:>7}\n", "cart", drawn(MineCarTemplate()));
    for (const ChestType chest : EnumValues<ChestType>())
        if (chest != ChestType::None)
            table += fmt::format("{:>10} {:>7}\n", EnumName(chest), drawn(ChestOpenTemplate(chest)));
    // Printed on every run, so the numbers can be compared even when the limits hold.
    std::cout << table;
}

}  // namespace
}  // namespace content

namespace content {
namespace {

using ModelSheet = GlTest;

// Places a model and turns it about the vertical axis by degrees. The node is returned so that a
// caller can go on to dress or pose it.
Node& Show(const Template& build, Vec3 at, float turn, const char* name) {
    Node& model = Node::Instantiate(build, name);
    model.SetPosition(at);
    model.SetRotation(Euler(0, turn, 0));
    return model;
}

// The guard, the seven boards, the raft, the cart and the six chests, seen from the front and above.
TEST_F(ModelSheet, GuardBoardsRaftCartAndChests) {
    // The camera looks from positive z, where x runs right to left, so the guard at 14 appears on
    // the left and the cart at -14 on the right.
    Show(GuardTemplate(), {14, 26, 0}, 20, "Guard");
    Show(RaftTemplate(), {0, 30, 0}, 20, "Raft");
    Show(MineCarTemplate(), {-14, 28, 0}, 30, "Cart");
    // The loop below runs to a fixed 7, so a board added here also needs a higher bound there and
    // a place in the layout.
    const Helmets::HelmType boards[] = {Helmets::HelmType::normal,   Helmets::HelmType::bouncer,
                                        Helmets::HelmType::snowhelm, Helmets::HelmType::miami,
                                        Helmets::HelmType::monster,  Helmets::HelmType::rome,
                                        Helmets::HelmType::star};
    for (int i = 0; i < 7; ++i) {
        // Four boards in the upper row and three in the lower, both centred. The upper x values
        // are -14.25, -4.75, 4.75 and 14.25; the lower row is shifted by half a step to -9.5, 0
        // and 9.5. The division by 4 is a whole-number one and gives the row.
        const float x = static_cast<float>(i % 4) * 9.5f - 14.25f + static_cast<float>(i / 4) * 4.75f,
                    y = 14 - static_cast<float>(i / 4) * 10;
        Show(BoardTemplate(boards[i]), {-x, y, 0}, 150, "Board");
    }
    const ChestType chests[] = {ChestType::Normal, ChestType::Sliver, ChestType::Gold,
                                ChestType::View,   ChestType::Free,   ChestType::Game};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three at x = -12, 0 and 12 and at heights -12 and -21. As with the boards, x
        // is negated when placing, so the list reads left to right in the picture.
        const float x = static_cast<float>(i % 3) * 12 - 12, y = -12 - static_cast<float>(i / 3) * 9;
        Show(ChestOpenTemplate(chests[i]), {-x, y, 0}, 20, "Chest");
    }
    Node& eye = Node::Create("Camera");
    // 60 up and 120 away, aimed at height 6, which looks down by about 24 degrees and so shows the
    // tops of the boards and into the chests.
    eye.SetPosition({0, 60, 120});
    eye.SetRotation(LookRotation(Vec3(0, 6, 0) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Fixed rather than derived: 68 units high, and about 38 wide in a 9:16 picture. Models placed
    // further out than that would be cut off.
    camera.orthographicSize = 34;
    camera.clear = Camera::Clear::SolidColor;
    camera.background = Color::Hex(0xCFE6F7);
    RenderSettings::Instance().sunDirection = Normalized(Vec3(-0.4f, -0.8f, -0.45f));
    RenderSettings::Instance().fog = false;
    Step();
    const auto directory = PictureDirectory();
    const Image image = directory ? Draw(1080, 1920) : Draw();
    if (directory) WritePng(image, *directory / "models.png");
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 3000);
}

// A strip of figures bent through the check clip's idle, strides and tuck, seen from the side.
TEST_F(ModelSheet, BentJointsStayJoined) {
    const auto directory = PictureDirectory();
    if (!directory) GTEST_SKIP() << "draws only for a picture directory";
    // Each key fills one row and each time one column, so a joint can be followed across the poses
    // and compared between bodies.
    const char* keys[] = {"slick", "strong", "frank", "valmira"};
    const float times[] = {kPoseCheckIdle, kPoseCheckStrideA, kPoseCheckStrideB, kPoseCheckTuck};
    const ClipHandle clip = PoseCheckClip();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Columns stand at 13.5, 4.5, -4.5 and -13.5, which puts the idle pose on the left,
            // and rows go down from 30 to -12 in steps of 14. The turn of -60 shows the figures
            // from the side.
            Node& model = Show(CharacterModelTemplate(),
                               {13.5f - static_cast<float>(column) * 9, 30 - static_cast<float>(row) * 14, 0},
                               -60, keys[row]);
            auto& character = *model.Get<game::CharacterModel>();
            character.ChangeCharacterModel(keys[row], 0);
            const Ref<ClipPlayer> player = character.GetAnimation();
            // The clip has to be added before it can be played or its state looked up by name.
            player->AddClip(clip);
            player->Play(clip->name);
            player->State(clip->name)->SetTime(times[column]);
            // Stops the clip at the chosen moment. Otherwise the steps before the drawing would
            // carry each figure past the pose its column stands for.
            player->State(clip->name)->speed = 0;
        }
    Node& eye = Node::Create("Camera");
    eye.SetPosition({0, 26, 160});
    eye.SetRotation(LookRotation(Vec3(0, 12, 0) - eye.Position()));
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 32;
    camera.clear = Camera::Clear::SolidColor;
    camera.background = Color::Hex(0xCFE6F7);
    RenderSettings::Instance().sunDirection = Normalized(Vec3(-0.4f, -0.8f, -0.45f));
    Step(2);
    WritePng(Draw(1080, 1920), *directory / "bent_poses.png");
}

}  // namespace
}  // namespace content
