// A city's scenery is built while the city is in use or about to be, not with its track: launching
// builds none of it, and memory holds the scenery of one or two cities instead of all of them.
//
// Each piece carries the layout its dressing is drawn from (`PieceScenery`). Once the loading
// screen is gone, the keeper on the city's track builds one part of a piece a frame (the layout of
// its props, or one stretch's meshes) while the city is wanted:
// the city the track lays, the start city outside a run, another from the moment a portal to it is
// laid, so that the sub-scene it is entered in is ready when the runner arrives. A piece laid
// before its turn is built at once, and the scenery of a city left behind, or about to be once a
// portal out of it is laid, is let go as its pieces stop being laid. While a run lays the track,
// only the laid pieces' scenery is shown.
#pragma once

#include <memory>
#include <vector>

#include "content/cities/scenery.h"
#include "content/prelude.h"
#include "game/world/track_layout.h"

namespace content::cities {

class PieceScenery : public Component {
public:
    TrackLayout layout;

    bool Built() const { return built_; }
    // Part of the dressing is made, not all of it.
    bool Building() const { return building_ != nullptr; }
    // Dresses the piece as `AddScenery` does, or finishes a dressing begun; nothing when it is
    // dressed already.
    void Build();
    // Makes the next part of the dressing (`SceneryBuild`), hiding what it adds until the last
    // part, which leaves the piece as `Build` does. True once the piece is dressed.
    bool BuildPart();
    // Takes the dressing, or what is made of it, away again; it can be built once more.
    void Release();
    // Shows or hides the dressing built. A piece not laid stands where it was built, beside the
    // station, where the menu's camera would draw it unseen behind the station's walls.
    void Show(bool shown);
    bool Shown() const { return shown_; }
    // The same for the piece's track bed, which comes with the track rather than the keeper.
    void ShowBed(bool shown);

private:
    void Finished();

    bool built_ = false;
    bool shown_ = true;
    bool bedShown_ = true;
    std::vector<Ref<Node>> stretches_;
    std::unique_ptr<SceneryBuild> building_;
};

class SceneryKeeper : public Component {
public:
    // Whether this city's scenery should be built now.
    bool Wanted() const;
    int PiecesBuilt() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Whether a laid portal leads here. Until the run enters, only the pieces of the sub-scene it
    // enters in are built: the city left still holds what it lays.
    bool Awaited() const;
    // Before drawing: laid pieces first, then one piece more while the city is wanted.
    void Keep();
    // While a run lays the track, what is drawn of the pieces not laid: nothing, but the start
    // city's first piece's bed, whose rails lie in the menu's foreground. Every piece not laid
    // stands in the same place, and each bed drawn there again cost a full layer of pixels.
    void ShowLaid(bool startCity);

    std::vector<Ref<PieceScenery>> pieces_;  // In the order they are built: the first laid first.
};

}  // namespace content::cities
