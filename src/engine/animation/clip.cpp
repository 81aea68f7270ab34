/*
 * Stores animation as tracks of curves, one track for each mix of path, channel and property, next
 * to a list of events sorted by time. The typed methods such as Position and Float pass through
 * Keys, which has GetTrack find or make the track and then puts one key on each of its curves.
 * They return the clip, so calls can be chained.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {
namespace {

// Has to agree with the number of values the typed methods hand to Keys, which reads one for each
// curve without checking.
std::size_t CurveCount(Channel channel) {
    switch (channel) {
        case Channel::Orientation: return 4;
        case Channel::Float:
        case Channel::Active: return 1;
        default: return 3;
    }
}

}  // namespace

Clip::Clip(std::string clipName, WrapMode wrap) : name(std::move(clipName)), wrapMode(wrap) {}

// A set length of 0 counts too, since a negative one means unset. Without a set length, keys up to
// 1 and an event at 1.5 give 1.5.
float Clip::Length() const {
    if (length_ >= 0) return length_;
    float end = 0;
    for (const Track& track : tracks_) {
        for (const Curve& curve : track.curves) end = std::max(end, curve.EndTime());
    }
    for (const ClipEvent& event : events_) end = std::max(end, event.time);
    return end;
}

// The reference holds until the next track is added, as tracks_ may then move its elements.
Track& Clip::GetTrack(std::string_view path, Channel channel, std::string_view property) {
    for (Track& track : tracks_) {
        if (track.path == path && track.channel == channel && track.property == property) return track;
    }
    ++revision_;
    Track& track = tracks_.emplace_back(Track{std::string(path), channel, std::string(property), {}});
    track.curves.resize(CurveCount(channel));
    return track;
}

Clip& Clip::Keys(std::string_view path, Channel channel, std::string_view property, float time,
                 std::initializer_list<float> values, TangentMode mode) {
    Track& track = GetTrack(path, channel, property);
    auto value = values.begin();
    for (Curve& curve : track.curves) curve.AddKey(time, *value++, mode);
    return *this;
}

Clip& Clip::Position(std::string_view path, float time, Vec3 position, TangentMode mode) {
    return Keys(path, Channel::Position, {}, time, {position.x, position.y, position.z}, mode);
}

Clip& Clip::Rotation(std::string_view path, float time, Vec3 degrees, TangentMode mode) {
    return Keys(path, Channel::Rotation, {}, time, {degrees.x, degrees.y, degrees.z}, mode);
}

Clip& Clip::Orientation(std::string_view path, float time, Quat rotation, TangentMode mode) {
    Track& track = GetTrack(path, Channel::Orientation);
    const Curve& w = track.curves[3];
    if (w.KeyCount() > 0) {
        // Compare with the key just before, so the segment between them turns the short way.
        const auto& keys = w.Keys();
        auto before = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
        if (before != keys.begin()) {
            // The index found in w serves x, y and z too, which needs all four curves to have
            // their keys at the same times.
            const std::size_t index = static_cast<std::size_t>(std::prev(before) - keys.begin());
            const Quat previous(track.curves[3].Keys()[index].value, track.curves[0].Keys()[index].value,
                                track.curves[1].Keys()[index].value, track.curves[2].Keys()[index].value);
            // A quaternion and its negative are the same rotation, but the curves between keys
            // differ. After w = 1, a key of w = -0.9 gives a dot of -0.9 and is negated to lie
            // near its neighbour.
            if (glm::dot(previous, rotation) < 0) rotation = -rotation;
        }
    }
    return Keys(path, Channel::Orientation, {}, time, {rotation.x, rotation.y, rotation.z, rotation.w}, mode);
}

Clip& Clip::Scale(std::string_view path, float time, Vec3 scale, TangentMode mode) {
    return Keys(path, Channel::Scale, {}, time, {scale.x, scale.y, scale.z}, mode);
}

Clip& Clip::Float(std::string_view path, std::string_view property, float time, float value,
                  TangentMode mode) {
    return Keys(path, Channel::Float, property, time, {value}, mode);
}

Clip& Clip::Active(std::string_view path, float time, bool active) {
    return Keys(path, Channel::Active, {}, time, {active ? 1.0f : 0.0f}, TangentMode::Constant);
}

Clip& Clip::AddEvent(ClipEvent event) {
    // Goes past events of equal time: one at 0.5 added to 0.2, 0.5 and 0.8 comes third.
    const auto place = std::ranges::upper_bound(events_, event.time, {}, &ClipEvent::time);
    events_.insert(place, std::move(event));
    return *this;
}

}  // namespace engine
