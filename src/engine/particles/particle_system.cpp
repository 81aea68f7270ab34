/*
 * Emits particles, moves them and builds one mesh of camera-facing quads from them. Each Animation
 * phase, StepFrame passes the frame's time to Advance, which moves and ages the live particles,
 * drops the expired ones and then emits new ones through Emit and Born. Collect reads the
 * particles and changes only the mesh. Positions and velocities are kept in the simulation space,
 * which SpaceToWorld ties to the world. Play, Stop and Clear reach the systems on the nodes below;
 * Emit and Advance work on this one alone.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kLongestStep = 1.0f / 30;  // Fast-forwarding goes in steps no longer than this.
// Fixed rather than taken from the clock, so newly built systems start from the same random
// sequence.
constexpr std::uint64_t kSeed = 0x5EED5;

std::shared_ptr<Material> DefaultMaterial() {
    auto material = std::make_shared<Material>(Shader::Particle, "Particles");
    material->blend = Blend::Additive;
    material->renderQueue = render_queue::Transparent;
    // Overlapping sprites add up, so none may write depth and hide those drawn after it.
    material->depthWrite = false;
    material->cullBack = false;
    return material;
}

}  // namespace

ParticleSystem::ParticleSystem() : material(DefaultMaterial()), random_(kSeed) {}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // While disabled the system gets no frame steps, so its particles keep their age until it is
    // enabled again.
    App::Current().On(Phase::Animation).Subscribe(this, &ParticleSystem::StepFrame);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    App::Current().On(Phase::Animation).Unsubscribe(this);
}

namespace {

// Every system on the node and below it, active or not, in the order of a search; walked in place,
// since a coin plays its spray each time it is taken.
template <class Act>
void EachSystemWithin(const Node& node, Act& act) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&node.ComponentAt(i))) act(*system);
    }
    for (int i = 0; i < node.ChildCount(); ++i) EachSystemWithin(node.Child(i), act);
}

}  // namespace

template <class Act>
void ParticleSystem::WithChildren(Act act) {
    EachSystemWithin(node(), act);
}

void ParticleSystem::Play() {
    WithChildren([](ParticleSystem& system) {
        // Playing a running system leaves its clock alone; a stopped or finished one starts its
        // duration afresh, with its live particles kept.
        if (!system.playing_) {
            system.playedFor_ = 0;
            system.owed_ = 0;
        }
        system.playing_ = true;
    });
}

void ParticleSystem::Stop(bool clear) {
    WithChildren([clear](ParticleSystem& system) {
        system.playing_ = false;
        if (clear) system.particles_.clear();
    });
}

void ParticleSystem::Clear() {
    WithChildren([](ParticleSystem& system) { system.particles_.clear(); });
}

Mat4 ParticleSystem::SpaceToWorld() const {
    switch (simulationSpace) {
        case Space::World: return Mat4(1);
        case Space::Local: return node().WorldMatrix();
        // A custom space with no node set counts as the world.
        case Space::Custom: return customSpace ? customSpace->WorldMatrix() : Mat4(1);
    }
    return Mat4(1);
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not owed: with 298 out of 300 alive, Emit(5) adds 2.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Particle& particle = particles_.emplace_back();
        Born(particle);
    }
}

void ParticleSystem::Born(Particle& particle) {
    // Drawing the cosine evenly, not the angle, keeps births from crowding the axis. A cone angle
    // of 60 draws cosines between 1 and 0.5.
    const float spread = std::min(coneAngle, 180.0f) * kDegToRad;
    // Uniform over the cap of the sphere within `spread` of the axis.
    const float cosine = 1 - random_.Range(0.0f, 1.0f) * (1 - std::cos(spread));
    // Rounding could take the difference below zero, and the root would then not be a number.
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = random_.Range(0.0f, 2 * kPi);
    const Vec3 local(sine * std::cos(turn), sine * std::sin(turn), cosine);
    // The distance is drawn evenly, so birth places lie denser towards the node.
    const Vec3 offset = radius > 0 ? Normalized(Vec3(random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                                                     random_.Range(-1.0f, 1.0f))) *
                                         random_.Range(0.0f, radius)
                                   : Vec3(0);
    // A spread above the speed can turn the sign and send a particle backwards: 1 with a spread of
    // 2 gives -1 to 3.
    const float velocity = speed + random_.Range(-speedSpread, speedSpread);
    const Quat rotation = node().Rotation();
    const Vec3 position = node().Position() + rotation * offset;
    const Vec3 heading = rotation * local * velocity;
    if (simulationSpace == Space::World) {
        particle.position = position;
        particle.velocity = heading;
    } else {
        // The last component, 1 for the place and 0 for the heading, applies the space's
        // translation to the place alone.
        const Mat4 fromWorld = glm::inverse(SpaceToWorld());
        particle.position = fromWorld * Vec4(position, 1);
        particle.velocity = fromWorld * Vec4(heading, 0);
    }
    particle.age = 0;
    // The floor keeps Collect from dividing the age by zero.
    particle.lifetime = std::max(lifetime + random_.Range(-lifetimeSpread, lifetimeSpread), 0.01f);
    particle.size = std::max(size + random_.Range(-sizeSpread, sizeSpread), 0.0f);
    particle.color = color;
}

void ParticleSystem::StepFrame() {
    Advance(Time::Delta());
}

// Particles are born at age 0 at the end of a step, so one long step would leave all its births
// unmoved. 0.05 s runs as 1/30 and then about 1/60.
void ParticleSystem::Simulate(float seconds) {
    while (seconds > 0) {
        const float step = std::min(seconds, kLongestStep);
        Advance(step);
        seconds -= step;
    }
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    const Vec3 pull =
        simulationSpace == Space::World ? gravity : Vec3(glm::inverse(SpaceToWorld()) * Vec4(gravity, 0));
    // Stops at zero so that strong drag halts a particle instead of reversing it: drag 3 over 0.5
    // s would give -0.5.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * keep;
        particle.position += particle.velocity * seconds;
    }
    // Done before emission, so the expired make room under the limit for the newborn.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing_) return;
    float emitting = seconds;
    if (!looping) {
        // The last step emits only for the time left: at 4.9 of 5 seconds, a step of 0.2 emits for
        // 0.1 and ends playing.
        emitting = std::min(seconds, std::max(duration - playedFor_, 0.0f));
        if (playedFor_ + seconds >= duration) playing_ = false;
    }
    playedFor_ += seconds;
    owed_ += rate * emitting;
    // The whole part is emitted and the fraction carried over: a rate of 10 over 0.25 s owes 2.5,
    // so 2 are born and 0.5 waits. Without this, a low rate at short frames would never emit.
    const int now = static_cast<int>(owed_);
    owed_ -= static_cast<float>(now);
    Emit(now);
}

void ParticleSystem::Collect(const Camera& camera, DrawList& list) {
    if (particles_.empty() || !material) return;
    const Quat facing = camera.node().Rotation();
    const Vec3 right = facing * kRight, up = facing * kUp;
    const Mat4 toWorld = SpaceToWorld();
    mesh_.vertices.clear();
    mesh_.indices.clear();
    const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Particle& particle : particles_) {
        const float t = Clamp01(particle.age / particle.lifetime);
        // Half the width, as the corners lie at -1 and 1 around the centre. Size 2 with an end
        // size of 0.5 ends at 0.5 here, 1 across.
        const float across = particle.size * Lerp(1.0f, endSize, t) * 0.5f;
        const Color32 tint = Color32::From(particle.color * Lerp(kWhite, endColor, t));
        // Vertices are built in world space, hence the identity matrix below. A node's scale moves
        // the centres but does not enlarge the sprites.
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Vec2 corner : corners) {
            const Vec3 at = centre + (right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1)) * across;
            mesh_.vertices.push_back(
                {.position = at, .normal = -(facing * kForward), .color = tint, .uv = corner});
        }
        // Two triangles for each quad, offset by its first vertex: the second particle uses 4, 6,
        // 5 and 4, 7, 6.
        for (const std::uint32_t index : {0u, 2u, 1u, 0u, 3u, 2u}) mesh_.indices.push_back(first + index);
    }
    mesh_.MarkChanged();
    // The list is given plain pointers, so this system and its material must outlive its use of
    // them.
    list.Add({.mesh = &mesh_, .material = material.get(), .matrix = Mat4(1), .order = order});
}

}  // namespace engine
