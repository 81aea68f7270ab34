// Plays clips on a node and the nodes below it. Each clip is held in a named state; states on one
// layer replace or cross-fade each other, and higher layers are laid over lower ones by weight.
// Players step in the Animation phase of every frame, on game time, whether or not anything draws.
//
// A request takes effect at once: the state plays, and IsPlaying says so, in the frame of the
// request; its time first moves on in the next frame. Names that the player does not hold are
// ignored. Clips may be added and removed at any time, also from inside an event.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/clip_state.h"
#include "engine/animation/pose_mixer.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };

// Implemented by components on the player's node that answer clip events.
class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    virtual void OnClipEvent(const ClipEvent& event, ClipState& state) = 0;
};

class ClipPlayer : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;  // Seconds.

    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& other);

    ClipHandle clip;                // Played when the player is enabled, if playAutomatically.
    bool playAutomatically = true;  // Also adds `clip` if it is missing.

    // Under the clip's own name unless one is given. A name already held gets the new clip.
    void AddClip(ClipHandle clip, std::string name = {});
    void RemoveClip(std::string_view name);
    void RemoveClip(const ClipHandle& clip);  // Every state that plays it.
    int ClipCount() const { return static_cast<int>(states_.size()); }
    ClipHandle GetClip(std::string_view name) const;
    // Empty when there is no such state.
    Ref<ClipState> State(std::string_view name) const;
    Ref<ClipState> operator[](std::string_view name) const { return State(name); }
    std::vector<Ref<ClipState>> States() const;

    // Plays the state from its start unless it plays already; stops the others of its layer, or
    // all others, and forgets what was queued on that layer. False for an unknown name.
    bool Play();
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state in and the others of its layer (or all others) out, then stops them.
    bool CrossFade(std::string_view name, float fadeLength = kDefaultFade,
                   PlayMode mode = PlayMode::StopSameLayer);
    // Fades only this state's weight towards `targetWeight`, playing it if it was stopped.
    bool Blend(std::string_view name, float targetWeight = 1, float fadeLength = kDefaultFade);
    // The same once everything playing on the state's layer has finished; requests wait their turn
    // in order. A queued cross-fade begins early enough to end as the last of the others ends.
    bool PlayQueued(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool CrossFadeQueued(std::string_view name, float fadeLength = kDefaultFade,
                         PlayMode mode = PlayMode::StopSameLayer);

    // Stopping rewinds and forgets the queues.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    bool IsQueued(std::string_view name) const;

    // Moves every playing state on by `seconds` of game time, firing events, fading and starting what
    // was queued, then poses the nodes. The Animation phase calls it with the frame's game time; a
    // call from inside one of its own events is ignored.
    void Step(float seconds);
    // Poses the nodes for the present times without moving them.
    void Sample();
    // Looks the clips' node paths up again, after the hierarchy below has changed.
    void Rebind();

    // Raised for every event, after the node's ClipEventReceivers.
    Event<const ClipEvent&, ClipState&> OnClipEvent;

    std::unique_ptr<Component> Copy() const override { return std::make_unique<ClipPlayer>(*this); }
    void Remap(const CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Queued {
        std::string name;
        int layer;
        bool crossFade;
        float fadeLength;
        PlayMode mode;
    };

    ClipState* Find(std::string_view name) const;
    void Begin(ClipState& state);
    void StopOthers(const ClipState& state, PlayMode mode, float fadeLength);
    void DropQueue(int layer);
    // Whether this player and the state outlived what an event handler did.
    bool Advance(ClipState& state, float seconds, std::int64_t frame);
    bool FireEvents(ClipState& state, float from, float to, bool includeFrom);
    bool Dispatch(const ClipEvent& event, ClipState& state);
    void StartQueued();
    float SecondsLeft(const ClipState& state) const;  // Infinite for what never ends by itself.
    void Bind(ClipState& state);

    std::vector<std::unique_ptr<ClipState>> states_;
    std::deque<Queued> queue_;
    std::deque<Queued> queueAside_;  // Empty but while a queued clip starts.
    PoseMixer mixer_;
    std::vector<Ref<ClipState>> stepScratch_;
    std::vector<ClipState*> sampleScratch_;
    bool stepping_ = false;
    bool sampling_ = false;
};

}  // namespace engine
