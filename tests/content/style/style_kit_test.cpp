/*
 * Checks the style kit in a running GL test app in three ways: by looking sprites up in the atlas,
 * by sending touches and stepping frames, and by reading pixels back from drawn images. Tests that
 * need a live interface call Open first, which sizes the view, sets the player's state, builds the
 * interface and leaves the controller in screens. They then step or wait, since presses and popup
 * animations take effect over frames. Shot draws the current state and can save it as a picture.
 * The InterfaceScene test loads a whole scene instead and lets the menu open by itself.
 */
#include "content/content.h"
#include "content/screens/screens.h"
#include "content/style/style.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/core/drive_probe.h"
#include "game/core/load_scene.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/ui_base_screen.h"
#include "game/ui/ui_screen_controller.h"
#include "support/gl_test.h"
#include "support/png_file.h"

namespace content {
namespace {

using testing::ElementsAre;

// The interface of the game, with the kit's example screen and popup, at a given screen size.
class StyleKit : public GlTest {
protected:
    void Open(int width, int height, const std::string& language = "english") {
        // The interface takes its height from the view the renderer places in a window of this size.
        Draw(width, height);
        // The language and the player's coins and keys are set before BuildInterface, so the
        // widgets find them when they are made.
        Strings::SetLanguage(language);
        PlayerInfo::Instance().SetAmountOfCoins(12345);
        PlayerInfo::Instance().SetAmountOfKeys(42);
        RegisterScreens(Resources::Instance());
        faultsAreExpected = false;
        BuildInterface(false);
        Step();
        // The controller is fetched after one frame has run on the new interface. Until Open gets
        // here screens is null, so a test that skips Open must not use it.
        screens = UIScreenController::Instance().Get();
    }

    // Draws a frame over a plain blue sky and returns it, whether or not a picture is also
    // written. Each call creates a sky node of its own and leaves it in the scene.
    Image Shot(int width, int height, const std::string& name) {
        Camera& sky = Node::Create("sky").Add<Camera>();
        sky.clear = Camera::Clear::SolidColor;
        sky.background = Color::Hex(0x5FB4F5);
        // An empty mask selects no layer, so this camera contributes its clear colour and no
        // objects.
        sky.cullingMask = 0;
        Image image = Draw(width, height);
        if (const auto directory = PictureDirectory()) WritePng(image, *directory / (name + ".png"));
        return image;
    }

    UIScreenController* screens = nullptr;
};

TEST_F(StyleKit, EveryCurrencyPowerUpChestAndMenuEntryHasADrawnIcon) {
    // The atlas is asked for directly, so this test needs no Open.
    const std::shared_ptr<Atlas> atlas = style::KitAtlas();
    for (const char* name : {"jinbi",
                             "diamond",
                             "icon_helmet",
                             "icon_headstart",
                             "icon_flypack",
                             "icon_supershoes",
                             "icon_coinmagnet",
                             "icon_doubleMultiplier",
                             "icon_scorebooster",
                             "icon_springJump",
                             "icon_mysteryPowerup",
                             "icon_doubleCoins",
                             "icon_skiptask",
                             "chest_normal",
                             "chest_sliver",
                             "chest_gold",
                             "chest_super",
                             "menu_character",
                             "menu_hoverboard",
                             "menu_upgrades",
                             "menu_shop",
                             "menu_missions",
                             "menu_settings",
                             "menu_rank",
                             "menu_daily",
                             "menu_achievements",
                             "menu_video",
                             "menu_lottery",
                             "menu_friends",
                             "menu_online",
                             "menu_gift",
                             "menu_play",
                             "menu_pause",
                             "menu_home",
                             "finger",
                             "logo_emblem"}) {
        const AtlasSprite* sprite = atlas->Find(name);
        // An assertion, not an expectation: the next line dereferences the sprite, so a missing
        // name has to end the test here.
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_GT(sprite->width, 0) << name;
    }
    // Frames stretch by their middles.
    for (const char* name : {"panel", "row", "ribbon", "btn_face_green", "btn_lip_grey", "pill", "bar_fill"})
        EXPECT_GT(atlas->Find(name)->borderLeft, 0) << name;
}

TEST_F(StyleKit, AFatButtonSinksWhileHeldAndTurnsGreyWhenUnavailable) {
    Open(540, 960);
    Node& parent = UiRoot::Instance()->node().AddChild("test");
    style::AddScreenPanel(parent, 50);
    int clicks = 0;
    const style::KitButton go = style::AddButton(parent, "go", style::ButtonColor::Green, "GO", {200, 60});
    // The lambda holds a reference to the local counter, so the button must not be clicked after
    // this test returns.
    go.button->onClick.Subscribe(go.button, [&clicks] { ++clicks; });
    // The height asked for above is 60, but the node must come out at least kMinTouch high
    // whatever was asked.
    EXPECT_GE(go.node->Get<Sprite>()->size.y, style::kMinTouch);
    Step();

    // The rest position is taken before the press, because both later checks of the face compare
    // with it.
    const Vec3 rest = go.face->LocalPosition();
    const Vec2 at = *TouchDispatch::Instance().TapPoint("go");
    Input::Instance().Press(at);
    Step();
    // Y grows upwards, so a smaller y means the face has sunk. Only the face is measured, not the
    // whole button.
    EXPECT_LT(go.face->LocalPosition().y, rest.y);
    Input::Instance().Release(at);
    Step(2);
    // Exact equality: a face that came back slightly off would drift a little further with every
    // press.
    EXPECT_EQ(go.face->LocalPosition(), rest);
    EXPECT_EQ(clicks, 1);

    go.look->SetInteractable(false);
    EXPECT_EQ(go.face->Get<Sprite>()->spriteName, "btn_face_grey");
    // TapPoint has no value for a button that cannot be tapped, so being unavailable means more
    // than a grey face.
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("go"));
    go.look->SetInteractable(true);
    EXPECT_EQ(go.face->Get<Sprite>()->spriteName, "btn_face_green");
}

TEST_F(StyleKit, ThePopupSpringsInBlocksWhatIsUnderItAndClosesByItsButtons) {
    Open(540, 960);
    screens->SwitchScreen("FriendsUI");
    Step();
    // Shows that the button can be reached before the popup comes. Without this, the later check
    // that it is blocked could pass for a button that never worked.
    EXPECT_TRUE(TouchDispatch::Instance().TapPoint("play"));

    screens->QueuePopup("BragPopup");
    const Ref<Node> frame = screens->GetScreenFromCache("BragPopup")->node().Find("frame");
    // Two frames beyond the length of the spring let the animation settle on its final scale of
    // exactly 1.
    Wait(style::kPopupSpringSeconds + 2 * kFrame);
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 1);
    // The blocker covers the screen beneath.
    EXPECT_FALSE(TouchDispatch::Instance().TapPoint("play"));

    // Every button a player can reach is big enough for a thumb, and no text is too small to read.
    for (const Ref<Label>& label : screens->node().Parent()->GetAllInChildren<Label>())
        EXPECT_GE(label->style.fontSize, style::kMinFontSize) << label->text();
    // While the popup is up the blocked buttons beneath are not tappable, so this loop sees the
    // popup's buttons and leaves out ones such as play.
    for (const std::string& name : TouchDispatch::Instance().TappableButtons()) {
        const Ref<Node> button = screens->node().Parent()->FindDeep(name);
        ASSERT_TRUE(button) << name;
        const Ref<TouchArea> area = button->Get<TouchArea>();
        // The touch area is measured rather than the sprite, as a button may be drawn smaller than
        // the area that takes the touch.
        const Rect box = area->LocalRect();
        EXPECT_GE(box.width, style::kMinTouch) << name;
        EXPECT_GE(box.height, style::kMinTouch) << name;
    }

    TapButton("ok");
    Wait(0.4f);
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
    EXPECT_TRUE(TouchDispatch::Instance().TapPoint("play"));
    // The same popup is queued a second time, which tests the other way of closing it and also
    // that it can come back after being closed.
    screens->QueuePopup("BragPopup");
    Wait(0.4f);
    TapButton("close");
    Wait(0.4f);
    EXPECT_TRUE(screens->IsPopupQueueEmpty());
}

// The example screen and popup drawn for a person to judge: written where UNDERTUBE_PICTURES points.
TEST_F(StyleKit, TheExampleScreenAndPopupDrawInEveryLanguageAndShape) {
    struct Case {
        int width, height;
        const char* language;
    };
    for (const Case c : {Case{540, 960, "english"}, Case{540, 960, "japanese"}, Case{1080, 2400, "english"},
                         Case{1080, 2400, "japanese"}}) {
        // The first case, 540 by 960 in English, uses the app the fixture has already started.
        // Each of the others relaunches, so no screen, popup or sky camera is carried over from
        // the case before.
        if (c.width != 540 || c.language != std::string("english")) Relaunch();
        Open(c.width, c.height, c.language);
        // Gives names such as kit_japanese_1080x2400, to which _screen or _popup is added, so that
        // no case overwrites another's picture.
        const std::string name = fmt::format("kit_{}_{}x{}", c.language, c.width, c.height);
        screens->SwitchScreen("FriendsUI");
        Step(2);
        const Image screen = Shot(c.width, c.height, name + "_screen");
        screens->QueuePopup("BragPopup");
        Wait(0.5f);
        const Image popup = Shot(c.width, c.height, name + "_popup");
        ASSERT_EQ(popup.width, c.width);

        // The screen's panel is cream; under the popup's blocker the same spot is dimmed.
        const UiRoot& root = *UiRoot::Instance();
        const Vec2 panelEdge = root.LocalToScreen({-305, 200});
        // Screen positions count y from the bottom and image rows count from the top, hence the
        // flip: in an image 960 high, y 0 is row 959 and y 100 is row 859.
        const int x = static_cast<int>(panelEdge.x), y = screen.height - 1 - static_cast<int>(panelEdge.y);
        EXPECT_TRUE(Near(At(screen, x, y), style::kCream, 0.08f))
            << name << " " << At(screen, x, y).r << " " << At(screen, x, y).g << " " << At(screen, x, y).b;
        // Only an upper limit on red is checked, so the strength of the dimming can change without
        // breaking the test as long as red stays under 0.6.
        EXPECT_LT(At(popup, x, y).r, 0.6f) << name;
        // This point lies on the popup's own panel, which must be cream at full brightness: the
        // blocker dims what is beneath the popup and not the popup itself.
        const Vec2 middle = root.LocalToScreen({-275, -230});
        EXPECT_TRUE(Near(At(popup, static_cast<int>(middle.x), popup.height - 1 - static_cast<int>(middle.y)),
                         style::kCream, 0.08f))
            << name;
    }
}

// The shared scene brings the interface; the main menu is asked for once loading has finished, and
// the driver sees the screens through the controller.
using InterfaceScene = AppTest;

TEST_F(InterfaceScene, TheSharedSceneHasTheControllerAndOpensTheMenuWhenLoaded) {
    content::Register();
    // A bare screen is enough to stand under the menu's path, because the test looks only at the
    // names of screens and popups.
    Resources::Instance().AddTemplate("Prefabs/screens/FrontUI",
                                      [](Node& node) { node.Add<UIBaseScreen>(); });
    Scene::Current().Load("Merge");
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    ASSERT_TRUE(screens);
    Step(3);
    // Three frames pass and no screen is on top yet, which shows that the menu waits for the flag
    // set below and not merely for time to pass.
    EXPECT_FALSE(screens->GetTopScreenName());
    LoadScene::finished() = true;
    Step(2);
    EXPECT_EQ(screens->GetTopScreenName(), "FrontUI");
    EXPECT_EQ(DriveProbe::Instance().screen(), "FrontUI");
    EXPECT_EQ(DriveProbe::Instance().popup(), "");
    screens->QueuePopup("BragPopup");
    // The popup's name is reported as soon as it is queued, without a frame between. Its button is
    // looked up only after a wait.
    EXPECT_EQ(DriveProbe::Instance().popup(), "BragPopup");
    Wait(0.3f);
    EXPECT_TRUE(std::holds_alternative<Vec2>(DriveProbe::Instance().locateButton("ok")));
    // The answer holds either a position or a text with the reason, so a driver can tell why a
    // button was not found.
    EXPECT_EQ(std::get<std::string>(DriveProbe::Instance().locateButton("nothing")),
              "there is no button nothing");
}

// The logo and every drawn icon on one sheet, for a person to judge.
TEST_F(StyleKit, TheLogoAndIconsDrawOnOneSheet) {
    Open(540, 960);
    screens->SwitchScreen("FriendsUI");
    // The screen is hidden again so that it does not show among the icons on the sheet.
    screens->GetScreenFromCache("FriendsUI")->Hide();
    Node& sheet = UiRoot::Instance()->node().AddChild("sheet");
    style::AddScreenPanel(sheet, 40);
    style::AddLogo(sheet, {0, 470, 0});
    const std::vector<std::string> names = style::KitAtlas()->Names();
    int shown = 0;
    for (const std::string& name : names) {
        if (!(name.starts_with("icon_") || name.starts_with("menu_") || name.starts_with("chest_") ||
              name == "jinbi" || name == "diamond" || name == "finger"))
            continue;
        // Six icons to a row, placed by the number already shown, so skipped names leave no gaps.
        // The eighth icon has shown 7, which gives column 1 and row 1, at x -171 and y 122.
        const int column = shown % 6, row = shown / 6;
        style::AddIcon(sheet, name, 84, {-285 + column * 114.0f, 240 - row * 118.0f, 0});
        ++shown;
    }
    Step(2);
    const Image image = Shot(540, 960, "kit_sheet");
    // The icon test above requires 35 names that pass this filter, so 30 leaves some room if a few
    // are dropped.
    EXPECT_GE(shown, 30);
    EXPECT_EQ(image.width, 540);
}

}  // namespace
}  // namespace content
