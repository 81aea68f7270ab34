// Keeps a stretch of authored track pieces laid end to end ahead of the runner, chooses each next
// piece by weighted chance under the pacing rules (sub-scene changes, portals, chests at fixed
// distances, jetpack flights, the tutorial piece), takes pieces back once they lie far enough behind,
// and answers the run's questions about lanes, positions, checkpoints and the current city.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "game/world/track_piece.h"

namespace game {

class Character;
class Flypack;
class Track;
class TrackPieceController;
struct City;
struct SubScene;

class TrackController : public Component {
public:
    static constexpr int kChestCount = 5;

    static Ref<TrackController> Instance();

    TrackController();
    ~TrackController() override;

    // A name already registered is ignored.
    void AddTrack(const std::string& city, Track& track);
    void Restart();
    void ResetALLtrack();
    // Lays normal track up to `characterZ` + the current track's aheadDistance.
    void LayTrackPieces(float characterZ);
    // Lays jetpack pieces up to `characterZ` + `flyLength`, then one landing piece; returns the
    // distance from `characterZ` to the start of the landing piece.
    float LayJetpackPieces(float characterZ, float flyLength);
    void ChangeBackgroundMusic(float characterZ);
    // Hides the obstacles of every laid piece that lie before `characterZ` + `removeDistance`.
    void LayEmptyPieces(float characterZ, float removeDistance);
    // Stops the laying routines and deactivates the objects of every laid piece.
    void DeactivateTrackPieces();
    void ChangeToNextCity(bool isContinue);
    void SetCharacterPosition(Character& character);

    // World position of a track point: the left lane marker + z forward + x right.
    Vec3 GetPosition(float x, float z) const;
    // The track x of a lane, measured from the left marker: 0, 20, 40 with the markers at -20 and 20.
    float GetTrackX(int trackIndex) const;
    int NumberOfTracks() const;
    const City* GetCurrentCity() const;
    SubScene* GetCurrentSubScene() const;
    // False while a forced chest is due within 300 units; else the sub-scene's allowFlypack.
    bool AllowFlypack() const;
    void SetLastFlypackSpawnZ(float z) { lastFlypackSpawnZ = z; }
    float GetLastCheckPoint(float characterZ) const;
    std::optional<TrackPiece::TrackCheckPoint> GetNextCheckPoint(float characterZ) const;
    // The track every run starts on: the one city of a one-city launch, else the city of order 0.
    Ref<Track> StartTrack() const;
    const City* GetCity(int order) const;
    const City* GetCityWithLockedTaskSet(int taskSet) const;
    const City* NextTaskSetWithUnlockCity(int taskSet) const;

    std::vector<std::pair<std::string, Ref<Track>>> trackDict;  // In registration order.
    Ref<Track> currentTrack;
    std::vector<Ref<TrackPiece>> activeTrackPieces;  // In laying order.
    std::array<int, kChestCount> chestZ{3500, 11000, 25000, 48000, 110000};
    bool firstTrackPiece = true;
    int nextChestIndex = 0;  // kChestCount when all are done.
    float lastCityZ = 0, lastSubsceneZ = 0, lastPortalZ = 0;
    float trackPieceZ = 0;  // The end of the laid track.
    float lastFlypackSpawnZ = 0;
    bool willChangeMainMusic = false;
    std::unique_ptr<TrackPieceController> trackPieces;
    Ref<game::Flypack> flypack;
    int nextTrackOrder = 0;  // Written by the portal pickup.
    int forceNextCityOrder = 0;
    int taskSet = 0;
    bool IsLerpDistort = false;
    float startLerpDistance = 0;
    Ref<Node> curChangeCityRender;  // The exit being blended: its mesh and its sparkle.
    bool IsRunningOnTutorialTrack = false;
    std::vector<Ref<TrackPiece>> trackPiecesForDeactivation;  // Scratch list of the clean-up.

    // The randomizer pass over a freshly laid piece: keeps and drops randomizer branches, switches
    // everything kept on, 4 a frame, then settles the power-up spawn points. Spawn points are only
    // set aside when `sortSpawnUpgrades` is true.
    Routine PerformRecursiveRandomizer(Ref<Node> parent, bool sortSpawnUpgrades);

    // The lists of one randomizer pass, kept for the next one: a piece has some hundreds of nodes,
    // and a fresh set of lists for each would cost the frames that lay it as many allocations.
    struct RandomizerLists {
        struct Visited {
            Ref<Node> node;
            float z = 0;
            int order = 0;  // In the order visited, so that sorting keeps ties as they came.
        };
        std::vector<Ref<Node>> visit, chosen;
        std::vector<Visited> activation, spawns;
    };

protected:
    void Awake() override;
    void Update() override;

private:
    void SetStartCity();
    // The world bends away at the horizon by the city's measure.
    static void ApplyDistort(const City* city);
    // A city without the sub-scene leaves nothing to draw, with an error in the log.
    void TakeSubScene(SubScene* subScene);
    void LayTracksUpTo(float characterZ, float trackAheadDistance, bool jetpackMode);
    Ref<TrackPiece> ChooseNormalPiece(float characterZ);
    bool IsLaid(const TrackPiece& piece) const;
    // The piece itself when it is not laid; when it is, the piece taken back if the runner has left
    // it behind, else none.
    Ref<TrackPiece> Reusable(Ref<TrackPiece> piece, float characterZ);
    Routine LayTrackPieceAsync(Ref<TrackPiece> trackPiece);
    void CleanupTrackPieces(float characterZ);
    void ChangeSubscene(int subId);
    void ChangeCity(Ref<Track> track, bool isContinue);
    bool LeftMineCity() const;
    // Where the runner goes on in the city being entered.
    float ArrivalZ() const;
    // The city-exit blend, 0 to 1, while the runner leaves a city: the exit's colour fades with it.
    void CityBlend(float rate);
    void SetExitBlendColor(float alpha);
    // The exit being blended is drawn only while a city change shows it.
    void ShowExit(bool shown);

    std::vector<RandomizerLists> spareRandomizerLists_;
};

}  // namespace game
