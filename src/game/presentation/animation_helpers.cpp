/*
 * Moves effects and plays clips through small components that work independently of one another.
 * The followers write positions in LateUpdate, after the frame's Update calls, so they see where
 * their target ended up. The components that receive clip events compare the event's function name
 * with the methods they offer and ignore other names. AnimationCtrl instead is called directly and
 * keeps a flag that blocks new clips while a one-shot plays.
 */
#include "game/presentation/animation_helpers.h"

#include <array>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/widgets/dev_gui.h"
#include "game/run/game.h"

namespace game {
namespace {

constexpr float kCrossFade = 0.3f;

struct RunnerAnimationShared {
    bool addedListeners = false;
};

}  // namespace

void ParticleFollow::Awake() {
    node().SetActive(false);
}

void ParticleFollow::LateUpdate() {
    if (!Target) return;
    const Vec3 target = Target->Position();
    const Vec3 here = node().Position();
    float x = SmoothDamp(here.x, target.x, tweenVelocity, TweenTime, Time::Delta());
    // A NaN left in tweenVelocity would spoil the later frames too, so the velocity is cleared and
    // x stays where it is for this frame.
    if (std::isnan(x)) {
        tweenVelocity = 0;
        x = here.x;
    }
    node().SetPosition({x, target.y, target.z});
}

void PaticlesHelper::Awake() {
    particles = node().GetAllInChildren<ParticleSystem>(Search::IncludeInactive);
}

// isPlaying_ records the last Play or Stop call, not whether particles are still in the air; it
// turns true even with an empty list.
void PaticlesHelper::Play() {
    isPlaying_ = true;
    for (const Ref<ParticleSystem>& system : particles)
        if (system) system->Play();
}

void PaticlesHelper::Stop() {
    for (const Ref<ParticleSystem>& system : particles)
        if (system) system->Stop();
    isPlaying_ = false;
}

void PaticlesHelper::OnClipEvent(const ClipEvent& event, ClipState&) {
    if (event.function == "Play") Play();
    if (event.function == "Stop") Stop();
}

void SetParticleZVelo::Awake() {
    _particleSystem = node().Get<ParticleSystem>();
    if (!_particleSystem) {
        // Without a particle system there is nothing to drive, so the component removes itself.
        SetEnabled(false);
        DestroyComponent();
        return;
    }
    _game = Game::Instance();
}

void SetParticleZVelo::Update() {
    // Written again each frame, which undoes a turn the node got since the last one.
    node().SetRotation(Quat(1, 0, 0, 0));
    if (_particleSystem && _game) _particleSystem->speed = _game->currentSpeed * _speedMultiplier;
}

void FollowZ::Awake() {
    node().SetRotation(Quat(1, 0, 0, 0));
    initPos = node().Position();
    // Set after initPos is read and before the component disables itself. A disable that came
    // earlier would otherwise move the node to the zero vector.
    awake_ = true;
    SetEnabled(false);
}

void FollowZ::LateUpdate() {
    if (!target) return;
    const Vec3 here = node().Position();
    node().SetPosition({here.x, here.y, target->Position().z + zOffset});
}

void FollowZ::OnDisable() {
    if (awake_) node().SetPosition(initPos);
}

void SyncPositionHelper::Start() {
    if (!fromObject || !toObject) {
        Log::Error("SyncPositionHelper: Both from and to must be set. Disabling self");
        SetEnabled(false);
    }
}

void SyncPositionHelper::LateUpdate() {
    // Checked again because either node can go away after Start.
    if (!fromObject || !toObject) return;
    const Vec3 to = toObject->Position();
    toObject->SetPosition({fromObject->Position().x, to.y, to.z});
}

bool& RunnerAnimation::addedListeners() {
    return Shared<RunnerAnimationShared>().addedListeners;
}

void RunnerAnimation::SetAnimationSpeedEvent(ClipState& state) {
    if (addedListeners()) return;
    // The one chance is spent even when there is no game yet, in which case the speed becomes 1.
    addedListeners() = true;
    const Ref<Game> game = Game::Instance();
    const float normalized = game ? game->NormalizedGameSpeed() : 1;
    // With a normalised game speed of 1.5 and a factor of 0.5 the clip runs at 0.5 * 0.5 + 1 =
    // 1.25; a normalised speed of 1 gives 1 whatever the factor.
    state.speed = (normalized - 1) * AnimationSpeedUpFactor + 1;
}

void RunnerAnimation::OnClipEvent(const ClipEvent& event, ClipState& state) {
    if (event.function == "SetAnimationSpeedEvent") SetAnimationSpeedEvent(state);
}

void AnimationPlaySpeedController::Awake() {
    if (!curAni) curAni = node().Get<ClipPlayer>();
    if (!curAni || !clipsAndSpeed.animationClip) return;
    const std::string& name = clipsAndSpeed.animationClip->name;
    if (const Ref<ClipState> state = curAni->State(name)) state->speed = clipsAndSpeed.aniSpeed;
    curAni->CrossFade(name, kCrossFade);
}

void AnimationEventDriver::PlayParticleSystem() {
    if (ps) ps->Play();
}

void AnimationEventDriver::OnClipEvent(const ClipEvent& event, ClipState&) {
    if (event.function == "PlayParticleSystem") PlayParticleSystem();
}

void CharacterAnimationControl::Awake() {
    animationComponent = node().Get<ClipPlayer>();
}

void CharacterAnimationControl::Play(const std::string& name) {
    if (animationComponent) animationComponent->Play(name);
}

void CharacterAnimationControl::Speed(const std::string& name, float speed) {
    if (!animationComponent) return;
    if (const Ref<ClipState> state = animationComponent->State(name)) state->speed = speed;
}

void CharacterAnimationControl::OnClipEvent(const ClipEvent& event, ClipState&) {
    if (event.function == "Play") Play(event.stringParameter);
    if (event.function == "Speed") Speed(event.stringParameter, event.floatParameter);
}

void AnimationCtrl::Start() {
    _animation = node().Get<ClipPlayer>();
    // The names are copied here once, so a name changed after Start has no effect. Before Start,
    // _animation is empty and ChangeState does nothing.
    state2clip = {{AniState::enter, enterName},
                  {AniState::quit, quitName},
                  {AniState::selected, selectName},
                  {AniState::idle, idleName}};
}

void AnimationCtrl::ChangeState(AniState state) {
    // A request made during a one-shot is dropped, not queued, so the caller has to ask again.
    if (!node().ActiveInHierarchy() || !Enabled() || isInAnimation || !_animation) return;
    const auto found = state2clip.find(state);
    // AniState::none is not in the map, and an empty name stands for a state without a clip; both
    // leave the current clip running.
    if (found == state2clip.end() || found->second.empty()) return;
    const Ref<ClipState> clip = _animation->State(found->second);
    if (!clip) return;
    _animation->CrossFade(found->second, kCrossFade);
    // Looping clips have no end to wait for, so they can be replaced at once. A one-shot of 2
    // seconds blocks other states for 2 seconds, counted from the start of its cross-fade.
    if (clip->wrapMode != WrapMode::Loop && clip->wrapMode != WrapMode::PingPong) {
        isInAnimation = true;
        StartRoutine(HoldWhilePlaying(clip->Length()));
    }
}

Routine AnimationCtrl::HoldWhilePlaying(float seconds) {
    co_await Seconds{seconds};
    isInAnimation = false;
}

void TestAnimation::Start() {
    _Animation = node().Get<ClipPlayer>();
}

void TestAnimation::Update() {
    // A row under the frame counter's line.
    constexpr float kLeft = 100, kTop = 130, kSide = 52, kGap = 12;
    const std::array<void (TestAnimation::*)(), 5> actions{
        &TestAnimation::QueueFirst, &TestAnimation::StopAll, &TestAnimation::EnableRun2,
        &TestAnimation::LogStates, &TestAnimation::PingPongFirst};
    // Each button takes 52 plus a gap of 12, so the third sits at 100 + 2 * 64 = 228. The order of
    // the array decides which number calls which method.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Rect box{kLeft + static_cast<float>(i) * (kSide + kGap), kTop, kSide, kSide};
        if (DevGui::Button(box, std::to_string(i + 1))) (this->*actions[i])();
    }
}

void TestAnimation::QueueFirst() {
    if (_Animation && !Animations.empty() && Animations[0])
        _Animation->CrossFadeQueued(Animations[0]->name, kCrossFade);
}

void TestAnimation::StopAll() {
    if (_Animation) _Animation->Stop();
}

void TestAnimation::EnableRun2() {
    if (!_Animation) return;
    if (const Ref<ClipState> state = _Animation->State("run2")) state->SetEnabled(true);
}

void TestAnimation::LogStates() {
    if (!_Animation) return;
    for (const Ref<ClipState>& state : _Animation->States())
        Log::Info("{} {} Blend", state->GetClip() ? state->GetClip()->name : "", state->Name());
}

void TestAnimation::PingPongFirst() {
    if (!_Animation || Animations.empty() || !Animations[0]) return;
    if (const Ref<ClipState> state = _Animation->State(Animations[0]->name))
        state->wrapMode = WrapMode::PingPong;
    _Animation->Play(Animations[0]->name);
}

}  // namespace game
