// The in-run banner of the next score to beat: the rival's name, avatar and the points still missing.
// It slides in at the start of a run, shows 0 and slides away when the rival is passed, and comes
// back with the next rival.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/online/server_manager.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class Texture;
class UiTexture;
}  // namespace engine

namespace game {

class HighestScoreSystem;

class HighestScoreHelper : public Component {
public:
    enum class AnimatingState { _notset = 0, OnScreen = 1, OffScreen = 2, AnimatingIn = 3, AnimatingOut = 4 };

    Ref<Sprite> background, iconBg, icon;
    Ref<Label> points, scoreType;
    Ref<UiTexture> head;
    // What is drawn: hidden while the banner is off screen.
    Ref<Node> content;

    AnimatingState currentAnimationState = AnimatingState::_notset;
    Vec3 _inPosition{0, -240, 0};
    Vec3 _outPosition{0, -425, 0};
    Vec3 _resetPosition{150, -240, 0};
    int _HighestScore = 0;
    std::string _playerName;
    std::shared_ptr<Texture> _image;
    bool _passedHighScore = false;
    float _duration = 0.5f;

    // The rival on show, none for the player's own best.
    const std::optional<TopRun>& topRun() const { return _topRun; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Setup();
    void OnGameStarted();
    void ResetBanner();
    void LoadRival();
    void Draw();
    void SlideIn();
    void SetAlphas(float factor);
    float Progress() const;
    bool IsShowing() const;
    void Follow();
    static int RunScore();

    float _backgroundAlphaDefault = 1, _iconBgAlphaDefault = 1, _iconAlphaDefault = 1,
          _pointsAlphaDefault = 1, _scoreTypeAlphaDefault = 1, _headAlphaDefault = 1;
    float _current = 0;
    bool _gameRunning = false;
    bool _inited = false;
    Vec3 _vector{};
    Ref<HighestScoreSystem> _highestScore;
    std::optional<TopRun> _topRun;
};

}  // namespace game
