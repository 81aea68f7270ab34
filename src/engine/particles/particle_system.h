// Sparks, dust, snow and bursts: many small camera-facing sprites, born at the node and moved by
// speed, gravity and drag. They step in the Animation phase whether or not anything is drawn, so
// rules may read and move them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/scene/clone.h"

namespace engine {

struct Particle {
    Vec3 position{};              // In the system's simulation space.
    Vec3 velocity{};              // Units a second, in the same space.
    float age = 0, lifetime = 1;  // Seconds.
    float size = 1;               // Across, at birth.
    Color color = kWhite;         // At birth.
};

class ParticleSystem : public Drawable {
public:
    CLONEABLE(ParticleSystem, Drawable, customSpace)

    ParticleSystem();

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;  // Seconds of emission when not looping.
    float rate = 10;     // Particles a second while playing.
    int maxParticles = 300;
    // Where particles live once born: in the world, so that they stay put when the node moves; in the
    // node's own space, moving with it; or in the space of another node, `customSpace`.
    enum class Space { World, Local, Custom };
    Space simulationSpace = Space::World;
    Ref<Node> customSpace;

    float lifetime = 1, lifetimeSpread = 0;
    float speed = 5, speedSpread = 0;
    float size = 1, sizeSpread = 0;
    float endSize = 1;  // Times the size at birth, reached at the end of a particle's life.
    Color color = kWhite;
    Color endColor = kWhite.WithAlpha(0);  // Times the colour at birth, at the end.
    // Directions within this many degrees of the node's forward; 180 sends them every way.
    float coneAngle = 25;
    float radius = 0;  // Birth places lie within this distance of the node.
    Vec3 gravity{};    // Units a second squared, in the world.
    float drag = 0;    // The fraction of speed lost in a second.
    int order = 0;

    // Unlit, additive and soft-edged unless set otherwise.
    std::shared_ptr<Material> material;

    // Each of these acts on the systems on the nodes below too.
    void Play();
    // Ends emission; the particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    // Runs the system on by this many seconds at once, as if they had passed.
    void Simulate(float seconds);
    // One step of the given length; the Animation phase calls it with the frame's time.
    void Advance(float seconds);

    bool IsPlaying() const { return playing_; }
    // Playing, or with particles still out.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, to read or change. Those whose age passes their lifetime go at the next step.
    std::vector<Particle>& Particles() { return particles_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Collect(const Camera& camera, DrawList& list) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Born(Particle& particle);
    Mat4 SpaceToWorld() const;
    template <class Act>
    void WithChildren(Act act);
    void StepFrame();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playedFor_ = 0;
    float owed_ = 0;  // Particles of the rate not yet emitted.
    RandomSource random_;
    Mesh mesh_;
};

}  // namespace engine
