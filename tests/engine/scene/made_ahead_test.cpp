// Meshes asked for while a held scene is built are made on other threads, and are whole by the time
// the scene's building ends.
#include <gmock/gmock.h>

#include <atomic>

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "support/app_test.h"

namespace engine {
namespace {

// Goes round the cache and the count, so a test can make a reference mesh without changing made.
std::shared_ptr<Mesh> Cube(float size) {
    MeshBuilder kit;
    kit.Box({size, size, size}, kWhite, {});
    return kit.Build();
}

class MadeAhead : public AppTest {
protected:
    // A destructor's body runs before the members are destroyed, so made is still there for the
    // makers, which hold this, while the app quits.
    ~MadeAhead() override { app->Quit(); }

    // Atomic because makers count here from other threads, perhaps several at once.
    std::atomic<int> made = 0;

    // The size is part of the path, so equal sizes share one mesh: 5 gives "Meshes/Cube5". The
    // maker copies size, since it can run after this call has returned.
    std::shared_ptr<Mesh> Ask(float size) {
        return Resources::Instance().CachedAnywhere<Mesh>(fmt::format("Meshes/Cube{}", size), [this, size] {
            ++made;
            return Cube(size);
        });
    }
};

TEST_F(MadeAhead, WhileAHeldSceneIsBuiltAMeshIsMadeAsideAndWholeWhenItsBuildingEnds) {
    std::vector<std::shared_ptr<Mesh>> asked;
    Resources::Instance().AddTemplate("Scenes/Yard", [&](Node& root) {
        for (int i = 0; i < 40; ++i) {
            // Sizes run from 1 to 8 and come round five times in 40: i = 0, 8, 16, 24 and 32 all
            // ask for size 1.
            asked.push_back(Ask(static_cast<float>(1 + i % 8)));
            root.AddChild("cube").Add<MeshRenderer>().mesh = asked.back();
        }
    });
    const Ref<SceneLoad> load = app->scene.LoadAsync("Yard");
    // Held before the first step, so the building that the step runs is that of a held scene.
    load->allowSceneActivation = false;
    Step();
    ASSERT_EQ(asked.size(), 40u);
    EXPECT_EQ(made, 8);  // Once a path, however often it is asked for.
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const std::shared_ptr<Mesh> whole = Cube(static_cast<float>(1 + i % 8));
        // Asking again must give the very same pointer, not an equal mesh, which is why made is
        // still 8 after the loop.
        EXPECT_EQ(asked[i], Ask(static_cast<float>(1 + i % 8)));
        EXPECT_EQ(asked[i]->vertices.size(), whole->vertices.size());
        EXPECT_EQ(asked[i]->indices, whole->indices);
        EXPECT_EQ(asked[i]->LocalBounds().max, whole->LocalBounds().max);
    }
    EXPECT_EQ(made, 8);
}

TEST_F(MadeAhead, OutsideABuildingAMeshIsMadeAtOnce) {
    const std::shared_ptr<Mesh> mesh = Ask(2);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(mesh->indices, Cube(2)->indices);
}

// What a held scene's building makes ahead, the scene's waking finds made; outside a building
// nothing is made until it is asked for.
TEST_F(MadeAhead, AMeshMadeAheadIsFoundByItsFirstAskerAndOnlyABuildingMakesOne) {
    const auto makeAhead = [this](float size) {
        Resources::Instance().MakeAhead<Mesh>(fmt::format("Meshes/Cube{}", size), [this, size] {
            ++made;
            return Cube(size);
        });
    };
    // Outside a building this leaves nothing behind: Ask(3) below still has to make its mesh,
    // which takes the count from 1 to 2.
    makeAhead(3);
    EXPECT_EQ(made, 0);
    Resources::Instance().AddTemplate("Scenes/Yard", [&](Node&) { makeAhead(5); });
    app->scene.LoadAsync("Yard")->allowSceneActivation = false;
    Step();
    EXPECT_EQ(made, 1);
    const std::shared_ptr<Mesh> found =
        Resources::Instance().Cached<Mesh>("Meshes/Cube5", [] { return Cube(9); });
    EXPECT_EQ(found->indices, Cube(5)->indices);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Ask(3)->indices, Cube(3)->indices);
    EXPECT_EQ(made, 2);
}

TEST_F(MadeAhead, AMakerAsideThatAsksForAnotherAssetFailsTheBuildingLoudly) {
    faultsAreExpected = true;
    Resources::Instance().AddTemplate("Scenes/Yard", [](Node& root) {
        // The outer maker runs aside and calls Cached from there, which is the nested request the
        // log must complain of.
        root.Add<MeshRenderer>().mesh = Resources::Instance().CachedAnywhere<Mesh>("Meshes/Nested", [] {
            return Resources::Instance().Cached<Mesh>("Meshes/Inner", [] { return Cube(1); });
        });
    });
    app->scene.LoadAsync("Yard")->allowSceneActivation = false;
    Step();
    EXPECT_TRUE(Logged("away from the game's thread"));
}

}  // namespace
}  // namespace engine
