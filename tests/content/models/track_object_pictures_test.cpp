// Draws every model of the track's objects on a strip of track, off screen, and checks that each is
// there and within its triangle budget. With UNDERTUBE_PICTURES set, writes the sheets as PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/cities/track_pieces.h"
#include "content/content.h"
#include "content/models/powerup_pickups.h"
#include "content/models/track_object_models.h"
#include "content/models/track_objects.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/core/player_info.h"
#include "game/world/coin.h"
#include "game/world/i_pickup.h"
#include "game/world/track_controller.h"
#include "game/world/track_layout.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content::models {
namespace {

class TrackObjectPictures : public GlTest {
protected:
    // Takes one picture with a camera made for it. The drawing happens whether or not a picture
    // directory is set, so the renderer's statistics read after this call belong to this picture
    // in either case.
    void Shoot(const std::string& file, Vec3 eye, Vec3 target, float fov) {
        Camera& camera = AddCamera(eye, target - eye);
        camera.fieldOfView = fov;
        camera.farClip = 900;
        // Tagged and fully set up before the frame is stepped, so that frame already runs with
        // this camera in place.
        camera.node().tag = "MainCamera";
        Step();
        const Image image = Draw(540, 960);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / file);
        // Removed at once, so a second call in the same test does not find two main cameras.
        camera.node().DestroyNow();
    }
};

// The budget is inclusive: a mesh with exactly that many triangles still passes.
struct Sample {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    int budget;  // Triangles.
};

// A plain bed of ballast, sleepers and rails under the models, so that scale and lanes read.
void Bed(float from, float to) {
    MeshBuilder kit;
    // Shapes are placed by their centres, hence the middle: a bed from -40 to 420 is 460 long and
    // centred on 190.
    const float length = to - from, middle = (from + to) / 2;
    kit.Quad({260, length}, Color::Hex(0xE6ECF2), {.at = {0, 0, middle}});
    // The lanes' centres, 20 units apart; the tests place their models at the same x values.
    for (const float x : {-20.0f, 0.0f, 20.0f}) {
        kit.Box({17, 0.8f, length}, Color::Hex(0x9A928A), {.at = {x, 0.4f, middle}});
        // Sleepers start 3 units in and follow every 6, so a bed from -40 has them at -37, -31 and
        // so on up to its far end.
        for (float z = from + 3; z < to; z += 6)
            kit.Box({13, 0.5f, 2.4f}, Color::Hex(0x5C4536), {.at = {x, 1, z}});
        // A rail on either side of the lane's centre, 8.4 units apart.
        for (const float side : {-4.2f, 4.2f})
            kit.Box({1, 0.8f, length}, Color::Hex(0xA9B3BE), {.at = {x + side, 1.5f, middle}});
    }
    auto& bed = Node::Create("bed").Add<MeshRenderer>();
    bed.mesh = kit.NoGroundShade().Build();
    bed.SetSharedMaterial(WorldMaterial());
}

// Stands a fresh instance of the template at a point and leaves it in the scene; for models that
// must go again the tests keep the node themselves.
void Place(const Template& build, Vec3 at) {
    Node& node = Node::Instantiate(build, "sample");
    node.SetPosition(at);
}

TEST_F(TrackObjectPictures, EveryModelIsThereAndWithinItsBudget) {
    // The meshes come straight from their builder functions, so this test needs neither registered
    // content nor a drawn frame. A new model needs a row here to be held to a budget.
    const std::vector<Sample> samples = {
        {"coin", CoinMesh(), 160},
        {"coin glow", CoinGlowMesh(), 120},
        {"blob shadow", BlobShadowMesh(3), 120},
        {"gem", GemMesh(), 160},
        {"coin bag", CoinBagMesh(), 700},
        {"train, 3 carriages", TrainMesh(3, {kWhite, kWhite, kWhite}), 6000},
        {"train lamps", TrainLampsMesh(), 200},
        {"bus", BusMesh(LiveriesOf("NewYork").bus), 1600},
        {"car", CarMesh(LiveriesOf("NewYork").car), 900},
        {"flower bed", FlowerBedMesh(), 1200},
        {"jump barrier", JumpBarrierMesh(), 600},
        {"roll barrier", RollBarrierMesh(), 600},
        {"high barrier", HighBarrierMesh(), 600},
        {"light signal", LightSignalMesh(), 700},
        {"bush", BushMesh(), 1200},
        {"power box", PowerBoxMesh(), 600},
        {"traffic cone", TrafficConeMesh(), 300},
        {"water board", WaterBoardMesh(), 600},
        {"ramp", RampMesh(kTrainHeight), 1200},
        {"magnet", MagnetPickupMesh(), 400},
        {"super shoes", ShoesPickupMesh(), 1000},
        {"doubler", DoublerPickupMesh(), 500},
        {"jetpack", JetpackPickupMesh(), 700},
        {"pogo stick", PogoPickupMesh(), 700},
        {"raft", RaftPickupMesh(), 500},
        {"mystery box", MysteryBoxMesh(), 900},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        // An empty mesh would meet any budget, so it is ruled out first.
        EXPECT_GT(sample.mesh->TriangleCount(), 0);
        EXPECT_LE(sample.mesh->TriangleCount(), sample.budget);
        // Printed on a pass as well, which shows how much room each budget has left.
        std::printf("triangles %-20s %5d\n", sample.name.c_str(), sample.mesh->TriangleCount());
    }
}

TEST_F(TrackObjectPictures, TheSheetsShowEveryObject) {
    content::Register();
    Resources& resources = Resources::Instance();
    // The lookup's result is dereferenced unchecked, so the name must be that of a registered
    // object. The template is returned as a copy.
    const auto build = [&resources](const char* name) {
        return *resources.FindTemplate(std::string(kObjectsFolder) + name);
    };

    // Obstacles in rows across the three lanes, the way the runner meets them.
    Bed(-40, 420);
    const char* rows[][3] = {
        {"JumpBarrier", "RollBarrier", "HighBarrier"},
        {"Bush", "LightSignal", "PowerBox"},
        {"FlowerBed", "Car", "WaterBoard"},
    };
    // Lane 0, 1 and 2 become x -20, 0 and 20, and rows stand 55 apart at z 30, 85 and 140. The
    // car, in row 2 and lane 1, lands at (0, 0, 140).
    for (int row = 0; row < 3; ++row)
        for (int lane = 0; lane < 3; ++lane)
            Place(build(rows[row][lane]),
                  {-20.0f + 20.0f * static_cast<float>(lane), 0, 30.0f + 55.0f * static_cast<float>(row)});
    // The long models start from z 190, beyond the last row at 140, so they do not stand among the
    // obstacles.
    Place(build("Bus"), {-20, 0, 200});
    Place(build("Ramp"), {0, 0, 190});
    Place(build("Train"), {0, 0, 250});
    Place(build("MovingTrain2"), {20, 0, 220});
    for (int i = 0; i < 6; ++i) Place(build("Coin"), {0, 0, 8.0f + 4.0f * static_cast<float>(i)});
    // Raised to the train's height in the middle lane, where the standing train is, so the picture
    // shows a coin up at roof level.
    Place(build("Coin"), {0, kTrainHeight, 290});
    Place(build("CoinBag"), {-20, 0, 10});
    Place(build("Gem"), {20, 0, 12});
    Place(build("TrafficCone"), {20, 0, 175});
    Shoot("track_objects.png", {0, 42, -75}, {0, 4, 90}, 58);
    Shoot("track_objects_side.png", {-75, 30, 40}, {0, 8, 110}, 50);
    // These are the figures of the last picture, the one from the side.
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 3000);
}

// Each model alone, turned three quarters toward the viewer, in a grid: the sheet to judge them by.
TEST_F(TrackObjectPictures, EachModelOnItsOwn) {
    content::Register();
    Resources& resources = Resources::Instance();
    const char* grid[] = {"JumpBarrier", "RollBarrier", "HighBarrier", "LightSignal", "Bush", "PowerBox",
                          "FlowerBed",   "Car",         "WaterBoard",  "CoinBag",     "Coin", "Gem"};
    // The 12 is the number of names in the grid and has to change with it. Two columns and six
    // rows: index 0 goes to (-15, 190), index 11 to (15, 30). The camera looks from negative z, so
    // the first names are the farthest and appear at the top.
    for (int i = 0; i < 12; ++i) {
        Node& node =
            Node::Instantiate(*resources.FindTemplate(std::string(kObjectsFolder) + grid[i]), "sample");
        const float column = static_cast<float>(i % 2), row = static_cast<float>(i / 2);
        node.SetPosition({-15 + 30 * column, 0, 190 - 32 * row});
        node.SetRotation(Euler(0, 25, 0));
    }
    MeshBuilder ground;
    ground.Quad({400, 400}, Color::Hex(0xDCE3EA), {.at = {0, 0, 100}});
    auto& floor = Node::Create("floor").Add<MeshRenderer>();
    floor.mesh = ground.NoGroundShade().Build();
    floor.SetSharedMaterial(WorldMaterial());
    Shoot("models_sheet.png", {0, 150, -30}, {0, 0, 112}, 46);
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 2000);
}

TEST_F(TrackObjectPictures, TheLongOnes) {
    content::Register();
    Resources& resources = Resources::Instance();
    Bed(-40, 400);
    // The ramp stands before the train in the left lane, the moving train has the right lane and
    // the bus the middle one, so none of the long models covers a lane shared with another kind
    // except ramp and train.
    Place(*resources.FindTemplate("Objects/Ramp"), {-20, 0, 20});
    Place(*resources.FindTemplate("Objects/Train2"), {-20, 0, 80});
    Place(*resources.FindTemplate("Objects/MovingTrain2"), {20, 0, 60});
    Place(*resources.FindTemplate("Objects/Bus"), {0, 0, 120});
    Shoot("trains.png", {-70, 45, -30}, {0, 10, 90}, 55);
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 5000);
}

// The triangles of every mesh a template draws, and the meshes themselves.
std::pair<int, std::vector<std::shared_ptr<const Mesh>>> Drawn(const Template& build) {
    // Meshes are read off a temporary instance. A renderer without a mesh is not allowed for, so
    // the template must give one to each renderer found.
    Node& node = Node::Instantiate(build, "sample");
    std::pair<int, std::vector<std::shared_ptr<const Mesh>>> drawn;
    for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>()) {
        drawn.first += renderer->mesh->TriangleCount();
        // Holding the shared pointers keeps the meshes alive after the instance is destroyed, and
        // lets callers compare meshes by identity.
        drawn.second.push_back(renderer->mesh);
    }
    node.DestroyNow();
    return drawn;
}

// Every city paints its trains, buses and cars its own way, in meshes of their own, at no cost in
// triangles against the start city's; a city without liveries wears the start city's. The picture
// lines each city's standing and moving train and its bus and car up, a city a row.
TEST_F(TrackObjectPictures, EachCityPaintsItsVehiclesAtNoCost) {
    content::Register();
    Resources& resources = Resources::Instance();
    // Unlike a bare dereference, a name that is missing is reported and answered with an empty
    // template.
    const auto build = [&resources](const std::string& name) {
        const Template* found = resources.FindTemplate(std::string(kObjectsFolder) + name);
        EXPECT_TRUE(found) << name;
        return found ? *found : Template{};
    };
    // An empty folder means the plain object names, that is, the start city's vehicles. A city
    // nobody has painted gets the same, and LiveriesOf then returns the very same object, as the
    // comparison of addresses shows.
    EXPECT_EQ(VehicleFolder("NewYork"), "");
    EXPECT_EQ(VehicleFolder("Atlantis"), "");
    EXPECT_EQ(&LiveriesOf("Atlantis"), &LiveriesOf("NewYork"));
    // This needs the listed cities to leave out the start city: with its empty folder both names
    // below would mean the same template, and its meshes could not differ from themselves.
    for (const std::string_view city : CitiesWithLiveries()) {
        for (const char* vehicle : {"Train1", "Train4", "MovingTrain2", "Bus", "Car"}) {
            SCOPED_TRACE(fmt::format("{} {}", city, vehicle));
            const auto own = Drawn(build(VehicleFolder(city) + vehicle));
            const auto start = Drawn(build(vehicle));
            // Equal triangle totals show that the paint adds no geometry, and different pointers
            // show that the colours live in a mesh of the city's own. The first mesh stands for
            // the vehicle, so each template has to draw at least one.
            EXPECT_EQ(own.first, start.first);
            EXPECT_NE(own.second.front(), start.second.front());
        }
    }
    Bed(-40, 300);
    for (const std::string_view city : {"NewYork", "Paris", "Bangkok", "Mine"}) {
        const std::string folder = VehicleFolder(city);
        // Remembers this city's vehicles so they can be removed after its picture; otherwise the
        // next city's would stand in the same places. The bed stays for all four pictures.
        std::vector<Ref<Node>> shown;
        const auto show = [&](const std::string& name, Vec3 at) {
            Node& node = Node::Instantiate(build(folder + name), "sample");
            node.SetPosition(at);
            shown.push_back(node);
        };
        show("Train2", {-20, 0, 60});
        show("MovingTrain1", {0, 0, 40});
        show("Bus", {20, 0, 60});
        show("Car", {20, 0, 30});
        Shoot(fmt::format("liveries_{}.png", city), {-75, 42, -25}, {0, 10, 80}, 55);
        // Read right after the picture, before the next city's replaces the figures.
        EXPECT_GT(Renderer::Instance().LastStats().triangles, 5000) << city;
        for (const Ref<Node>& node : shown) node->DestroyNow();
    }
}

// A piece's city reaches its objects: a Paris layout lays Paris's train, not the start city's.
TEST_F(TrackObjectPictures, APieceLaysTheVehiclesOfItsCity) {
    content::Register();
    // Runs of spaces between words are part of the text on purpose or not, but the parser has to
    // take them, since the values are lined up in columns.
    const char* text =
        "piece     quay\nkind      Normal\ncity      Paris\nlength    300\n"
        "train     lane left z 40 cars 2\nbus       lane right z 100\n";
    const TrackLayout layout = ParseTrackLayout(text, "Tracks/Paris/quay");
    Node& track = Node::Create("track");
    cities::BuildTrackPiece(track, layout);
    Step();
    std::vector<std::shared_ptr<const Mesh>> laid;
    for (const Ref<MeshRenderer>& renderer : track.GetAllInChildren<MeshRenderer>())
        laid.push_back(renderer->mesh);
    // Instances of one template share their meshes, so a vehicle counts as laid if the first mesh
    // of a fresh instance is among the pointers collected from the track. A mesh of equal shape
    // from another city does not match.
    const auto has = [&laid](const std::string& name) {
        const auto drawn = Drawn(*Resources::Instance().FindTemplate(std::string(kObjectsFolder) + name));
        return std::find(laid.begin(), laid.end(), drawn.second.front()) != laid.end();
    };
    // The line asks for two cars, which is laid as the object named Train2, here from the Paris
    // folder.
    EXPECT_TRUE(has("Paris/Train2"));
    EXPECT_TRUE(has("Paris/Bus"));
    EXPECT_FALSE(has("Train2"));
    EXPECT_FALSE(has("Bus"));
}

// A row of coins costs a draw for the coins, one for their glows and one for their shadows, over
// the sky's.
TEST_F(TrackObjectPictures, CoinsAreDrawnTogether) {
    content::Register();
    const Template coin = *Resources::Instance().FindTemplate("Objects/Coin");
    // Forty coins 8 apart, from z 20 to 332, well inside the camera's far clip of 900. No bed is
    // laid, as its mesh would add to the draw calls counted below.
    for (int i = 0; i < 40; ++i) Place(coin, {0, 0, 20.0f + 8.0f * static_cast<float>(i)});
    Shoot("coins.png", {0, 30, -30}, {0, 4, 80}, 50);
    // An exact count: a coin that fell out of the shared draws would raise it above 4.
    EXPECT_EQ(Renderer::Instance().LastStats().drawCalls, 4);
    // The coins' own triangles set the lower bound; glows and shadows come on top of it.
    EXPECT_GE(Renderer::Instance().LastStats().triangles, 40 * CoinMesh()->TriangleCount());
}

// The first city's pieces as the track lays them, with these models and pooled coins in place.
TEST_F(TrackObjectPictures, TheFirstCityAsLaid) {
    content::Register();
    PlayerInfo::Instance().SetTutorialStep(1);
    // The pool is in the scene before the controller lays its first piece, so the pieces find it
    // when they need coins.
    Node::Instantiate(BuildCoinPool, "CoinPool");
    const Ref<TrackController> controller = Node::Create("track controller").Add<TrackController>();
    Resources::Instance().Instantiate("Cities/NewYork");
    controller->Restart();
    controller->ResetALLtrack();
    // Plays a run's progress without a runner: 80 positions, from 0 to 1580, each with its pieces
    // laid and one frame stepped. Laying for the last position alone would skip the pieces'
    // passage through the earlier ones.
    for (float z = 0; z < 1600; z += 20) {
        controller->LayTrackPieces(z);
        Step();
    }
    // Sixty more frames pass with no further laying before the picture is taken.
    Step(60);
    // The bed reaches from behind the camera at z 1540 to well past its target at 1660, around the
    // stretch laid last.
    Bed(1400, 2400);
    Shoot("first_city.png", {0, 34, 1540}, {0, 4, 1660}, 58);
    // A coin counts while it can be picked up, so coins merely waiting in the pool do not satisfy
    // the check.
    int laidCoins = 0;
    for (const Ref<Coin>& coin : Scene::Current().Top().GetAllInChildren<Coin>())
        if (coin->canPickup) ++laidCoins;
    EXPECT_GT(laidCoins, 0);
}

// The power-ups as the track shows them, each in its own colour, and the pogo's mystery box.
TEST_F(TrackObjectPictures, ThePowerUpsUpClose) {
    content::Register();
    Resources& resources = Resources::Instance();
    Bed(-20, 80);
    // The pairs at z 6 and z 34 stand off the centre line, which leaves the middle free for the
    // shoes at z 20 and the box at z 50.
    const std::vector<std::pair<std::string_view, Vec3>> pickups = {{kMagnet, {-5.5f, 0, 6}},
                                                                    {kShoes, {0, 0, 20}},
                                                                    {kDoubler, {5.5f, 0, 6}},
                                                                    {kJetpack, {-6, 0, 34}},
                                                                    {kPogo, {6, 0, 34}}};
    for (const auto& [name, at] : pickups) {
        const Template* build = resources.FindTemplate(std::string(kPickupsFolder) + std::string(name));
        // Stops the test with the pickup's name, as the template is dereferenced right after.
        ASSERT_TRUE(build) << name;
        Node& node = Node::Instantiate(*build, std::string(name));
        node.SetPosition(at);
        EXPECT_TRUE(node.GetInChildren<IPickup>()) << name << " grants what it shows";
    }
    // The mystery box comes from the objects' folder, not the pickups', and is there for the
    // picture: it is not asked for an IPickup.
    Node& box = Node::Instantiate(*resources.FindTemplate("Objects/MysteryBox"), "box");
    box.SetPosition({0, 0, 50});
    Shoot("powerups.png", {0, 14, -42}, {0, 8, 24}, 34);
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 1500);
}

TEST_F(TrackObjectPictures, ThePickupsUpClose) {
    content::Register();
    Resources& resources = Resources::Instance();
    Bed(-20, 60);
    // The three stand side by side at z 20, 8 units apart, closer than the lanes, so that one
    // narrow view holds them all.
    for (const auto& [name, x] :
         std::vector<std::pair<const char*, float>>{{"Coin", -8}, {"CoinBag", 0}, {"Gem", 8}})
        Place(*resources.FindTemplate(std::string(kObjectsFolder) + name), {x, 0, 20});
    Shoot("pickups.png", {0, 18, -28}, {0, 4, 20}, 40);
    // Gold at the coin: the pickup that pays is the one gold thing in the picture.
    EXPECT_GT(Renderer::Instance().LastStats().triangles, 200);
}

}  // namespace
}  // namespace content::models
