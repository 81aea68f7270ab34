// Idle rummages for one figure of the menu stage: random clips, clips in a fixed order, or one clip
// over and over. Unlike the station scripts, the owner steps the clip routine by calling OnUpdate
// once a frame.
#pragma once

#include <vector>

#include "engine/animation/clip_player.h"
#include "game/prelude.h"

namespace game {

class StageMenuSequence : public Component {
public:
    float animationTime = 0;  // Seconds left of the clip playing.
    Ref<ClipPlayer> anim;
    bool isPlay = false;

    virtual void StartPlayIdleRummagesAnimation();
    virtual void StopPlayIdleRummagesAnimation();
    void OnUpdate();
    void OnNewGameStart();
    bool HasRoutine() const { return static_cast<bool>(animationRoutine); }

protected:
    virtual Routine Play();
    // The shape every variant shares: choose, play, count the clip down, one step a call.
    Routine Cycle();
    virtual ClipHandle Choose() { return {}; }
    virtual void Ended() {}

    Routine animationRoutine;
};

class RandomMode : public StageMenuSequence {
public:
    std::vector<ClipHandle> idelRummages;
    ClipHandle selectClip;

    void StartPlayIdleRummagesAnimation() override;
    void StopPlayIdleRummagesAnimation() override;

protected:
    void Start() override;
    Routine Play() override;
    ClipHandle Choose() override;
    void Ended() override { selectClip = {}; }

private:
    std::vector<ClipHandle> candidates_;  // Never cleared: clips played less often weigh more.
};

class OrderMode : public StageMenuSequence {
public:
    std::vector<ClipHandle> orders;
    int selectIndex = -1;

    void StartPlayIdleRummagesAnimation() override;
    void StopPlayIdleRummagesAnimation() override;

protected:
    Routine Play() override { return Cycle(); }
    ClipHandle Choose() override;
    void Ended() override { selectIndex = -1; }
};

class LoopMode : public StageMenuSequence {
public:
    ClipHandle loopClip;

    void StartPlayIdleRummagesAnimation() override;
    void StopPlayIdleRummagesAnimation() override;

protected:
    Routine Play() override { return Cycle(); }
    ClipHandle Choose() override { return loopClip; }
};

}  // namespace game
