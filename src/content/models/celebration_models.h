// The celebration popup's 3D pieces: boxes with the clips "up" and "down", the reward models, the
// additive glow behind them and the super chest's sparkle.
#pragma once

#include "content/prelude.h"
#include "game/economy/chest_type.h"

namespace engine {
class MeshRenderer;
}

namespace content {

enum class CelebrationRewardModel { Coins, Key, SymbolLee, SymbolTurtlefok, Headstart, ScoreBooster };

// Centred on its middle, so that it bobs and turns about it; nothing for a kind without a chest.
Template CelebrationBoxTemplate(game::ChestType type);
Template CelebrationRewardTemplate(CelebrationRewardModel model);
// Its material's colour is the glow: black shows nothing.
MeshRenderer& AddCelebrationGlow(Node& parent, Vec3 at);
Template SuperChestEffectTemplate();

}  // namespace content
