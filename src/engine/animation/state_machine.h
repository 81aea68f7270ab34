// A small machine of named states for screens that animate in and out. Each state may play a clip on
// the machine's node; transitions follow triggers, flags or the end of a state, and may blend over a
// while. Behaviours on a state hear of it being entered, stepped and left. The machine runs on
// unscaled time by default, so screens move while the game is paused.
//
//     machine.AddState("enter", slideIn);
//     machine.AddState("idle");
//     machine.AddState("exit", slideOut);
//     machine.AddState("gone");
//     machine.AddTransition({.from = "enter", .to = "idle", .exitTime = 1});
//     machine.AddTransition({.to = "exit", .trigger = "trigger"});
//     machine.AddTransition({.from = "exit", .to = "gone", .exitTime = 1});
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/pose_mixer.h"
#include "engine/scene/component.h"

namespace engine {

class StateMachine;

struct MachineStateInfo {
    std::string_view name;
    float time = 0;            // Seconds in the state.
    float normalizedTime = 0;  // Passes through it: 1 at the end of its clip.
    float length = 0;
};

// Made afresh each time the machine is enabled, so flags it keeps start over with every showing.
class StateBehaviour : public Tracked {
public:
    virtual void OnStateEnter(StateMachine&, const MachineStateInfo&) {}
    virtual void OnStateUpdate(StateMachine&, const MachineStateInfo&) {}
    virtual void OnStateExit(StateMachine&, const MachineStateInfo&) {}
};

struct MachineTransition {
    std::string from;  // Empty: from whatever state the machine is in but `to`.
    std::string to;
    std::string trigger;  // Needed when set, and used up by the transition.
    std::string flag;     // When set, the flag must have the value `flagValue`.
    bool flagValue = true;
    float exitTime = -1;  // When 0 or more, the normalized time the state must have reached.
    float duration = 0;   // Seconds of blending into the new state.
};

class StateMachine : public Component {
public:
    using MakeBehaviour = std::function<std::unique_ptr<StateBehaviour>()>;

    bool unscaledTime = true;
    std::string entryState;  // The first state added, unless set.

    // `length` serves a state without a clip; a clip's length is divided by `speed`.
    void AddState(std::string name, ClipHandle clip = nullptr, float speed = 1, float length = 0);
    void AddTransition(MachineTransition transition);
    template <std::derived_from<StateBehaviour> T>
    void AddBehaviour(std::string_view state) {
        AddBehaviourMaker(state, [] { return std::make_unique<T>(); });
    }
    void AddBehaviourMaker(std::string_view state, MakeBehaviour make);
    // The behaviour of this showing.
    template <class T>
    Ref<T> GetBehaviour(std::string_view state) const {
        for (StateBehaviour* behaviour : Behaviours(state)) {
            if (auto* found = dynamic_cast<T*>(behaviour)) return Ref<T>(found);
        }
        return {};
    }

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetBool(const std::string& name, bool value) { flags_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Jumps to the state, leaving the present one at once.
    void Play(std::string_view state);
    // Moves the machine on by hand, whether or not it is enabled. Steps taken from inside its own
    // callbacks are ignored.
    void Advance(float seconds);
    // What the Animation phase runs: Advance by the frame's unscaled or game time.
    void Step();

    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    bool InTransition() const { return next_ >= 0; }
    MachineStateInfo CurrentInfo() const { return Info(current_); }
    float CurrentLength() const { return CurrentInfo().length; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        ClipHandle clip;
        float speed = 1;
        float length = 0;
        std::vector<MakeBehaviour> makers;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        float time = 0;
    };
    enum class Call { Enter, Update, Exit };
    // Where a node stood when a blend began from a state that does not pose it.
    struct Held {
        Ref<Node> node;
        engine::Channel channel;
        Vec4 value;
    };

    int IndexOf(std::string_view name) const;
    std::vector<StateBehaviour*> Behaviours(std::string_view state) const;
    MachineStateInfo Info(int state) const;
    void Reset();
    // False once a callback has disabled or reset the machine.
    bool Notify(int state, Call call);
    bool Enter(int state, float duration);
    bool Finish();
    bool TryTransitions();
    void Pose();
    void HoldPose(int from, int to);

    std::vector<State> states_;
    std::vector<MachineTransition> transitions_;
    std::set<std::string> triggers_;
    std::unordered_map<std::string, bool> flags_;
    int current_ = -1;
    int next_ = -1;
    float blend_ = 0, blendLength_ = 0;
    bool ready_ = false;
    bool entered_ = false;
    bool advancing_ = false;
    std::uint32_t run_ = 0;  // Moves on when the machine is reset or disabled.
    std::vector<Held> held_;
    PoseMixer mixer_;
};

}  // namespace engine
