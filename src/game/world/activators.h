// Small objects of a piece that only switch their renderers or animations with it, and the layout
// that lays itself mirrored half the time.
#pragma once

#include <vector>

#include "game/prelude.h"
#include "game/world/base_o.h"

namespace engine {
class ClipPlayer;
class Drawable;
}  // namespace engine

namespace game {

// The four activators are hidden and still from creation until their piece is laid.
class RendererActivator : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    Ref<Drawable> render;

protected:
    void Awake() override;
};

class RenderersActivator : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    std::vector<Ref<Drawable>> renderers;

protected:
    void Awake() override;
};

class AnimationActivator : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    Ref<ClipPlayer> anim;

protected:
    void Awake() override;
};

class AnimationsActivator : public BaseO {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    std::vector<Ref<ClipPlayer>> animations;

protected:
    void Awake() override;
};

// Each laying flips the children across the holder's centre line, or not, with even chance.
class Mirror : public BaseO {
public:
    void OnActivate() override;
    std::vector<Ref<Node>> children;

protected:
    void Awake() override;
};

}  // namespace game
