// The randomizers inside a track piece: each keeps some of its direct children when the piece is laid
// and switches the others off, so one authored piece shows a different mix each time.
#pragma once

#include <array>
#include <vector>

#include "game/prelude.h"

namespace game {

class Randomizer : public Component {
public:
    // At piece creation: every direct child is switched off until the piece is laid.
    void InitializeRandomizer();
    // Appends the children it keeps to `objects` (the randomizer pass visits them next) and switches
    // the others off.
    virtual void PerformRandomizer(std::vector<Ref<Node>>& objects) = 0;

protected:
    // Keeps `keep` out of `candidates` (none when out of range) and switches the rest off.
    static void Keep(const std::vector<Ref<Node>>& candidates, int keep, std::vector<Ref<Node>>& objects);
};

// Keeps one direct child, uniformly at random.
class RandomizerOne : public Randomizer {
public:
    void PerformRandomizer(std::vector<Ref<Node>>& objects) override;
};

// Keeps one of its targets, uniformly at random.
class RandomizerTarget : public Randomizer {
public:
    void PerformRandomizer(std::vector<Ref<Node>>& objects) override;

    std::vector<Ref<Node>> Targets;
};

// Keeps the child that a run-wide pattern names for the 3000-unit band the hold lies in, so all holds
// of a run agree. The pattern's values go up to 5: a hold needs 6 children to show one in every band.
class RandomizerHold : public Randomizer {
public:
    struct Pattern {
        int startIndex = 0;
        float distance = 3000;
        std::array<int, 21> randomIndices{0, 1, 2, 3, 0, 4, 5, 1, 0, 2, 4, 1, 3, 2, 0, 5, 1, 0, 3, 1, 3};
    };
    static Pattern& pattern() { return Shared<Pattern>(); }
    // A new start into the pattern: at each run start and each city change.
    static void Initialize();

    void PerformRandomizer(std::vector<Ref<Node>>& objects) override;

    std::vector<Ref<Node>> children;
};

// Moves its node to one of the allowed lanes, at random, as the piece is laid.
class SelectorOffset : public Component {
public:
    void ChooseRandomOffset();

    bool left = true, mid = true, right = true;
};

}  // namespace game
