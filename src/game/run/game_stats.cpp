/*
 * Keeps the counts, coins, score and timed power-ups of one run and passes them on as mission
 * progress through ProfileServices. Setters take the new total, not an increment, and storing 0
 * reports nothing, which lets Reset use them. Score comes from distance in CalculateScore and from
 * pickups in AddScoreForPickup, and both go through AddScore. Registering, counting down and
 * clearing power-ups work on one shared list, which also decides whether distance score counts as
 * earned without power-ups. The "WithoutScore" missions grow with score and are wiped by the
 * matching coin, jump, roll or pickup setter.
 */
#include "game/run/game_stats.h"

#include <algorithm>
#include <limits>

#include "game/core/player_info.h"
#include "game/core/profile_services.h"
#include "game/core/utils.h"
#include "game/economy/characters.h"
#include "game/economy/prop_type.h"
#include "game/economy/tasks_manager.h"
#include "game/powerups/helmet.h"
#include "game/run/game.h"

namespace game {
namespace {

// Masks the run score in memory; it never reaches storage.
constexpr std::int32_t kScoreMask = 0x5A3C96E1;
// Points before the score multiplier: at a multiplier of 5 a pickup gives 150.
constexpr int kPickupScore = 30;

void Report(TaskTarget target, int magnitude = 1) {
    ProfileServices::Instance().PlayerDidThis(target, magnitude);
}

void Clear(TaskTarget target) {
    ProfileServices::Instance().RemoveProgressForThis(target);
}

// Stores `value` and reports `target` when it is not 0.
void Count(int& field, int value, TaskTarget target) {
    // The old value is not compared: storing 3 over 3 reports again, and storing 3 over 1 still
    // reports a single step.
    field = value;
    if (value != 0) Report(target);
}

// True in the three states that hold the hoverboard and super shoes timers still in
// UpdatePowerupTimes. Without a game it is false, so the timers run.
bool InAirState() {
    const Ref<Game> game = Game::Instance();
    return game && (game->IsInFlypackMode() || game->IsInSpringJumpMode() || game->IsInBoundJumpMode());
}

}  // namespace

GameStats::GameStats() {
    // The masked fields hold the mask of 0, so that they read 0 before the first run resets them.
    SetCoins(0);
    SetScore(0);
    _listOfActivePowerups.reserve(16);
    // The score multiplier asks the run whether its boosters are on, and the rating prompt whether
    // the rating popup has shown in this launch.
    ProfileServices& services = ProfileServices::Instance();
    // The callbacks capture `this` and read the fields at each call, so they follow later changes;
    // this object has to live as long as they can be called.
    services.scoreBooster5Activated = [this] { return _scoreBooster5Activated; };
    services.scoreBooster10Activated = [this] { return _scoreBooster10Activated; };
    services.ratingPopupShown = [] { return Game::isPopRating(); };
}

// The same function masks and unmasks, so the getter and SetCoins must both go through it.
int GameStats::coins() const {
    return Utils::EncryptDecryptXORValue(_xoredNumberOfCoins);
}

// The event comes after the store, so listeners read the new total. The mission step is 1, or 2
// for a subscriber, however much the total grew.
void GameStats::SetCoins(int value) {
    _xoredNumberOfCoins = Utils::EncryptDecryptXORValue(value);
    OnCoinsChanged();
    if (value != 0) {
        Report(TaskTarget::EarnCoin, PlayerInfo::Instance().hasSubscribed() ? 2 : 1);
        Clear(TaskTarget::NoCoinsWithoutScore);
    }
}

// XOR with the same mask undoes SetScore: a score of 5 is held as 0x5A3C96E4 and reads back as 5.
// A field left at plain 0 would read as the mask itself.
int GameStats::score() const {
    return std::max(0, _score ^ kScoreMask);
}

void GameStats::SetScore(int value) {
    _score = std::max(0, value) ^ kScoreMask;
}

void GameStats::SetJumps(int value) {
    _jumps = value;
    OnJumpsChanged();
    if (value != 0) {
        Report(TaskTarget::Jump);
        // Ends the current stretch without jumps; AddScore builds the progress up again from the
        // next score.
        Clear(TaskTarget::NoJumpsWithoutScore);
    }
}

void GameStats::SetRolls(int value) {
    _rolls = value;
    OnRollsChanged();
    if (value != 0) {
        Report(TaskTarget::Roll);
        Clear(TaskTarget::NoRollsWithoutScore);
    }
}

void GameStats::SetRollsLeftTrack(int value) {
    Count(_rollsLeftTrack, value, TaskTarget::RollLeft);
}
void GameStats::SetRollsCenterTrack(int value) {
    Count(_rollsCenterTrack, value, TaskTarget::RollCenter);
}
void GameStats::SetRollsRightTrack(int value) {
    Count(_rollsRightTrack, value, TaskTarget::RollRight);
}

// One roll feeds two missions: its own and the dodge mission it shares with SetJumpBarrier.
void GameStats::SetRollUnderBarrier(int value) {
    Count(_rollUnderBarrier, value, TaskTarget::RollUnderBarriers);
    if (value != 0) Report(TaskTarget::DodgeBarriers);
}

void GameStats::SetJumpBarrier(int value) {
    Count(_jumpBarrier, value, TaskTarget::JumpBarriers);
    if (value != 0) Report(TaskTarget::DodgeBarriers);
}

void GameStats::SetJumpsOverTrains(int value) {
    Count(_jumpsOverTrains, value, TaskTarget::JumpTrain);
}
void GameStats::SetJumpsOverBuses(int value) {
    Count(_jumpsOverBuses, value, TaskTarget::JumpBus);
}
void GameStats::SetJumpsOverCars(int value) {
    Count(_jumpsOverCars, value, TaskTarget::JumpCar);
}
void GameStats::SetTrainHit(int value) {
    Count(_trainHit, value, TaskTarget::CrashTrains);
}
// Standing and moving trains share one mission target, so calling both setters for one crash
// counts it twice. The bus and car pairs work the same way.
void GameStats::SetMovingTrainHit(int value) {
    Count(_movingTrainHit, value, TaskTarget::CrashTrains);
}
void GameStats::SetBusHit(int value) {
    Count(_busHit, value, TaskTarget::CrashBuses);
}
void GameStats::SetMovingBusHit(int value) {
    Count(_movingBusHit, value, TaskTarget::CrashBuses);
}
void GameStats::SetCarHit(int value) {
    Count(_carHit, value, TaskTarget::CrashCars);
}
void GameStats::SetMovingCarHit(int value) {
    Count(_movingCarHit, value, TaskTarget::CrashCars);
}
void GameStats::SetFlowerBedHit(int value) {
    Count(_flowerBedHit, value, TaskTarget::CrashFlowerBeds);
}
void GameStats::SetBarrierHit(int value) {
    Count(_barrierHit, value, TaskTarget::CrashBarriers);
}

void GameStats::SetCoinsCollectedOnLeftTrack(int value) {
    Count(_coinCollectedOnLeftTrack, value, TaskTarget::CollectCoinsLeftLane);
}
void GameStats::SetCoinsCollectedOnCenterTrack(int value) {
    Count(_coinsCollectedOnCenterTrack, value, TaskTarget::CollectCoinsCenterLane);
}
void GameStats::SetCoinsCollectedOnRightTrack(int value) {
    Count(_coinsCollectedOnRightTrack, value, TaskTarget::CollectCoinsRightLane);
}
void GameStats::SetCoinsInAir(int value) {
    Count(_coinsInAir, value, TaskTarget::EarnCoinWithoutTouchingGround);
}
void GameStats::SetCoinsWithSpringJump(int value) {
    Count(_coinsWithSpringJump, value, TaskTarget::CollectCoinsWithPowerJumper);
}
void GameStats::SetCoinsCoinMagnet(int value) {
    Count(_coinsCoinMagnet, value, TaskTarget::CoinsWithMagnet);
}
void GameStats::SetCoinsWithFlypack(int value) {
    Count(_allCoinsInFlypack, value, TaskTarget::CoinsWithJetpack);
}

// Unlike the plain counters, an unchanged value is ignored, so the event marks a real change. No
// mission is reported here.
void GameStats::SetCoinsWithHelmet(int value) {
    if (value == _coinsWithHelmet) return;
    _coinsWithHelmet = value;
    OnCoinsWithHelmetChanged();
}

void GameStats::SetChestPickups(int value) {
    if (value == _chestPickups) return;
    _chestPickups = value;
    OnChestsChanged();
    if (value != 0) Report(TaskTarget::Chestes);
}

void GameStats::SetPickedUpPowerups(int value) {
    _pickedUpPowerups = value;
    if (value == 0) return;
    Statistics& profileStats = PlayerInfo::Instance().stats;
    // The profile total rises by one per call, whatever `value` is, because it spans runs while
    // `value` belongs to this one.
    profileStats.Set(Stat::PickupPowerup, profileStats[Stat::PickupPowerup] + 1);
    Report(TaskTarget::Powerups);
    Clear(TaskTarget::NoPowerUpsWithoutScore);
}

void GameStats::SetPowerJumperPickups(int value) {
    Count(_powerJumperPickups, value, TaskTarget::PickUpPowerJumpers);
}
void GameStats::SetSaveMeSymbolPickup(int value) {
    Count(_saveMeSymbolPickup, value, TaskTarget::PickupKeys);
}

// A pickup counter of a power-up that the one-of-each mission counts once a run.
void GameStats::CountPickup(int& field, int value, PropType type, TaskTarget target) {
    field = value;
    if (value == 0) {
        // Indexing creates the entry if it is missing. The lookup below uses find and skips
        // unknown types, so a type joins the one-of-each mission only after its counter has been
        // set to 0, as Reset does.
        _taskEachPowerupPickupStatus[type] = false;
        return;
    }
    if (TasksManager::Instance().IsTaskTargetActive(TaskTarget::OneOfEachPowerup)) {
        const auto entry = _taskEachPowerupPickupStatus.find(type);
        if (entry != _taskEachPowerupPickupStatus.end() && !entry->second) {
            // Marks the type as used, so a second magnet in the same run reports its own target
            // but not the one-of-each mission.
            entry->second = true;
            Report(TaskTarget::OneOfEachPowerup);
        }
    }
    Report(target);
}

void GameStats::SetFlypackPickups(int value) {
    CountPickup(_flypackPickups, value, PropType::flypack, TaskTarget::Jetpack);
}
void GameStats::SetSuperShoesPickups(int value) {
    CountPickup(_superShoesPickups, value, PropType::supershoes, TaskTarget::SuperTrainers);
}
void GameStats::SetCoinMagnetsPickups(int value) {
    CountPickup(_coinMagnetsPickups, value, PropType::coinmagnet, TaskTarget::Magnets);
}
void GameStats::SetDoubleMultiplierPickups(int value) {
    CountPickup(_doubleMultiplierPickups, value, PropType::doubleMultiplier, TaskTarget::DoubleMultiplier);
}

void GameStats::SetScoreBooster5Activated(bool value) {
    // Stored before the trigger, since the multiplier reads this flag through the callback set in
    // the constructor.
    _scoreBooster5Activated = value;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

void GameStats::SetScoreBooster10Activated(bool value) {
    _scoreBooster10Activated = value;
    PlayerInfo::Instance().TriggerOnScoreMultiplierChanged();
}

void GameStats::SetGameOverPlayLotteryCount(int value) {
    _gameOverPlayLotteryCount = value;
    // The first play raises no event; the second and later ones do.
    if (value >= 2) OnGameOverPlayLotteryCountIncreased();
}

// The missions receive `add` itself, even where the stored score is capped: 2147483600 plus 100
// stores 2147483647 but reports 100. OnScoreChanged is left to CalculateScore, and the
// no-power-ups mission to the callers, which know whether it applies.
void GameStats::AddScore(int add) {
    // Wide enough that a long run cannot wrap the score negative.
    const long long sum = static_cast<long long>(score()) + add;
    SetScore(static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max())));
    Report(TaskTarget::Score, add);
    Report(TaskTarget::NoCoinsWithoutScore, add);
    Report(TaskTarget::NoRollsWithoutScore, add);
    Report(TaskTarget::NoJumpsWithoutScore, add);
}

void GameStats::CalculateScore() {
    if (meters <= _metersLastUsedForScore) return;
    // Must be taken before the marker moves. With 120 meters now, 100 at the last call and a
    // multiplier of 3, the gain is 20 and the score added is 60.
    _meterScore = meters - _metersLastUsedForScore;
    _metersLastUsedForScore = meters;
    const int add =
        static_cast<int>(_meterScore * static_cast<float>(PlayerInfo::Instance().scoreMultiplier()));
    AddScore(add);
    // A hoverboard alone does not spoil the no-power-ups mission, even while it cools down,
    // because its entry is still listed then.
    const bool onlyBoard =
        _listOfActivePowerups.size() == 1 && _listOfActivePowerups[0]->type == PropType::helmet;
    if (_listOfActivePowerups.empty() || onlyBoard) Report(TaskTarget::NoPowerUpsWithoutScore, add);
    if (_scoreBooster5Activated) Report(TaskTarget::ScoreWithScorebooster, add);
    OnScoreChanged();
}

void GameStats::AddScoreForPickup(PropType type) {
    const int add = kPickupScore * PlayerInfo::Instance().scoreMultiplier();
    switch (type) {
        case PropType::flypack:
        case PropType::supershoes:
        case PropType::coinmagnet:
        case PropType::doubleMultiplier: AddScore(add); break;
        // Chests and letters are not timed power-ups, so their points also count for the
        // no-power-ups mission.
        case PropType::chest:
        case PropType::letters:
            AddScore(add);
            Report(TaskTarget::NoPowerUpsWithoutScore, add);
            break;
        // Other types, the hoverboard among them, give no points, though RegisterPowerup calls
        // this for every type it starts.
        default: break;
    }
}

std::shared_ptr<ActiveProp> GameStats::RegisterPowerup(PropType type) {
    auto entry = std::make_shared<ActiveProp>();
    entry->type = type;
    entry->timeActivated = Time::Now();
    entry->timeLeft = PlayerInfo::Instance().GetPowerupDuration(type);
    // Drops an earlier entry of the same type, so each type is listed once and a repeat pickup
    // starts from the full duration instead of adding to it. Whoever holds the old entry keeps
    // that object, which no longer counts down.
    std::erase_if(_listOfActivePowerups, [type](const auto& prop) { return prop->type == type; });
    AddScoreForPickup(type);
    _listOfActivePowerups.push_back(entry);
    // Cleared first so that the progress equals the number running now; otherwise 2 followed by 3
    // would add up to 5.
    Clear(TaskTarget::ActivePowerups);
    Report(TaskTarget::ActivePowerups, static_cast<int>(_listOfActivePowerups.size()));
    return entry;
}

void GameStats::UpdatePowerupTimes(float deltaTime) {
    if (pausePowerups) return;
    const bool inAir = InAirState();
    const Ref<Game> game = Game::Instance();
    const bool inFlypack = game && game->IsInFlypackMode();
    // Runs from the back, so erasing an entry shifts only those already visited. The index is
    // signed so that it can reach -1, which also covers an empty list.
    for (auto index = static_cast<std::ptrdiff_t>(_listOfActivePowerups.size()) - 1; index >= 0; --index) {
        ActiveProp& prop = *_listOfActivePowerups[static_cast<std::size_t>(index)];
        // In the air these two neither run down nor cool down, while the others keep counting.
        if (inAir && (prop.type == PropType::helmet || prop.type == PropType::supershoes)) continue;
        prop.timeLeft -= deltaTime;
        if (prop.timeLeft >= 0) continue;
        // An expired flypack stays listed until its state has ended, with its time going further
        // below 0.
        if (prop.type == PropType::flypack && inFlypack) continue;
        if (prop.type == PropType::helmet) {
            const float cooling =
                Helmet::Instance().WaitForParticlesDelay + PlayerInfo::Instance().GetHelmCoolDown();
            if (prop.timeLeft > -cooling) {
                // With a cooling time of 5 seconds and -1 left, the event gets 0.8; it nears 0 as
                // the time approaches -5.
                OnHelmetInCooling(prop.timeLeft / cooling + 1);
                continue;
            }
            // Cooling is over: the helmet is reset before its entry goes.
            Helmet::Instance().HardReset();
        }
        _listOfActivePowerups.erase(_listOfActivePowerups.begin() + index);
        Clear(TaskTarget::ActivePowerups);
        Report(TaskTarget::ActivePowerups, static_cast<int>(_listOfActivePowerups.size()));
    }
}

void GameStats::ClearPowerups() {
    _listOfActivePowerups.clear();
    Clear(TaskTarget::ActivePowerups);
}

// Leaves the entry listed at 0, so the next counted frame of UpdatePowerupTimes takes it below 0
// and cooling starts there. Erasing it here would skip the cooling and HardReset.
void GameStats::RemoveHoverHelmPowerup() {
    for (const auto& prop : _listOfActivePowerups) {
        if (prop->type == PropType::helmet) prop->timeLeft = 0;
    }
}

// Uses the raw multiplier, not the one applied to run score: 50 coins at a raw multiplier of 4
// become 400.
int GameStats::CoinToScoreConversion(int coins) {
    return coins * PlayerInfo::Instance().rawMultiplier() * 2;
}

void GameStats::Reset() {
    duration = 0;
    SetScore(0);
    // Both this marker and `meters` must return to 0 together; a marker left at 900 would hold
    // back all distance score until the new run passed 900 meters.
    _meterScore = _metersLastUsedForScore = 0;
    SetCoins(0);
    SetCoinsCoinMagnet(0);
    if (_coinsWithHelmet != 0) SetCoinsWithHelmet(0);
    SetAllCoinsInFlypack(0);
    SetScoreBooster5Activated(false);
    SetScoreBooster10Activated(false);
    _grindedTrains = 0;
    SetJumps(0);
    meters = metersRunLeftTrack = metersRunCenterTrack = metersRunRightTrack = metersFly = metersRunGround =
        metersRunTrain = metersRunStation = 0;
    OnJumpsChanged();
    SetRolls(0);
    OnRollsChanged();
    _rollsLeftTrack = _rollsCenterTrack = _rollsRightTrack = 0;
    trackChanges = 0;
    _rollUnderBarrier = _jumpBarrier = _jumpHighBarrier = 0;
    _guardHitScreen = _guardFallWater = _barrierHit = 0;
    _trainHit = _busHit = _carHit = _flowerBedHit = _movingTrainHit = _movingBusHit = _movingCarHit = 0;
    _jumpsOverTrains = _jumpsOverBuses = _jumpsOverCars = 0;
    _fallIntoWater = 0;
    // These go through their setters because storing 0 also rearms each type for the one-of-each
    // mission, which a plain assignment would not do.
    SetFlypackPickups(0);
    SetSuperShoesPickups(0);
    SetCoinMagnetsPickups(0);
    _chestPickups = 0;
    _pickedUpPowerups = 0;
    SetDoubleMultiplierPickups(0);
    _gameOverPlayLotteryCount = 0;
    const auto character = static_cast<Characters::CharacterType>(PlayerInfo::Instance().currentCharacter());
    const Characters::Model* row = Characters::Find(character);
    // A character without a table row starts with no free revives.
    _reviveCount = row ? row->freeReviveCount : 0;
}

}  // namespace game
