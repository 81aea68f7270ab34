/*
 * Drives the run's display from events and from Update. Show takes one of two paths: a paused game
 * in focus gets the countdown, which ends by lifting the pause, and with no countdown under way
 * the panel is made transparent and the state reset for a fresh run. OnGameStarted then reveals
 * the panel and raises start; until it does, Update goes no further than the multiplier and
 * countdown steps. The trial bar is fed by Update for a character and by coin events for a
 * hoverboard, and trialCharge stops both once the aim is reached.
 */
#include "game/ui/ingame_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "game/core/app_config.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/tasks_manager.h"
#include "game/platform/ad_strategy.h"
#include "game/platform/platform_screens.h"
#include "game/platform/record_help.h"
#include "game/platform/vesk_sdk.h"
#include "game/platform/vesk_sdk_listener.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_car.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"
#include "game/ui/helmet_button_help.h"
#include "game/ui/kit_widgets.h"
#include "game/ui/powerup_hud.h"
#include "game/ui/ui_screen_controller.h"
#include "game/ui/ui_slider_in_controller.h"
#include "game/world/chest_effects.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

constexpr float kMultiplierStepsPerSecond = 4;
constexpr int kScoreDigits = 6;
constexpr const char* kBannerPosition = "ingame";

int RunScore() {
    // Clamped at 0, so the -1 that Show and OnGameStarted put in score never matches, and the next
    // comparison in Update is sure to rewrite the label.
    return std::max(0, GameStats::Instance().score());
}

// The number after the "x" of a multiplier text; 0 when there is none.
int ShownMultiplier(const std::string& text) {
    if (text.size() < 2) return 0;
    try {
        // "x12" gives 12; stoi throws when no number follows the first character, and the catch
        // turns that into 0.
        return std::stoi(text.substr(1));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string IngameScreen::PaddedScore(int value) {
    std::string digits = std::to_string(std::max(0, value));
    // The size check also guards the subtraction: sizes are unsigned, so for a seven-digit score 6
    // - 7 would wrap to a huge count. A score of 42 gets four zeros, "000042".
    if (digits.size() < kScoreDigits) digits.insert(0, kScoreDigits - digits.size(), '0');
    return digits;
}

void IngameScreen::Init() {
    UIBaseScreen::Init();
    game = Game::Instance();
    resetMultiplierLabel();
    if (scoreLabel) scoreLabel->SetText(std::to_string(RunScore()));
    ClearCountdownLabels();
    if (recordBtnHelp) recordBtnHelp->Init();
    if (helmetBtnHelp) helmetBtnHelp->Init();
    // Everything above may run again on a later Init, the subscriptions below only once. Show
    // reads the same flag to call Init itself when it has not run yet.
    if (subscribed_) return;
    subscribed_ = true;
    PlayerInfo::Instance().onScoreMultiplierChanged.Subscribe(this, &IngameScreen::resetMultiplierLabel);
    GameStats::Instance().OnCoinsChanged.Subscribe(this, &IngameScreen::OnCoinsChanged);
    GameStats::Instance().OnCoinsWithHelmetChanged.Subscribe(this, &IngameScreen::OnCoinsWithHelmetChanged);
    GameStats::Instance().OnChestsChanged.Subscribe(this, &IngameScreen::OnChestsChanged);
    if (game) game->OnGameStarted.Subscribe(this, &IngameScreen::OnGameStarted);
}

void IngameScreen::OnEnable() {
    // With the baseline gone, the first countdown frame after enabling counts no time.
    mTimeStarted = false;
    mTimeCarry = 0;
    // Removed first, so that enabling twice in a row still leaves a single subscription and an ad
    // event is tracked once.
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &IngameScreen::OnFreeReward);
    VeskSdkListener::OnAdEvent().Subscribe(this, &IngameScreen::OnFreeReward);
}

void IngameScreen::OnDisable() {
    VeskSdkListener::OnAdEvent().Unsubscribe(this, &IngameScreen::OnFreeReward);
}

void IngameScreen::OnFreeReward(AdEventType type, int, std::string, int eventType) {
    if (eventType != VeskSdk::ADTYPE_BANNER) return;
    if (type == AdEventType::AdShown) {
        VeskSdk::Instance().TrackEvent(
            "gt_ad_show",
            Format("ad_type,bannerad,ad_position,ingame,ad_reason,ingame,ad_reasonid,0,ad_position_type,{0},"
                   "code_id,{1},lev,{2}",
                   AppConfig::Instance().ingameBannerLabel, AppConfig::Instance().generalAdCodeId,
                   PlayerInfo::Instance().amountOfLevel()));
    } else if (type == AdEventType::AdLoadCompleted) {
        VeskSdk::Instance().TrackEvent("gt_ad_send",
                                       "ad_type,bannerad,ad_position,ingame,ad_reason,ingame,ad_reasonid,0");
    }
}

// A paused run comes back through here from the pause screen, with the application in front, and gets
// the countdown; a screen shown with no countdown running starts a fresh run, hidden through its intro.
void IngameScreen::Show() {
    UIBaseScreen::Show();
    if (!game) game = Game::Instance();
    if (!game) {
        Log::Error("You must be running the wrong scene");
        return;
    }
    // Init needs game for its OnGameStarted subscription, so it is called only after the check
    // above.
    if (!subscribed_) Init();
    if (chestPickedHelper) chestPickedHelper->Hide();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (game->isPaused() && (!screens || screens->GameIsFocused())) {
        _countdownSeconds = kCountdownSeconds;
        _countingDown = true;
        mTimeStarted = false;
        if (mShowBanner) AdStrategy::Instance()->ShowBanner(0, kBannerPosition, kBannerPosition);
    }
    // CountDown may have started a countdown before the screen is shown; that run keeps its score,
    // panel and start flag, just as a resumed one does.
    if (!_countingDown) {
        TasksManager::Instance().SetInRun(true);
        if (multiplierLabel) multiplierLabel->color = MULTIPLIER_LABEL_ORIGINAL_COLOR;
        if (panel) panel->alpha = 0;
        start = false;
        score = -1;
        OnCoinsChanged();
    }
    SetPauseButtonVisibility(true);
}

void IngameScreen::Hide() {
    resetMultiplierLabel();
    // Ends an unfinished countdown without lifting the pause; the next Show of a paused game in
    // focus starts again from 3.
    _countingDown = false;
    ClearCountdownLabels();
    // mShowBanner stays true, so that a resume through Show or GainFocus puts the banner back.
    if (mShowBanner) AdStrategy::Instance()->CloseBanner();
    UIBaseScreen::Hide();
}

void IngameScreen::GainFocus() {
    UIBaseScreen::GainFocus();
    if (mShowBanner) AdStrategy::Instance()->ShowBanner(0, kBannerPosition, kBannerPosition);
}

void IngameScreen::LooseFocus() {
    UIBaseScreen::LooseFocus();
    if (mShowBanner) AdStrategy::Instance()->CloseBanner();
}

// Pauses the game itself, where Show expects to find it paused already; StepCountdown lifts the
// pause in both cases.
void IngameScreen::CountDown() {
    _countdownSeconds = kCountdownSeconds;
    _countingDown = true;
    mTimeStarted = false;
    if (game) game->TriggerPause(true);
}

void IngameScreen::SetPauseButtonVisibility(bool visible) {
    if (pauseButton) pauseButton->SetActive(visible);
}

void IngameScreen::ResetMultiplierLabelColour() {
    if (!multiplierLabel) return;
    if (GameStats::Instance().scoreBooster5Activated())
        multiplierLabel->color = SCOREBOOSTER_ACTIVE_COLOR;
    else if (multiplierLabel->color != MULTIPLIER_LABEL_ORIGINAL_COLOR)
        multiplierLabel->color = MULTIPLIER_LABEL_ORIGINAL_COLOR;
}

void IngameScreen::resetMultiplierLabel() {
    if (!multiplierLabel) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int multiplier = player.scoreMultiplier();
    if (!GameStats::Instance().scoreBooster5Activated() || player.doubleScore()) {
        multiplierLabel->SetText("x" + std::to_string(multiplier));
        return;
    }
    // With a booster running and no double score, a call moves the text one step instead of
    // setting it. From "x5" towards 6, the first call writes "x6" and clears both flags, the
    // second sets doLastIteration, and the third sets _isMultiplierLabelUpdated, which stops
    // StepMultiplier. The multiplier's change event calls this too, so a further raise clears the
    // flags and the count resumes.
    const int shown = ShownMultiplier(multiplierLabel->text());
    if (shown >= multiplier) {
        multiplierLabel->SetText("x" + std::to_string(multiplier));
        if (doLastIteration) _isMultiplierLabelUpdated = true;
        doLastIteration = true;
    } else {
        _isMultiplierLabelUpdated = doLastIteration = false;
        multiplierLabel->SetText("x" + std::to_string(shown + 1));
    }
}

void IngameScreen::Update() {
    // Both steps come before the check of start, so neither depends on the run having begun.
    StepMultiplier();
    StepCountdown();
    if (!start) return;
    if (helmetBtnHelp) {
        const Ref<MineCar> cart = MineCar::Instance();
        helmetBtnHelp->node().SetActive(!(cart && cart->isActive));
    }
    // Recalculated before it is read, so the label follows this frame's score; the text is
    // rewritten only when the number differs from the one SetScoreLabel stored.
    GameStats::Instance().CalculateScore();
    if (RunScore() != score) SetScoreLabel(RunScore());
    // Once a run, when the intro's camera pan ends; never on the tutorial track.
    const Ref<TrackController> track = TrackController::Instance();
    if (game && game->isReadyForSlideinPowerups && !(track && track->IsRunningOnTutorialTrack)) {
        // Lowered here because this branch tests it every frame: left up, it would show the
        // helpers again and again.
        game->isReadyForSlideinPowerups = false;
        if (recordBtnHelp) recordBtnHelp->Show();
        if (helmetBtnHelp) helmetBtnHelp->Show();
        if (slideinPowerupHelper) slideinPowerupHelper->ShowPowerups();
    }
    StepCharacterTrial();
    if (recordBtnHelp) recordBtnHelp->OnUpdate();
}

// A character trial counts milliseconds run, a hoverboard trial coins collected on the board; the
// bar shows the stored progress and this run's together.
void IngameScreen::StartTrialBar() {
    // Stays true unless a trial still short of its aim is found, which keeps both progress
    // handlers idle.
    trialCharge = true;
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (!trials || !trials->IsInTest() || !trials->currentTrialInfo) {
        info.reset();
        if (slider) slider->node().SetActive(false);
        return;
    }
    info = trials->currentTrialInfo;
    const int p = PlayerInfo::Instance().CurrentTrialInfoProgress();
    const int aim = info->taskAim;
    if (info->type == TrialInfo::TrialType::Character) {
        // Stored progress is in milliseconds and the aim in seconds: with 45000 stored and an aim
        // of 60, the bar stands at 0.75 and the label reads "45/60". The flag is set before the
        // bar is drawn, so a trial already complete shows a full bar without announcing its
        // finish.
        trialCharge = p >= aim * 1000;
        ShowTrialProgress(aim > 0 ? p * 0.001f / static_cast<float>(aim) : 1, p / 1000, aim);
    } else {
        // Coins and aim share one unit, so nothing is converted; an aim of 0 gives a full bar
        // instead of a division by zero.
        trialCharge = p >= aim;
        ShowTrialProgress(aim > 0 ? static_cast<float>(p) / static_cast<float>(aim) : 1, p, aim);
    }
    if (slider) slider->node().SetActive(true);
    if (sliderIcon) sliderIcon->spriteName = info->icon;
}

void IngameScreen::ShowTrialProgress(float value, int shown, int aim) {
    // Progress beyond the aim is capped in the bar and the text, so 75 of 60 reads "60/60", while
    // the uncapped value decides the finish below.
    if (slider) slider->SetValue(std::min(value, 1.0f));
    if (sliderLbl) sliderLbl->SetText(std::to_string(std::min(shown, aim)) + "/" + std::to_string(aim));
    // Passed once, by the call that first fills the bar: the flag set at the end makes
    // StepCharacterTrial and OnCoinsWithHelmetChanged return early from then on.
    if (value < 1 || trialCharge) return;
    if (slider) slider->node().SetActive(false);
    if (const Ref<UISliderInController> banners = UISliderInController::Instance())
        banners->OnTrialFinished();
    trialCharge = true;
}

void IngameScreen::StepCharacterTrial() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (trialCharge || !info || !trials || !trials->IsTestChar || !game) return;
    // Stored milliseconds plus those since startGameTime: 20000 stored and 12.5 seconds run make
    // 32500, shown as 32 of 60 on a bar at about 0.54.
    const int progress = PlayerInfo::Instance().CurrentTrialInfoProgress() +
                         static_cast<int>((Time::Now() - game->startGameTime) * 1000);
    // At least 1, so that an aim of 0 cannot divide by zero.
    const float aim = static_cast<float>(std::max(1, info->taskAim));
    ShowTrialProgress(static_cast<float>(progress) * 0.001f / aim, progress / 1000, info->taskAim);
}

void IngameScreen::OnCoinsWithHelmetChanged() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (trialCharge || !info || !trials || !trials->IsTestHelm) return;
    // Added up afresh from the run's count and the stored progress at each event, so a repeated
    // event does not count a coin twice.
    const int progress =
        GameStats::Instance().coinsWithHelmet() + PlayerInfo::Instance().CurrentTrialInfoProgress();
    ShowTrialProgress(static_cast<float>(progress) / static_cast<float>(std::max(1, info->taskAim)), progress,
                      info->taskAim);
}

// While a booster raises the multiplier, the label counts up a step every quarter second, each step
// flashing from white to blue, and ends with one fade to the booster colour.
void IngameScreen::StepMultiplier() {
    // Idle once the count has settled, and under double score, where resetMultiplierLabel writes
    // the full value at once and leaves nothing to count.
    if (!multiplierLabel || !GameStats::Instance().scoreBooster5Activated() || _isMultiplierLabelUpdated ||
        PlayerInfo::Instance().doubleScore())
        return;
    // At 60 frames a second this adds about 0.067 a frame; passing 1 makes the step, and the next
    // fade begins again from 0.
    lerpFactor += Time::Delta() * kMultiplierStepsPerSecond;
    if (lerpFactor > 1) {
        resetMultiplierLabel();
        lerpFactor = 0;
        return;
    }
    // The text reaches the target one flash before doLastIteration is set, so that flash still
    // goes to blue and only the one after it fades to the booster colour.
    const bool atTarget =
        ShownMultiplier(multiplierLabel->text()) == PlayerInfo::Instance().scoreMultiplier() &&
        doLastIteration;
    multiplierLabel->color = Lerp(
        SCOREBOOSTER_WHITE, atTarget ? SCOREBOOSTER_ACTIVE_COLOR : SCOREBOOSTER_ELECTRICBLUE, lerpFactor);
}

// Real time since the last frame in whole milliseconds, halves to even, the remainder carried on;
// the first frame after a new baseline counts nothing.
float IngameScreen::UnscaledDelta() {
    if (!mTimeStarted) {
        mTimeStarted = true;
        mTimeCarry = 0;
        return 0;
    }
    // Three frames of 16.6 ms count as 17, 16 and 17: the first leaves -0.4 behind, the second
    // rounds 16.2 and leaves 0.2, the third rounds 16.8. The sum thus stays within half a
    // millisecond of real time.
    const double exact = Time::RealDelta() * 1000.0 + mTimeCarry;
    const double rounded = std::nearbyint(exact);
    mTimeCarry = exact - rounded;
    return static_cast<float>(rounded / 1000.0);
}

void IngameScreen::StepCountdown() {
    if (!_countingDown) return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (screens && !screens->GameIsFocused()) {
        mTimeStarted = false;  // No time passes while away.
        return;
    }
    // At 1.75 countdown seconds per real one, the 3 run out in about 1.7 seconds. Real time keeps
    // it moving whatever the time scale of the paused game is.
    _countdownSeconds -= UnscaledDelta() * kCountdownSpeed;
    if (countdownStartingLabel) {
        countdownStartingLabel->SetText(Strings::Get(LanguageKey::INGAME_UI_COUNTDOWN_STARTING));
        countdownStartingLabel->SetEnabled(true);
    }
    if (countdownLabel) {
        countdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(_countdownSeconds))));
        countdownLabel->SetEnabled(true);
        Node& digit = countdownLabel->node();
        // Read once, before the first change: taken from the node every frame, the enlarged scale
        // would be enlarged again. A zero vector stands for not read yet.
        if (_cachedCountdownLabelScale == Vec3{}) _cachedCountdownLabelScale = digit.LocalScale();
        // The digit grows as its second is used up: at 2.4 the label reads "3", the fraction is
        // 0.4 and the scale 1.3 times the cached one.
        const float fraction = _countdownSeconds - std::floor(_countdownSeconds);
        digit.SetLocalScale(_cachedCountdownLabelScale * (1 + 0.5f * (1 - fraction)));
    }
    if (_countdownSeconds >= 0) return;
    // Cleared before the pause is lifted, so countingDown() is already false for whatever
    // TriggerPause sets off.
    _countingDown = false;
    ClearCountdownLabels();
    if (!game) return;
    if (VeskSdk::Instance().IsRecording()) VeskSdk::Instance().ScreenRecordResume();
    game->TriggerPause(false);
    // Stamped anew, so that time measured from it starts at the resume and leaves out the pause.
    if (const Ref<Character> character = game->GetCharacter()) character->sameLaneTimeStamp = Time::Now();
}

void IngameScreen::ClearCountdownLabels() {
    for (const Ref<Label>& label : {countdownStartingLabel, countdownLabel}) {
        if (!label) continue;
        label->SetText("");
        label->SetEnabled(false);
    }
}

void IngameScreen::SetScoreLabel(int value) {
    score = value;
    if (scoreLabel) scoreLabel->SetText(PaddedScore(value));
}

void IngameScreen::OnCoinsChanged() {
    if (coinLabel) coinLabel->SetText(std::to_string(GameStats::Instance().coins()));
}

void IngameScreen::OnChestsChanged() {
    if (chestPickedHelper) chestPickedHelper->Show();
}

void IngameScreen::OnGameStarted() {
    if (recordBtnHelp) recordBtnHelp->showrecordingicon();
    if (panel) panel->alpha = 1;
    start = true;
    score = -1;
    // Put away only while they are not due; with the flag already up, Update handles them next.
    if (game && !game->isReadyForSlideinPowerups && slideinPowerupHelper)
        slideinPowerupHelper->HidePowerups(true);
    StartTrialBar();
    StartTrialHelmet();
    ShowBannerIfAllowed();
}

// A trial hoverboard's run starts on the board, and the board it takes from the stock comes back.
void IngameScreen::StartTrialHelmet() {
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (!game || !((trials && trials->IsTestHelm) || game->IsTestHelm)) return;
    CharacterAttachmentCollection& attachments = game->GetAttachment();
    // With the board already on, none is taken from the stock, so none may be given back: the
    // return comes before both steps.
    if (attachments.IsActive(attachments.Helmet())) return;
    attachments.Add(attachments.Helmet());
    PlayerInfo::Instance().IncreaseUpgradeAmount(PropType::helmet, 1);
}

// No banner without a network or for a player who bought the ads away; else the top corners make
// room for it.
void IngameScreen::ShowBannerIfAllowed() {
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const bool iPhoneX = screens && screens->curDeviceType == UIScreenController::DeviceType::iPhoneX;
    const bool reachable = PlatformScreens::Instance().NetworkReachable();
    Vec2 offset{};
    if (!reachable || iPhoneX || PlayerInfo::Instance().hasRemoveAd()) {
        // This device gets no banner, yet its corners still drop. In the other two cases without a
        // banner the offset stays 0, which also undoes the drop of an earlier run that had one.
        if (iPhoneX) offset = {0, -kIPhoneXBannerDrop};
        mShowBanner = false;
    } else {
        offset = {0, -(screens ? screens->bannerHeight : 0)};
        AdStrategy::Instance()->ShowBanner(0, kBannerPosition, kBannerPosition);
        mShowBanner = true;
    }
    for (const Ref<Anchor>& corner : {topLeft, topRight})
        if (corner) corner->pixelOffset = offset;
}

// Numbers from 0 to 999 fit; 1000 would ask for "A_sz10", which is not among the ten digit
// sprites.
void NumberSprite::SetLevelNumber(int number) {
    if (!x || !num1 || !num2 || !num3) return;
    const auto place = [](Sprite& sprite, int digit, float at) {
        sprite.spriteName = "A_sz" + std::to_string(digit);
        sprite.MakePixelPerfect();
        sprite.node().SetLocalPosition({at, 0, 0});
    };
    const float wx = x->NaturalSize().x;
    num1->SetEnabled(true);
    // Hundreds first, then tens, then units, as each position adds the widths of the digits
    // already placed. In 247 the 2 stands at wx - 10, the 4 at wx plus the 2's width less 20, and
    // the 7 behind both less 30, so each digit sits 10 closer to what precedes it.
    if (number >= 100) {
        num2->SetEnabled(true);
        num3->SetEnabled(true);
        place(*num3, number / 100, wx - 10);
        place(*num2, (number % 100) / 10, wx + num3->size.x - 20);
        place(*num1, number % 10, wx + num3->size.x + num2->size.x - 30);
    } else if (number % 100 > 9) {
        // Two digits are set without that tightening: 47 puts the 4 at wx and the 7 right after
        // it. Unused digits are switched off because a longer number may have left them on.
        num3->SetEnabled(false);
        num2->SetEnabled(true);
        place(*num2, (number % 100) / 10, wx);
        place(*num1, number % 10, wx + num2->size.x);
    } else {
        num2->SetEnabled(false);
        num3->SetEnabled(false);
        place(*num1, number % 10, wx);
    }
}

}  // namespace game
