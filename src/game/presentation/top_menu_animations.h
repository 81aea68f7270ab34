// The conductor of the station behind the main menu. It starts every figure's script when the menu
// stage is set up, breaks their loops when a run starts, so that the player's character and the
// guard walk their exits, and releases the waiting figures when the start pan is over. The run waits
// for the end of the player's exit to begin, and the guard for the end of its own to give chase.
#pragma once

#include <functional>
#include <vector>

#include "game/prelude.h"

namespace game {

class PointsManager;

class TopMenuAnimations : public Component {
public:
    std::vector<Ref<PointsManager>> managers;  // The background figures.
    Ref<PointsManager> player;
    Ref<PointsManager> enemy;

    void StartPlayIdleRummagesAnimation();
    void OnNewGameStart();
    void Continue();
    void StopPlayIdleRummagesAnimation();

    // One-shot calls at the next stop of the player's or the guard's script.
    void AddPlayerOnStopEvent(std::function<void()> action);
    void AddEnemyOnStopEvent(std::function<void()> action);
    void RemovePlayerOnStopEvent() { playerCalls_.clear(); }
    void RemoveEnemyOnStopEvent() { enemyCalls_.clear(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void RunOnce(std::vector<std::function<void()>>& calls);

    std::vector<std::function<void()>> playerCalls_, enemyCalls_;
};

}  // namespace game
