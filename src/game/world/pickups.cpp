/*
 * Books what the runner collects and drives the spin and glow that pickups share. Each
 * NotifyPickup stops at once if canPickup is off, then records the key or chest and plays the
 * power-up feedback. A spinning pickup is listed with CoinPool between OnActivate and
 * OnDeactivate, and PhasedRotate sets its angle from the clock.
 */
#include "game/world/pickups.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/device_info.h"
#include "game/core/player_info.h"
#include "game/economy/celebration_reward.h"
#include "game/economy/reward_manager.h"
#include "game/run/game_stats.h"
#include "game/world/coin_pool.h"
#include "game/world/pickup_particles.h"

namespace game {

void GemPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    PlayerInfo& player = PlayerInfo::Instance();
    player.AddSaveGemToUnlock();
    GameStats& stats = GameStats::Instance();
    stats.SetSaveMeSymbolPickup(stats.saveMeSymbolPickup() + 1);
    pickupParticles.PickedupPowerUp();
    player.stats.Set(Stat::KeysCollected, player.stats[Stat::KeysCollected] + 1);
    IPickup::NotifyPickup(pickupParticles);
}

void PickupSuperChest::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    GameStats& stats = GameStats::Instance();
    stats.SetSuperChestPickups(stats.superChestPickups() + 1);
    pickupParticles.PickedupPowerUp();
    IPickup::NotifyPickup(pickupParticles);
}

void SuperChestPickup::NotifyPickup(PickupParticles& pickupParticles) {
    if (!canPickup) return;
    CelebrationReward reward;
    reward.CelebrationRewardOrigin = CelebrationRewardOrigin::SuperChest;
    RewardManager::AddRewardToUnlock(reward);
    GameStats& stats = GameStats::Instance();
    stats.SetSuperChestPickups(stats.superChestPickups() + 1);
    pickupParticles.PickedupPowerUp();
    // The base method is not called here, so the flag is cleared by hand; without this, another
    // contact would grant the reward again.
    canPickup = false;
}

void PickupRotate::Awake() {
    BaseO::Awake();
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
    // Read once per activation, so a pickup moved while active keeps the phase of its old place.
    z_ = node().Position().z;
    CoinPool::AddActiveRotatePickups(*this);
    SetEnabled(true);
}

void PickupRotate::OnDeactivate() {
    CoinPool::RemoveActiveRotatePickups(*this);
    SetEnabled(false);
}

void PickupRotate::PhasedRotate() {
    if (!target) return;
    // The angle is computed afresh rather than added up, so pickups activated at different times
    // stay in step. With a phase of 0.9, one standing 100 units further on is turned 90 degrees
    // more.
    const float degrees = Time::Now() * speed + z_ * rotatePhase;
    target->SetLocalRotation(AngleAxis(degrees, kUp));
}

void Glow::Awake() {
    if (!meshRenderer) meshRenderer = node().GetInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!anim) anim = node().GetInChildren<ClipPlayer>(Search::IncludeInactive);
    if (DeviceInfo::Instance().performanceLevel != DeviceInfo::PerformanceLevel::Low) return;
    const auto named = [](const Ref<Node>& node) {
        return node && node->name.find("coin") != std::string::npos;
    };
    const Ref<Node> parent = node().Parent();
    // The glow counts as a coin's when its parent's or grandparent's name contains lower-case
    // "coin"; any other glow is kept on slow devices too.
    if (!named(parent) && !(parent && named(parent->Parent()))) return;
    for (const Ref<Node>& child : node().Children()) child->Destroy();
    if (meshRenderer) {
        meshRenderer->SetEnabled(false);
        meshRenderer->DestroyComponent();
        // Emptied so that a later SetVisible skips the destroyed renderer.
        meshRenderer = {};
    }
    SetEnabled(false);
}

void Glow::SetVisible(bool visible) {
    if (anim) {
        if (visible) {
            anim->Play();
        } else {
            anim->Stop();
        }
    }
    if (meshRenderer) meshRenderer->SetEnabled(visible);
    SetEnabled(visible);
}

}  // namespace game
