/*
 * Takes a finished run through its results, from the record check to the payout panels. Show
 * settles the final score, uploads and trial progress, then queues a celebration or chest popup or
 * goes straight to SetupAfterChest. That starts the panel's entrance, whose end starts the
 * count-up, which in turn hands the coins to selectUI. SetupBeforeChest has to come first, as it
 * sets the flag without which SetupAfterChest returns at once. Ad events come in separately
 * through RewardAdSuc, which pays only while selectUI reports nothing paid.
 */
#include "game/ui/game_over_screen.h"
#include "game/platform/ad_strategy.h"
#include "game/ui/popups/trial_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/celebration_reward.h"
#include "game/economy/in_app.h"
#include "game/economy/reward_manager.h"
#include "game/economy/task_target.h"
#include "game/economy/tasks_manager.h"
#include "game/economy/trial_manager.h"
#include "game/online/brenn_app.h"
#include "game/online/highest_score_system.h"
#include "game/online/server_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/platform_screens.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/presentation/score_counter_sound_player.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/run/save_me_manager.h"
#include "game/ui/game_over_new_ui.h"
#include "game/ui/ingame_screen.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/ui/widget_setters.h"

namespace game {
namespace {

constexpr float kShortestCountUp = 0.3f, kLongestCountUp = 3;
constexpr float kCoinsForLongestCountUp = 200;
constexpr const char* kBannerPosition = "gameover";
constexpr float kCountUpDelay = 0.2f;
constexpr float kLongRunSeconds = 120;  // A run longer than this may be offered a trial.
// Send compares two counters with this: an offer count of 4 still passes and 5 does not, while the
// count of game overs since the last offer must have reached 4.
constexpr int kTrialOffersBeforeAsking = 4;
constexpr float kMillisecondsPerSecond = 1000;

constexpr const char* kCelebrationPopup = "CelebrationPopup";
constexpr const char* kBoxOpen = "Box_Open";
constexpr const char* kRatingPopup = "RatingPopup";

// A popup without a template would be skipped by the queue and never hand back: the result panel
// then comes at once.
bool PopupBuilt(const std::string& name) {
    return Resources::Instance().FindTemplate(UIScreenController::kPopupsFolder + name) != nullptr;
}

int RunScore() {
    // A negative score counts as 0, both on the label and in the final sum.
    return std::max(0, GameStats::Instance().score());
}
int RunCoins() {
    return GameStats::Instance().coins();
}
int LevelForReports() {
    return std::max(1, PlayerInfo::Instance().amountOfLevel());
}

// Smoothstep over a range, rounded halves to even, as the labels show it.
int Eased(int from, int to, float f) {
    // The clamp matters because CountUp's last step usually carries f past 1. From 0 to 10 at f =
    // 0.25 the eased share is 0.0625 * 2.5 = 0.15625, so 1.5625 shows as 2; from 0 to 5 at f = 0.5
    // the 2.5 shows as 2, the even neighbour.
    const float t = std::clamp(f, 0.0f, 1.0f);
    const float eased = t * t * (3 - 2 * t);
    return static_cast<int>(std::nearbyint(from + (to - from) * eased));
}

// Show sets the hold and Hide lifts it, so the two must stay paired.
void HoldBanners(bool hold) {
    if (const Ref<UISliderInController> banners = UISliderInController::Instance()) banners->SetStop(hold);
}

}  // namespace

// 100 coins are half of the range and take 0.3 + 2.7 * 0.5 = 1.65 s.
float GameOverScreen::CountUpSeconds(int coins) {
    return Lerp(kShortestCountUp, kLongestCountUp, static_cast<float>(coins) / kCoinsForLongestCountUp);
}

void GameOverScreen::Init() {
    UIBaseScreen::Init();
    scoreCounterSoundPlayer = node().Get<ScoreCounterSoundPlayer>();
    if (selectUI) selectUI->Init(*this);
    // The entrance's end is the normal way into the count-up; without a tweener SetupAfterChest
    // calls StartCountUpCoins itself.
    if (show_anim) show_anim->onFinished.Subscribe(this, &GameOverScreen::StartCountUpCoins);
}

void GameOverScreen::OnEnable() {
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    // A flag left over from an earlier game over would make the next FullAdClosed event count as a
    // finished payout video.
    if (const Ref<Game> game = Game::Instance()) game->GameOverDoubleShowAD = false;
    if (coinEffectAnr) coinEffectAnr->SetActive(false);
    // Dropping an earlier subscription first keeps one ad event from reaching RewardAdSuc twice
    // when the screen is enabled again.
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
    VeskSdkListener::OnAdEvent().Subscribe(this, &GameOverScreen::RewardAdSuc);
}

void GameOverScreen::OnDisable() {
    AdStrategy::Instance()->CloseNativeAd();
    if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
    if (const Ref<Game> game = Game::Instance()) game->GameOverDoubleShowAD = false;
    VeskSdkListener::OnAdEvent().Unsubscribe(this);
}

void GameOverScreen::Show() {
    // The payout's video button in its plain look, untouchable until the lower panel offers it.
    if (m_checkrewardvideo)
        m_checkrewardvideo->Show(false, "doublecoin", "gameoverscreen",
                                 AppConfig::Instance().doubleCoinsVideoLabel,
                                 AppConfig::Instance().videoAdCodeId, LevelForReports());
    const Ref<Game> game = Game::Instance();
    if (game) game->GameOverDoubleShowAD = false;
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    // Counts game overs towards the next trial offer; UIGameOverScreenButton::Send reads it and
    // sets it back to 0 when it makes one.
    player.SetGameOverFullAdCount(player.gameOverFullAdCount() + 1);

    if (showGo) showGo->SetActive(false);
    if (selectUI) selectUI->Show();
    SetText(scoreTitleLabel, Strings::Get(LanguageKey::UI_SCREEN_GAME_OVER_TITLE));
    SetText(vipLbl, Strings::Get(LanguageKey::GAMEOVER_VIPTIP));
    if (hightScoreTip) hightScoreTip->SetActive(false);
    HoldBanners(true);
    // Must be cleared before SetupAfterChest can run, which may be at the end of this very call;
    // otherwise the second game over would show no count-up.
    countUpStarted_ = false;

    const int coins = RunCoins();
    // The record and the uploads use the score with the coins converted into it. The subscriber's
    // doubling and the video's rate come later and change only coins, never this score.
    const int final = RunScore() + GameStats::CoinToScoreConversion(coins);
    SetText(collectedCoinLabel, "0");
    // Equalling the old best is no record: the badge, the reward and the task need a higher score.
    if (final > player.highestScore()) {
        if (hightScoreTip) hightScoreTip->SetActive(true);
        player.SetHighestScore(final);
        if (const Ref<HighestScoreSystem> best = HighestScoreSystem::Instance()) best->End(final);
        CelebrationReward reward;
        reward.CelebrationRewardOrigin = CelebrationRewardOrigin::NewHighScore;
        reward.rewardType = CelebrationRewardType::highscore;
        reward.characterType = static_cast<Characters::CharacterType>(player.currentCharacter());
        reward.characterThemeIndex = player.currentThemeIndex();
        // Added before the popup choice at the end of Show, which looks at the number of rewards
        // waiting.
        RewardManager::AddRewardToUnlock(reward, true);
        TasksManager::Instance().PlayerDidThis(TaskTarget::BeatOwnHighscore, 1, -1);
    }
    const float now = Time::Now();
    // Without a game the run counts as 0 s long, which also rules out the trial offer below.
    const float runSeconds = game ? now - game->startTime : 0;
    VeskSdk::Instance().TrackEvent(
        "gt_end_play",
        Format("ectype_type,{0},ectype_id,0,result,fail,score,{1},duration,{2},lev,{3},ectype_name,0,"
               "passed,no",
               game ? game->playType : "", final, static_cast<int>(runSeconds), LevelForReports()));

    ServerManager& server = ServerManager::Instance();
    // A missing weekly entry means no upload, and so does an entry that is already as high; the
    // subscriber's table below follows the same rule.
    if (const Score* week = server.Score_Week(); week && week->score() < final) server.UploadScore(final);
    server.UpdateMedals();
    if (player.hasSubscribed()) {
        if (const Score* vip = server.Score_Vip(); vip && vip->score() < final) server.UploadScoreVip(final);
    }

    const Ref<TrialManager> trials = TrialManager::Instance();
    // A lent character or board from either source rules out a further trial offer for this run.
    const bool inTrial = (trials && trials->IsInTest()) || (game && (game->IsTestChar || game->IsTestHelm));
    showTryRole = false;
    if (!inTrial && runSeconds > kLongRunSeconds && player.CheckGameoverUITry()) {
        // Kept until the count-up ends, when CountUpCoins passes it to ShowDownGo.
        showTryRole = true;
        player.ShowGameoverUITry();
    }

    // The run's share of the trial's goal: coins collected on the lent board, or milliseconds run
    // with the lent character.
    if (trials && trials->IsTestHelm) {
        // Progress has to be added here, since SetupAfterChest ends the trial and resets the lent
        // character or board. A board trial is tested first, so a run adds either coins or time,
        // not both. A character run of 45.5 s adds 45500.
        player.IncreaseTrialProgress(GameStats::Instance().coinsWithHelmet());
    } else if (trials && trials->IsTestChar && game) {
        player.IncreaseTrialProgress(static_cast<int>((now - game->startGameTime) * kMillisecondsPerSecond));
    }

    // The shared flag is taken and cleared in one step, so a later run asks only if it is set
    // again. ratingDue_ holds the answer until the results are up.
    ratingDue_ = std::exchange(AdStrategy::showRatingPopup(), false);
    SetupBeforeChest();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    // One of three ways on: a waiting celebration goes before the run's chests, and with neither,
    // or without their templates, the results come at once. On the two popup paths SetupAfterChest
    // is left to the screen controller.
    if (screens && RewardManager::rewardsToUnlockCount() > 0 && PopupBuilt(kCelebrationPopup)) {
        screens->QueuePopup(kCelebrationPopup);
    } else if (screens && GameStats::Instance().chestPickups() != 0 && PopupBuilt(kBoxOpen)) {
        ShopManager::Instance().chestType = ChestType::Game;
        screens->QueuePopup(kBoxOpen);
    } else {
        SetupAfterChest();
    }
}

// The ad rules decided at the crash whether this run brings the rating prompt; it comes over the
// results, after the run's celebration and chests, and never to a player who has said no, or in a
// process that has shown it already.
void GameOverScreen::AskForRatingIfDue() {
    // The flag is cleared before the other checks, so a prompt that cannot be shown now is dropped
    // and not put off to a later call.
    if (!std::exchange(ratingDue_, false)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (!screens || !player.IsCanshowRate() || !PopupBuilt(kRatingPopup)) return;
    player.SetShowRatingPopupCount(player.showRatingPopupCount() + 1);
    screens->QueuePopup(kRatingPopup);
}

void GameOverScreen::SetupBeforeChest() {
    // Arms SetupAfterChest for one pass.
    hasBeenSetupAfterAGame = true;
    SetText(scoreLabel, std::to_string(RunScore()));
    if (multipleNumber) multipleNumber->SetLevelNumber(LevelForReports());
    SetText(levelLabel, std::to_string(LevelForReports()));
    // The score without its coins, where the count-up starts; the label shows this same number
    // until then.
    scoreFrom = RunScore();
}

void GameOverScreen::SetupAfterChest() {
    // A second call after the same run stops here, so the task, the banner and the entrance are
    // not triggered twice.
    if (!hasBeenSetupAfterAGame) return;
    if (const Ref<TrialManager> trials = TrialManager::Instance()) trials->End();
    // A character or board lent for this one run by a video goes back here.
    if (const Ref<Game> game = Game::Instance()) game->ResetTest(false);
    // Read afresh and not handed over from Show, so the count-up follows what GameStats holds once
    // the popups are done.
    const int coins = RunCoins();
    collectedCoinsFrom = 0;
    collectedCoinsTo = coins;
    scoreTo = scoreFrom + GameStats::CoinToScoreConversion(coins);
    if (coins != 0) TasksManager::Instance().PlayerDidThis(TaskTarget::GetExactlyAmountOfCoins, coins, -1);
    if (showGo) showGo->SetActive(true);
    if (vipGo) vipGo->SetActive(false);
    hasBeenSetupAfterAGame = false;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const bool iPhoneX = screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
    // Decided once per game over and remembered: GainFocus, LooseFocus and Hide act on the banner
    // by this value and do not repeat the checks. Without a screen controller the device counts as
    // not being an iPhoneX.
    mShowBanner =
        PlatformScreens::Instance().NetworkReachable() && !iPhoneX && !PlayerInfo::Instance().hasRemoveAd();
    if (mShowBanner) AdStrategy::Instance()->ShowBanner(0, kBannerPosition, kBannerPosition);
    if (show_anim) {
        // The rewind lets the entrance play in full again on later game overs; its end is what
        // calls StartCountUpCoins.
        show_anim->ResetToBeginning();
        show_anim->PlayForward();
    } else {
        StartCountUpCoins();
    }
    AskForRatingIfDue();
}

void GameOverScreen::StartCountUpCoins() {
    if (countUpStarted_) return;  // Once per game over, whatever calls it.
    countUpStarted_ = true;
    // A run without coins has nothing to claim or multiply, so it skips the routine and the lower
    // panel and goes straight to the footer.
    if (RunCoins() != 0) {
        StartRoutine(CountUpCoins());
    } else {
        SetText(scoreLabel, std::to_string(scoreTo));
        if (selectUI) selectUI->PlayFootAnim();
    }
}

Routine GameOverScreen::CountUp(int scoreStart, int scoreEnd, int coinsFrom, int coinsTo) {
    // The length depends on the coins reached, not on the score or the distance counted. A
    // subscriber with 60 coins waits 1.11 s for the first pass and, counting on to 120, 1.92 s for
    // the second.
    const float seconds = CountUpSeconds(coinsTo);
    if (scoreCounterSoundPlayer) scoreCounterSoundPlayer->PlayCoinSound(0);
    for (float f = 0; f < 1;) {
        f += Time::Delta() / seconds;
        SetText(scoreLabel, std::to_string(Eased(scoreStart, scoreEnd, f)));
        SetText(collectedCoinLabel, std::to_string(Eased(coinsFrom, coinsTo, f)));
        co_await NextFrame{};
    }
    if (scoreCounterSoundPlayer) scoreCounterSoundPlayer->StopScoreSound();
    // Eased works in float, which holds whole numbers exactly only up to 16777216, so the end
    // values are written once more from the integers.
    SetText(scoreLabel, std::to_string(scoreEnd));
    SetText(collectedCoinLabel, std::to_string(coinsTo));
}

// A subscriber's coins count once more, from the run's coins to twice them.
Routine GameOverScreen::CountUpCoins() {
    countingUpCoins = true;
    if (collectedCoinLabel) collectedCoinLabel->color = kWhite;
    SetText(collectedCoinLabel, std::to_string(collectedCoinsFrom));
    co_await Seconds{kCountUpDelay};
    co_await CountUp(scoreFrom, scoreTo, collectedCoinsFrom, collectedCoinsTo);
    countingUpCoins = false;
    if (PlayerInfo::Instance().hasSubscribed()) {
        if (vipGo) vipGo->SetActive(true);
        if (vip_anim) {
            vip_anim->ResetToBeginning();
            vip_anim->PlayForward();
        }
        if (coinEffectAnr) coinEffectAnr->SetActive(true);
        // With 50 coins the second pass runs from 50 to 100 while the score stands still at
        // scoreTo.
        collectedCoinsFrom = collectedCoinsTo;
        collectedCoinsTo *= 2;
        countingUpCoins = true;
        co_await CountUp(scoreTo, scoreTo, collectedCoinsFrom, collectedCoinsTo);
        countingUpCoins = false;
    }
    // A subscriber's amount is already doubled here.
    if (selectUI) selectUI->ShowDownGo(showTryRole, collectedCoinsTo);
    co_await Seconds{0.1f};
}

// The multiplied amount with the rate the panel offered, not one worked out again.
void GameOverScreen::DoubleCoinsSet() {
    const int rate = selectUI ? selectUI->rate() : 2;
    // Starts from the run's own coins, so the subscriber's doubling is applied here again: 30
    // coins at rate 5 show 150, or 300 for a subscriber. This sets the label and books nothing.
    const int coins = RunCoins() * rate * (PlayerInfo::Instance().hasSubscribed() ? 2 : 1);
    if (!collectedCoinLabel) return;
    collectedCoinLabel->color = yellow;
    collectedCoinLabel->SetText(std::to_string(coins));
}

void GameOverScreen::RewardAdSuc(VeskSdk::AdEventType type, int id, std::string, int eventType) {
    // Banner events are reported and go no further. FullAdClosed is let through whatever its ad
    // type, because the payout check below may be waiting for it.
    if (eventType == VeskSdk::ADTYPE_BANNER && type != VeskSdk::AdEventType::FullAdClosed) {
        if (type == VeskSdk::AdEventType::AdShown)
            VeskSdk::Instance().TrackEvent(
                "gt_ad_show",
                Format(
                    "ad_type,bannerad,ad_position,gameover,ad_reason,gameover,ad_reasonid,0,ad_position_type,"
                    "{0},code_id,{1},lev,{2}",
                    AppConfig::Instance().gameOverBannerLabel, AppConfig::Instance().generalAdCodeId,
                    PlayerInfo::Instance().amountOfLevel()));
        else if (type == VeskSdk::AdEventType::AdLoadCompleted)
            VeskSdk::Instance().TrackEvent(
                "gt_ad_send", "ad_type,bannerad,ad_position,gameover,ad_reason,gameover,ad_reasonid,0");
        return;
    }
    const Ref<Game> game = Game::Instance();
    // The trial offered by the upper panel starts once its video has paid.
    if (eventType == 2 && type == VeskSdk::AdEventType::RewardAdShowFinished &&
        id == GameOverNewUI::kTrialRewardId && selectUI) {
        selectUI->AfterTryCharacter();
        return;
    }
    bool grant = false;
    if (eventType == 2 && type == VeskSdk::AdEventType::RewardAdShowFinished &&
        id == GameOverNewUI::kDoubleCoinsRewardId)
        grant = true;
    // The second way to the payout: a closed ad counts while GameOverDoubleShowAD is set. Clearing
    // the flag keeps another close from counting again.
    if (type == VeskSdk::AdEventType::FullAdClosed && game && game->GameOverDoubleShowAD) {
        if (m_checkrewardvideo) m_checkrewardvideo->SetclickVideoBtn(false);
        game->GameOverDoubleShowAD = false;
        grant = true;
    }
    // If both the finished and the closed event arrive for one video, the second finds paid() set
    // and stops here.
    if (!grant || !selectUI || selectUI->paid()) return;
    DoubleCoinsSet();
    selectUI->AfterDoubleCoins(RunCoins());
    PlayerInfo& player = PlayerInfo::Instance();
    // Only payouts through an ad reach this count; the plain claim does not pass through here.
    player.SetGameOverDoubleCoinsShowCountLastDay(player.gameOverDoubleCoinsShowCountLastDay() + 1);
}

void GameOverScreen::Hide() {
    HoldBanners(false);
    if (selectUI) selectUI->Hide();
    // A banner this screen did not ask for is left alone.
    if (mShowBanner) AdStrategy::Instance()->CloseBanner();
    UIBaseScreen::Hide();
}

void GameOverScreen::GainFocus() {
    UIBaseScreen::GainFocus();
    if (mShowBanner) AdStrategy::Instance()->ShowBanner(0, kBannerPosition, kBannerPosition);
}

void GameOverScreen::LooseFocus() {
    UIBaseScreen::LooseFocus();
    // The banner goes while something else has the focus; mShowBanner stays set so that GainFocus
    // can bring it back.
    if (mShowBanner) AdStrategy::Instance()->CloseBanner();
}

void UIGameOverScreenButton::Send() {
    if (messageType != GameMessage::StartNewRun) return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<Game> game = Game::Instance();
    if (!game) {
        if (screens) screens->PushScreen("GameoverUI");
        Log::Error("UIGameOverScreenButton:Send");
        return;
    }
    const Ref<TrialManager> trials = TrialManager::Instance();
    // Cleared on both paths, whether the run starts now or the offer comes first.
    if (trials) trials->preUseTryRole = false;
    PlayerInfo& player = PlayerInfo::Instance();
    // An offer needs a trial on hand that may show on the main screen, and both counters within
    // their limits. If any of these fails, the run starts directly.
    const bool skipTrial = !trials || trials->nothingElse || !trials->currentTrialInfo ||
                           !trials->CheckOnMainScreen() ||
                           player.showTrialPopupCount() > kTrialOffersBeforeAsking ||
                           player.gameOverFullAdCount() < kTrialOffersBeforeAsking;
    if (skipTrial) {
        SaveMeManager::ResetSaveMeForNewRun();
        game->StartNewRun(false);
        if (screens) screens->PushScreen("IngameUI");
        return;
    }
    player.SetShowTrialPopupCount(player.showTrialPopupCount() + 1);
    BrennApp::Instance().Statistics("", "", "Try_popup_auto", 0, 0);
    TrialPopup::startNewGame() = true;  // closing the offer starts the run
    if (screens) screens->QueuePopup("TryHoverboardPopup");
    // The next offer has to wait for four more game overs: counts 1, 2 and 3 skip it and 4 lets it
    // through.
    player.SetGameOverFullAdCount(0);
}

}  // namespace game
