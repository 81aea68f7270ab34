// Pools of copies of one object, so that many overlapping plays of a sound need no new objects once
// the pool is full. A pool makes copies up to its maximum and then hands out the free ones.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace game {

// One pooled copy.
class AbsRecycleItem {
public:
    virtual ~AbsRecycleItem() = default;
    virtual bool IsUsing() const = 0;
    virtual void Release() = 0;
    virtual void Retain() = 0;
};

// A copy of a sound's object: retained, it plays; released, it stops and is free again.
class AudioRecycleItem : public AbsRecycleItem {
public:
    explicit AudioRecycleItem(Ref<AudioSource> source) : audio(source) {}

    bool IsUsing() const override { return isUsing; }
    void Release() override;
    void Retain() override;

    Ref<AudioSource> audio;
    bool isUsing = false;
};

template <std::derived_from<AbsRecycleItem> T>
class AbsRecycle : public Component {
public:
    static constexpr int kCopiesPerFrame = 4;  // Of the gradual warm-up.

    Ref<Node> origGo;  // What is copied; the pool's own node unless set.
    std::vector<std::unique_ptr<T>> recycleItems;
    int max = 20;

    // Wraps a fresh copy of origGo.
    virtual std::unique_ptr<T> NewRecycleItem(Node& copy) = 0;

    // A new copy while there is room, else the first free one; retained. Null when all are in use.
    virtual T* Retain() {
        if (static_cast<int>(recycleItems.size()) < max) {
            T& item = *recycleItems.emplace_back(NewRecycleItem(origGo->Clone(node())));
            item.Retain();
            return &item;
        }
        for (const std::unique_ptr<T>& item : recycleItems) {
            if (!item->IsUsing()) {
                item->Retain();
                return item.get();
            }
        }
        return nullptr;
    }

    // Fills the pool a few copies a frame.
    virtual void WarmUp() { StartRoutine(WarmUpC()); }
    virtual Routine WarmUpC() {
        while (static_cast<int>(recycleItems.size()) < max) {
            for (int i = 0; i < kCopiesPerFrame && static_cast<int>(recycleItems.size()) < max; ++i) {
                try {
                    Node& copy = origGo->Clone(node());
                    recycleItems.push_back(NewRecycleItem(copy));
                    copy.SetActive(false);
                } catch (const std::exception& error) {
                    Log::Error("{}", error.what());
                    co_return;
                }
            }
            co_await NextFrame{};
        }
    }

protected:
    void Awake() override {
        if (!origGo) origGo = node();
    }
};

// The pool of one sound of the audio player.
class AudioSoundRecycle : public AbsRecycle<AudioRecycleItem> {
public:
    std::unique_ptr<AudioRecycleItem> NewRecycleItem(Node& copy) override;
    // Every copy at once.
    void WarmUp() override;
    void Pause();
    void Stop();
};

}  // namespace game
