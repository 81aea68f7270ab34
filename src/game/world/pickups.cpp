#include "game/world/pickups.h"

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/device_info.h"
#include "game/world/coin_pool.h"

namespace game {

std::vector<Ref<PickupRotate>>& PickupRotate::ActiveRotators() {
    return Shared<std::vector<Ref<PickupRotate>>>();
}

void PickupRotate::Awake() {
    BaseO::Awake();
    SetEnabled(false);
}

void PickupRotate::OnActivate() {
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
    target->SetLocalRotation(AngleAxis(Time::Now() * speed + z_ * rotatePhase, kUp));
}

namespace {

bool NamedCoin(const Ref<Node>& node) {
    return node && node->name.find("coin") != std::string::npos;
}

}  // namespace

void Glow::Awake() {
    if (!meshRenderer) meshRenderer = node().GetInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!anim) anim = node().GetInChildren<ClipPlayer>(Search::IncludeInactive);
    const Ref<Node> parent = node().Parent();
    const bool onCoin = NamedCoin(parent) || (parent && NamedCoin(parent->Parent()));
    if (!onCoin || DeviceInfo::Instance().performanceLevel != DeviceInfo::PerformanceLevel::Low) return;
    for (const Ref<Node>& child : node().Children()) child->Destroy();
    if (meshRenderer) {
        meshRenderer->SetEnabled(false);
        meshRenderer->DestroyComponent();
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
