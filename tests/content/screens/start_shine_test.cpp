// The band of light that sweeps over the main menu's start button, drawn for real.
#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/presentation/scene_effects.h"
#include "game/ui/main_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "support/gl_test.h"

namespace content {
namespace {

constexpr int kWidth = 540, kHeight = 960;

class StartShine : public GlTest {
protected:
    void SetUp() override {
        Draw(kWidth, kHeight);
        Strings::SetLanguage("english");
        PlayerInfo::Instance().SetTutorialStep(13);
        PlayerInfo::Instance().SetTutorialCompleted(true);
        RegisterScreens(Resources::Instance());
        BuildInterface(false);
        Step();
        Camera& sky = Node::Create("sky").Add<Camera>();
        sky.clear = Camera::Clear::SolidColor;
        sky.background = Color::Hex(0x5FB4F5);
        sky.cullingMask = 0;
        UIScreenController& screens = *UIScreenController::Instance().Get();
        screens.SwitchScreen("FrontUI");
        Step(3);
        const Ref<MainScreen> menu = screens.GetScreenFromCache("FrontUI").As<MainScreen>();
        ASSERT_TRUE(menu && menu->goBtn && menu->goBtn->face);
        shine = menu->goBtn->face->Get<EffectFlowLightForTex>();
        ASSERT_TRUE(shine) << "the start button's face carries the shine";
    }

    // Where two pictures differ: how many pixels, how many of them the second draws darker, and
    // the mean column of the change.
    struct Change {
        int pixels = 0, darker = 0;
        float meanX = 0;
    };
    static Change Compare(const Image& before, const Image& after) {
        Change change;
        double sumX = 0;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) {
                const std::uint8_t* a = before.At(x, y);
                const std::uint8_t* b = after.At(x, y);
                if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
                ++change.pixels;
                sumX += x;
                if (b[0] + 2 < a[0] || b[1] + 2 < a[1] || b[2] + 2 < a[2]) ++change.darker;
            }
        if (change.pixels > 0) change.meanX = static_cast<float>(sumX / change.pixels);
        return change;
    }

    Image DrawAt(float advance) {
        shine->PlayOnceAgain();
        // The draw itself steps the sweep once more before the band is drawn.
        shine->mUvAdd = advance - shine->mUvSpeed;
        return Draw(kWidth, kHeight);
    }

    Ref<EffectFlowLightForTex> shine;
};

TEST_F(StartShine, ABandOfLightCrossesThePlayButtonLeftToRightAndLeavesNothingBehind) {
    shine->mIsPlaying = false;
    const Image plain = Draw(kWidth, kHeight);

    const Change early = Compare(plain, DrawAt(0.4f));
    const Change late = Compare(plain, DrawAt(0.6f));
    EXPECT_GT(early.pixels, 300) << "a band a few dozen pixels wide across the button's height";
    // The band brightens; the smoothing of edges after drawing may shade a few pixels beside it.
    EXPECT_LT(early.darker * 10, early.pixels) << early.darker << " of " << early.pixels;
    EXPECT_LT(late.darker * 10, late.pixels) << late.darker << " of " << late.pixels;
    EXPECT_GT(late.meanX, early.meanX + 40) << "it moves on to the right";
    EXPECT_GT(late.meanX, kWidth * 0.25f);
    EXPECT_LT(late.meanX, kWidth * 0.75f) << "seen on the button only";

    // The sweep runs out, and while it rests the button is drawn as it was.
    for (int i = 0; i < 40 && shine->mIsPlaying; ++i) Draw(kWidth, kHeight);
    ASSERT_FALSE(shine->mIsPlaying);
    EXPECT_EQ(Compare(plain, Draw(kWidth, kHeight)).pixels, 0);
}

}  // namespace
}  // namespace content
