// The hoverboard: started by a double tap, it absorbs one crash and then cools down.
#pragma once

#include <memory>

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

struct ActiveProp;
class Character;

class Helmet : public ICharacterAttachment {
public:
    static Helmet& Instance() { return Shared<Helmet>(); }
    // Takes the crash's distances and delay from the scene's board factory, when there is one.
    Helmet();

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return true; }

    // Ends the board at once and forgets its cooling.
    void HardReset();
    bool UseMagent() const { return useMagnet; }
    // The enter handler of the magnet trigger while the board's magnet ability is on.
    void CoinTriggerHit(Collider& collider);

    bool IsActive = false;
    // After a crash, distance (times the normalised speed) run before the crash particles go.
    float slowMotionDistance = 90;
    // Seconds between the crash and the clearing jump; also part of the cool-down.
    float WaitForParticlesDelay = 0.5f;
    // Obstacles this far ahead (times the normalised speed) are cleared after a crash.
    float RemoveObstaclesDistance = 250;
    float pullSpeed = 200;
    bool isInCooldown = false;
    bool isAllowed = true;  // A ride cannot start while false; the tutorial zones write it.
    bool useMagnet = false, useMutiplier = false;
    std::shared_ptr<ActiveProp> Powerup;
    Ref<Node> helm;  // The board model of the current ride.
    Event<Ref<Node>> OnSwitchToHelmet;
    Event<> OnStartHelmet, OnEndHelmet, OnRun, OnJump, OnJumpFromWater, OnHardReset;

private:
    void End(Character& character);
    void DestroyBoard();
    static void ShowMount(bool shown);
};

}  // namespace game
