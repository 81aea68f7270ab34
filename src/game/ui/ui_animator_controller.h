// The animated way in and out of a screen: the screen's own state machine, whose enter state calls
// back part way through and whose exit state, reached by the trigger "trigger", hides the screen when
// it ends; then, once entered, a list of child animations played one after another or all at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "game/prelude.h"

namespace game {

// On the enter state: runs its callback once, when the state is this far through.
class UIAnimatorEnterBehaviour : public StateBehaviour {
public:
    std::function<void()> onStateUpdate;
    float normalizedTime = 0.6f;
    bool update = false;  // Fired already.

    void OnStateUpdate(StateMachine&, const MachineStateInfo& info) override;
};

// On the exit state: the first callback once the state is this far through, the second when it ends.
class UIAnimatorExitBehaviour : public StateBehaviour {
public:
    std::function<void()> onStateUpdate;
    std::function<void()> onStateExit;
    float normalizedTime = 0;
    bool update = false;

    void OnStateUpdate(StateMachine&, const MachineStateInfo& info) override;
    void OnStateExit(StateMachine&, const MachineStateInfo& info) override;
};

class UIAnimatorController : public Component {
public:
    static constexpr const char* kTrigger = "trigger";

    Ref<StateMachine> self;
    std::vector<Ref<StateMachine>> animators;
    bool limit = false;
    int limitCount = 5;
    bool immediately = false;
    float interval = 0.5f;
    // The states of `self` that carry the two behaviours.
    std::string enterState = "enter";
    std::string exitState = "exit";

    void OnEnter(std::function<void()> enterOnEnter, std::function<void()> enterOnExit,
                 std::function<void()> exitOnExit);
    // False when there is no machine of its own to play the exit.
    bool OnExit();
    void AddAnimator(Ref<StateMachine> animator);
    void OrderAnimators(const std::vector<int>& orders);
    // Stops the children: the first ones at their first pose, the rest at their end.
    void WaitForCancel();

private:
    void PlayAnimators();
    Routine PlayOneAfterAnother(int count);
    int LimitedCount() const;
};

}  // namespace game
