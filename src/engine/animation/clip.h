// A clip: key poses for the nodes below whoever plays it, and events at given times. Clips are made
// in code, shared between players, and may gain keys while they play.
//
//     auto wave = MakeClip("wave", WrapMode::Loop);
//     wave->Rotation("arm", 0, {0, 0, 0}).Rotation("arm", 0.5f, {0, 0, 80}).Rotation("arm", 1, {0, 0, 0});
//     wave->AddEvent({.time = 0.5f, .function = "Step"});
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"

namespace engine {

enum class Channel {
    Position,     // Local position: curves x, y, z.
    Rotation,     // Local rotation as Euler angles in degrees: x, y, z.
    Orientation,  // Local rotation as a quaternion: x, y, z, w.
    Scale,        // Local scale: x, y, z.
    Float,        // A named value that components of the node take (see AnimatedFloatTarget).
    Active,       // The node's active flag: on at 0.5 and above.
};

// A curve set animating one channel of the node at `path`, relative to the player's node ("" is
// the node itself).
struct Track {
    std::string path;
    Channel channel = Channel::Position;
    std::string property;  // For Channel::Float.
    std::vector<Curve> curves;
};

// Sent to the player's node when the playhead passes `time`; `function` says what to do.
struct ClipEvent {
    float time = 0;
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

class Clip {
public:
    explicit Clip(std::string clipName, WrapMode wrap = WrapMode::Once);

    std::string name;
    WrapMode wrapMode;     // The wrap that a new state of this clip starts with.
    float frameRate = 30;  // Key poses a second, for code that counts in frames.

    // The last key or event, unless set.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Key poses, with the given tangents on every curve of the channel.
    Clip& Position(std::string_view path, float time, Vec3 position, TangentMode mode = TangentMode::Auto);
    Clip& Rotation(std::string_view path, float time, Vec3 degrees, TangentMode mode = TangentMode::Auto);
    // Turns the short way from the previous key.
    Clip& Orientation(std::string_view path, float time, Quat rotation, TangentMode mode = TangentMode::Auto);
    Clip& Scale(std::string_view path, float time, Vec3 scale, TangentMode mode = TangentMode::Auto);
    Clip& Float(std::string_view path, std::string_view property, float time, float value,
                TangentMode mode = TangentMode::Auto);
    Clip& Active(std::string_view path, float time, bool active);

    // Keeps the events in time order; events at one time keep the order they were added in.
    Clip& AddEvent(ClipEvent event);
    const std::vector<ClipEvent>& Events() const { return events_; }

    // The track of that channel, made empty when missing. Its curves may be edited freely.
    Track& GetTrack(std::string_view path, Channel channel, std::string_view property = {});
    const std::vector<Track>& Tracks() const { return tracks_; }
    // Moves on whenever a track is added, so players know to bind again.
    int Revision() const { return revision_; }

private:
    Clip& Keys(std::string_view path, Channel channel, std::string_view property, float time,
               std::initializer_list<float> values, TangentMode mode);

    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
    float length_ = -1;
    int revision_ = 0;
};

using ClipHandle = std::shared_ptr<Clip>;

inline ClipHandle MakeClip(std::string name, WrapMode wrap = WrapMode::Once) {
    return std::make_shared<Clip>(std::move(name), wrap);
}

// Implemented by components that take animated values by name, such as a material's colour.
class AnimatedFloatTarget {
public:
    virtual ~AnimatedFloatTarget() = default;
    virtual void SetAnimatedFloat(std::string_view property, float value) = 0;
};

}  // namespace engine
