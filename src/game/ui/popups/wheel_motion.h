// The arithmetic of the lottery wheel: the weighted draw of a prize, where in its slot the wheel
// stops, the accelerate-cruise-decelerate turn that gets it there, and the pointer's tick against
// the pegs. Angles are degrees, speeds degrees a second.
#pragma once

#include <vector>

namespace engine {
class RandomSource;
}

namespace game::wheel {

// The first slot whose running sum of weights reaches `r`, for `r` drawn from 0 to the
// truncated total inclusive; slot 0 when none does.
int WeightedChoice(const std::vector<float>& weights, int r);
int DrawWeighted(const std::vector<float>& weights, engine::RandomSource& random);

// The sum of the display weights before slot `id`; the slot spans [start, start + weight).
int SlotStart(const std::vector<int>& displayWeights, int id);
// The turn that leaves display position `a` under the pointer: a number of whole turns, less the
// position's angle; turning clockwise from any start the wheel then stops at StopAngle.
float Travel(int targetAngel, bool isClockWise, int a, int w0, int total);
// The wheel's z angle, 0 to 360, at which display position `a` lies under the pointer; the art
// puts each slot there.
float StopAngle(float a, int w0, int total);

// The pointer's swing at wheel angle z: up and back once for each of `frequency` pegs a turn.
float Tooth(float z, float halfPegAngle, int frequency);

// One spin, stepped once a frame.
class Spin {
public:
    Spin(float travel, float velocity, float acc, float dec);

    // The angle turned in a frame of `dt` seconds; the last step settles the remainder.
    float Step(float dt);
    bool finished() const { return finished_; }
    float speed() const { return v_; }
    float travelled() const { return travelled_; }

private:
    float step(float u, float acceleration, float time) const;

    float V_, A_, D_;
    float tA_, tD_, tC_, tT_;
    float t_ = 0, v_ = 0, travelled_ = 0;
    bool finished_ = false;
};

}  // namespace game::wheel
