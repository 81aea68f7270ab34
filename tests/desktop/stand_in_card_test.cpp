#include "desktop/sdk/stand_in_sdk.h"
#include "engine/render/renderer.h"
#include "game/platform/vesk_sdk.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace desktop {
namespace {

using engine::Color;

class StandInCard : public GlTest {
protected:
    StandInCard() {
        sdk = std::make_shared<StandInSdk>(game::AppConfig{}, dataDirectory.Path());
        game::VeskSdk::Instance().SetBridge(sdk);
        game::VeskSdk::Instance().Init();
        // A bright scene behind, so the dimming shows.
        AddCamera({0, 0, -10}).background = Color::Hex(0x5FB4F5);
    }

    void Keep(const engine::Image& picture, const char* name) {
        if (const auto directory = PictureDirectory()) WritePng(picture, *directory / name);
    }

    std::shared_ptr<StandInSdk> sdk;
};

TEST_F(StandInCard, TheVideoCardAndThePaymentDialogSayWhatTheyAreOverADimmedGame) {
    game::VeskSdk::Instance().ShowRewardAd(6);
    Step(3);
    ASSERT_EQ(sdk->Showing(), "video");
    const engine::Image card = Draw(540, 960);
    Keep(card, "sdk_video_card.png");
    EXPECT_TRUE(Near(At(card, card.width / 2, card.height / 2 + 40), Color::Hex(0xFFF6E3)))
        << "the cream card";
    // The scene's blue is 0xF5, about 0.96, so an undimmed corner would miss this bound by far.
    const Color corner = At(card, 10, 10);
    EXPECT_LT(corner.b, 0.5f) << "the game behind is dimmed";
    sdk->Answer("skip");
    Step(2);

    game::VeskSdk::Instance().Pay(14);
    Step(2);
    ASSERT_EQ(sdk->Showing(), "payment");
    const engine::Image dialog = Draw(540, 960);
    Keep(dialog, "sdk_payment_dialog.png");
    EXPECT_TRUE(Near(At(dialog, dialog.width / 2, dialog.height / 2 + 40), Color::Hex(0xFFF6E3)));
    sdk->Answer("cancel");
    Step(2);
    EXPECT_EQ(sdk->Showing(), "");
}

}  // namespace
}  // namespace desktop
