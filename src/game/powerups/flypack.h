// The jetpack state: flies the runner high over the track, with coins in the air, and lands it. Also the
// headstarts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/prelude.h"
#include "game/run/character_state.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

enum class PropType : std::int32_t;
struct ActiveProp;
class IPickup;

class Flypack : public CharacterState {
public:
    static Ref<Flypack> Instance();

    Routine Begin() override;
    void HandleSwipe(SwipeDir swipeDir) override;
    bool PauseActiveModifiers() const override { return true; }
    // Replaced mid-flight (a death, the menu): the collisions, the coins and the worn power-ups come
    // back as a landing would leave them.
    void OnReplaced() override;

    // Places the landing pickups on the landing piece at track distance `z`.
    void PlacePickups(float z);
    // Hides the three landing pickups.
    void ResetPickups();

    // Tuning.
    float speedup = 2;               // Jetpack speed over the level speed.
    float flyHeight = 95;            // Above the track.
    float hitCeilingZPosition = 10;  // A climb in an underground passage breaks its ceiling above this.
    Ref<ParticleSystem> ceilingBrickExpolsion;
    float coinOffset = 200;  // After the climb, before the first coin.
    float flyAheadDuration = 1.5f;
    float flyAfterDuration = 0.2f;
    float stopBeforeLandingChunkDistance = 50;  // Times the normalised speed.
    float characterChangeTrackLength = 60;
    Template HeadstartPickupTemplate;  // At least three pickups, in a fixed order.

    bool isActive = false;
    bool headStart = false;
    PropType powerType{};
    std::shared_ptr<ActiveProp> Powerup;
    float headStartSpeed = 0, flypackSpeed = 0, flyAheadDistance = 0, flypackDistance = 0;
    float extendedFlyDuration = 0;  // Seconds of the main flight.
    float startTime = 0;            // Game time at the start of the current phase.
    std::array<Ref<Node>, 3> HeadstartPickups;
    std::array<std::vector<Ref<IPickup>>, 3> pickupLists;

    Event<bool> OnStart;  // Whether it is a headstart.
    Event<> OnStop, OnFlyAheadStart, OnFlyAheadEnd, OnHidTurboHeadstartButtons;
    Event<float> OnFlyAheadUpdate;

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleOnStageMenuSequence();
    // Collisions back on, the flight's coins given back, the worn power-ups going on.
    void RestoreRunner();
    void FrameTail(Vec3 position);
    bool ceilingBroken = false;
};

}  // namespace game
