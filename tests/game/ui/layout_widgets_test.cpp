/*
 * Checks the column that UI cameras draw in, the scrolling label and the frame-rate counter. The
 * first two tests call static functions with plain numbers. The others build a node in the
 * fixture's app, let its components start with one Step, and advance time with Wait before reading
 * the label.
 */
#include "game/ui/layout_widgets.h"
#include "engine/host/screen.h"
#include "engine/scene/shared.h"
#include "engine/scene/time.h"
#include "engine/widgets/dev_gui.h"
#include "engine/widgets/label.h"
#include "support/app_test.h"

namespace game {
namespace {

TEST(CameraClipping, ACentredColumnOnOrdinaryScreensAndAWideOneOnTallScreens) {
    struct Case {
        int width, height;
        bool popup;
        float x, w;
    };
    // In each case x is (1 - w) / 2, which centres the column; a width above 1 gives a negative x.
    // For 720x1280, 0.625 * 1280 / 720 = 1.1111 and x = -0.0556.
    for (const Case c : {Case{720, 1280, false, -0.0556f, 1.1111f}, Case{1536, 2048, false, 0.0833f, 0.8333f},
                         Case{1536, 2048, true, 0.1319f, 0.7361f}, Case{1080, 2400, false, 0.05f, 0.9f},
                         Case{1080, 2400, true, 0.085f, 0.83f}}) {
        const auto column = UICameraScreenClipping::ClippingFor(c.width, c.height, c.popup);
        EXPECT_NEAR(column.x, c.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(column.width, c.w, 1e-3f) << c.width << "x" << c.height;
    }
}

// A scroll without a fade time keeps the label whole instead of dividing by zero.
TEST(ScrollingText, FadesOverItsLastPartAndNotAtAllWithoutAFadeTime) {
    EXPECT_FLOAT_EQ(ScrollingTextLabel::FadeAt(0.25f, 0.5f), 1);
    // The second argument is where fading begins: at 0.75, half of the stretch from 0.5 to 1 is
    // left, hence 0.5.
    EXPECT_FLOAT_EQ(ScrollingTextLabel::FadeAt(0.75f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ScrollingTextLabel::FadeAt(1, 1), 1);
    EXPECT_FLOAT_EQ(ScrollingTextLabel::FadeAt(1, 0), 0);
}

class ScrollingLabel : public AppTest {};
using FrameCounter = AppTest;

TEST_F(ScrollingLabel, SlidesOnceAndIgnoresASecondStartMeanwhile) {
    Node& node = Node::Instantiate(
        [](Node& root) {
            ScrollingTextLabel& scroll = root.Add<ScrollingTextLabel>();
            scroll.label = Ref<Label>(root.AddChild("text").Add<Label>());
        },
        "scroll");
    const Ref<ScrollingTextLabel> scroll = node.Get<ScrollingTextLabel>();
    Step();
    scroll->StartScrolling("+1", {0, 0, 0}, {0, 100, 0}, 0.5f, 0, false);
    // Opposite text and direction show which call won: "+1" must remain and y must rise.
    scroll->StartScrolling("+2", {0, 0, 0}, {0, -100, 0}, 0.5f, 0, false);
    Wait(0.25f);
    EXPECT_EQ(scroll->label->text(), "+1");
    EXPECT_GT(scroll->label->node().LocalPosition().y, 0);
    // 0.65 s in total, past the 0.5 s scroll.
    Wait(0.4f);
    EXPECT_FALSE(scroll->isScrolling());
    EXPECT_FALSE(scroll->label->Enabled());
}

TEST_F(FrameCounter, ShowsTheRateOverEachHalfSecondInItsColourAndNoneWhilePaused) {
    Screen::Instance().Resize(540, 960);
    Node::Create("counter").Add<FPS>();
    Step();
    EXPECT_THAT(DevGui::ShownLabels(), testing::ElementsAre("0.00 FPS")) << "nothing measured yet";
    Wait(0.5f);
    EXPECT_THAT(DevGui::ShownLabels(), testing::ElementsAre("60.00 FPS"));
    const Ref<Label> label = SceneInstance<DevGui>()->node().GetInChildren<Label>();
    EXPECT_EQ(label->color, (Color{0, 1, 0, 1}));
    Time::SetScale(0);
    // Long enough for whole half-second periods to pass while paused.
    Wait(1.1f);
    EXPECT_THAT(DevGui::ShownLabels(), testing::ElementsAre("0.00 FPS"));
    EXPECT_EQ(label->color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace game
