// Everything counted during one run: distance by lane and surface, jumps, rolls, hits and dodges,
// coins by source, pickups, the run's coins and score, and the timed power-ups with their time left.
// Most setters report a mission target whenever they store a value other than 0. One object for the
// whole process, reset by every run's intro.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/prelude.h"

namespace game {

enum class PropType : std::int32_t;
enum class TaskTarget : std::int32_t;

// One timed power-up that is running.
struct ActiveProp {
    PropType type{};
    float timeLeft = 0;  // Game seconds; negative while the hoverboard cools down.
    float timeActivated = 0;
};

class GameStats {
public:
    static GameStats& Instance() { return Shared<GameStats>(); }

    GameStats();

    void Reset();
    // Turns the meters gained since the last call into score; once a frame while the in-run screen shows.
    void CalculateScore();
    void AddScoreForPickup(PropType type);
    // Starts (or restarts) the timer of a power-up. The attachment keeps the entry and reads its time
    // left, which stays readable after the countdown has dropped it from the list.
    std::shared_ptr<ActiveProp> RegisterPowerup(PropType type);
    void UpdatePowerupTimes(float deltaTime);
    void ClearPowerups();
    // The hoverboard absorbed a crash: its running time ends and its cooling begins.
    void RemoveHoverHelmPowerup();
    const std::vector<std::shared_ptr<ActiveProp>>& GetActivePowerups() const {
        return _listOfActivePowerups;
    }
    std::map<PropType, bool>& TaskEachPowerupPickupStatus() { return _taskEachPowerupPickupStatus; }
    static int CoinToScoreConversion(int coins);

    // Masked values.
    int coins() const;
    void SetCoins(int value);
    int score() const;
    void SetScore(int value);  // A negative score is stored as 0.

    // Counters whose setters report to the missions or raise an event (see the table in the .cpp).
    int jumps() const { return _jumps; }
    void SetJumps(int value);
    int rolls() const { return _rolls; }
    void SetRolls(int value);
    int rollsLeftTrack() const { return _rollsLeftTrack; }
    void SetRollsLeftTrack(int value);
    int rollsCenterTrack() const { return _rollsCenterTrack; }
    void SetRollsCenterTrack(int value);
    int rollsRightTrack() const { return _rollsRightTrack; }
    void SetRollsRightTrack(int value);
    int rollUnderBarrier() const { return _rollUnderBarrier; }
    void SetRollUnderBarrier(int value);
    int jumpBarrier() const { return _jumpBarrier; }
    void SetJumpBarrier(int value);
    int jumpsOverTrains() const { return _jumpsOverTrains; }
    void SetJumpsOverTrains(int value);
    int jumpsOverBuses() const { return _jumpsOverBuses; }
    void SetJumpsOverBuses(int value);
    int jumpsOverCars() const { return _jumpsOverCars; }
    void SetJumpsOverCars(int value);
    int trainHit() const { return _trainHit; }
    void SetTrainHit(int value);
    int movingTrainHit() const { return _movingTrainHit; }
    void SetMovingTrainHit(int value);
    int busHit() const { return _busHit; }
    void SetBusHit(int value);
    int movingBusHit() const { return _movingBusHit; }
    void SetMovingBusHit(int value);
    int carHit() const { return _carHit; }
    void SetCarHit(int value);
    int movingCarHit() const { return _movingCarHit; }
    void SetMovingCarHit(int value);
    int flowerBedHit() const { return _flowerBedHit; }
    void SetFlowerBedHit(int value);
    int barrierHit() const { return _barrierHit; }
    void SetBarrierHit(int value);
    int coinsCollectedOnLeftTrack() const { return _coinCollectedOnLeftTrack; }
    void SetCoinsCollectedOnLeftTrack(int value);
    int coinsCollectedOnCenterTrack() const { return _coinsCollectedOnCenterTrack; }
    void SetCoinsCollectedOnCenterTrack(int value);
    int coinsCollectedOnRightTrack() const { return _coinsCollectedOnRightTrack; }
    void SetCoinsCollectedOnRightTrack(int value);
    int coinsInAir() const { return _coinsInAir; }
    void SetCoinsInAir(int value);
    int coinsWithSpringJump() const { return _coinsWithSpringJump; }
    void SetCoinsWithSpringJump(int value);
    int coinsCoinMagnet() const { return _coinsCoinMagnet; }
    void SetCoinsCoinMagnet(int value);
    int coinsWithFlypack() const { return _allCoinsInFlypack; }
    void SetCoinsWithFlypack(int value);
    int coinsWithHelmet() const { return _coinsWithHelmet; }
    void SetCoinsWithHelmet(int value);
    int chestPickups() const { return _chestPickups; }
    void SetChestPickups(int value);
    int pickedUpPowerups() const { return _pickedUpPowerups; }
    void SetPickedUpPowerups(int value);
    int powerJumperPickups() const { return _powerJumperPickups; }
    void SetPowerJumperPickups(int value);
    int saveMeSymbolPickup() const { return _saveMeSymbolPickup; }
    void SetSaveMeSymbolPickup(int value);
    int flypackPickups() const { return _flypackPickups; }
    void SetFlypackPickups(int value);
    int superShoesPickups() const { return _superShoesPickups; }
    void SetSuperShoesPickups(int value);
    int coinMagnetsPickups() const { return _coinMagnetsPickups; }
    void SetCoinMagnetsPickups(int value);
    int doubleMultiplierPickups() const { return _doubleMultiplierPickups; }
    void SetDoubleMultiplierPickups(int value);
    bool scoreBooster5Activated() const { return _scoreBooster5Activated; }
    void SetScoreBooster5Activated(bool value);
    bool scoreBooster10Activated() const { return _scoreBooster10Activated; }
    void SetScoreBooster10Activated(bool value);
    int gameOverPlayLotteryCount() const { return _gameOverPlayLotteryCount; }
    void SetGameOverPlayLotteryCount(int value);

    // Counters that only store.
    int jumpHighBarrier() const { return _jumpHighBarrier; }
    void SetJumpHighBarrier(int value) { _jumpHighBarrier = value; }
    int fallIntoWater() const { return _fallIntoWater; }
    void SetFallIntoWater(int value) { _fallIntoWater = value; }
    int grindedTrains() const { return _grindedTrains; }
    void SetGrindedTrains(int value) { _grindedTrains = value; }
    int guardHitScreen() const { return _guardHitScreen; }
    void SetGuardHitScreen(int value) { _guardHitScreen = value; }
    int guardFallWater() const { return _guardFallWater; }
    void SetGuardFallWater(int value) { _guardFallWater = value; }
    int reviveCount() const { return _reviveCount; }
    void SetReviveCount(int value) { _reviveCount = value; }
    int coinsNotTouchingGround() const { return _coinsNotTouchingGround; }
    void SetCoinsNotTouchingGround(int value) { _coinsNotTouchingGround = value; }
    int allCoinsInFlypack() const { return _allCoinsInFlypack; }
    void SetAllCoinsInFlypack(int value) { _allCoinsInFlypack = value; }
    int superChestPickups() const { return _superChestPickups; }
    void SetSuperChestPickups(int value) { _superChestPickups = value; }

    float duration = 0;  // Seconds, set at death.
    Event<> OnCoinsChanged, OnGameOverPlayLotteryCountIncreased, OnScoreChanged, OnJumpsChanged,
        OnRollsChanged, OnChestsChanged, OnCoinsWithHelmetChanged;
    Event<float> OnHelmetInCooling;  // The cooling fraction left, 1 down to 0.

    float meters = 0;
    float metersRunLeftTrack = 0, metersRunCenterTrack = 0, metersRunRightTrack = 0, metersFly = 0,
          metersRunGround = 0, metersRunTrain = 0, metersRunStation = 0;
    int trackChanges = 0;
    bool pausePowerups = false;  // The timers stand still: from death until revive or the menu.

private:
    void CountPickup(int& field, int value, PropType type, TaskTarget target);
    // Adds to the score (never below 0) and reports it to the score missions.
    void AddScore(int add);

    int _reviveCount = 0;
    int _allCoinsInFlypack = 0;
    int _barrierHit = 0;
    int _coinCollectedOnLeftTrack = 0;
    int _coinMagnetsPickups = 0;
    int _coinsCoinMagnet = 0;
    int _coinsCollectedOnCenterTrack = 0, _coinsCollectedOnRightTrack = 0;
    int _coinsInAir = 0, _coinsNotTouchingGround = 0, _coinsWithSpringJump = 0, _coinsWithHelmet = 0;
    int _rollUnderBarrier = 0;
    int _doubleMultiplierPickups = 0;
    int _grindedTrains = 0;
    int _guardHitScreen = 0, _guardFallWater = 0;
    int _flypackPickups = 0;
    int _jumpBarrier = 0, _jumpHighBarrier = 0;
    int _jumps = 0;
    std::vector<std::shared_ptr<ActiveProp>> _listOfActivePowerups;  // Oldest first.
    float _meterScore = 0, _metersLastUsedForScore = 0;
    std::map<PropType, bool> _taskEachPowerupPickupStatus;
    int _trainHit = 0, _busHit = 0, _carHit = 0, _flowerBedHit = 0, _movingTrainHit = 0, _movingBusHit = 0,
        _movingCarHit = 0;
    int _jumpsOverTrains = 0, _jumpsOverBuses = 0, _jumpsOverCars = 0;
    int _fallIntoWater = 0;
    int _chestPickups = 0;
    int _pickedUpPowerups = 0;
    int _powerJumperPickups = 0;
    int _rolls = 0, _rollsCenterTrack = 0, _rollsLeftTrack = 0, _rollsRightTrack = 0;
    int _saveMeSymbolPickup = 0;
    std::int32_t _score = 0;  // Masked.
    bool _scoreBooster5Activated = false, _scoreBooster10Activated = false;
    int _superChestPickups = 0, _superShoesPickups = 0;
    std::int32_t _xoredNumberOfCoins = 0;  // Masked.
    int _gameOverPlayLotteryCount = 0;
};

}  // namespace game
