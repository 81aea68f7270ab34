/*
 * Plays the in-run banner and the new-high-score panel through scripted scores, and checks their
 * texts, states and visibility. The tests set up the rivals, the player's best and the tutorial
 * step first, then build the screen, because the banner picks its target in the frame that
 * follows. From there Step and Wait move time on, and the results are read from the widgets and
 * from the rival system's record of the last rival beaten.
 */
#include "content/screens/screens.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/widgets.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/highest_score_system.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/highest_score_helper.h"
#include "game/ui/new_high_score_handler.h"
#include "support/app_test.h"

namespace content {
namespace {

using State = HighestScoreHelper::AnimatingState;

// The in-run banner and the new-high-score panel as their templates build them, over a run that the
// test scores by hand.
class RivalBanner : public AppTest {
protected:
    RivalBanner() {
        Strings::SetLanguage("english");
        PlayerInfo::Instance().SetTutorialStep(1);
        // The members below are initialised before this body runs, so the list can be filled here.
        // The gaps are uneven on purpose of the sums: 150, 300 and 600 give a different distance
        // for each target.
        rivals.topRuns_AI = {{"Maren", 600, 1}, {"Tobi", 300, 2}, {"Kofi", 150, 3}};
    }

    HighestScoreHelper& MakeBanner() {
        Node& screen = Node::Create("screen").InstantiateChild(AddRivalBanner, "ingame");
        // One frame lets the banner choose its target and start sliding in; the tests read both
        // right after this call.
        Step();
        return *screen.GetInChildren<HighestScoreHelper>();
    }

    // Steps a frame after setting the score, so that the banner has reacted before the caller
    // checks it.
    void Score(int score) {
        GameStats::Instance().SetScore(score);
        Step();
    }

    std::string Points(const HighestScoreHelper& banner) const { return banner.points->text(); }

    Game& game = Node::Create("game").Add<Game>();
    HighestScoreSystem& rivals = Node::Create("rivals").Add<HighestScoreSystem>();
};

TEST_F(RivalBanner, SlidesInPassesARivalSlidesOutAndBringsTheNextOneFarEnoughAhead) {
    HighestScoreHelper& banner = MakeBanner();
    EXPECT_EQ(banner.currentAnimationState, State::AnimatingIn);
    EXPECT_EQ(banner.scoreType->text(), "Kofi");
    // Long enough for the slide to finish; a shorter wait would still find the banner moving.
    Wait(0.6f);
    EXPECT_EQ(banner.currentAnimationState, State::OnScreen);
    EXPECT_EQ(banner.node().LocalPosition(), banner._inPosition);
    EXPECT_TRUE(banner.content->ActiveSelf());
    Score(40);
    // The label counts down what is missing: 150 - 40 = 110.
    EXPECT_EQ(Points(banner), "110");

    // Past Kofi at 160: Tobi (300) is far enough ahead.
    Score(160);
    EXPECT_EQ(banner.currentAnimationState, State::AnimatingOut);
    // The score is 10 beyond Kofi's 150, yet the label stops at 0 rather than showing a negative
    // distance.
    EXPECT_EQ(Points(banner), "0");
    ASSERT_TRUE(rivals.lastBeatenTopRun);
    EXPECT_EQ(rivals.lastBeatenTopRun->userId, "Kofi");
    Wait(0.6f);
    EXPECT_EQ(banner.scoreType->text(), "Tobi");
    // The new distance is taken from the current score: 300 - 160 = 140.
    EXPECT_EQ(Points(banner), "140");
    EXPECT_EQ(banner.currentAnimationState, State::AnimatingIn);

    // Past every rival: the banner leaves for good.
    Score(700);
    Wait(0.6f);
    EXPECT_TRUE(banner._passedHighScore);
    EXPECT_EQ(Points(banner), "0");
    EXPECT_FALSE(banner.content->ActiveSelf());
    // The jump from 160 to 700 passes Tobi and Maren at once, and the higher of the two is the one
    // kept.
    EXPECT_EQ(rivals.lastBeatenTopRun->userId, "Maren");
}

TEST_F(RivalBanner, EveryRunStartsItsStatisticsAfreshAndTheTutorialShowsNoBanner) {
    HighestScoreHelper& banner = MakeBanner();
    // 500 lies past Kofi and Tobi, so the new run has a score and a beaten rival to clear.
    Score(500);
    PlayerInfo::Instance().SetTutorialStep(0);
    game.OnGameStarted();
    EXPECT_EQ(GameStats::Instance().score(), 0);
    Wait(1);
    EXPECT_EQ(banner.currentAnimationState, State::OffScreen);
    EXPECT_FALSE(banner.content->ActiveSelf());
    EXPECT_FALSE(rivals.lastBeatenTopRun);
}

TEST_F(RivalBanner, WithNoRivalLeftTheBannerShowsTheOwnBest) {
    rivals.topRuns_AI.clear();
    PlayerInfo::Instance().SetHighestScore(900);
    HighestScoreHelper& banner = MakeBanner();
    EXPECT_EQ(banner.scoreType->text(), Strings::Get("INGAME_UI_HIGHSCORE"));
    EXPECT_EQ(Points(banner), "900");
    EXPECT_EQ(banner.currentAnimationState, State::AnimatingIn);
}

NewHighScoreHandler& MakePanel() {
    Node& overlay = Node::Create("overlay").InstantiateChild(BuildNewHighScorePanel, "panel");
    return *overlay.GetInChildren<NewHighScoreHandler>();
}

TEST_F(RivalBanner, TheNewBestPanelSwapsThePlayerIntoThePassedRivalsPlace) {
    PlayerInfo::Instance().SetHighestScore(1234);
    rivals.isAI = true;
    rivals.lastBeatenTopRun = TopRun{.userId = "Tobi", .highestScore = 300, .rank = 7};
    NewHighScoreHandler& panel = MakePanel();
    Step();
    EXPECT_EQ(panel._Title->text(), Strings::Get("BRAG_CELEBRATION_NEW_HIGHSCORE"));
    EXPECT_EQ(panel._highScoreLbl->text(), "1234");
    // The player takes the beaten rival's rank, 7, and the rival drops one place to 8.
    EXPECT_EQ(panel._myRankLbl->text(), "7");
    EXPECT_EQ(panel._otherRankLbl->text(), "8");
    EXPECT_EQ(panel._otherNameLbl->text(), "Tobi");
    EXPECT_EQ(panel._otherScoreLbl->text(), "300");
    EXPECT_EQ(panel._myNameLbl->text(), "----");  // Not signed in.
    EXPECT_FALSE(panel.upAnim->node().ActiveSelf());
    Wait(1.1f);
    EXPECT_TRUE(panel.upAnim->node().ActiveSelf());
    EXPECT_TRUE(panel.upAnim->IsPlaying(NewHighScoreHandler::kSwapClip));
}

TEST_F(RivalBanner, ANewBestThatPassedNoRivalShowsOnlyTheTitleAndTheScore) {
    PlayerInfo::Instance().SetHighestScore(80);
    rivals.lastBeatenTopRun.reset();
    NewHighScoreHandler& panel = MakePanel();
    // Waits beyond the 1.1 seconds after which the swap shows in the test above, so a hidden swap
    // here is not merely a late one.
    Wait(1.5f);
    EXPECT_EQ(panel._highScoreLbl->text(), "80");
    EXPECT_EQ(panel._Title->alpha(), 1);
    EXPECT_FALSE(panel.upAnim->node().ActiveSelf());
}

}  // namespace
}  // namespace content
