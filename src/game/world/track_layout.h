// The text form of a track piece, as a designer writes it: one readable file per piece, with the
// piece's kind, place in its city and pacing window, and the objects on it by lane and z. This is
// only the data; content turns it into the piece's nodes.
//
//     # The way into the city: nothing in the way for the first 500.
//     piece     entry
//     kind      Normal
//     city      NewYork
//     subscene  0
//     length    520
//     zmin      0
//     zmax      1
//
//     checkpoint z 40
//     coins   lane mid z 300 count 10 step 15
//     train   lane left z 380 cars 2
//     random one
//         barrier lane right z 450 type jump
//     or
//         barrier lane right z 450 type roll
//     end
//
// Header lines give `key value`. Every other line is an object: its kind, then `key value` pairs;
// `lane left|mid|right` (or `x N`), `y N` and `z N` place it, and the rest are the kind's own.
// `random one` or `random hold` opens a group whose options are split by `or` and closed by `end`;
// groups nest. `#` starts a comment.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"
#include "game/world/track_piece.h"
#include "game/world/track_piece_type.h"

namespace game {

// Names the file and line, then the cause: "Tracks/NewYork/entry:12: ...".
class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string_view file, int line, std::string_view cause);

    std::string file;
    int line;
};

struct LayoutGroup;

struct LayoutObject {
    std::string kind;
    Vec3 position{};
    std::map<std::string, std::string> values;  // The kind's own keys.
    std::shared_ptr<LayoutGroup> group;         // For `random` and `mirror`: its options.
    int line = 0;

    // The value of `key`, or `fallback` when the line has none; a value that is no number throws.
    float Number(std::string_view key, float fallback) const;
    int Integer(std::string_view key, int fallback) const;
    std::string Text(std::string_view key, std::string_view fallback) const;
    bool Has(std::string_view key) const { return values.contains(std::string(key)); }

    std::string file;  // For the errors of the builders.
    std::string city;  // The piece's city, whose look the object takes (its trains' livery, say).
};

// `random one`, `random hold` and `random target` keep one option each time the piece is laid;
// `mirror` lays its objects as written or flipped across the middle lane. A mirror's second option
// is its first as flipped, so that whoever goes through every option meets both ways it is laid; only
// the first is built.
struct LayoutGroup {
    enum class Kind { One, Hold, Target, Mirror };
    Kind kind = Kind::One;
    std::vector<std::vector<LayoutObject>> options;
};

struct TrackLayout {
    std::string file;
    std::string name;
    TrackPieceType kind = TrackPieceType::Normal;
    std::string city;
    int subscene = 0;
    float length = 0;
    float zMinimum = 0;
    bool zMaximumActive = false;
    float zMaximum = 0;
    int probability = 1;
    int nextCityOrder = -1;
    bool changeCityOnce = false;
    std::vector<TrackPiece::TrackCheckPoint> checkPoints;
    std::vector<LayoutObject> objects;
};

// Throws LayoutError, naming `file` and the line, at the first thing it cannot read.
TrackLayout ParseTrackLayout(std::string_view text, std::string_view file);

std::string_view TrackPieceTypeName(TrackPieceType type);

}  // namespace game
