// The small effects that go with chests and rewards: the in-run badge that pops up as a chest is
// taken (and tells the runner's rendering when to react), the trail that flies a reward icon across
// the screen, and the glow and sparkle around a super chest.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class ClipPlayer;
class Label;
class ParticleSystem;
class Renderer;
class TrailRenderer;
class MeshRenderer;
class Material;
}  // namespace engine

namespace game {

class IngameChestPickedHelper : public Component {
public:
    // The run's chest count changed: shows the badge and plays it.
    void Show();
    void Hide();

    Ref<Node> parent;
    Ref<ClipPlayer> iconAnim, bgAnim;  // Each plays its default clip.
    Ref<ParticleSystem> followPs;
    Ref<Label> numberLbl;
    float delay = 0;  // Seconds after a play starts at which OnPickedChest is raised.
    // Once a chest, `delay` after its play starts. One event for every badge, so that the runner's
    // rendering can listen before the in-run screen that holds the badge is built.
    static Event<>& OnPickedChest();
    int count = 0;
    float frame = 0;
    bool hasPlayAction = false;

protected:
    void Awake() override;

private:
    Routine Play();
    void CheckAction(float deltaTime);
};

class FlyEffect : public Component {
public:
    // Flies the effect from `start` to `end` (world x and y, in the plane z 0) over `duration`
    // seconds, then calls `action`.
    void Flying(Vec2 start, Vec2 end, float duration, std::function<void()> action);

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<TrailRenderer>> trailRenderers;
    Vec2 start{}, end{};
    float duration = 0;

protected:
    void Awake() override;

private:
    static Routine Fly(Ref<FlyEffect> self, std::function<void()> action);
};

class SuperChestEffect : public Component {
public:
    void StartEffect();
    // The glow then fades out over 2 seconds.
    void StopEffect();
    void FastForwardEffect(int time);
    bool isRendering() const { return isRendering_; }

    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Ref<MeshRenderer>> glowRenderers;

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyGlow();

    float _glowAniFactor = 0;
    std::vector<Color> _glowBaseColors;
    std::vector<std::shared_ptr<Material>> _glowMaterials;
    bool _glowShouldBeOn = false;
    bool isRendering_ = false;
};

}  // namespace game
