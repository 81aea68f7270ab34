// The developer's immediate-mode interface: drawn from what is asked for each frame, and a button that
// answers a tap once and keeps it from what lies under it.
#include "engine/widgets/dev_gui.h"

#include <functional>

#include "engine/scene/shared.h"
#include "support/widget_kit.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DeveloperGui = KitTest;

// Asks for its interface in its Update, as a developer's tool does.
class Asker : public Component {
public:
    // May be empty: the component then stays in the scene but asks for nothing, which is how a
    // test makes the interface vanish.
    std::function<void()> ask;

protected:
    void Update() override {
        if (ask) ask();
    }
};

TEST_F(DeveloperGui, ShowsWhatIsAskedForEachFrameInOrderAndNothingElse) {
    Asker& asker = Node::Create("tool").Add<Asker>();
    int frames = 0;
    asker.ask = [&] {
        ++frames;
        DevGui::Label({10, 10, 200, 30}, "first");
        // The count goes up before this check, so the second label is asked for in frames 1 and 2
        // and dropped from frame 3.
        if (frames < 3) DevGui::Label({10, 40, 200, 30}, "second");
        DevGui::Button({10, 80, 60, 40}, "Go");
    };
    Step();
    EXPECT_THAT(DevGui::ShownLabels(), ElementsAre("first", "second"));
    EXPECT_THAT(DevGui::ShownButtons(), ElementsAre("Go"));
    // Runs frames 2 and 3, and what is shown afterwards comes from frame 3 alone.
    Step(2);
    EXPECT_THAT(DevGui::ShownLabels(), ElementsAre("first")) << "the second was not asked for again";
    asker.ask = nullptr;
    Step();
    EXPECT_THAT(DevGui::ShownLabels(), IsEmpty());
    EXPECT_THAT(DevGui::ShownButtons(), IsEmpty());
}

TEST_F(DeveloperGui, ALabelSitsAtTheTopLeftOfItsRectangleInScreenPixels) {
    Asker& asker = Node::Create("tool").Add<Asker>();
    asker.ask = [] { DevGui::Label({100, 100, 300, 300}, "60.00 FPS", Color{0, 1, 0, 1}); };
    Step();
    // The interface has a root of its own, apart from the fixture's, so positions and sizes must
    // be converted with this one.
    const Ref<UiRoot> gui = SceneInstance<DevGui>()->node().Get<UiRoot>();
    const Ref<Label> label = gui->node().GetInChildren<Label>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(label->style.alignment, TextAlignment::Left);
    EXPECT_EQ(label->style.verticalAlignment, VerticalAlignment::Top);
    // The node lies at the middle of the rectangle: 100 + 300 / 2 = 250 from the left and from the
    // top. Screen points count upwards from the bottom, which makes the height 960 - 250 = 710.
    const Vec2 middle = gui->WorldToScreen(label->node().Position());
    EXPECT_NEAR(middle.x, 250, 0.5f);
    EXPECT_NEAR(middle.y, 960 - 250, 0.5f) << "measured from the top";
    // The label's size is in the root's units, so it is turned back into pixels before it is
    // compared with the 300 asked for.
    EXPECT_NEAR(label->size.x * gui->PixelsPerUnit(), 300, 0.5f);
}

TEST_F(DeveloperGui, AButtonAnswersOnceAfterATapAndTheTapGoesNoFurther) {
    // A game's button under the developer's.
    Button& under = AddButton(AddPanel(root->node(), "game", 5), "play", {720, 1280});
    int gameClicks = 0;
    Tracked owner;
    under.onClick.Subscribe(&owner, [&] { ++gameClicks; });
    Asker& asker = Node::Create("tool").Add<Asker>();
    int answers = 0;
    // Button is called each frame and returns whether it was tapped, so answers counts the frames
    // in which it said yes.
    asker.ask = [&] { answers += DevGui::Button({20, 20, 80, 60}, "Reset") ? 1 : 0; };
    Step();

    // The button covers 20 to 100 across and 20 to 80 down, so this is its centre, with the height
    // turned to count from the bottom.
    Tap({60, 960 - 50});
    // Several frames, so that a button which went on answering after the first would be caught.
    Step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gameClicks, 0);
    Tap({300, 500});  // Beside it.
    Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(gameClicks, 1);
}

}  // namespace
}  // namespace engine
