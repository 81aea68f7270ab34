/*
 * Runs the character collection screen whole, with its carousel, big button, outfit row, popups
 * and tutorial overlay, and checks it against the player profile. A test opens the screen, brings
 * a character to the middle with Browse, presses or swipes, then reads the result from the button,
 * the profile and CharacterScreenManager, which holds the character shown and the purchase under
 * way. The profile is shared by all of these, so what a test sets in it before opening decides how
 * the screen comes up. Opening comes before Browse, because Browse works through the screen
 * pointer.
 */
#include "game/ui/collection/character_screen.h"

#include <algorithm>

#include "content/style/style.h"
#include "engine/host/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/economy/character_themes.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/economy/upgrades.h"
#include "game/platform/app_counter.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/platform/video_loading_popup.h"
#include "game/presentation/model_factories.h"
#include "game/ui/collection/character_screen_manager.h"
#include "game/ui/collection/character_select_button.h"
#include "game/ui/collection/character_theme_shifter.h"
#include "game/ui/collection/collection_fixture.h"
#include "game/ui/kit_widgets.h"

namespace game {
namespace {

using Characters::CharacterType;
using State = CharacterScreenSelectButton::ButtonStates;

class CharacterScreenTest : public CollectionTest {
protected:
    // ASSERT_NE works only in a function that returns void, so the results come back through the
    // fields. Counters are subscribed to last, which keeps those posted during the opening out of
    // the list.
    void OpenScreen() {
        Open();
        Push("CharacterScreen");
        screen = dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen").Get());
        ASSERT_NE(screen, nullptr);
        button = screen->_characterSelectButton.Get();
        PostsCounters();
    }

    // Centres the carousel on the character and shows it in an outfit, as browsing would.
    void Browse(CharacterType type, int outfit = -1) {
        // The position in characterList is also the cell's position in the grid. The centring is
        // immediate, and the two frames let the screen take up the new character before the outfit
        // is clicked, since the click applies to the character shown. An outfit of -1 leaves the
        // choice of outfit to the screen.
        const auto& list = CharacterScreenManager::Instance().characterList();
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[static_cast<std::size_t>(i)].first == type)
                screen->_centerer->CenterOnTransform(Cell(i), true);
        Step(2);
        if (outfit >= 0) screen->ThemeButtonClicked(outfit);
    }

    Ref<Node> Cell(int position) const { return Ref<Node>(&screen->characterGrid->node().Child(position)); }
    // Where a finger on the cell touches the screen.
    Vec2 At(int position) const { return UiRoot::Instance()->WorldToScreen(Cell(position)->Position()); }
    // The row moves left as the carousel advances, so position n stands at -n * _cellWidth: 0 for
    // the first character, one cell width below zero for the second.
    float ScrollOffset() const { return screen->scrollPanel->node().LocalPosition().x; }

    void PostsCounters() {
        OnAppCounter().Subscribe(&watcher, [this](std::string name) { counters.push_back(name); });
    }

    // Both pointers are null until the screen has been opened. Tests that need something in place
    // beforehand, such as a popup or trials, open it themselves and fill in what they use.
    CharacterScreen* screen = nullptr;
    CharacterScreenSelectButton* button = nullptr;
    Tracked watcher;
    std::vector<std::string> counters;
};

// One row of the table: what to browse to, and the state and price the button must then show. The
// text is printed when the row fails.
struct StateCase {
    const char* what;
    CharacterType character;
    int outfit;
    State state;
    int price;
};

TEST_F(CharacterScreenTest, TheBigButtonFollowsTheCharacterAndOutfitShown) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // More than the dearest price in the table, 3500, so no row's state can come from a lack of
    // coins.
    player.SetAmountOfCoins(100000);
    const StateCase cases[] = {
        {"the selected free character", CharacterType::slick, 0, State::select, 0},
        {"an unowned outfit of an owned character is bought, not locked", CharacterType::slick, 1, State::buy,
         25},
        {"a gem outfit", CharacterType::slick, 2, State::buy, 30},
        {"a character above the player's level, affordable or not", CharacterType::spike, 0, State::level,
         2500},
        {"an outfit of a character not owned", CharacterType::spike, 1, State::lockedTheme, 3500},
        {"a token character", CharacterType::lee, 0, State::lockedSymbol, 30},
        {"the login character on an older profile is sold", CharacterType::nijia, 0, State::level, 120},
    };
    for (const StateCase& c : cases) {
        Browse(c.character, c.outfit);
        EXPECT_EQ(button->activeState(), c.state) << c.what;
        EXPECT_EQ(button->unlockPrice, c.price) << c.what;
    }
    // Outfit 2 is the one priced in gems, so the price carries the gem picture and the coin
    // picture is hidden.
    Browse(CharacterType::slick, 2);
    EXPECT_TRUE(button->buyKeySprite->node().ActiveSelf());
    EXPECT_FALSE(button->buyCoinSprite->node().ActiveSelf());
    Browse(CharacterType::lee, 0);
    // The table gives lee a price of 30, which for a token character is the number of tokens to
    // collect; none are held yet.
    EXPECT_EQ(button->lockedSymbolProgress->text(), "0/30");
    EXPECT_TRUE(button->rightGo->ActiveSelf()) << "the video towards the tokens";

    // The same character came out as State::level in the table. Only the profile's version has
    // changed since.
    player.SetVersion(1);
    Browse(CharacterType::nijia, 0);
    EXPECT_EQ(button->activeState(), State::daily) << "new profiles win it from the login rewards";

    // The coins have not changed since the table found spike at State::level, so it is the
    // player's level alone that opens the sale.
    player.SetAmountOfLevel(5);
    Browse(CharacterType::spike, 0);
    EXPECT_EQ(button->activeState(), State::buy);
    // 2500 is spike's price in the table, and collecting that amount makes the character owned
    // without a purchase through the button.
    player.CollectSymbol(CharacterType::spike, 2500);
    Browse(CharacterType::spike, 0);
    EXPECT_EQ(button->activeState(), State::unselect) << "owned, but not the player's choice";
    EXPECT_EQ(button->fill->colorName, "yellow");
    button->OnClick();
    EXPECT_EQ(player.currentCharacter(), static_cast<int>(CharacterType::spike));
    EXPECT_EQ(button->activeState(), State::select);
    EXPECT_EQ(button->fill->colorName, "green");
}

TEST_F(CharacterScreenTest, BuyingAnOutfitForCoinsOrGemsWearsItAndSaves) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // Enough for one of each: outfit 1 costs 25 coins by the table above, leaving 975, and outfit
    // 2 costs 30 gems, leaving 40 - 30 = 10.
    player.SetAmountOfCoins(1000);
    player.SetAmountOfKeys(40);

    Browse(CharacterType::slick, 1);
    button->OnClick();
    // No frame is stepped between the press and these checks, so the charge, the unlocking and the
    // wearing must all be done when OnClick returns.
    EXPECT_EQ(player.amountOfCoins(),
              1000 - CharacterThemes::GetThemeForCharacter(CharacterType::slick, 1)->price);
    EXPECT_TRUE(player.IsThemeUnlockedForCharacter(CharacterType::slick, 1));
    EXPECT_EQ(player.currentThemeIndex(), 1) << "the new outfit is worn";
    EXPECT_EQ(button->activeState(), State::select);
    EXPECT_FALSE(CharacterScreenManager::Instance().purchaseInProgress());
    EXPECT_THAT(counters, testing::Contains("get_roles1st"));
    // The new outfit is celebrated over the screen; the player taps the celebration away first.
    EXPECT_EQ(screens->GetCurrentPopupName(), "CelebrationPopup");
    screens->CloseAllPopups();
    Wait(0.6f);

    Browse(CharacterType::slick, 2);
    button->OnClick();
    EXPECT_EQ(player.amountOfKeys(), 10);
    EXPECT_EQ(player.currentThemeIndex(), 2);

    // The test asks for no save of its own, so what it finds after the relaunch was stored without
    // its help. The profile is fetched afresh rather than read through the reference taken before
    // the relaunch.
    KillAndRelaunch();
    EXPECT_TRUE(PlayerInfo::Instance().IsThemeUnlockedForCharacter(CharacterType::slick, 2));
    EXPECT_EQ(PlayerInfo::Instance().amountOfKeys(), 10);
}

TEST_F(CharacterScreenTest, AShortfallChargesNothingAndFreesTheButton) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    const int price = CharacterThemes::GetThemeForCharacter(CharacterType::slick, 1)->price;
    // One coin short is the closest a purchase can come to succeeding, so it also pins the
    // comparison: price - 1 must fail.
    player.SetAmountOfCoins(price - 1);
    Browse(CharacterType::slick, 1);
    button->OnClick();
    EXPECT_EQ(player.amountOfCoins(), price - 1);
    EXPECT_FALSE(player.IsThemeUnlockedForCharacter(CharacterType::slick, 1));
    EXPECT_EQ(button->activeState(), State::buy);
    // The flag must fall after a refused purchase as well as a completed one, or the second press
    // below could be taken for a repeat of the first.
    EXPECT_FALSE(CharacterScreenManager::Instance().purchaseInProgress()) << "a later press may buy";
    // The same button is pressed without browsing again. From price + 50 coins, exactly 50 must
    // remain, so the refused press left no charge behind.
    player.SetAmountOfCoins(price + 50);
    button->OnClick();
    EXPECT_EQ(player.amountOfCoins(), 50);
}

TEST_F(CharacterScreenTest, TokenVideosPayGemsUntilTheHundredthWinsTheCharacter) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    Browse(CharacterType::lee, 0);
    faultsAreExpected = false;
    // Runs 99 times, one short of the hundredth. Each event carries placement 14 and an amount of
    // 2, so the gems come to 99 * 2 = 198.
    for (int video = 1; video < 100; ++video)
        VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, 14, "", 2);
    EXPECT_EQ(player.amountOfKeys(), 99 * 2);
    EXPECT_FALSE(player.IsCollectionComplete(CharacterType::lee));
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, 14, "", 2);
    EXPECT_TRUE(player.IsCollectionComplete(CharacterType::lee));
    EXPECT_EQ(player.amountOfKeys(), 99 * 2) << "the last video pays the character, not gems";
    EXPECT_EQ(player.currentCharacter(), static_cast<int>(CharacterType::lee));
    // Once the character is owned there are no tokens left to work towards, so the video button
    // goes.
    EXPECT_FALSE(button->rightGo->ActiveSelf());
    // The same event under placement 7. The screen hears it too and must tell it apart by the
    // placement alone.
    VeskSdkListener::OnAdEvent()(AdEventType::RewardAdShowFinished, 7, "", 2);
    EXPECT_EQ(player.amountOfKeys(), 99 * 2) << "another placement's video pays nothing here";
}

// The forced-unlock video is counted and reported under its own placement, not the try video's.
TEST_F(CharacterScreenTest, TheTokenVideoReportsItsOwnPlacement) {
    OpenScreen();
    // The recording bridge is in place before Browse, so whatever the screen reports from showing
    // the button onwards is kept for the checks below.
    auto bridge = std::make_shared<RecordingBridge>();
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    Browse(CharacterType::lee, 0);
    ASSERT_TRUE(button->rightGo->ActiveSelf());
    EXPECT_THAT(counters, testing::Contains("show_video_role_free_gems"));
    button->OnRight();
    EXPECT_THAT(counters, testing::Contains("click_video_try_unlock_role"));
    const std::vector<std::string> clicks = bridge->Events("gt_ad_button_click");
    // Stops the test unless there is exactly one report, since the next check reads clicks[0]. It
    // also proves that one press is reported once.
    ASSERT_EQ(clicks.size(), 1u);
    // The report is a flat list of names and values in turn. Only the leading pairs are compared,
    // so the fields after them may vary.
    EXPECT_THAT(clicks[0], testing::StartsWith("ad_type,videoad,ad_position,tryunlockrole,ad_reason,"
                                               "characterscreen,ad_reasonid,0,ad_position_type,unlockrole,"));
    // The popup must carry the same placement number the reward event arrives with in the test
    // above, or the finished video would pay nothing.
    EXPECT_EQ(VideoLoadingPopup::Latest().rewardId, 14);
}

TEST_F(CharacterScreenTest, TheGuidedStepEndsOnTheBuyPressEvenWithoutCoins) {
    // Set before the screen opens, so that it comes up already in the guided step.
    PlayerInfo::Instance().SetTutorialStep(1);
    OpenScreen();
    const Ref<UIBaseScreen> overlay = UIScreenController::Instance()->GetScreenFromCache("TutorialPanel");
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->node().ActiveInHierarchy());
    EXPECT_TRUE(overlay->node().FindDeep("CharThemeBtn"))
        << "the finger's copy of the first outfit, made after the entrance, lies above the dim";
    Browse(CharacterType::slick);
    screen->ThemeButtonClicked(1);  // the finger's copy of the first outfit button shows outfit 1
    ASSERT_EQ(button->activeState(), State::buy);
    EXPECT_EQ(PlayerInfo::Instance().tutorialStep(), 1) << "choosing the outfit is not enough";
    EXPECT_TRUE(overlay->node().FindDeep("select")) << "the finger points at a copy of the buy button";
    // The press goes through the interface by name instead of calling OnClick, because the guide
    // has to see it as a tap. The step then moves from 1 to 2 although the purchase is refused and
    // the outfit stays locked.
    TapButton("select");
    EXPECT_EQ(PlayerInfo::Instance().tutorialStep(), 2);
    EXPECT_FALSE(PlayerInfo::Instance().IsThemeUnlockedForCharacter(CharacterType::slick, 1));

    // The overlay destroys its copy as the guide moves on; the screen keeps its own button.
    Step(2);
    ASSERT_TRUE(screen->_characterSelectButton);
    EXPECT_TRUE(screen->_characterSelectButton->node().ActiveInHierarchy());
    EXPECT_EQ(screen->_characterSelectButton->activeState(), State::buy);
}

// A trial may leave an outfit the player does not own remembered for an owned character; a tap on the
// centred character must not dress the player in it for free.
TEST_F(CharacterScreenTest, TappingTheCentredCharacterSelectsOnlyWhatIsOwned) {
    OpenScreen();
    PlayerInfo& player = PlayerInfo::Instance();
    // 30 tokens complete lee, so the character itself is owned and any refusal below comes from
    // the outfit.
    player.CollectSymbol(CharacterType::lee, 30);
    // A marker: the test never browses to spike, so the current character stays spike until a tap
    // really selects lee.
    player.SetCurrentCharacter(static_cast<int>(CharacterType::spike));
    const int lee = 2;

    // Outfit 1 of lee has not been unlocked, which is the state a trial may leave behind.
    player.SetLastSelectedTheme(CharacterType::lee, 1);
    Browse(CharacterType::lee);
    screen->ScrollClicked(At(lee));
    EXPECT_EQ(player.currentCharacter(), static_cast<int>(CharacterType::spike));

    player.SetLastSelectedTheme(CharacterType::lee, 0);
    // Going away and back centres lee anew after the remembered outfit has changed to 0.
    Browse(CharacterType::slick);
    Browse(CharacterType::lee);
    screen->ScrollClicked(At(lee + 1));
    EXPECT_EQ(player.currentCharacter(), static_cast<int>(CharacterType::spike))
        << "a tap off centre only scrolls";
    // The tap on the neighbour scrolled the row, so lee has to be brought back to the middle
    // before a tap there can count as one on the centred character.
    Browse(CharacterType::lee);
    screen->ScrollClicked(At(lee));
    EXPECT_EQ(player.currentCharacter(), static_cast<int>(CharacterType::lee));
}

TEST_F(CharacterScreenTest, SwipesStopAtTheEndsAndPopupsHideTheCarousel) {
    OpenScreen();
    Browse(CharacterType::slick);
    // Slick is first in the row, so a swipe to the right has nowhere to go. The 30 frames give a
    // wrong step time to show.
    screen->OnHandleDir(SwipeDir::Right);
    Step(30);
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), CharacterType::slick);
    // A swipe to the left brings the next character. The offset is read before any frame runs, and
    // the character shown is read after the row has settled.
    screen->OnHandleDir(SwipeDir::Left);
    EXPECT_FLOAT_EQ(ScrollOffset(), -screen->_cellWidth) << "a swipe steps at once";
    Step(30);
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), CharacterType::spike);
    const CharacterType last = CharacterScreenManager::Instance().characterList().back().first;
    Browse(last);
    // The same limit at the other end: the last character has no successor.
    screen->OnHandleDir(SwipeDir::Left);
    Step(30);
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), last);
    Browse(CharacterType::valmira);
    EXPECT_FALSE(screen->characterThemeShifter->node().ActiveSelf()) << "valmira has no outfits";

    screens->PushPopup("HelmetPopup");
    Step(2);
    EXPECT_FALSE(screen->characterAnchor->ActiveSelf());
    EXPECT_FALSE(screen->indices().front()->node().Find("tip")->Get<Sprite>()->Enabled());
    screens->ClosePopup();
    // Closing a popup takes some time, so the carousel is looked at only after half a second.
    Wait(0.5f);
    EXPECT_TRUE(screen->characterAnchor->ActiveSelf());
}

// The samples are drawn above the interface, so a screen that comes up under a popup already shown
// must hide them from its first frame.
TEST_F(CharacterScreenTest, AScreenOpenedUnderAPopupKeepsItsCarouselHiddenUntilThePopupCloses) {
    // OpenScreen is not used here because the popup has to be up before the screen is pushed.
    Open();
    screens->PushPopup("HelmetPopup");
    Step(2);
    Push("CharacterScreen");
    screen = dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen").Get());
    ASSERT_NE(screen, nullptr);
    // Pushing the screen must leave the popup showing, otherwise the two checks that follow would
    // be testing an ordinary opening.
    ASSERT_TRUE(screens->isShowingPopup());
    EXPECT_FALSE(screen->characterAnchor->ActiveSelf());
    EXPECT_FALSE(screen->indices().front()->node().Find("tip")->Get<Sprite>()->Enabled());
    screens->ClosePopup();
    Wait(0.5f);
    EXPECT_TRUE(screen->characterAnchor->ActiveSelf());
}

// A finger drawn to the left over the row brings the next character as soon as it has gone far
// enough, before it lifts, and only one however much further it goes; a short one brings none.
TEST_F(CharacterScreenTest, AFingerDrawnAcrossTheRowStepsOneCharacterAsSoonAsItIsFarEnough) {
    OpenScreen();
    Browse(CharacterType::slick);
    const Ref<UiRoot> root = UiRoot::Instance();
    ASSERT_TRUE(root);
    // Presses on the first cell and covers the distance leftwards in ten equal moves, one frame
    // each, so the drag is fed in pieces as a real finger would feed it. It returns the finger's
    // last place, so that a caller who asked for no lift can release it there.
    const auto draw = [&](float pixels, bool lift) {
        Vec2 at = root->WorldToScreen(Cell(0)->Position());
        Input::Instance().Press(at);
        Step();
        for (int move = 0; move < 10; ++move) {
            at.x -= pixels / 10;
            Input::Instance().Move(at);
            Step();
        }
        if (lift) {
            Input::Instance().Release(at);
            Step();
        }
        return at;
    };
    draw(Cell(0)->Get<UIDrag>()->sensitivity * 0.6f, true);
    Step(30);
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), CharacterType::slick) << "too short";
    // Ten moves of 0.4 times the sensitivity each, a path long enough for several swipes if one
    // drag could give more than one.
    const Vec2 held = draw(Cell(0)->Get<UIDrag>()->sensitivity * 4, false);
    // The finger is still down, and the row has already moved by exactly one cell.
    EXPECT_FLOAT_EQ(ScrollOffset(), -screen->_cellWidth) << "before the lift";
    Input::Instance().Release(held);
    Step(30);
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), CharacterType::spike);
}

// A character selected elsewhere, as a trial does, is where the carousel stands at the next opening,
// and stays there.
TEST_F(CharacterScreenTest, TheNextOpeningCentresOnACharacterSelectedElsewhere) {
    OpenScreen();
    Browse(CharacterType::slick);
    // Leaves the collection screen without destroying it: the screen pointer taken at the first
    // opening is used again after the second.
    Push("FrontUI");
    PlayerInfo::Instance().CollectSymbol(CharacterType::lee, 30);
    CharacterScreenManager::Instance().SelectCharacter(CharacterType::lee, 0);
    Push("CharacterScreen");
    // A full second, so that a spring still pulling towards the earlier character would have moved
    // the row away by the time it is read.
    Wait(1);
    const int lee = 2;
    // Lee is at position 2, so the row must rest at -2 * _cellWidth. The centred cell and the
    // manager's character have to agree with it.
    EXPECT_NEAR(ScrollOffset(), -lee * screen->_cellWidth, 0.5f);
    EXPECT_EQ(screen->_centerer->centeredObject(), Cell(lee));
    EXPECT_EQ(CharacterScreenManager::Instance().currenCharacterShown(), CharacterType::lee);
}

TEST_F(CharacterScreenTest, TheTryButtonOffersOnlyWhatThePlayerLacks) {
    Open();
    // The trials must exist before the screen is pushed, so this test opens the screen itself.
    TrialManager& trials = Node::Create("trials").Add<TrialManager>();
    TrialInfo spike;
    spike.characterType = CharacterType::spike;
    TrialInfo outfit;
    outfit.characterType = CharacterType::slick;
    outfit.characterThemeId = 1;
    // One trial of a whole character and one of a single outfit of an owned character. The orders
    // are positions in infos, so both are on offer.
    trials.infos = {spike, outfit};
    trials.orders = {0, 1};
    Push("CharacterScreen");
    screen = dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen").Get());
    button = screen->_characterSelectButton.Get();
    Browse(CharacterType::spike, 0);
    EXPECT_TRUE(button->tryButton->ActiveSelf());
    Browse(CharacterType::slick, 0);
    EXPECT_FALSE(button->tryButton->ActiveSelf()) << "owned, and no outfit row";
    Browse(CharacterType::slick, 1);
    EXPECT_TRUE(button->tryButton->ActiveSelf());
    // Owning the outfit withdraws the offer, though the trial itself is still listed.
    PlayerInfo::Instance().UnlockTheme(CharacterType::slick, 1);
    Browse(CharacterType::slick, 1);
    EXPECT_FALSE(button->tryButton->ActiveSelf());
}

// Every picture the catalogues name for the collection screens is in the interface's atlas: the
// character and outfit buttons, the token, the upgrade and consumable rows and the achievements.
TEST_F(CharacterScreenTest, EverySpriteTheCataloguesNameIsDrawn) {
    Open();
    std::vector<std::string> missing;
    // Names are gathered instead of failing at the first, so one run lists every absent picture.
    // An empty name means the row has no picture and is passed over.
    const auto check = [&missing](const std::string& name) {
        if (!name.empty() && !content::style::HasSprite(name)) missing.push_back(name);
    };
    for (const auto& [type, row] : Characters::characterData()) {
        check(row.buttonBgSpriteName);
        check(row.buttonIconSpriteName);
        check(row.symbolSprite2dName);
    }
    for (const auto& [type, themes] : CharacterThemes::characterCustomThemes())
        for (const CharacterTheme& theme : themes) {
            check(theme.buttonBgSpriteName);
            check(theme.buttonIconSpriteName);
        }
    for (const auto& [type, row] : Upgrades::upgrades()) check(row.iconName);
    // Achievements are numbered after the missions, so achievement i has the id i + kMissions. An
    // id without an entry gives null and is skipped.
    for (int i = 0; i < Achievements::NUMBER_OF_ACHIEVEMENTS; ++i)
        if (const AchievementInfo* info =
                TasksManager::Instance().GetAchievementInfo(i + TasksManager::kMissions))
            check(info->icon);
    EXPECT_THAT(missing, testing::IsEmpty());
}

// The figures in view are built as the screen shows, the rest one a frame from the middle out; a
// swipe never shows an empty place, and each figure is the factory's own sample, dressed and placed.
TEST_F(CharacterScreenTest, TheCarouselBuildsItsFiguresFromTheMiddleOut) {
    Open();
    // Chosen before the opening so that the screen starts in the middle of the row, with
    // neighbours to build on both sides.
    PlayerInfo::Instance().SetCurrentCharacter(static_cast<int>(CharacterType::frank));
    // The controller is called directly and no frame is stepped before the first check, which
    // therefore sees just what the opening itself built.
    screens->PushScreen("CharacterScreen");
    screen = dynamic_cast<CharacterScreen*>(screens->GetScreenFromCache("CharacterScreen").Get());
    ASSERT_NE(screen, nullptr);
    const auto& list = CharacterScreenManager::Instance().characterList();
    const int frank = static_cast<int>(
        std::ranges::find(list, CharacterType::frank, [](const auto& entry) { return entry.first; }) -
        list.begin());
    ASSERT_GE(frank, 2) << "the row has figures on both sides of the one in the middle";
    // The swipe below brings position frank + 3 into view, so the row must reach that far.
    ASSERT_LT(frank + 3, static_cast<int>(list.size()));
    // A slot in models stays null until its figure is built, so the positions of the filled slots,
    // in rising order, show how far the building has come.
    const auto built = [this] {
        std::vector<int> positions;
        for (int i = 0; i < static_cast<int>(screen->models().size()); ++i)
            if (screen->models()[static_cast<std::size_t>(i)]) positions.push_back(i);
        return positions;
    };
    // Five figures are in view: the middle one and two on each side.
    EXPECT_EQ(built(), (std::vector<int>{frank - 2, frank - 1, frank, frank + 1, frank + 2}));
    // The middle moves to frank + 1, whose view runs from frank - 1 to frank + 3. Only the last of
    // these is new, and frank - 2 is kept although it has left the view.
    screen->OnHandleDir(SwipeDir::Left);
    EXPECT_EQ(built(), (std::vector<int>{frank - 2, frank - 1, frank, frank + 1, frank + 2, frank + 3}))
        << "a swipe builds what comes into view at once";
    Step();
    // The swipe left six figures, and a single frame adds the seventh.
    EXPECT_EQ(built().size(), 7u) << "one more a frame";

    Wait(0.5f);
    ASSERT_EQ(screen->models().size(), list.size());
    const Ref<CharacterModelSampleFactory> factory = CharacterModelSampleFactory::Instance();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string name(EnumName(list[i].first));
        SCOPED_TRACE(name);
        const Ref<Node>& sample = screen->models()[i];
        ASSERT_TRUE(sample);
        // The position is padded to three digits before the name, so lee at position 2 is called
        // 002lee.
        EXPECT_EQ(sample->name, Format("{0:000}{1}", static_cast<int>(i), name));
        EXPECT_EQ(sample->Parent().Get(), screen->characterAnchor.Get());
        // Figures stand one cell width apart from zero, matching the row's scroll offset, so
        // figure i is in the middle when the offset is -i * _cellWidth.
        EXPECT_FLOAT_EQ(sample->LocalPosition().x, static_cast<float>(i) * screen->_cellWidth);
        EXPECT_EQ(sample->layer, CharacterScreen::kModelLayer);
        const Ref<Node> rig = sample->Find("Character/Rigs/" + name);
        ASSERT_TRUE(rig);
        EXPECT_TRUE(rig->ActiveSelf()) << "dressed as its character";
        // The nodes themselves are compared: the factory hands back the very figure the carousel
        // shows, not a copy.
        EXPECT_EQ(factory->GetCharacterModelSample(name, 0).Get(), sample.Get())
            << "the factory's one sample for the name";
    }
}

class OutfitRow : public CharacterScreenTest {};

TEST_F(OutfitRow, ShowsAtMostThreeOutfitsInPriorityOrder) {
    OpenScreen();
    UICharacterThemeShifter& row = *screen->characterThemeShifter;
    std::vector<CharacterTheme> themes(5);
    // Lowest first gives index 4 (1), then 1 and 3 (both 2), then 0 (5) and 2 (9). The two equal
    // entries show whether the sort is stable.
    const int priorities[] = {5, 2, 9, 2, 1};
    for (std::size_t i = 0; i < themes.size(); ++i) {
        themes[i].uiPriority = priorities[i];
        themes[i].buttonIconSpriteName = "icon" + std::to_string(i);
    }
    const std::vector<CharacterTheme> sorted = UICharacterThemeShifter::SortThemes(themes);
    std::vector<std::string> order;
    for (const CharacterTheme& theme : sorted) order.push_back(theme.buttonIconSpriteName);
    EXPECT_THAT(order, testing::ElementsAre("icon4", "icon1", "icon3", "icon0", "icon2"))
        << "equals keep list order";

    // Five outfits are offered, and the buttons beyond the third must stay hidden.
    row.MakeCustomThemesAvailable(CharacterType::slick, &themes);
    int shown = 0;
    for (const Ref<CharacterThemeButton>& button : row.customButtons())
        shown += button->node().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(row._bg->size.y, 500);

    PlayerInfo::Instance().UnlockTheme(CharacterType::slick, 2);
    // Outfit 0 belongs to the default button, so outfit n is custom button n - 1: outfit 2 marks
    // the middle one of the three.
    row.UpdateUIForSelectCharacter(2);
    std::vector<bool> selected;
    for (const Ref<CharacterThemeButton>& button : row.customButtons())
        selected.push_back(button->isSelected());
    EXPECT_THAT(selected, testing::ElementsAre(false, true, false));
    EXPECT_FALSE(row._defaultCharacterThemeButton->isSelected());
    row.UpdateUIForCharacter(CharacterType::slick, 7);  // past the buttons: the marker stays, nothing breaks
}

TEST_F(OutfitRow, TheMarkerRecordsEachNewOutfitOnceAndTheLocksFollowTheSubscription) {
    OpenScreen();
    UICharacterThemeShifter& row = *screen->characterThemeShifter;
    PlayerInfo& player = PlayerInfo::Instance();
    Browse(CharacterType::slick, 1);
    ASSERT_TRUE(row.node().ActiveInHierarchy());
    ASSERT_GE(row.customButtons().size(), 2u);
    // Compares world positions, since the marker and the buttons need not share a parent. The
    // small tolerance takes up rounding.
    const auto markerOn = [&](std::size_t k) {
        return glm::distance(row._selectedMarker->Position(), row.customButtons()[k]->node().Position()) <
               0.01f;
    };
    EXPECT_TRUE(markerOn(0));

    // Saving clears the dirty mark, so that if it is set again, the row's own recording must have
    // done it.
    player.SaveIfDirtyAndWait();
    row.UpdateUIForCharacter(CharacterType::slick, 1);
    EXPECT_FALSE(player.Dirty()) << "the same character and outfit again records nothing";
    row.UpdateUIForCharacter(CharacterType::slick, 2);
    EXPECT_TRUE(player.Dirty()) << "a new outfit is recorded as seen";
    EXPECT_TRUE(markerOn(1));

    // The locks are read again when the subscription changes while the row is shown.
    const Ref<Sprite> lock = row.customButtons()[0]->_locked;
    // The outfit is unlocked first and the lock then put back by hand. The lock is thus wrong on
    // purpose, and only a fresh reading after the subscription changes can hide it.
    player.UnlockTheme(CharacterType::slick, 1);
    lock->node().SetActive(true);
    // Flips whatever value the profile holds, so that it is a real change from either starting
    // point.
    player.SetHasSubscribed(!player.hasSubscribed());
    EXPECT_FALSE(lock->node().ActiveSelf());
}

}  // namespace
}  // namespace game
