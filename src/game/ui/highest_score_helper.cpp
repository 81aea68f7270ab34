/*
 * Drives a banner that counts down the points still missing to the next score to beat, which is a
 * top run or, without one, the player's own best. Setup hooks it to the game's start, and each
 * start resets the run's values, loads the rival and slides the banner in. Update then lowers the
 * number, slides the banner out once the rival is passed and brings in the next one.
 * currentAnimationState decides both the movement and, through Follow, whether the content is
 * visible.
 */
#include "game/ui/highest_score_helper.h"

#include "engine/animation/clip_player.h"
#include "engine/widgets/widgets.h"

#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/online/highest_score_system.h"
#include "game/online/image_manager.h"
#include "game/run/game.h"
#include "game/run/game_stats.h"

namespace game {
namespace {

float AlphaOf(const auto& widget) {
    return widget ? widget->alpha() : 1;
}

}  // namespace

int HighestScoreHelper::RunScore() {
    return GameStats::Instance().score();
}

void HighestScoreHelper::Awake() {
    Setup();
}

void HighestScoreHelper::OnDestroy() {
    if (const Ref<Game> game = Game::Instance()) game->OnGameStarted.Unsubscribe(this);
}

void HighestScoreHelper::Setup() {
    const Ref<Game> game = Game::Instance();
    // Awake may come before the game exists, so Update calls this again until it succeeds; _inited
    // keeps it to one subscription.
    if (_inited || !game) return;
    // The alphas are read before anything fades, as SetAlphas scales from these values.
    _backgroundAlphaDefault = AlphaOf(background);
    _iconBgAlphaDefault = AlphaOf(iconBg);
    _iconAlphaDefault = AlphaOf(icon);
    _pointsAlphaDefault = AlphaOf(points);
    _scoreTypeAlphaDefault = AlphaOf(scoreType);
    _headAlphaDefault = AlphaOf(head);
    _highestScore = HighestScoreSystem::Instance();
    _inited = true;
    game->OnGameStarted.Subscribe(this, &HighestScoreHelper::OnGameStarted);
    // Called directly as well, so the banner is ready even if the start event came before the
    // subscription.
    OnGameStarted();
}

void HighestScoreHelper::ResetBanner() {
    _gameRunning = false;
    _current = 0;
    node().SetLocalPosition(_resetPosition);
    SetAlphas(1);
    currentAnimationState = AnimatingState::OffScreen;
}

void HighestScoreHelper::SetAlphas(float factor) {
    // Scaling keeps the widgets' relative strength: one with a default of 0.5 gets 0.2 at factor
    // 0.4.
    if (background) background->SetAlpha(_backgroundAlphaDefault * factor);
    if (iconBg) iconBg->SetAlpha(_iconBgAlphaDefault * factor);
    if (icon) icon->SetAlpha(_iconAlphaDefault * factor);
    if (points) points->SetAlpha(_pointsAlphaDefault * factor);
    if (scoreType) scoreType->SetAlpha(_scoreTypeAlphaDefault * factor);
    if (head) head->SetAlpha(_headAlphaDefault * factor);
}

void HighestScoreHelper::OnGameStarted() {
    // The run's values start from nothing at every start, revives aside.
    GameStats::Instance().Reset();
    ResetBanner();
    Follow();
    // Has to be set before Draw, which does nothing while no game runs.
    _gameRunning = true;
    _highestScore = HighestScoreSystem::Instance();
    const TopRun* first = nullptr;
    if (_highestScore) {
        _highestScore->lastBeatenTopRun.reset();
        first = _highestScore->Init();
    }
    _topRun = first ? std::optional<TopRun>(*first) : std::nullopt;
    // During the first tutorial step no rival is loaded and the banner stays off the screen.
    if (PlayerInfo::Instance().tutorialStep() < 1) return;
    LoadRival();
    if (points) points->SetText(std::to_string(_HighestScore));
    // Must be cleared before SlideIn, which refuses to start while it is set.
    _passedHighScore = false;
    Draw();
    // With no score above the run's own, such as a best of 0 on a first run, nothing slides in.
    if (_HighestScore > RunScore()) SlideIn();
    Follow();
}

void HighestScoreHelper::LoadRival() {
    if (!_topRun) {
        _HighestScore = PlayerInfo::Instance().highestScore();
        _playerName = Strings::Get("INGAME_UI_HIGHSCORE");
        _image = nullptr;
        return;
    }
    _HighestScore = _topRun->highestScore;
    if (head) head->SetMainTexture(nullptr);
    if (_highestScore && !_highestScore->isAI) {
        const TopRunInfo& info = ServerManager::Instance().GetTopRunInfo(*_topRun);
        _playerName = ServerManager::DisplayName(info.playerName);
        _image = ImageManager::Instance().GetTexture(info.pictureUrl);
    } else {
        // An AI rival has no server profile to look up, so its id serves as the name and the head
        // stays hidden.
        _playerName = _topRun->userId;
        _image = nullptr;
    }
}

void HighestScoreHelper::Draw() {
    if (!_gameRunning) return;
    if (scoreType) scoreType->SetText(_playerName);
    if (head) {
        head->SetMainTexture(_image);
        head->SetEnabled(_image != nullptr);
    }
}

void HighestScoreHelper::SlideIn() {
    // _current is not reset here; ResetBanner and the end of the slide out have already set it to
    // 0.
    if (_passedHighScore) return;
    node().SetLocalPosition(_resetPosition);
    currentAnimationState = AnimatingState::AnimatingIn;
}

void HighestScoreHelper::Update() {
    if (!_inited) Setup();
    if (!_inited) return;
    if (currentAnimationState == AnimatingState::AnimatingOut) {
        _current += Time::Delta();
        const float t = Progress();
        _vector = glm::mix(_inPosition, _outPosition, t);
        SetAlphas(1 - t);
        if (_current < _duration) {
            node().SetLocalPosition(_vector);
        } else {
            _current = 0;
            // The banner returns to its starting place with full alphas, ready for the next rival.
            // If SlideIn does not run, the state stays OffScreen and Follow hides the content.
            node().SetLocalPosition(_resetPosition);
            SetAlphas(1);
            currentAnimationState = AnimatingState::OffScreen;
            const TopRun* next = _highestScore ? _highestScore->Next(RunScore()) : nullptr;
            if (next) {
                _topRun = *next;
                LoadRival();
                if (points) points->SetText(std::to_string(_topRun->highestScore - RunScore()));
                Draw();
                SlideIn();
            } else {
                // No rival is left, so the banner stays away until the next start.
                _passedHighScore = true;
                if (points) points->SetText("0");
            }
        }
    } else if (currentAnimationState == AnimatingState::AnimatingIn) {
        _current += Time::Delta();
        const float t = Progress();
        _vector = glm::mix(_resetPosition, _inPosition, t);
        node().SetLocalPosition(_vector);
        if (_current >= _duration) {
            _current = 0;
            currentAnimationState = AnimatingState::OnScreen;
        }
    }
    Follow();
    if (!IsShowing() || !_gameRunning || _passedHighScore || PlayerInfo::Instance().tutorialStep() < 1)
        return;
    const int score = RunScore();
    // The rival must be beaten, not equalled: against 500 the banner shows 20 at 480 and 0 at 500,
    // and leaves at 501.
    if (_HighestScore < score) {
        currentAnimationState = AnimatingState::AnimatingOut;
        _current = 0;
        if (_topRun) {
            if (points) points->SetText("0");
            if (_highestScore) _highestScore->lastBeatenTopRun = _topRun;
        } else {
            // Beating the player's own best ends the chase: SlideIn will not bring the banner back
            // in this run.
            _passedHighScore = true;
        }
    } else if (points) {
        points->SetText(std::to_string(_HighestScore - score));
    }
}

float HighestScoreHelper::Progress() const {
    return _duration > 0 ? std::min(1.0f, _current / _duration) : 1;
}

bool HighestScoreHelper::IsShowing() const {
    return currentAnimationState == AnimatingState::OnScreen ||
           currentAnimationState == AnimatingState::AnimatingIn;
}

void HighestScoreHelper::Follow() {
    // The banner stays visible while it slides out, or its fade would not be seen.
    const bool visible = IsShowing() || currentAnimationState == AnimatingState::AnimatingOut;
    if (content && content->ActiveSelf() != visible) content->SetActive(visible);
}

}  // namespace game
