/*
 * Runs named states, each with an optional clip, and moves between them by triggers, flags and
 * elapsed time. Advance drives it: it moves the clocks, tells the behaviours, poses the nodes,
 * then either carries on a blend or looks for a transition. `current_` is the state being shown
 * and `next_` the one being entered, or -1. Behaviours may do anything to the machine, even
 * destroy it, so each Notify reports whether the same run goes on, and callers stop at once when
 * it does not.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/scene/app.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {

void StateMachine::AddState(std::string name, ClipHandle clip, float speed, float length) {
    // The first state added becomes the entry unless one was set. This must come before `name` is
    // moved from below.
    if (entryState.empty()) entryState = name;
    states_.push_back({.name = std::move(name), .clip = std::move(clip), .speed = speed, .length = length});
}

void StateMachine::AddTransition(MachineTransition transition) {
    transitions_.push_back(std::move(transition));
}

void StateMachine::AddBehaviourMaker(std::string_view state, MakeBehaviour make) {
    const int index = IndexOf(state);
    if (index < 0) return;
    State& owner = states_[static_cast<std::size_t>(index)];
    owner.makers.push_back(make);
    // A machine already reset gets the behaviour now; otherwise Reset makes it from the stored
    // maker.
    if (ready_) owner.behaviours.push_back(make());
}

bool StateMachine::GetBool(const std::string& name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

int StateMachine::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::vector<StateBehaviour*> StateMachine::Behaviours(std::string_view state) const {
    std::vector<StateBehaviour*> found;
    const int index = IndexOf(state);
    if (index >= 0) {
        for (const auto& behaviour : states_[static_cast<std::size_t>(index)].behaviours)
            found.push_back(behaviour.get());
    }
    return found;
}

std::string_view StateMachine::CurrentState() const {
    return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].name)
                         : std::string_view();
}

MachineStateInfo StateMachine::Info(int index) const {
    if (index < 0) return {};
    const State& state = states_[static_cast<std::size_t>(index)];
    MachineStateInfo info{.name = state.name, .time = state.time};
    // State time is not scaled by speed, so the length is: a 2 s clip at speed 2 lasts 1 s. The
    // lower bound keeps a zero or negative speed from spoiling the division.
    info.length = state.clip ? state.clip->Length() / std::max(state.speed, 1e-6f) : state.length;
    // A state without length counts as complete once any time has passed, so an exit time of 1 can
    // still be met.
    info.normalizedTime = info.length > 0 ? state.time / info.length : state.time > 0 ? 1 : 0;
    return info;
}

void StateMachine::OnEnable() {
    AnimationSystem::Instance().Add(*this);
    Reset();
}

void StateMachine::OnDisable() {
    AnimationSystem::Instance().Remove(*this);
    // A new run number makes a Notify or Advance that is still under way give up when its handler
    // returns.
    ++run_;
    ready_ = false;
}

// Goes back to the entry state with new behaviours. Waiting triggers are dropped, but flags keep
// their values. No handler is called here: clearing `entered_` leaves the entry state's Enter call
// to the next Advance.
void StateMachine::Reset() {
    ++run_;
    ready_ = true;
    entered_ = false;
    triggers_.clear();
    next_ = -1;
    current_ = IndexOf(entryState);
    for (State& state : states_) {
        state.time = 0;
        state.behaviours.clear();
        for (const MakeBehaviour& make : state.makers) state.behaviours.push_back(make());
    }
}

// Returns false if a handler destroyed, disabled or reset the machine; the caller must then touch
// no member. An index of -1 has nobody to tell and counts as success.
bool StateMachine::Notify(int index, Call call) {
    if (index < 0) return true;
    const Ref<StateMachine> self(this);
    const std::uint32_t run = run_;
    // Handlers may add behaviours or reset the machine, so walk a copy of the list.
    std::vector<Ref<StateBehaviour>> behaviours;
    for (const auto& behaviour : states_[static_cast<std::size_t>(index)].behaviours)
        behaviours.emplace_back(behaviour.get());
    for (const Ref<StateBehaviour>& behaviour : behaviours) {
        if (!behaviour) continue;
        const MachineStateInfo info = Info(index);
        switch (call) {
            case Call::Enter: behaviour->OnStateEnter(*this, info); break;
            case Call::Update: behaviour->OnStateUpdate(*this, info); break;
            case Call::Exit: behaviour->OnStateExit(*this, info); break;
        }
        // `self` is tested first, since `run_` cannot be read once the machine is gone.
        if (!self || run_ != run) return false;
    }
    return true;
}

void StateMachine::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    if (!ready_) Reset();
    Enter(index, 0);
}

// With a duration, the old state stays current and gets its Exit from Finish when the blend ends.
// Without one, the switch happens here: Enter on the new state, then Exit on the old. A state that
// replaces itself gets no Exit.
bool StateMachine::Enter(int index, float duration) {
    states_[static_cast<std::size_t>(index)].time = 0;
    if (duration > 0) {
        HoldPose(current_, index);
        next_ = index;
        blend_ = 0;
        blendLength_ = duration;
        return Notify(index, Call::Enter);
    }
    const int left = current_;
    next_ = index;
    if (!Notify(index, Call::Enter)) return false;
    current_ = index;
    next_ = -1;
    return left == index || Notify(left, Call::Exit);
}

bool StateMachine::Finish() {
    const int left = current_;
    current_ = next_;
    next_ = -1;
    return Notify(left, Call::Exit);
}

// Transitions are tried in the order they were added, and the first that passes every test is
// taken.
bool StateMachine::TryTransitions() {
    for (const MachineTransition& transition : transitions_) {
        // An empty `from` matches every state except the target, which would otherwise be entered
        // again and again.
        if (transition.from.empty() ? transition.to == CurrentState() : transition.from != CurrentState())
            continue;
        const int to = IndexOf(transition.to);
        if (to < 0) continue;
        if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) continue;
        if (!transition.flag.empty() && GetBool(transition.flag) != transition.flagValue) continue;
        // A negative exit time means no waiting. A value of 0.75 on a state lasting 2 s holds the
        // transition back until 1.5 s.
        if (transition.exitTime >= 0 && CurrentInfo().normalizedTime < transition.exitTime) continue;
        // The trigger is used up only when its transition is taken, so one that arrives before the
        // exit time stays set until then.
        if (!transition.trigger.empty()) triggers_.erase(transition.trigger);
        return Enter(to, transition.duration);
    }
    return true;
}

void StateMachine::Advance(float seconds) {
    // A handler that calls Advance from inside Advance gets no second step.
    if (advancing_ || states_.empty()) return;
    if (!ready_) Reset();
    if (current_ < 0) return;
    const Ref<StateMachine> self(this);
    advancing_ = true;
    const auto done = [&] {
        // The machine may have been destroyed by a handler, so the flag is written only while
        // `self` still holds.
        if (self) advancing_ = false;
    };
    const std::uint32_t run = run_;
    const auto going = [&](bool result) { return result && self && run_ == run; };

    if (!entered_) {
        entered_ = true;
        if (!going(Notify(current_, Call::Enter))) return done();
    }
    const auto move = [&](int index) {
        State& state = states_[static_cast<std::size_t>(index)];
        state.time += seconds;
    };
    move(current_);
    if (next_ >= 0) move(next_);
    if (!going(Notify(current_, Call::Update))) return done();
    if (next_ >= 0 && !going(Notify(next_, Call::Update))) return done();

    // The pose of the time reached comes first, so that a state left now shows its last pose.
    Pose();
    const int before = current_;
    if (next_ >= 0) {
        // The blend grows after the pose. With a duration of 0.5 and steps of 0.25, the first step
        // after the transition poses the new state at weight 0, the next at 0.5, and then Finish
        // makes it current.
        blend_ += seconds;
        if (blend_ >= blendLength_ && !going(Finish())) return done();
    } else if (!going(TryTransitions())) {
        return done();
    }
    // After a cut or a finished blend, the new state shows in this same step. A blend that has
    // only just begun leaves `current_` alone and needs no second pose.
    if (current_ != before) Pose();
    done();
}

void StateMachine::Step() {
    // Real time is capped at the longest frame, so a long stall does not throw the machine far
    // ahead.
    const float seconds = unscaledTime ? std::min(Time::RealDelta(), App::kLongestFrame) : Time::Delta();
    Advance(seconds);
}

// Saves the present transforms of the nodes that the new clip moves, when the old state has no
// clip to blend from. Without them the new clip would be the only contributor, and the mixer would
// scale its small weight up to full, making the nodes jump.
void StateMachine::HoldPose(int from, int to) {
    held_.clear();
    if (from >= 0 && states_[static_cast<std::size_t>(from)].clip) return;
    const ClipHandle& clip = states_[static_cast<std::size_t>(to)].clip;
    if (!clip) return;
    for (const Track& track : clip->Tracks()) {
        const Ref<Node> target = track.path.empty() ? Ref<Node>(node()) : node().Find(track.path);
        if (!target) continue;
        switch (track.channel) {
            case engine::Channel::Position:
                held_.push_back({target, track.channel, Vec4(target->LocalPosition(), 0)});
                break;
            case engine::Channel::Scale:
                held_.push_back({target, track.channel, Vec4(target->LocalScale(), 0)});
                break;
            case engine::Channel::Rotation:
            case engine::Channel::Orientation: {
                const Quat q = target->LocalRotation();
                held_.push_back({target, engine::Channel::Orientation, {q.x, q.y, q.z, q.w}});
                break;
            }
            default: break;  // Flags and named values have nothing to blend from.
        }
    }
}

void StateMachine::Pose() {
    const auto add = [&](int index, float weight) {
        const State& state = states_[static_cast<std::size_t>(index)];
        if (!state.clip || weight <= 0) return;
        const Clip& clip = *state.clip;
        const float length = clip.Length();
        // Here the speed does apply: 2 s at speed 1.5 is clip time 3, which a looping clip of
        // length 2 shows at 1.
        float time = state.time * state.speed;
        if (length > 0) {
            switch (clip.wrapMode) {
                case WrapMode::Loop: time = Repeat(time, length); break;
                case WrapMode::PingPong: time = PingPong(time, length); break;
                default: time = std::clamp(time, 0.0f, length); break;
            }
        }
        for (const Track& track : clip.Tracks()) {
            // Paths are looked up at every pose, so changes in the hierarchy take effect by
            // themselves. A track whose node is not found is skipped.
            const Ref<Node> target = track.path.empty() ? Ref<Node>(node()) : node().Find(track.path);
            if (target) mixer_.Add(*target, track, time, weight);
        }
    };
    mixer_.BeginLayer();
    // Zero outside a blend, which gives the current state full weight.
    const float blend = next_ >= 0 && blendLength_ > 0 ? std::clamp(blend_ / blendLength_, 0.0f, 1.0f) : 0;
    add(current_, 1 - blend);
    if (next_ >= 0) {
        add(next_, blend);
        for (const Held& held : held_) {
            // Both sides go into one layer, and their weights add up to 1.
            if (held.node) mixer_.AddValue(*held.node, held.channel, {}, held.value, 1 - blend);
        }
    }
    mixer_.EndLayer();
    mixer_.Apply();
}

}  // namespace engine
