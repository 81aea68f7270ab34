// One clip on one player, under a name: how far it has played, how fast, how strongly, on which
// layer and over which part of the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

class ClipState : public Tracked {
public:
    ClipState(std::string name, ClipHandle clip);

    const std::string& Name() const { return name_; }
    const ClipHandle& GetClip() const { return clip_; }

    float speed = 1;
    int layer = 0;  // Higher layers are laid over lower ones.
    WrapMode wrapMode;

    // A playing state is enabled; enabling a stopped one plays it from where it stands.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Setting the weight ends any fade of it.
    float Weight() const { return weight_; }
    void SetWeight(float weight);

    // Seconds since the start. It runs on past the length while looping, bouncing or holding, so
    // the normalized time counts the passes. Setting it fires no event for the stretch skipped.
    float Time() const { return time_; }
    void SetTime(float seconds);
    float NormalizedTime() const;
    void SetNormalizedTime(float fraction);
    float Length() const { return clip_->Length(); }

    // Limits the state to these nodes (and, if recursive, everything below them).
    void AddMixingTransform(Ref<Node> node, bool recursive = true);
    void RemoveMixingTransform(Ref<Node> node);

private:
    friend class ClipPlayer;

    struct Mixing {
        Ref<Node> node;
        bool recursive;
    };
    struct Binding {
        Ref<Node> node;
        bool used = false;  // Within the mixing transforms.
    };

    void Start(std::int64_t frame);
    void Halt();
    // Where in the clip the present time falls.
    float ClipTime() const;
    // Play that has run out: a single pass past its end, or held past it.
    bool Finished() const;

    std::string name_;
    ClipHandle clip_;
    bool enabled_ = false;
    float weight_ = 0;
    float time_ = 0;

    bool fading_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // Weight per second.
    bool stopWhenFaded_ = false;
    std::int64_t fadeFrame_ = -1;  // Like time, a fade stands still in the frame it was asked for.

    std::int64_t startedFrame_ = -1;  // Time stands still in the frame a play begins.
    bool fresh_ = false;              // Events at the very start are still due.
    std::uint32_t serial_ = 0;        // Moves on whenever play is restarted, stopped or moved.

    std::vector<Mixing> mixing_;
    std::vector<Binding> bindings_;
    const Node* boundTo_ = nullptr;
    int boundRevision_ = -1;
};

}  // namespace engine
