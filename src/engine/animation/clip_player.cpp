/*
 * Plays clips on a node by keeping one state a clip name, with its own time, weight and layer.
 * Play, CrossFade and Blend start states and set up fades, while queued requests wait until their
 * layer has room. Each Step advances the running states and fires their events, starts what is
 * queued, then has Sample mix the weighted states into one pose and write it. Event handlers may
 * stop, restart or destroy states and the player itself, so the code that calls them holds Refs
 * and checks these before it touches a member again.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animation_system.h"
#include "engine/scene/clone.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The time left of a state that does not end by itself. It exceeds any finite fade length, so a
// queued request behind it keeps waiting.
constexpr float kNever = std::numeric_limits<float>::infinity();
// A frame that jumps over more passes than this fires the events of the last ones only.
constexpr int kMostPassesAFrame = 64;

}  // namespace

// The clips are shared, but the states are made anew, so the copy runs on by itself from the same
// times and weights. Bindings are not carried over, as they refer to the nodes of the original.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Component(other), clip(other.clip), playAutomatically(other.playAutomatically) {
    for (const auto& state : other.states_) {
        auto& copy = states_.emplace_back(std::make_unique<ClipState>(state->name_, state->clip_));
        copy->speed = state->speed;
        copy->layer = state->layer;
        copy->wrapMode = state->wrapMode;
        copy->enabled_ = state->enabled_;
        copy->weight_ = state->weight_;
        copy->time_ = state->time_;
        copy->mixing_ = state->mixing_;
    }
}

// The copied mixing entries still refer to the original's nodes until the map has been applied to
// them.
void ClipPlayer::Remap(const CloneMap& map) {
    Component::Remap(map);
    map.Apply(OnClipEvent);
    for (const auto& state : states_) {
        for (ClipState::Mixing& mixing : state->mixing_) map.Apply(mixing.node);
    }
}

void ClipPlayer::Awake() {
    // A copied player arrives with its states, so one of that name is left as it is.
    if (clip && !Find(clip->name)) AddClip(clip);
}

void ClipPlayer::OnEnable() {
    AnimationSystem::Instance().Add(*this);
    // Happens at each enabling, not just the first, and relies on the state that Awake added.
    if (playAutomatically && clip) Play(clip->name);
}

void ClipPlayer::OnDisable() {
    AnimationSystem::Instance().Remove(*this);
}

ClipState* ClipPlayer::Find(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->name_ == name) return state.get();
    }
    return nullptr;
}

// A null clip is turned away because Bind and FireEvents use a state's clip without checking it.
// Under a name already taken, the existing state gets the new clip and keeps its time, weight and
// any Ref held to it.
void ClipPlayer::AddClip(ClipHandle added, std::string name) {
    if (!added) return;
    if (name.empty()) name = added->name;
    if (ClipState* state = Find(name)) {
        state->clip_ = std::move(added);
        // The new clip may have the same revision as the old one, say 2 for two tracks each, and
        // Bind would then keep the old nodes. Revisions start at 0, so -1 matches none.
        state->boundRevision_ = -1;
        return;
    }
    states_.push_back(std::make_unique<ClipState>(std::move(name), std::move(added)));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const auto& state) { return state->name_ == name; });
}

void ClipPlayer::RemoveClip(const ClipHandle& removed) {
    std::erase_if(states_, [&](const auto& state) { return state->clip_ == removed; });
}

ClipHandle ClipPlayer::GetClip(std::string_view name) const {
    const ClipState* state = Find(name);
    return state ? state->clip_ : nullptr;
}

Ref<ClipState> ClipPlayer::State(std::string_view name) const {
    return Find(name);
}

std::vector<Ref<ClipState>> ClipPlayer::States() const {
    std::vector<Ref<ClipState>> all;
    for (const auto& state : states_) all.emplace_back(state.get());
    return all;
}

// A state that is already running keeps its time, so playing it again does not start it over.
// StartQueued halts a finished state first for this reason.
void ClipPlayer::Begin(ClipState& state) {
    if (!state.enabled_) state.Start(Time::FrameCount());
}

// Without a fade the others halt at once. With one, the weight falls by 1 / fadeLength a second:
// over 0.25 seconds that is 4 a second, so a state at weight 0.5 is out after 0.125.
void ClipPlayer::StopOthers(const ClipState& state, PlayMode mode, float fadeLength) {
    for (const auto& other : states_) {
        if (other.get() == &state || !other->enabled_) continue;
        if (mode == PlayMode::StopSameLayer && other->layer != state.layer) continue;
        if (fadeLength > 0) {
            other->fading_ = true;
            other->fadeTarget_ = 0;
            other->fadeRate_ = 1 / fadeLength;
            other->stopWhenFaded_ = true;
            other->fadeFrame_ = Time::FrameCount();
        } else {
            other->Halt();
        }
    }
}

// A direct Play or CrossFade replaces what was waiting on its layer.
void ClipPlayer::DropQueue(int layer) {
    std::erase_if(queue_, [layer](const Queued& queued) { return queued.layer == layer; });
}

bool ClipPlayer::Play() {
    return clip && Play(clip->name);
}

// An unknown name returns false before anything is stopped or dropped from the queue.
bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
    ClipState* state = Find(name);
    if (!state) return false;
    DropQueue(state->layer);
    StopOthers(*state, mode, 0);
    Begin(*state);
    state->SetWeight(1);
    return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    // Also keeps the divisions by fadeLength below from meeting zero.
    if (fadeLength <= 0) return Play(name, mode);
    ClipState* state = Find(name);
    if (!state) return false;
    DropQueue(state->layer);
    StopOthers(*state, mode, fadeLength);
    Begin(*state);
    state->fading_ = true;
    state->fadeTarget_ = 1;
    state->fadeRate_ = 1 / fadeLength;
    state->stopWhenFaded_ = false;
    state->fadeFrame_ = Time::FrameCount();
    return true;
}

// Leaves the other states and the queue alone. A state blended to 0 goes on running: Sample passes
// it over, but its time advances and its events still fire.
bool ClipPlayer::Blend(std::string_view name, float targetWeight, float fadeLength) {
    ClipState* state = Find(name);
    if (!state) return false;
    Begin(*state);
    if (fadeLength <= 0) {
        state->SetWeight(targetWeight);
    } else {
        state->fading_ = true;
        state->fadeTarget_ = targetWeight;
        state->fadeRate_ = 1 / fadeLength;
        state->stopWhenFaded_ = false;
        state->fadeFrame_ = Time::FrameCount();
    }
    return true;
}

// The request holds the name and not the state, which may be removed while it waits. True means
// that it was accepted; it starts right here if the layer has room.
bool ClipPlayer::PlayQueued(std::string_view name, PlayMode mode) {
    const ClipState* state = Find(name);
    if (!state) return false;
    queue_.push_back({std::string(name), state->layer, false, 0, mode});
    StartQueued();
    return true;
}

bool ClipPlayer::CrossFadeQueued(std::string_view name, float fadeLength, PlayMode mode) {
    const ClipState* state = Find(name);
    if (!state) return false;
    queue_.push_back({std::string(name), state->layer, true, fadeLength, mode});
    StartQueued();
    return true;
}

void ClipPlayer::Stop() {
    queue_.clear();
    for (const auto& state : states_) state->Halt();
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = Find(name)) {
        // Otherwise the layer made free by the halt would let the next request start.
        DropQueue(state->layer);
        state->Halt();
    }
}

void ClipPlayer::Rewind() {
    for (const auto& state : states_) state->SetTime(0);
}

void ClipPlayer::Rewind(std::string_view name) {
    if (ClipState* state = Find(name)) state->SetTime(0);
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(states_, [](const auto& state) { return state->enabled_; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->enabled_;
}

bool ClipPlayer::IsQueued(std::string_view name) const {
    return std::ranges::any_of(queue_, [&](const Queued& queued) { return queued.name == name; });
}

// A single pass of 2 seconds at time 1.5 and speed 0.5 has 0.5 / 0.5 = 1 second left. A state
// fading out at weight 0.5 and rate 2 is gone after 0.25 seconds, and the shorter of the two
// counts. That way a loop that is fading out also makes room.
float ClipPlayer::SecondsLeft(const ClipState& state) const {
    float left = kNever;
    if (state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Hold) {
        left = state.speed > 0 ? std::max(0.0f, state.Length() - state.time_) / state.speed : kNever;
    }
    if (state.fading_ && state.stopWhenFaded_ && state.fadeRate_ > 0) {
        left = std::min(left, state.weight_ / state.fadeRate_);
    }
    return left;
}

void ClipPlayer::StartQueued() {
    // One request a layer at a time: the first waiting on each layer that has room for it.
    for (std::size_t i = 0; i < queue_.size();) {
        const Queued& waiting = queue_[i];
        bool earlier = false;
        for (std::size_t j = 0; j < i; ++j) earlier = earlier || queue_[j].layer == waiting.layer;
        ClipState* state = Find(waiting.name);
        if (!state) {
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The layer is free when the last of its running states is done, so the longest time
        // counts.
        float left = 0;
        for (const auto& other : states_) {
            if (other->enabled_ && other->layer == waiting.layer && !other->Finished())
                left = std::max(left, SecondsLeft(*other));
        }
        // A cross-fade may begin while the old state still has its fade length to go; a plain play
        // waits for the end.
        const float room = waiting.crossFade ? waiting.fadeLength : 0;
        if (earlier || left > room) {
            ++i;
            continue;
        }
        // Taken out before the erase, which ends the use of waiting. The index stays, as the next
        // request moves into this place and is then measured against the state just started.
        const Queued queued = std::move(queue_[i]);
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
        // Queued play of what just ran out starts it over.
        if (state->Finished()) state->Halt();
        // Starting it would drop what waits on its layer, which is to go on waiting: the queue is
        // set aside meanwhile, in a list kept for it, since a fresh one allocates.
        queueAside_.swap(queue_);
        // Fades over what is really left: with 0.25 seconds to go, a fade of 0.3 takes 0.25, so
        // both end together. The small minimum keeps CrossFade from turning into Play.
        if (queued.crossFade) {
            CrossFade(queued.name, std::max(left, 1e-4f), queued.mode);
        } else {
            Play(queued.name, queued.mode);
        }
        queue_.swap(queueAside_);
        queueAside_.clear();
    }
}

void ClipPlayer::Step(float seconds) {
    // A handler that calls Step from within a step would otherwise clear the list being walked.
    if (stepping_) return;
    const Ref<ClipPlayer> self(this);
    const std::int64_t frame = Time::FrameCount();
    // A disabled player can be stepped by a direct call and then runs to the end. The check in the
    // loop breaks off just for one that was active at the start and was switched off by a handler.
    const bool running = IsActiveAndEnabled();
    // Kept between frames so that a step allocates nothing; event handlers may change states_.
    std::vector<Ref<ClipState>>& playing = stepScratch_;
    playing.clear();
    for (const auto& state : states_) {
        if (state->enabled_) playing.emplace_back(state.get());
    }
    stepping_ = true;
    for (const Ref<ClipState>& state : playing) {
        if (!state || !state->enabled_) continue;
        Advance(*state, seconds, frame);
        // The player is gone, so not even stepping_ may be written.
        if (!self) return;
        if (running && !IsActiveAndEnabled()) {
            stepping_ = false;
            return;
        }
    }
    stepping_ = false;
    // Comes before Sample so that a clip started here can already be part of this frame's pose.
    StartQueued();
    Sample();
    // A single pass ends once its last pose has been shown.
    for (const auto& state : states_) {
        // A finished Hold state is not halted, so its last pose goes on being mixed.
        if (state->enabled_ && state->wrapMode == WrapMode::Once && state->Finished()) state->Halt();
    }
    StartQueued();
}

bool ClipPlayer::Advance(ClipState& state, float seconds, std::int64_t frame) {
    const Ref<ClipPlayer> self(this);
    const Ref<ClipState> alive(state);
    // A state started in this frame keeps its time, so its first pose is not skipped by the
    // frame's delta.
    const bool starting = state.startedFrame_ == frame;
    const float from = state.time_;
    const float to = starting ? from : from + seconds * state.speed;
    const bool includeFrom = state.fresh_;
    // Written before the events fire, so a handler that sets another time is not overwritten.
    // Clearing fresh_ makes an event exactly at the starting time fire once.
    state.time_ = to;
    state.fresh_ = false;
    const std::uint32_t serial = state.serial_;
    if (!FireEvents(state, from, to, includeFrom)) return false;
    // A changed serial means that a handler took the state elsewhere, and the fade below would act
    // on the wrong run.
    if (!self || !alive || state.serial_ != serial) return false;

    // A fade begins to move in the frame after it was asked for. At rate 4, a step of 0.05 seconds
    // then moves the weight by 0.2.
    if (state.fading_ && state.fadeFrame_ != frame) {
        state.weight_ = MoveTowards(state.weight_, state.fadeTarget_, state.fadeRate_ * seconds);
        if (state.weight_ == state.fadeTarget_) {
            state.fading_ = false;
            if (state.stopWhenFaded_ && state.weight_ <= 0) state.Halt();
        }
    }
    return true;
}

// Fires what lies after from and up to to, so that an event on the border of two steps fires once.
// Times run on past the clip's length: in a loop of length 1, a step from 0.9 to 1.2 covers passes
// 0 and 1, and an event at 0.1 is due at 1.1. Backward play fires nothing but a fresh state's
// events at its starting time.
bool ClipPlayer::FireEvents(ClipState& state, float from, float to, bool includeFrom) {
    const ClipHandle clip = state.clip_;  // The state may go while its events are handled.
    const std::vector<ClipEvent>& events = clip->Events();
    if (events.empty() || (to <= from && !includeFrom)) return true;
    const Ref<ClipPlayer> self(this);
    const Ref<ClipState> alive(state);
    const std::uint32_t serial = state.serial_;
    const auto due = [&](float at) { return at > from ? at <= to : includeFrom && at == from; };
    const auto fire = [&](const ClipEvent& event) {
        if (!Dispatch(event, state)) return false;
        return self && alive && state.serial_ == serial && state.enabled_;
    };

    const float length = clip->Length();
    const bool repeating = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
    if (!repeating || length <= 0) {
        for (const ClipEvent& event : events) {
            if (due(event.time) && !fire(event)) return false;
        }
        return true;
    }
    // Each pass k covers [k, k + 1) lengths. A bouncing pass runs backwards when k is odd, and its
    // first instant is the last of the pass before, whose events have fired already.
    const bool bouncing = state.wrapMode == WrapMode::PingPong;
    const auto last = static_cast<long>(std::floor(to / length));
    // Bounds the loop when a long step meets a very short clip, such as 1 second over a length of
    // 0.001.
    const long first = std::max(static_cast<long>(std::floor(from / length)), last - kMostPassesAFrame);
    for (long pass = first; pass <= last; ++pass) {
        const float base = static_cast<float>(pass) * length;
        // Compared with 0 because the remainder of a negative odd pass is -1.
        const bool backwards = bouncing && pass % 2 != 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            // Mirrored times run the other way, so the list is read from its end: at length 1,
            // events at 0.2 and 0.8 fall at 1.8 and 1.2 in pass 1.
            const ClipEvent& event = backwards ? events[events.size() - 1 - i] : events[i];
            const float at = base + (backwards ? length - event.time : event.time);
            // An event at time 1 of that clip falls at 1 in pass 0 and at 1 again in pass 1, where
            // it is skipped.
            if (bouncing && pass > 0 && at == base) continue;
            if (due(at) && !fire(event)) return false;
        }
    }
    return true;
}

// The node's components hear of the event before OnClipEvent does. A handler that restarts the
// state does not keep the event from the remaining receivers; just the loss of the player or state
// does.
bool ClipPlayer::Dispatch(const ClipEvent& event, ClipState& state) {
    const Ref<ClipPlayer> self(this);
    const Ref<ClipState> alive(state);
    Node& owner = node();
    // Goes by index and asks for the count each time, as a handler may add or remove components.
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<ClipEventReceiver*>(&owner.ComponentAt(i))) {
            receiver->OnClipEvent(event, state);
            if (!self || !alive) return false;
        }
    }
    OnClipEvent(event, state);
    return self && alive;
}

// Needed when nodes are renamed or moved, or when a missing one appears, since Bind does not
// notice these by itself.
void ClipPlayer::Rebind() {
    for (const auto& state : states_) state->boundRevision_ = -1;
}

void ClipPlayer::Bind(ClipState& state) {
    const auto& tracks = state.clip_->Tracks();
    bool stale = state.boundRevision_ != state.clip_->Revision() || state.boundTo_ != &node();
    for (const ClipState::Binding& binding : state.bindings_)
        stale = stale || (binding.used && !binding.node);
    if (!stale) return;
    // One binding a track, in the same order, because Sample uses one index for both. A new track
    // raises the revision and brings the code back here.
    state.bindings_.assign(tracks.size(), {});
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Ref<Node> target = tracks[i].path.empty() ? Ref<Node>(node()) : node().Find(tracks[i].path);
        bool used = static_cast<bool>(target);
        // An empty mixing list lets the state move every node it finds. Otherwise a target has to
        // be a listed node, or lie within one marked recursive.
        if (used && !state.mixing_.empty()) {
            used = std::ranges::any_of(state.mixing_, [&](const ClipState::Mixing& mixing) {
                return mixing.node &&
                       (target == mixing.node || (mixing.recursive && target->IsWithin(*mixing.node)));
            });
        }
        state.bindings_[i] = {target, used};
    }
    state.boundRevision_ = state.clip_->Revision();
    state.boundTo_ = &node();
}

void ClipPlayer::Sample() {
    if (sampling_) return;  // Asked again by what the pose just written set off.
    std::vector<ClipState*>& sampled = sampleScratch_;
    sampled.clear();
    sampling_ = true;
    for (const auto& state : states_) {
        if (state->enabled_ && state->weight_ > 0) sampled.push_back(state.get());
    }
    // Higher layers first, ties in the order of playing. The list is short: an insertion sort keeps it
    // stable without the buffer a stable sort takes.
    for (std::size_t i = 1; i < sampled.size(); ++i) {
        // The strict comparison leaves equal layers in place: layers 0, 2, 0 become 2, 0, 0 with
        // the two zeros in their old order. The mixer calls below need each layer's states side by
        // side.
        for (std::size_t j = i; j > 0 && sampled[j - 1]->layer < sampled[j]->layer; --j)
            std::swap(sampled[j - 1], sampled[j]);
    }
    for (std::size_t i = 0; i < sampled.size(); ++i) {
        if (i == 0 || sampled[i]->layer != sampled[i - 1]->layer) mixer_.BeginLayer();
        ClipState& state = *sampled[i];
        Bind(state);
        const float time = state.ClipTime();
        const auto& tracks = state.clip_->Tracks();
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            const ClipState::Binding& binding = state.bindings_[t];
            if (binding.used && binding.node) mixer_.Add(*binding.node, tracks[t], time, state.weight_);
        }
        if (i + 1 == sampled.size() || sampled[i + 1]->layer != state.layer) mixer_.EndLayer();
    }
    const Ref<ClipPlayer> self(this);
    // Writing the pose may set off other code, even the end of this player, so sampling_ is reset
    // through the check on self.
    mixer_.Apply();
    if (self) sampling_ = false;
}

}  // namespace engine
