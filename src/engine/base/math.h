// Vectors, rotations, colours and the blends built on them.
// Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// GLM leaves `Vec3 v;` uninitialised: write `Vec3 v{};` and `Quat q = kNoRotation;`.
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(std::uint32_t rrggbb, float alpha = 1) {
        return Bytes(rrggbb >> 16 & 0xFF, rrggbb >> 8 & 0xFF, rrggbb & 0xFF).WithAlpha(alpha);
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above; alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An axis-aligned box.
struct Bounds {
    Vec3 min{}, max{};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const;
    // Inline: the contact world's queries test it on every collider in their cells.
    bool Intersects(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    void Encapsulate(Vec3 point);
    // The smallest axis-aligned box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
    // This box, which has just moved by `motion` into `other`, moved back to where the two first met;
    // unmoved if they touched all along.
    Bounds AtFirstTouch(Vec3 motion, const Bounds& other) const;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

// Lerp and Slerp hold t to 0..1; LerpUnclamped runs on past the ends.
template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
// Where `value` lies between the two, as 0..1; 0 if they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
// One step of critically damped smoothing, which never passes the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

float Repeat(float value, float length);  // Wraps into 0..length.
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  // The short way round, -180..180.
int RoundToInt(double value);            // Halves go to the even neighbour.
bool Approximately(float a, float b);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
// Turns about z, then x, then y. Positive x pitches down; positive y turns right.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
Vec3 EulerAngles(Quat rotation);  // Each in 0..360.
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
