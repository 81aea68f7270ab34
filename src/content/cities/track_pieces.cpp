/*
 * Builds a track piece's node tree from its parsed layout, and loads whole folders of such
 * layouts. BuildTrackPieces parses each text and hands it to BuildTrackPiece, which sets the
 * piece's figures and walks its objects with BuildObjects. Plain objects go to the builder
 * registered for their kind; groups go through BuildGroup, which calls BuildObjects again, so
 * groups can nest. The kinds live in one shared map, and a kind must be registered there before a
 * layout that uses it is built.
 */
#include "content/cities/track_pieces.h"

#include "content/cities/scenery.h"
#include "content/cities/scenery_keeper.h"

#include "game/world/activators.h"
#include "game/world/randomizer.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"

namespace content::cities {

// Defined in track_objects.cpp and declared by hand here, so the two signatures must change
// together.
void RegisterRuleObjects(std::map<std::string, PieceObjectBuilder, std::less<>>& kinds);

namespace {

struct Kinds {
    Kinds() { RegisterRuleObjects(builders); }
    std::map<std::string, PieceObjectBuilder, std::less<>> builders;
};

// Declared ahead because groups and lists of objects call each other.
void BuildObjects(Node& parent, const std::vector<LayoutObject>& objects);

// A mirror holds its objects directly, at their places along the piece, and flips them about its
// own centre line, the middle lane's.
void BuildMirror(Node& parent, const LayoutObject& object) {
    Node& group = parent.AddChild("mirror", {0, 0, 0});
    // Just the first option is read, and front() needs it to exist.
    BuildObjects(group, object.group->options.front());
    group.Add<TrackObject>();
    group.Add<Mirror>();
}

void BuildGroup(Node& parent, const LayoutObject& object) {
    const LayoutGroup& layout = *object.group;
    if (layout.kind == LayoutGroup::Kind::Mirror) return BuildMirror(parent, object);
    // The group stands at its own z and each option steps back by it, so places inside stay
    // counted from the piece's start: with the group at 300 an option sits at -300, and an object
    // at 320 lands at 300 - 300 + 320 = 320.
    Node& group = parent.AddChild("random", {0, 0, object.position.z});
    std::vector<Ref<Node>> options;
    for (std::size_t i = 0; i < layout.options.size(); ++i) {
        Node& option = group.AddChild("option " + std::to_string(i), {0, 0, 0});
        options.push_back(option);
        // The option's objects keep their places along the piece.
        option.SetLocalPosition({0, 0, -object.position.z});
        BuildObjects(option, layout.options[i]);
    }
    if (layout.kind == LayoutGroup::Kind::One) {
        group.Add<RandomizerOne>();
    } else if (layout.kind == LayoutGroup::Kind::Target) {
        group.Add<RandomizerTarget>().Targets = options;
    } else {
        group.Add<RandomizerHold>().children = options;
    }
}

void BuildObjects(Node& parent, const std::vector<LayoutObject>& objects) {
    std::map<std::string, PieceObjectBuilder, std::less<>>& kinds = PieceObjectKinds();
    for (const LayoutObject& object : objects) {
        // Groups skip both the kind lookup and the `lanes` option below.
        if (object.group) {
            BuildGroup(parent, object);
            continue;
        }
        const auto found = kinds.find(object.kind);
        if (found == kinds.end())
            throw LayoutError(object.file, object.line,
                              fmt::format("no object is called \"{}\"", object.kind));
        // A builder may add several children or none; the count taken before it runs tells which
        // ones are new.
        const int before = parent.ChildCount();
        found->second(parent, object);
        if (!object.Has("lanes")) continue;
        // `lanes left,right`: the object is moved to one of these lanes each time it is laid.
        const std::string lanes = object.Text("lanes", "");
        for (int i = before; i < parent.ChildCount(); ++i) {
            auto& offset = parent.Child(i).Add<SelectorOffset>();
            // Plain substring tests: `left,right` sets left and right and leaves mid false.
            offset.left = lanes.find("left") != std::string::npos;
            offset.mid = lanes.find("mid") != std::string::npos;
            offset.right = lanes.find("right") != std::string::npos;
        }
    }
}

}  // namespace

std::map<std::string, PieceObjectBuilder, std::less<>>& PieceObjectKinds() {
    return Shared<Kinds>().builders;
}

Node& BuildTrackPiece(Node& track, const TrackLayout& layout) {
    Node& node = track.AddChild(layout.name);
    auto& piece = node.Add<TrackPiece>();
    piece.trackPieceType = layout.kind;
    piece.subscene = layout.subscene;
    piece.zSize = layout.length;
    piece.zMinimum = layout.zMinimum;
    piece.zMaximumActive = layout.zMaximumActive;
    piece.zMaximum = layout.zMaximum;
    piece.probability = layout.probability;
    piece.nextCityOrder = layout.nextCityOrder;
    piece.changeCityOnce = layout.changeCityOnce;
    piece.CheckPoints = layout.checkPoints;
    try {
        BuildObjects(node, layout.objects);
    } catch (const LayoutError&) {
        // A bad object leaves the piece half built, so it is removed before the error goes on to
        // the caller.
        node.DestroyNow();
        throw;
    }
    // The kerbs' tops in the city's colour of ledges: snow in the winter city, stone or timber elsewhere.
    const CityScenery* city = FindCityScenery(layout.city);
    AddTrackBed(node, layout.length, city ? city->palette.cap : kSnowKerb);
    // Dressed when its city is about to be used, by the track's keeper.
    node.Add<PieceScenery>().layout = layout;
    return node;
}

int BuildTrackPieces(Node& track, std::string_view folder) {
    // Several folders can be loaded onto one track and share its one keeper.
    if (!track.Get<SceneryKeeper>()) track.Add<SceneryKeeper>();
    int built = 0;
    for (const std::string& path : Resources::Instance().TextsIn(folder)) {
        const std::optional<std::string> text = Resources::Instance().Text(path);
        if (!text) continue;
        // Parsing and building both sit inside the try, so a bad layout costs just itself and the
        // loop goes on.
        try {
            BuildTrackPiece(track, ParseTrackLayout(*text, path));
            ++built;
        } catch (const LayoutError& error) {
            Log::Error("{}", error.what());
        }
    }
    return built;
}

}  // namespace content::cities
