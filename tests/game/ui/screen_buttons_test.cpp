/*
 * Calls the handlers of the buttons, the footer and the music switch directly, then checks what
 * they left behind: counted sends, log lines, colours, options or active nodes. Each test builds
 * its own nodes and, where a widget points at other nodes, wires those references by hand before
 * the first handler runs. What a click would set off elsewhere is caught by callbacks placed in
 * the ProfileServices and ScreenLinks singletons, which write to locals of the test.
 */
#include "engine/widgets/sprite.h"
#include "game/core/global_init.h"
#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/economy/catalogues.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_buttons.h"
#include "game/ui/ui_footer_handler.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using ScreenButtons = AppTest;

// Puts a counter in place of the real sending, so a test can see whether the trigger let a touch
// through.
class CountingButton : public UIBasicButton {
public:
    int sent = 0;
    void Send() override { ++sent; }
};

TEST_F(ScreenButtons, ATriggerAnswersOnlyItsOwnTouch) {
    using Trigger = UIBasicButton::Trigger;
    struct Case {
        Trigger trigger;
        std::array<int, 5> expected;  // click, over, out, press, release
    };
    for (const Case c : {Case{Trigger::OnClick, {1, 0, 0, 0, 0}}, Case{Trigger::OnMouseOver, {0, 1, 0, 0, 0}},
                         Case{Trigger::OnMouseOut, {0, 0, 1, 0, 0}}, Case{Trigger::OnPress, {0, 0, 0, 1, 0}},
                         Case{Trigger::OnRelease, {0, 0, 0, 0, 1}}}) {
        std::array<int, 5> got{};
        CountingButton& button = Node::Create("button").Add<CountingButton>();
        button.trigger = c.trigger;
        // Same order as the columns of expected, since index i pairs the two. Over and out share
        // OnHover, press and release share OnPress; only the bool tells them apart.
        const std::array<std::function<void()>, 5> touches{
            [&] { button.OnClick(); }, [&] { button.OnHover(true); }, [&] { button.OnHover(false); },
            [&] { button.OnPress(true); }, [&] { button.OnPress(false); }};
        for (std::size_t i = 0; i < touches.size(); ++i) {
            // One button takes all five touches, so the growth per touch is recorded, not the
            // total. For OnMouseOut only the third touch raises sent, from 0 to 1, which gives {0,
            // 0, 1, 0, 0}.
            const int before = button.sent;
            touches[i]();
            got[i] = button.sent - before;
        }
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.trigger);
    }
}

TEST_F(ScreenButtons, ClickCountersAreNamedByIdAndPanelInOrder) {
    std::vector<std::string> counters;
    ProfileServices::Instance().countOnAppServer = [&counters](std::string_view name, int) {
        // Copies the name into a string of its own, as a string_view may not outlive the call.
        counters.emplace_back(name);
    };
    UIButtonSendCount& button = Node::Create("count").Add<UIButtonSendCount>();
    button.IdString = {"shop", "gems"};
    button.toPanelString = "menu";
    button.OnClick();
    EXPECT_THAT(counters, ElementsAre("shop_menu", "gems_menu"));
    // The panel name stays set, so the empty id list alone must bring the log line.
    button.IdString.clear();
    button.OnClick();
    EXPECT_TRUE(Logged("Idstring is null!!"));
}

TEST_F(ScreenButtons, OnlyANewRunButtonStartsARun) {
    int runs = 0;
    // Holds for both clicks, which leaves the message type as the only difference between them.
    ScreenLinks::Instance().gameExists = [] { return true; };
    ScreenLinks::Instance().startNewRun = [&runs] { ++runs; };
    UIButtonGame& button = Node::Create("run").Add<UIButtonGame>();
    button.messageType = UIButtonGame::GameMessage::RestartFromPause;
    button.OnClick();
    EXPECT_EQ(runs, 0);
    button.messageType = UIButtonGame::GameMessage::StartNewRun;
    button.OnClick();
    EXPECT_EQ(runs, 1);
}

TEST_F(ScreenButtons, AHeldStandardButtonDarkensAndComesBack) {
    Node& node = Node::Instantiate(
        [](Node& root) {
            Sprite& fill = root.AddChild("fill").Add<Sprite>();
            fill.color = Color::Bytes(100, 20, 200);
            root.Add<UIButtonOverlayOff>().fillWithPrimeColor = Ref<Node>(fill.node());
        },
        "buy");
    UIButtonOverlayOff& look = *node.Get<UIButtonOverlayOff>();
    Sprite& fill = *node.Find("fill")->Get<Sprite>();
    look.ButtonPressed(true);
    // The values fit a drop of 30 per channel that stops at zero: red goes from 100 to 70, green
    // from 20 to 0 and not to -10.
    EXPECT_EQ(Color32::From(fill.color).r, 70);
    EXPECT_EQ(Color32::From(fill.color).g, 0);
    look.ButtonPressed(false);
    EXPECT_EQ(Color32::From(fill.color).r, 100);
}

TEST_F(ScreenButtons, TheFooterHighlightsOneItem) {
    UIFooterHandler& footer = Node::Create("footer").Add<UIFooterHandler>();
    // The four children share one name, so each reference is taken from AddChild and not looked
    // up.
    for (FootItem* item : {&footer.character, &footer.helm, &footer.upgrade, &footer.store})
        item->fill = Ref<Node>(footer.node().AddChild("fill"));
    footer.OnButtonClick(2);
    EXPECT_FALSE(footer.character.isFilled);
    EXPECT_TRUE(footer.helm.isFilled);
    EXPECT_TRUE(footer.helm.fill->ActiveSelf());
    EXPECT_FALSE(footer.store.fill->ActiveSelf());
    // No item has index 9. The footer logs it and still clears the old highlight, so helm goes
    // dark too.
    footer.OnButtonClick(9);
    EXPECT_TRUE(Logged("No button was selected in the footer?"));
    EXPECT_FALSE(footer.helm.isFilled);
}

// The hoverboard dot follows what the player can afford while the footer is up, and not after it
// went; coming back it reads the profile afresh.
TEST_F(ScreenButtons, TheFootersDotsFollowTheProfileWhileItIsUp) {
    LoadCatalogues();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfLevel(30);
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    Node& holder = Node::Create("footer");
    UIFooterHandler& footer = holder.Add<UIFooterHandler>();
    for (Ref<Node>& tip : footer.tips) tip = Ref<Node>(holder.AddChild("tip"));
    // The tips were wired after the footer was added; going down and up makes it read the profile
    // with them in place.
    holder.SetActive(false);
    holder.SetActive(true);
    ASSERT_FALSE(footer.tips[1]->ActiveSelf());

    player.SetAmountOfCoins(1'000'000);
    player.SetAmountOfKeys(10'000);
    player.onLevelChanged();
    EXPECT_TRUE(footer.tips[1]->ActiveSelf());
    // If going down did not undo what coming up subscribed, these cycles would leave handlers
    // behind, and the onLevelChanged raised below with the footer down would switch the dot off.
    for (int cycle = 0; cycle < 2; ++cycle) {
        holder.SetActive(false);
        holder.SetActive(true);
    }
    holder.SetActive(false);
    player.SetAmountOfCoins(0);
    player.SetAmountOfKeys(0);
    player.onLevelChanged();
    // ActiveSelf is the dot's own flag, so it can be true under an inactive holder.
    EXPECT_TRUE(footer.tips[1]->ActiveSelf()) << "a footer that is down followed the profile";
    holder.SetActive(true);
    EXPECT_FALSE(footer.tips[1]->ActiveSelf());
}

// The switch shows the state of the music, and a click on the state it is in changes nothing.
TEST_F(ScreenButtons, TheMusicSwitchShowsAndSetsTheMusicOption) {
    // Starts on, so the first ClickON meets the state it asks for and only ClickOFF makes a
    // change.
    Settings::SetOptionSound(true);
    Node& holder = Node::Create("music");
    Node& on = holder.AddChild("on");
    Node& off = holder.AddChild("off");
    SoundButton& button = holder.Add<SoundButton>();
    button.on = Ref<Node>(on);
    button.off = Ref<Node>(off);
    button.ClickON();
    EXPECT_TRUE(Settings::optionSound());
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    button.ClickOFF();
    EXPECT_FALSE(Settings::optionSound());
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    button.ClickON();
    EXPECT_TRUE(Settings::optionSound());
    EXPECT_TRUE(on.ActiveSelf());
}

}  // namespace
}  // namespace game
