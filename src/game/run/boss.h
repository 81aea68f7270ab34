// The guard who chases the runner: far behind while the run goes well, close after a stumble, and
// the one who catches the runner at the end.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

class Boss : public Component {
public:
    static Ref<Boss> Instance();

    void Initialize();
    // Stops the guard's routines and puts it close behind, or far.
    void Restart(bool closeToCharacter);
    void CatchUp();
    void CatchUp(float duration);
    void ResetCatchUp();
    void ResetCatchUp(float duration);
    void ShowEnemies(bool vis);
    void MuteProximityLoop();
    void ResetModelRootPosition();
    void PlayIntro();
    void CatchPlayer(ClipPlayer& characterAnimation);
    void FallIntoWater();
    void HitByTrainSequence();

    float distanceToCharacterMin = 10;
    float distanceToCharacterMax = 50;
    float catchUpDuration = 0.7f;
    float resetCatchUpDuration = 1.5f;
    bool isShowing = false;
    // The runner's caught clip, the catch-up time in seconds, the wait before the game-over screen.
    Event<const std::string&, float, float> OnCatchPlayer;
};

}  // namespace game
