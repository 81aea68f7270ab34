// Pieces the chest and wheel popups share: the camera that draws their 3D chests over the
// interface, the prize card, and the sparkle effects around a chest.
#pragma once

#include "content/prelude.h"
#include "content/style/style.h"
#include "engine/particles/particle_system.h"

namespace game {
class UIChestReward;
}

namespace content::chests {

// The render layer of the chest models shown in popups; only their own camera draws it.
inline constexpr int kChestLayer = 22;
// Particles move and grow in world units; the interface is 2 of them high.
inline constexpr float kWorldPerUnit = 2.0f / 1280;

// An orthographic camera over the interface's own that draws the chest layer.
void AddChestCamera(Node& root);

// The cards of a chest's prizes: small side by side in the result panel, large as each bursts out.
inline constexpr Vec2 kSmallPrizeCard{200, 236};
inline constexpr Vec2 kLargePrizeCard{280, 350};

// A prize card of the given size: background, icon, amount, description and the token bar.
game::UIChestReward& AddPrizeCard(Node& parent, const std::string& name, Vec2 size, Vec3 at, bool large);

// Soft particles on the chest layer: a ring of sparkles, a puff, or a burst.
enum class Effect { Sparkle, Puff, Burst };
ParticleSystem& AddEffect(Node& parent, const std::string& name, Effect kind, Vec3 at = {});

}  // namespace content::chests
