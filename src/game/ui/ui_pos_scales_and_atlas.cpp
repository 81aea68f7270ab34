/*
 * Serves the tuning values from the scene's table or from built-in defaults, and places the
 * tutorial finger.
 */
#include "game/ui/ui_pos_scales_and_atlas.h"

#include "engine/widgets/ui_root.h"
#include "game/economy/free_reward_manager.h"

namespace game {

Ref<UIPosScalesAndAtlas> UIPosScalesAndAtlas::Instance() {
    return SceneInstance<UIPosScalesAndAtlas>();
}

const UITuning& UIPosScalesAndAtlas::Values() {
    static const UITuning kDefaults;
    // The reference points into the scene's table, so it must not be kept beyond that table's
    // life.
    if (const Ref<UIPosScalesAndAtlas> table = Instance()) return *table;
    return kDefaults;
}

void UIPosScalesAndAtlas::Start() {
    // A second table does not overwrite the amounts of the one in use.
    if (Instance().Get() != this) return;
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    rewards.freeViewCoinReward = freeViewCoinReward;
    rewards.freeViewGemReward = freeViewGemReward;
}

// The interface is 2 world units high, so a unit is 2 / activeHeight of them.
void UIPosScalesAndAtlas::PlaceFinger(Node& finger, const Node& target, Vec3 offset, float rotZ) {
    const Ref<UiRoot> root = UiRoot::Instance();
    const float height = root && root->activeHeight() > 0 ? static_cast<float>(root->activeHeight()) : 1280;
    // At an active height of 1280, an offset of 212 units becomes 212 * 2 / 1280, about 0.33 world
    // units.
    finger.SetPosition(target.Position() + offset * (2 / height));
    finger.SetLocalEulerAngles({0, 0, rotZ});
}

}  // namespace game
