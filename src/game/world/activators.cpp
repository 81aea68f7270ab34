/*
 * Switches drawables and clip players on and off with the piece they belong to, and mirrors a
 * layout at random. Each activator looks up its parts once in Awake and then acts on those stored
 * references, skipping empty ones.
 */
#include "game/world/activators.h"

#include "engine/animation/clip_player.h"
#include "engine/render/drawable.h"

namespace game {
namespace {

void Wake(ClipPlayer& player) {
    player.SetEnabled(true);
    player.Play();
}

void Still(ClipPlayer& player) {
    // The reverse order of Wake, so the player is enabled both when told to play and when told to
    // stop.
    player.Stop();
    player.SetEnabled(false);
}

}  // namespace

void RendererActivator::Awake() {
    render = node().Get<Drawable>();
    BaseO::Awake();
    // Comes after the lookup, since with render still empty nothing would be hidden.
    OnDeactivate();
}

void RendererActivator::OnActivate() {
    if (render) render->SetEnabled(true);
}

void RendererActivator::OnDeactivate() {
    if (render) render->SetEnabled(false);
}

void RenderersActivator::Awake() {
    renderers = node().GetAllInChildren<Drawable>(Search::IncludeInactive);
    BaseO::Awake();
    OnDeactivate();
}

void RenderersActivator::OnActivate() {
    for (const Ref<Drawable>& r : renderers)
        if (r) r->SetEnabled(true);
}

void RenderersActivator::OnDeactivate() {
    for (const Ref<Drawable>& r : renderers)
        if (r) r->SetEnabled(false);
}

void AnimationActivator::Awake() {
    anim = node().Get<ClipPlayer>();
    BaseO::Awake();
    OnDeactivate();
}

void AnimationActivator::OnActivate() {
    if (anim) Wake(*anim);
}

void AnimationActivator::OnDeactivate() {
    if (anim) Still(*anim);
}

void AnimationsActivator::Awake() {
    animations = node().GetAllInChildren<ClipPlayer>(Search::IncludeInactive);
    BaseO::Awake();
    OnDeactivate();
}

void AnimationsActivator::OnActivate() {
    for (const Ref<ClipPlayer>& a : animations)
        if (a) Wake(*a);
}

void AnimationsActivator::OnDeactivate() {
    for (const Ref<ClipPlayer>& a : animations)
        if (a) Still(*a);
}

void Mirror::Awake() {
    children = node().Children();
    BaseO::Awake();
}

void Mirror::OnActivate() {
    // The draw is 0 or 1, giving -1 or 1. It applies to the current x: a child at 5 goes to -5,
    // and a later -1 brings it back.
    const float sign = static_cast<float>(2 * Random::Range(0, 2) - 1);
    for (const Ref<Node>& child : children) {
        if (!child) continue;
        const Vec3 at = child->LocalPosition();
        child->SetLocalPosition({at.x * sign, at.y, at.z});
    }
}

}  // namespace game
