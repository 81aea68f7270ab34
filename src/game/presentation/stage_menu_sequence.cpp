/*
 * Plays one clip after another on a ClipPlayer through a coroutine that OnUpdate steps once a
 * call. A start adds the missing clips first, then builds the routine and takes its first step, so
 * the first clip already plays within the start call. The variants supply Choose, while Cycle does
 * the playing and timing. A stop lowers isPlay and zeroes animationTime; the routine notices in
 * later steps, resets the variant through Ended and releases itself.
 */
#include "game/presentation/stage_menu_sequence.h"

#include "game/presentation/character_model.h"
#include "game/run/character.h"

namespace game {
namespace {

void AddMissing(ClipPlayer* player, const ClipHandle& clip) {
    if (player && clip && !player->State(clip->name)) player->AddClip(clip);
}

void RemoveHeld(ClipPlayer* player, const ClipHandle& clip) {
    if (player && clip && player->State(clip->name)) player->RemoveClip(clip->name);
}

}  // namespace

void StageMenuSequence::StartPlayIdleRummagesAnimation() {
    animationRoutine = Play();
    animationRoutine.Step();
}

void StageMenuSequence::StopPlayIdleRummagesAnimation() {
    isPlay = false;
    animationTime = 0;
}

void StageMenuSequence::OnNewGameStart() {
    StageMenuSequence::StopPlayIdleRummagesAnimation();
}

void StageMenuSequence::OnUpdate() {
    if (animationRoutine) animationRoutine.Step();
}

Routine StageMenuSequence::Play() {
    co_await NextFrame{};
}

Routine StageMenuSequence::Cycle() {
    isPlay = true;
    for (;;) {
        if (!isPlay) break;
        const ClipHandle clip = Choose();
        if (anim && clip) anim->Play(clip->name);
        animationTime = clip ? clip->Length() : 0;
        while (animationTime > 0) {
            animationTime -= Time::Delta();
            co_await NextFrame{};
        }
        // Keeps a step finite: with no clip, or one of length 0, the loop above never waits, and
        // without this wait the outer loop would spin inside a single Step.
        co_await NextFrame{};
    }
    isPlay = false;
    Ended();
    animationRoutine = {};  // Freed once this step is over.
}

// Random.

void RandomMode::Start() {
    if (anim) return;
    const Ref<Character> runner = Character::Instance();
    if (runner && runner->characterModel) anim = runner->characterModel->characterAnimation;
}

void RandomMode::StartPlayIdleRummagesAnimation() {
    if (const Ref<Character> runner = Character::Instance()) {
        runner->node().SetPosition(node().Position());
        runner->node().SetRotation(node().Rotation());
    }
    for (const ClipHandle& clip : idelRummages) AddMissing(anim.Get(), clip);
    selectClip = {};
    StageMenuSequence::StartPlayIdleRummagesAnimation();
}

void RandomMode::StopPlayIdleRummagesAnimation() {
    for (const ClipHandle& clip : idelRummages) RemoveHeld(anim.Get(), clip);
    StageMenuSequence::StopPlayIdleRummagesAnimation();
}

Routine RandomMode::Play() {
    candidates_.clear();
    return Cycle();
}

// The list grows with each choice. With clips A, B and C the first call lists all three; if A is
// drawn, the second call appends B and C, so A keeps one chance in five and can still repeat.
ClipHandle RandomMode::Choose() {
    for (const ClipHandle& clip : idelRummages)
        if (clip != selectClip) candidates_.push_back(clip);
    if (candidates_.empty()) return selectClip = {};
    selectClip =
        candidates_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates_.size())))];
    return selectClip;
}

// In order.

void OrderMode::StartPlayIdleRummagesAnimation() {
    for (const ClipHandle& clip : orders) AddMissing(anim.Get(), clip);
    selectIndex = -1;
    StageMenuSequence::StartPlayIdleRummagesAnimation();
}

void OrderMode::StopPlayIdleRummagesAnimation() {
    for (const ClipHandle& clip : orders) RemoveHeld(anim.Get(), clip);
    StageMenuSequence::StopPlayIdleRummagesAnimation();
}

ClipHandle OrderMode::Choose() {
    if (orders.empty()) return {};
    // Starting from -1, three clips give 0, 1, 2 and then 2 again: the last clip repeats until a
    // stop.
    selectIndex = std::min(selectIndex + 1, static_cast<int>(orders.size()) - 1);
    return orders[static_cast<std::size_t>(selectIndex)];
}

// One clip.

void LoopMode::StartPlayIdleRummagesAnimation() {
    AddMissing(anim.Get(), loopClip);
    StageMenuSequence::StartPlayIdleRummagesAnimation();
}

void LoopMode::StopPlayIdleRummagesAnimation() {
    RemoveHeld(anim.Get(), loopClip);
    StageMenuSequence::StopPlayIdleRummagesAnimation();
}

}  // namespace game
