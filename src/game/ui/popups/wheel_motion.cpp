/*
 * Holds the wheel's calculations apart from its widgets: choosing a slot, turning it into a
 * distance, and spreading that distance over frames. DrawWeighted picks a slot, SlotStart and
 * Travel give the distance to it, and a Spin is stepped until finished. Tooth shapes the pointer's
 * swing from the wheel's angle.
 */
#include "game/ui/popups/wheel_motion.h"

#include <cmath>

#include "engine/base/random.h"

namespace game::wheel {

int WeightedChoice(const std::vector<float>& weights, int r) {
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // Reaching the sum exactly counts: with weights 10, 20 and 30, r = 10 gives slot 0 and r =
        // 11 gives slot 1.
        if (static_cast<float>(r) <= sum) return static_cast<int>(i);
    }
    return 0;
}

int DrawWeighted(const std::vector<float>& weights, engine::RandomSource& random) {
    float sum = 0;
    for (const float w : weights) sum += w;
    // The upper bound is left out of the range, hence the 1: a total of 60.5 draws from 0 to 60.
    return WeightedChoice(weights, random.Range(0, static_cast<int>(std::trunc(sum)) + 1));
}

int SlotStart(const std::vector<int>& displayWeights, int id) {
    int s = 0;
    for (int i = 0; i < id && i < static_cast<int>(displayWeights.size()); ++i)
        s += displayWeights[static_cast<std::size_t>(i)];
    return s;
}

// With targetAngel 1800, a 90, w0 40 and total 360, clockwise travel is 1800 - 110 = 1690; from
// angle 0 that ends at -1690, which is 110, as StopAngle gives.
float Travel(int targetAngel, bool isClockWise, int a, int w0, int total) {
    const float d = isClockWise ? 1.0f : -1.0f;
    return static_cast<float>(targetAngel) +
           d * (static_cast<float>(a + w0 / 2) * -360.0f / static_cast<float>(total));
}

float StopAngle(float a, int w0, int total) {
    const float z = (a + static_cast<float>(w0 / 2)) * 360.0f / static_cast<float>(total);
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

// With h = 10, angles 5 and 15 both give 5, one on the way up and one on the way down.
float Tooth(float z, float h, int frequency) {
    if (frequency <= 0 || h <= 0) return 0;
    const float r = std::fmod(std::fmod(z + 360.0f, 360.0f) + 360.0f, 360.0f);
    for (int k = 0; k < frequency; ++k) {
        const float low = 2.0f * static_cast<float>(k) * h;
        if (low < r && r <= low + h) return r - low;
        if (low + h < r && r <= low + 2 * h) return low + 2 * h - r;
    }
    return 0;
}

// Speed, acc and dec must be above zero, and travel at least as long as both ramps, or the cruise
// time turns negative. For travel 2000, speed 400, acc 200 and dec 100, the ramps take 2 and 4
// seconds and cover 400 and 800; the other 800 take 2 seconds of cruising.
Spin::Spin(float travel, float velocity, float acc, float dec) : V_(velocity), A_(acc), D_(dec) {
    tA_ = V_ / A_;
    tD_ = V_ / D_;
    const float aA = A_ * tA_ * tA_ / 2, aD = D_ * tD_ * tD_ / 2;
    tC_ = (travel - aA - aD) / V_;
    tT_ = tC_ + tA_ + tD_;
}

float Spin::step(float u, float acceleration, float time) const {
    const float value = u + acceleration * time;
    return std::abs(value) > V_ ? V_ : value;
}

float Spin::Step(float dt) {
    if (finished_) return 0;
    float delta = 0;
    if (t_ < tT_) {
        const float vp = v_;
        if (t_ + dt <= tA_) {
            v_ = step(vp, A_, dt);
            delta = std::abs((v_ + vp) * dt / 2);
        } else if (t_ >= tA_ + tC_) {
            v_ = step(vp, -D_, dt);
            delta = std::abs((v_ + vp) * dt / 2);
        } else {
            v_ = V_;
            delta = v_ * dt;
            // The frame began while still speeding up, so the shortfall is taken off: speed 380 of
            // 400 with 0.1 seconds of ramp left costs 20 * 0.1 / 2 = 1 degree.
            if (vp < v_) delta += (v_ - vp) * (tA_ - t_) * -0.5f;
            if (t_ + dt > tA_ + tC_) {
                const float into = t_ + dt - tA_ - tC_;
                v_ = step(V_, -D_, into);
                delta -= (V_ - v_) * into;
            }
        }
        t_ += dt;
    } else {
        delta = (t_ - tT_) * v_ / 2;
        // Set on the call after the time has run out, so the caller receives one last step before
        // its loop ends.
        finished_ = true;
    }
    travelled_ += delta;
    return delta;
}

}  // namespace game::wheel
