#include "content/content.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/prop_type.h"
#include "game/economy/upgrades.h"
#include "game/run/game_stats.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/game_over_screen.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/powerup_hud.h"
#include "game/ui/save_me_popup.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_screen_controller.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

// The run's screens drawn for a person to judge, in two languages and two shapes; written where
// UNDERTUBE_PICTURES points. Each is also checked for what a picture shows at a glance.
class RunScreenPictures : public GlTest {
protected:
    void Open(int width, int height, const std::string& language) {
        Draw(width, height);
        Strings::SetLanguage(language);
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetAmountOfCoins(12345);
        player.SetAmountOfKeys(42);
        player.SetTutorialStep(13);
        player.SetTutorialCompleted(true);
        // The score shown beats no best score, so no celebration covers the results.
        player.SetHighestScore(1 << 30);
        GameStats::Instance().Reset();
        Upgrades::LoadFile();
        RegisterScreens(Resources::Instance());
        BuildInterface(false);
        Step();
        screens = UIScreenController::Instance().Get();
        // No run scene here: the screens are told there is a live run, so that the pause screen opens.
        ScreenLinks::Instance().gameExists = [] { return true; };
        ScreenLinks::Instance().isIntroEnd = [] { return true; };
        GameStats::Instance().Reset();
        Camera& sky = Node::Create("sky").Add<Camera>();
        sky.clear = Camera::Clear::SolidColor;
        sky.background = Color::Hex(0x5FB4F5);
        sky.cullingMask = 0;
    }

    Image Shot(int width, int height, const std::string& name) {
        Image image = Draw(width, height);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / (name + ".png"));
        return image;
    }

    UIScreenController* screens = nullptr;
};

TEST_F(RunScreenPictures, MenuRunPauseSaveMeAndGameOver) {
    struct Case {
        int width, height;
        const char* language;
    };
    bool first = true;
    for (const Case c : {Case{540, 960, "english"}, Case{540, 960, "japanese"}, Case{1080, 2400, "english"},
                         Case{1080, 2400, "japanese"}}) {
        if (!first) Relaunch();
        first = false;
        Open(c.width, c.height, c.language);
        const std::string name = fmt::format("run_{}_{}x{}", c.language, c.width, c.height);

        screens->SwitchScreen("FrontUI");
        Step(3);
        Shot(c.width, c.height, name + "_front");
        // What the menu opened by itself on a new day (the daily bonus) is closed before the run.
        for (int i = 0; i < 8 && !screens->GetCurrentPopupName().empty(); ++i) {
            screens->ClosePopup();
            Wait(0.5f);
        }

        GameStats::Instance().SetScore(48215);
        GameStats::Instance().SetCoins(120);
        PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::headstart2000, 2);
        PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::scorebooster, 1);
        GameStats::Instance().RegisterPowerup(PropType::coinmagnet);
        GameStats::Instance().RegisterPowerup(PropType::supershoes);
        screens->PushScreen("IngameUI");
        Step(3);
        const Ref<IngameScreen> hud = screens->GetScreenFromCache("IngameUI").As<IngameScreen>();
        hud->slideinPowerupHelper->ShowPowerups();
        Wait(0.8f);
        // As the running screen writes it; there is no run here to start it.
        screens->GetScreenFromCache("IngameUI")
            .As<IngameScreen>()
            ->scoreLabel->SetText(IngameScreen::PaddedScore(48215));
        Shot(c.width, c.height, name + "_ingame");

        screens->PushScreen("PauseUI");
        Step(3);
        Shot(c.width, c.height, name + "_pause");

        screens->SwitchScreen("IngameUI");
        Step(2);
        screens->QueuePopup("SaveMePopup");
        Wait(1.6f);
        Shot(c.width, c.height, name + "_saveme");
        screens->ClosePopup();
        Wait(0.5f);

        screens->SwitchScreen("GameoverUI");
        Wait(5);
        const Ref<GameOverScreen> over = screens->GetScreenFromCache("GameoverUI").As<GameOverScreen>();
        ASSERT_TRUE(over);
        EXPECT_EQ(over->collectedCoinLabel->text(), "120") << name;
        Shot(c.width, c.height, name + "_gameover");
        over->selectUI->OnClaimClick();
        Wait(0.6f);
        EXPECT_TRUE(over->selectUI->footerShown()) << name;
        Shot(c.width, c.height, name + "_claimed");

        // A subscriber's coins count on to twice the run's, with the bonus line and its coins.
        PlayerInfo::Instance().SetHasSubscribed(true);
        screens->SwitchScreen("IngameUI");
        Step(2);
        screens->SwitchScreen("GameoverUI");
        Wait(2.9f);  // The bonus count has begun.
        EXPECT_TRUE(over->vipGo->ActiveInHierarchy()) << name;
        // The coins thrown for it fly under the bonus line and the count, never over their words.
        int lowestWord = over->collectedCoinLabel->depth;
        for (const Ref<Widget>& widget : over->vipGo->GetAllInChildren<Widget>())
            lowestWord = std::min(lowestWord, widget->depth);
        for (const Ref<Sprite>& coin : over->coinEffectAnr->GetAllInChildren<Sprite>(Search::IncludeInactive))
            EXPECT_LT(coin->depth, lowestWord) << name;
        Shot(c.width, c.height, name + "_gameover_vip");
        Wait(3);
        EXPECT_EQ(over->collectedCoinLabel->text(), "240") << name;
        PlayerInfo::Instance().SetHasSubscribed(false);
    }
}

}  // namespace
}  // namespace content
