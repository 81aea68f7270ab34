// Steps every enabled clip player and state machine in the App's Animation phase.
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace engine {

class ClipPlayer;
class StateMachine;

class AnimationSystem : public Tracked {
public:
    AnimationSystem();
    static AnimationSystem& Instance();

    void Add(ClipPlayer& player);
    void Remove(const ClipPlayer& player);
    void Add(StateMachine& machine);
    void Remove(const StateMachine& machine);

private:
    void Step();

    std::vector<Ref<ClipPlayer>> players_;
    std::vector<Ref<StateMachine>> machines_;
    std::vector<Ref<ClipPlayer>> playersNow_;
    std::vector<Ref<StateMachine>> machinesNow_;
};

}  // namespace engine
