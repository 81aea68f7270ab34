/*
 * Keeps track laid ahead of the runner and moves the run between sub-scenes and cities.
 * LayTracksUpTo picks pieces until trackPieceZ, the z where the next one goes, reaches its target;
 * LayTrackPieceAsync places each piece, does the bookkeeping and then wakes its objects over
 * several frames. ChooseNormalPiece compares trackPieceZ with the z of the last city, sub-scene,
 * portal and flypack to decide which changes may or must come. The piece list belongs to the
 * current sub-scene, so TakeSubScene has to follow each change of sub-scene or city.
 */
#include "game/world/track_controller.h"

#include <algorithm>
#include <span>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/global_init.h"
#include "game/core/init_assets.h"
#include "game/core/player_info.h"
#include "game/powerups/flypack.h"
#include "game/powerups/mine_car.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/run/run_services.h"
#include "game/world/chest_pickup.h"
#include "game/world/city.h"
#include "game/world/moving_o.h"
#include "game/world/randomizer.h"
#include "game/world/spawn_upgrade.h"
#include "game/world/track.h"
#include "game/world/track_object.h"
#include "game/world/track_piece_controller.h"

namespace game {

namespace {

constexpr int kMaxRedraws = 500;             // Draws of a piece still laid before another way is taken.
constexpr float kFlypackClearFactor = 1.1f;  // Times the ahead distance kept free of sub-scene changes.
constexpr float kChestFlypackGuard = 300;    // No jetpack this close before a due chest.
constexpr float kMusicLead = 360;            // A new sub-scene's music starts this far before it.
constexpr float kCityGap = 180;              // Left empty between two cities.
constexpr float kCityDropIn = 250;           // How far into a new city the runner is put.
// The exit of the city left stands this far ahead of where the runner comes down in the next,
// where the fog hides it, so that it comes out of the fog whole and fades as the runner nears it.
constexpr float kExitAhead = 600;
constexpr float kMusicFade = 0.5f;

// Without a mine car in the scene, the order comes from a default-built one.
float MineCityOrder() {
    const Ref<MineCar> mineCar = MineCar::Instance();
    return mineCar ? mineCar->MineCityOrder : MineCar{}.MineCityOrder;
}

// The pacing flags of one normal draw.
struct Pacing {
    bool forcePutChest, changeEnvEnable, forceChangeEnv, changeCityEnable, forceChangeCity;
};

}  // namespace

Ref<TrackController> TrackController::Instance() {
    return SceneInstance<TrackController>();
}

TrackController::TrackController() : trackPieces(std::make_unique<TrackPieceController>()) {}
TrackController::~TrackController() = default;

void TrackController::Awake() {
    RunServices& services = RunServices::Instance();
    // The power-up spawn choice starts over with the track at each run start.
    services.restartSpawnUpgrades = [] { SpawnUpgradeManager::Instance().Restart(); };
    // A fatal hit freezes the movers close ahead, so that none runs through the fallen runner.
    services.activateAutoPilot = [](float /*characterZ*/) { MovingO::ActivateAutoPilot(); };
    flypack = Flypack::Instance();
    lastCityZ = lastSubsceneZ = lastPortalZ = trackPieceZ = lastFlypackSpawnZ = 0;
}

void TrackController::AddTrack(const std::string& city, Track& track) {
    const bool known = std::any_of(trackDict.begin(), trackDict.end(),
                                   [&city](const auto& entry) { return entry.first == city; });
    // A city already listed keeps its first entry. The searches below go through the list in this
    // order, so the first match wins.
    if (!known) trackDict.emplace_back(city, Ref<Track>(track));
    // The menu before the first run shows the world bent as every run's start shows it.
    if (!currentTrack && StartTrack() == Ref<Track>(track)) ApplyDistort(track.city.get());
}

// The order matters: the old exit is hidden while its reference still stands, the old track goes
// back to its first sub-scene, and SetStartCity supplies the piece list before Initialize works on
// it.
void TrackController::Restart() {
    RandomizerHold::Initialize();
    // A run that ended during a city change leaves no exit standing.
    ShowExit(false);
    IsLerpDistort = false;
    curChangeCityRender = {};
    if (currentTrack) currentTrack->Restart(false);
    nextChestIndex = 0;
    lastCityZ = lastSubsceneZ = lastPortalZ = trackPieceZ = lastFlypackSpawnZ = 0;
    willChangeMainMusic = false;
    SetStartCity();
    const PlayerInfo& player = PlayerInfo::Instance();
    // The sign of the stored order is dropped.
    forceNextCityOrder = std::abs(player.forceNextCityOrder());
    taskSet = player.amountOfLevel();
    // A once-only portal laid but not taken in the last run must not stay barred in this one.
    if (const Ref<Game> game = Game::Instance()) game->cityOnceShowCount = 0;
    trackPieces->Initialize(0);
    // Pieces of the last run are taken back before the list is emptied, since the list is how they
    // are found.
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (piece) piece->Deactivate();
    }
    activeTrackPieces.clear();
    firstTrackPiece = true;
}

void TrackController::ResetALLtrack() {
    for (const auto& [name, track] : trackDict) {
        if (track) track->Restart(false);
    }
}

// In debug mode the named city wins if it is registered; otherwise the city of order 0 starts the
// run. The result is empty when neither exists, and SetStartCity then leaves the current track as
// it was.
Ref<Track> TrackController::StartTrack() const {
    const Ref<GlobalInit> init = GlobalInit::Instance();
    if (init && init->debug) {
        // One city on its own: the run starts in it, whatever its order.
        const auto found =
            std::ranges::find(trackDict, init->cityScenename, &decltype(trackDict)::value_type::first);
        if (found != trackDict.end() && found->second) return found->second;
    }
    for (const auto& [name, track] : trackDict) {
        if (track && track->city && track->city->order == 0) return track;
    }
    return {};
}

void TrackController::SetStartCity() {
    const Ref<Track> start = StartTrack();
    if (!start) {
        Log::Error("The Cities's orders do not have 0!!!");
        return;
    }
    currentTrack = start;
    ApplyDistort(GetCurrentCity());
    TakeSubScene(currentTrack->CurrentSubScene());
    // The music starts directly below, so a change still pending from a sub-scene must not start
    // it again.
    willChangeMainMusic = false;
    currentTrack->ChangeBackgroundMusic();
}

void TrackController::ApplyDistort(const City* city) {
    if (!city) return;
    const auto& [x, y, z, w] = city->distort;
    RenderSettings::Instance().SetGlobalVector("_Distort", Vec4(x, y, z, w));
}

void TrackController::TakeSubScene(SubScene* subScene) {
    if (!subScene)
        Log::Error("{} has no sub-scene {}", currentTrack->cityName, currentTrack->currentSubSceneId);
    // This points at the sub-scene's own list, which lives as long as the track's city does. A
    // missing sub-scene leaves no list at all.
    trackPieces->trackPieces = subScene ? &subScene->TrackPieces() : nullptr;
}

const City* TrackController::GetCurrentCity() const {
    return currentTrack ? currentTrack->city.get() : nullptr;
}

SubScene* TrackController::GetCurrentSubScene() const {
    return currentTrack ? currentTrack->CurrentSubScene() : nullptr;
}

bool TrackController::AllowFlypack() const {
    // With the next chest due at 5000, flypacks are barred once trackPieceZ reaches 4700, and stay
    // barred until that chest is laid and the index moves on. After the last chest this test no
    // longer applies.
    if (nextChestIndex < kChestCount &&
        trackPieceZ >=
            static_cast<float>(chestZ[static_cast<std::size_t>(nextChestIndex)]) - kChestFlypackGuard) {
        return false;
    }
    return currentTrack && currentTrack->AllowFlypack();
}

void TrackController::LayTrackPieces(float characterZ) {
    if (currentTrack) LayTracksUpTo(characterZ, currentTrack->aheadDistance, false);
}

// Covers the flight with track and adds a landing piece at its end. The result is the distance
// from the runner to the start of that landing: from z = 1000 with a flight of 2000, track that
// ends at 3050 gives 2050.
float TrackController::LayJetpackPieces(float characterZ, float flyLength) {
    LayTracksUpTo(characterZ, flyLength, true);
    // Read before the landing is laid, because laying it moves trackPieceZ to the landing's far
    // end.
    const float landingZ = trackPieceZ;
    const Ref<TrackPiece> landing =
        Reusable(trackPieces->GetPieceBySpecialTrackPieceType(TrackPieceType::Jetpacklanding), characterZ);
    if (landing) {
        StartRoutine(LayTrackPieceAsync(landing));
    } else {
        Log::Error("No landing piece to lay after a flight");
    }
    return landingZ - characterZ;
}

void TrackController::LayTracksUpTo(float characterZ, float trackAheadDistance, bool jetpackMode) {
    if (!currentTrack) return;
    // A draw of one kind (the tutorial, a landing) that found no piece leaves the pick list empty;
    // rebuild it unforced rather than stop laying for the rest of the run.
    if (!trackPieces->CanDeliver()) {
        if (SubScene* subScene = GetCurrentSubScene())
            trackPieces->MoveForward(subScene->LastZ, false, false, false, false, false);
        if (!trackPieces->CanDeliver()) return;
    }
    const float target = characterZ + trackAheadDistance;
    // Cleaning up first frees old pieces for the draws below; when the track already reaches far
    // enough, nothing is cleaned.
    if (trackPieceZ < target) CleanupTrackPieces(characterZ);
    int i = 0;
    bool jetpackListDone = false;
    while (trackPieceZ < target) {
        Ref<TrackPiece> piece;
        // At tutorial step 0 the first piece of a run is the tutorial. The flag drops even when no
        // such piece is found, and a normal piece takes its place.
        if (firstTrackPiece && PlayerInfo::Instance().tutorialStep() == 0) {
            piece = trackPieces->GetPieceBySpecialTrackPieceType(TrackPieceType::Tutorial);
            firstTrackPiece = false;
            if (piece && !piece->CheckPoints.empty()) IsRunningOnTutorialTrack = true;
            piece = piece ? Reusable(piece, characterZ) : ChooseNormalPiece(characterZ);
        } else if (jetpackMode && !jetpackListDone) {
            piece = Reusable(trackPieces->GetJetPakPiece(i++), characterZ);
            // Past the list, or at a piece still under the runner: the flight goes on over normal track.
            if (!piece) {
                jetpackListDone = true;
                // Nothing was laid, so the loop runs again with the same trackPieceZ; the flag set
                // above sends it to the normal draw.
                continue;
            }
        } else {
            piece = ChooseNormalPiece(characterZ);
        }
        // Laying stops short here for this call, and the next call tries again from the same
        // trackPieceZ.
        if (!piece) break;
        // The loop relies on the routine running up to its first wait at once: that part moves
        // trackPieceZ on and lists the piece as laid.
        StartRoutine(LayTrackPieceAsync(piece));
    }
}

// Works out which kinds of piece the distances permit, rebuilds the pick list with those flags and
// draws from it. An empty result means that nothing can be laid now.
Ref<TrackPiece> TrackController::ChooseNormalPiece(float characterZ) {
    SubScene* subScene = GetCurrentSubScene();
    const City* city = GetCurrentCity();
    if (!subScene || !city) return {};
    const float P = trackPieceZ;
    const float sinceSub = P - lastSubsceneZ;
    // With an ahead distance of 700, a sub-scene change must wait until 770 units after the last
    // flypack. The mark starts at 0, so the start of a run counts the same way.
    const bool flyClear = P - lastFlypackSpawnZ >= kFlypackClearFactor * currentTrack->aheadDistance;
    // With lengths of 2000 and 4000, a change is allowed beyond 2000 and forced beyond 4000. The
    // second test covers a minLength without limit: passing maxLength then still enables the
    // change that envForce asks for.
    const bool envEnable = flyClear && (sinceSub > static_cast<float>(subScene->minLength) ||
                                        sinceSub > static_cast<float>(subScene->maxLength));
    const bool envForce = flyClear && sinceSub > static_cast<float>(subScene->maxLength);
    Pacing pacing{false, envEnable, envForce, false, false};
    // A portal needs a sub-scene that allows the city to end and a city longer than its minimum;
    // after that, the distance since the last portal decides.
    if (subScene->allowCityEnd && P - lastCityZ > static_cast<float>(city->minLength)) {
        const float sincePortal = P - lastPortalZ;
        pacing.changeCityEnable = sincePortal > static_cast<float>(city->minIntervalLength);
        if (sincePortal > static_cast<float>(city->maxIntervalLength)) {
            pacing.forceChangeCity = pacing.changeCityEnable = true;
            // A forced portal switches the sub-scene change off, so that the two do not compete
            // for the same draw.
            pacing.changeEnvEnable = pacing.forceChangeEnv = false;
        }
    }
    // In the mine city a due chest waits. Its index does not move on, so it is still due in the
    // next city.
    const bool chestDue = nextChestIndex < kChestCount &&
                          P >= static_cast<float>(chestZ[static_cast<std::size_t>(nextChestIndex)]) &&
                          static_cast<float>(city->order) != MineCityOrder();
    // A forced kind that no piece survives for would leave nothing to draw, and the track would end
    // for good: each fallback drops one force and keeps the other rules.
    const Pacing withoutPortalForce{false, envEnable, envForce, pacing.changeCityEnable, false};
    const Pacing unforced{false, envEnable, false, pacing.changeCityEnable, false};
    const std::array<Pacing, 4> tries{Pacing{true, false, false, false, false}, pacing, withoutPortalForce,
                                      unforced};
    // The first set asks for a chest and is skipped when none is due. The loop stops at the first
    // set that leaves a piece to draw, so the flags go from strict to loose.
    for (const Pacing& flags : std::span(tries).subspan(chestDue ? 0 : 1)) {
        trackPieces->MoveForward(subScene->LastZ, flags.forcePutChest, flags.changeEnvEnable,
                                 flags.forceChangeEnv, flags.changeCityEnable, flags.forceChangeCity);
        if (trackPieces->CanDeliver()) break;
    }

    Ref<TrackPiece> piece = trackPieces->GetRandomActive();
    // Random draws can hit pieces that are still laid, so they are repeated up to 500 times. If
    // the last one is laid too, Reusable decides: it is taken when it lies behind the runner,
    // otherwise the result is empty.
    for (int redraws = 0; piece && IsLaid(*piece) && redraws < kMaxRedraws; ++redraws) {
        piece = trackPieces->GetRandomActive();
    }
    return Reusable(piece, characterZ);
}

// Compares the piece itself, not its type, so another piece of the same type does not count.
bool TrackController::IsLaid(const TrackPiece& piece) const {
    return std::any_of(activeTrackPieces.begin(), activeTrackPieces.end(),
                       [&piece](const Ref<TrackPiece>& laid) { return laid.Get() == &piece; });
}

Ref<TrackPiece> TrackController::Reusable(Ref<TrackPiece> piece, float characterZ) {
    if (!piece || !IsLaid(*piece)) return piece;
    // Still laid: it may be moved only once the runner has left all of it behind, and then it is
    // taken back first, so that it is neither listed nor brought to life twice.
    if (piece->node().Position().z + piece->zSize >= characterZ) return {};
    piece->Deactivate();
    std::erase_if(activeTrackPieces,
                  [&piece](const Ref<TrackPiece>& laid) { return laid.Get() == piece.Get(); });
    return piece;
}

// The reference is taken by value because the routine goes on over later frames, after the
// caller's own variable is gone.
Routine TrackController::LayTrackPieceAsync(Ref<TrackPiece> trackPiece) {
    TrackPiece& piece = *trackPiece;
    const Ref<Game> game = Game::Instance();
    if (piece.changeCityOnce && game) game->cityOnceShowCount += 1;
    piece.node().SetPosition({0, 0, trackPieceZ});
    // From here on trackPieceZ is the end of this piece, and the marks set below start from that
    // end.
    trackPieceZ += piece.zSize;
    // Done before the switch, which may change the sub-scene: the length of a transition piece
    // still counts for the sub-scene it leaves.
    if (SubScene* subScene = GetCurrentSubScene()) subScene->LastZ += piece.zSize;
    activeTrackPieces.push_back(trackPiece);
    switch (piece.trackPieceType) {
        case TrackPieceType::SubsceneTransition:
            ChangeSubscene(currentTrack->ChangeToNextSubScene(piece.subscene));
            break;
        case TrackPieceType::CityTransition: lastPortalZ = trackPieceZ; break;
        case TrackPieceType::Chest: {
            // The chest keeps the bit of its own place in the schedule, so two chests due together
            // still set two bits.
            const int index = nextChestIndex < kChestCount ? nextChestIndex : -1;
            for (const Ref<ChestPickup>& chest :
                 piece.node().GetAllInChildren<ChestPickup>(Search::IncludeInactive)) {
                chest->chestIndex = index;
            }
            // Moves on once per chest piece, however many pickups the piece holds. Beyond the
            // schedule, the pickups get index -1.
            nextChestIndex += 1;
            break;
        }
        case TrackPieceType::Jetpacklanding:
            if (flypack) flypack->PlacePickups(piece.node().Position().z);
            break;
        default: break;
    }
    piece.RestoreHiddenObstacles();
    // The randomizers must finish first: they switch children off, and the loop below passes over
    // whatever is not active.
    co_await PerformRecursiveRandomizer(piece.node(), true);
    // The loop keeps its place in the list from one frame to the next, so the list must not change
    // while the routine runs.
    for (const Ref<TrackObject>& object : piece.objects) {
        if (!object || !object->node().ActiveInHierarchy()) continue;
        object->Activate();
        // One object wakes per frame, so a piece with 30 active objects needs 30 frames.
        co_await NextFrame{};
    }
}

// Takes back pieces whose end lies more than cleanUpDistance behind the runner: with 2000, a piece
// that ends at 3000 goes once the runner is past 5000. They are gathered first, because erasing
// from the active list while looping over it would break the loop.
void TrackController::CleanupTrackPieces(float characterZ) {
    const float cleanUpDistance = currentTrack->cleanUpDistance;
    trackPiecesForDeactivation.clear();
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (piece && piece->node().Position().z + piece->zSize < characterZ - cleanUpDistance) {
            trackPiecesForDeactivation.push_back(piece);
        }
    }
    for (const Ref<TrackPiece>& piece : trackPiecesForDeactivation) {
        if (piece->trackPieceType != TrackPieceType::Tutorial) piece->Deactivate();
        std::erase_if(activeTrackPieces,
                      [&piece](const Ref<TrackPiece>& laid) { return laid.Get() == piece.Get(); });
    }
    // Entries whose piece no longer exists are skipped above and dropped here.
    std::erase_if(activeTrackPieces, [](const Ref<TrackPiece>& laid) { return !laid; });
}

// Runs when the transition piece is laid, well before the runner gets there. The new sub-scene's
// length is counted from the end of that piece, and the pieces laid next come from the new list.
void TrackController::ChangeSubscene(int subId) {
    lastSubsceneZ = trackPieceZ;
    TakeSubScene(&currentTrack->GetSubSceneByName(subId));
    trackPieces->Initialize(0);
    // The music has to wait for the runner, so this leaves a note for ChangeBackgroundMusic.
    willChangeMainMusic = true;
}

void TrackController::ChangeBackgroundMusic(float characterZ) {
    // With the new sub-scene starting at 5000, its music begins when the runner reaches 4640. The
    // flag makes this happen once per change.
    if (willChangeMainMusic && characterZ >= lastSubsceneZ - kMusicLead) {
        willChangeMainMusic = false;
        if (currentTrack) currentTrack->ChangeBackgroundMusic();
    }
}

void TrackController::LayEmptyPieces(float characterZ, float removeDistance) {
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (piece) piece->DeactivateObstacles(characterZ + removeDistance);
    }
}

void TrackController::DeactivateTrackPieces() {
    // Stopped first, or a routine still waiting would go on waking objects on a piece already
    // taken back. The pieces stay listed until Restart clears the list.
    StopAllRoutines();
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (piece) piece->Deactivate();
    }
}

// Goes to the first registered city whose order is nextTrackOrder. Without a match, the run stays
// in its present city.
void TrackController::ChangeToNextCity(bool isContinue) {
    for (const auto& [name, track] : trackDict) {
        if (track && track->city && track->city->order == nextTrackOrder) {
            ChangeCity(track, isContinue);
            return;
        }
    }
    Log::Error("{} has not exit!!!", nextTrackOrder);
}

// Leaves the current city for the given one. The steps up to the change of currentTrack work on
// the city being left; those after it work on the new one. SetCharacterPosition counts on the gap
// added here, so it belongs after this call.
void TrackController::ChangeCity(Ref<Track> track, bool /*isContinue*/) {
    RandomizerHold::Initialize();
    currentTrack->Restart(true);
    // Hides the exit of an earlier change before the reference to it is replaced.
    ShowExit(false);
    curChangeCityRender = currentTrack->changeCity;
    if (curChangeCityRender) {
        // ArrivalZ adds the city gap itself, so it must be read before trackPieceZ moves below.
        // With trackPieceZ at 10000 the runner arrives at 10430 and the exit stands at 11030, its
        // fade starting at 10670.
        curChangeCityRender->SetPosition({0, 0, ArrivalZ() + kExitAhead});
        ShowExit(true);
        IsLerpDistort = true;
        startLerpDistance = curChangeCityRender->Position().z - kMusicLead;
        if (const Ref<ParticleSystem> sparkle = curChangeCityRender->GetInChildren<ParticleSystem>())
            sparkle->Play();
        SetExitBlendColor(1);
    }
    currentTrack = track;
    ApplyDistort(GetCurrentCity());
    if (nextTrackOrder == forceNextCityOrder) {
        // The forced city has been reached, so the saved order is cleared as well and does not
        // force it again in a later run.
        PlayerInfo::Instance().SetForceNextCityOrder(0);
        forceNextCityOrder = 0;
    }
    // Set before the gap is added, so the empty 180 units count towards the new city's lengths.
    lastCityZ = lastSubsceneZ = lastPortalZ = trackPieceZ;
    if (!LeftMineCity()) trackPieceZ += kCityGap;
    // Pieces laid earlier that were still waking their objects stop where they are.
    StopAllRoutines();
    TakeSubScene(currentTrack->CurrentSubScene());
    trackPieces->Initialize(0);
    currentTrack->ChangeBackgroundMusic();
}

float TrackController::ArrivalZ() const {
    if (LeftMineCity()) {
        const Ref<Game> game = Game::Instance();
        const Ref<Character> character = game ? game->GetCharacter() : Ref<Character>();
        return character ? character->z : trackPieceZ;
    }
    return trackPieceZ + kCityGap + kCityDropIn;
}

bool TrackController::LeftMineCity() const {
    const Ref<Game> game = Game::Instance();
    return game && game->preCityType == MineCityOrder();
}

// ChangeCity has already added the gap to trackPieceZ, so just the drop-in is added: 10180 + 250
// gives the 10430 that ArrivalZ foretold. After the mine city neither is added.
void TrackController::SetCharacterPosition(Character& character) {
    const float z = LeftMineCity() ? trackPieceZ : trackPieceZ + kCityDropIn;
    character.z = z;
    character.node().SetPosition(GetPosition(character.x, z));
}

void TrackController::Update() {
    if (!IsLerpDistort) return;
    const Ref<Game> game = Game::Instance();
    const Ref<Character> character = game ? game->GetCharacter() : Ref<Character>();
    if (!character) return;
    // With the fade starting at 10670, a runner at 10850 gives 180 / 360 = 0.5. Before the start
    // the rate is negative and nothing changes.
    float rate = (character->z - startLerpDistance) / kMusicLead;
    if (rate < 0) return;
    if (rate >= 1) {
        // One frame may carry the runner past the end, so the rate is held at 1; the blend then
        // finishes exactly before the exit is hidden.
        rate = 1;
        IsLerpDistort = false;
    }
    CityBlend(rate);
    if (!IsLerpDistort) ShowExit(false);  // Faded out, and met.
}

void TrackController::CityBlend(float rate) {
    // The two run against each other: while the exit fades from 1 to 0, the theme blend grows from
    // 0 to 1.
    SetExitBlendColor(1 - rate);
    if (const Ref<InitAssets> assets = InitAssets::Instance()) assets->ApplyThemeBlend(rate);
}

void TrackController::ShowExit(bool shown) {
    if (!curChangeCityRender) return;
    if (const Ref<MeshRenderer> look = curChangeCityRender->Get<MeshRenderer>()) look->SetEnabled(shown);
    if (shown) return;
    // Hiding also stops the particles, but showing does not start them; ChangeCity does that
    // itself.
    if (const Ref<ParticleSystem> sparkle = curChangeCityRender->GetInChildren<ParticleSystem>())
        sparkle->Stop();
}

void TrackController::SetExitBlendColor(float alpha) {
    if (!curChangeCityRender) return;
    if (const Ref<MeshRenderer> look = curChangeCityRender->Get<MeshRenderer>())
        look->OwnMaterial().SetColor("_BlendColor", Color{1, 1, 1, alpha});
}

// This and the two lane queries below need a current track, so they may be called once
// SetStartCity has found one.
Vec3 TrackController::GetPosition(float x, float z) const {
    return currentTrack->GetPosition(x, z);
}

float TrackController::GetTrackX(int trackIndex) const {
    return currentTrack->GetTrackX(trackIndex);
}

int TrackController::NumberOfTracks() const {
    return currentTrack->numberOfTracks;
}

// Asks the first tutorial piece still listed. Without one the answer is 0, which is the start of
// the track.
float TrackController::GetLastCheckPoint(float characterZ) const {
    if (IsRunningOnTutorialTrack) {
        for (const Ref<TrackPiece>& piece : activeTrackPieces) {
            if (piece && piece->trackPieceType == TrackPieceType::Tutorial)
                return piece->GetLastCheckPoint(characterZ);
        }
    }
    Log::Info("No checkpoints in track");
    return 0;
}

// Pieces are listed in the order they were laid, so the first one that answers holds the nearest
// checkpoint ahead in the list.
std::optional<TrackPiece::TrackCheckPoint> TrackController::GetNextCheckPoint(float characterZ) const {
    for (const Ref<TrackPiece>& piece : activeTrackPieces) {
        if (!piece || piece->CheckPoints.empty()) continue;
        if (auto checkpoint = piece->GetNextCheckPoint(characterZ)) return checkpoint;
    }
    return std::nullopt;
}

// The pointer belongs to the track, so it is valid as long as that track keeps its city.
const City* TrackController::GetCity(int order) const {
    for (const auto& [name, track] : trackDict) {
        if (track && track->city && track->city->order == order) return track->city.get();
    }
    return nullptr;
}

const City* TrackController::GetCityWithLockedTaskSet(int taskSet) const {
    for (const auto& [name, track] : trackDict) {
        if (track && track->city && track->city->lockedTaskSet == taskSet) return track->city.get();
    }
    return nullptr;
}

// Finds the city with the smallest lockedTaskSet above the given one, or the greatest of all when
// none is above. With cities at 0, 3 and 7, a task set of 3 gives 7, and so does 7. The result is
// null when no track has a city.
const City* TrackController::NextTaskSetWithUnlockCity(int taskSet) const {
    const City* next = nullptr;
    const City* greatest = nullptr;
    for (const auto& [name, track] : trackDict) {
        const City* city = track && track->city ? track->city.get() : nullptr;
        if (!city) continue;
        if (city->lockedTaskSet > taskSet && (!next || city->lockedTaskSet < next->lockedTaskSet))
            next = city;
        if (!greatest || city->lockedTaskSet > greatest->lockedTaskSet) greatest = city;
    }
    return next ? next : greatest;
}

}  // namespace game
