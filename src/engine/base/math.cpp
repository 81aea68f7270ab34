/*
 * Computes blends, smoothing steps, wrapped angles, boxes and rotations. The clamped blends hold t
 * to 0..1 and pass it to LerpUnclamped, both SmoothDamp overloads share one template, and Euler is
 * built from AngleAxis. Nothing here keeps state: the velocity of a SmoothDamp belongs to the
 * caller, who hands the same variable back at each step.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite when smoothTime is 0.
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // Approximates exp(-x); for x of 0 or more it stays within 0..1, so a long frame cannot make
    // the motion blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T change = current - target;
    const T push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const T result = target + (change + push) * decay;
    // The product is positive only when the result lies beyond the target as seen from the start:
    // going from 0 to 10, a result of 11 gives 10 * 1. Then the step ends on the target, at rest.
    if (glm::dot(target - current, result - target) <= 0) return result;
    velocity = T{};
    return target;
}

}  // namespace

bool Bounds::Contains(Vec3 point) const {
    // The point is taken as a box of no size, so one on a face counts as inside.
    return Intersects({point, point});
}

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Extents();
    // Absolute values add up the furthest reach of the three turned axes: half extents of 1 turned
    // 45 degrees about z reach 0.707 + 0.707 = 1.414 along x and y.
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Bounds Bounds::AtFirstTouch(Vec3 motion, const Bounds& other) const {
    // Going back along the motion, each axis keeps them overlapping only so far; the nearest of
    // those limits is where they met.
    float touch = 1;
    // A box that moved 4 along x and now ends at 5, inside one starting at 4, gets (5 - 4) / 4 =
    // 0.25 and goes back by 1. An axis without motion sets no limit.
    for (int axis = 0; axis < 3; ++axis) {
        const float step = motion[axis];
        if (step > 0) touch = std::min(touch, std::max(0.0f, (max[axis] - other.min[axis]) / step));
        if (step < 0) touch = std::min(touch, std::max(0.0f, (min[axis] - other.max[axis]) / step));
    }
    const Vec3 offset = motion * touch;
    return {min - offset, max - offset};
}

float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.156.
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target
                                                 : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The zero test matters for a negative maxStep, which moves away from the target: at distance
    // 0 it would divide by zero.
    return distance <= maxStep || distance == 0 ? target
                                                : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
    // Floor rounds down, so negative values wrap too: -30 with length 360 gives -30 + 360 = 330.
    // The clamp catches rounding at the ends.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // For value 5 and length 3, Repeat gives 5 of 6, and 3 - |5 - 3| = 1: on the way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

int RoundToInt(double value) {
    // Clamped before the cast, because converting NaN or a double out of int's range is undefined.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::nearbyint(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, so only 0 itself matches 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The forward column's y is minus the sine of the pitch. Rounding can push it just past 1,
    // where asin would give NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    const bool upright = std::abs(sinPitch) < 0.999999f;  // Otherwise yaw and roll are one turn.
    const Vec3 radians{std::asin(sinPitch),
                       upright ? std::atan2(m[2].x, m[2].z) : std::atan2(-m[0].z, m[0].x),
                       upright ? std::atan2(m[0].y, m[1].y) : 0};
    // -90 becomes 270, but a tiny negative angle left by rounding becomes 0 instead of nearly 360.
    const auto wrap = [](float angle) { return angle < -1e-3f ? angle + 360 : std::max(angle, 0.0f); };
    return {wrap(radians.x * kRadToDeg), wrap(radians.y * kRadToDeg), wrap(radians.z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so another axis that is surely not parallel to it
    // takes its place.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scales first, then rotates, then moves.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
