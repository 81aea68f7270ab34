// One object of a track layout, laid in the runner's way on its own: built by its kind's builder
// under a holder that stands for its piece, and switched on as a laid piece switches its objects.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "content/cities/track_pieces.h"
#include "engine/scene/node.h"
#include "game/run/character.h"
#include "game/world/track_object.h"
#include "game/world/track_piece.h"

namespace content {

// The object of kind `kind` at world x `x`, `ahead` of the runner; its holder. `nextCity` is the
// order of the city the holder's piece leads to, for a portal.
inline engine::Node& LayAhead(const std::string& kind, float x, float ahead,
                              std::map<std::string, std::string> values = {}, int nextCity = -1) {
    game::LayoutObject object;
    object.kind = kind;
    object.position = {x, 0, game::Character::Instance()->node().Position().z + ahead};
    object.values = std::move(values);
    engine::Node& holder = engine::Node::Create("laid " + kind);
    holder.Add<game::TrackPiece>().nextCityOrder = nextCity;
    cities::PieceObjectKinds().at(kind)(holder, object);
    for (const engine::Ref<game::TrackObject>& relay :
         holder.GetAllInChildren<game::TrackObject>(engine::Search::IncludeInactive))
        relay->Activate();
    return holder;
}

}  // namespace content
