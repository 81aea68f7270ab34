/*
 * Runs a menu character's blinking and its idle cycle. Begin sets the flags for one of three
 * cycles, adds that cycle's clips to the clip player and starts a fresh Run routine; Update steps
 * the routine frame by frame, and StopIdleAnimations removes clips and drops it. CycleClips reads
 * the same flags, so they have to be set before clips are added and stay unchanged until they are
 * removed. Blinking keeps its own window of game time, and the idle cycle only switches it on and
 * off.
 */
#include "game/presentation/avatar_animations.h"

#include <array>

namespace game {
namespace {

constexpr float kTurntableSpeed = 50;  // Degrees a second, in the unlock cycle.
constexpr int kMinBreaths = 2, kMaxBreaths = 4;
const Vec3 kHandOffset{0.8f, 0, 0};

struct PropIdle {
    std::string_view body;
    Ref<ClipPlayer> CharacterModel::*prop;
    std::string_view suffix;
};

// Body names are matched whole, so "UT_B_03_00_idle" brings the heart while "UT_B_03_00_idle2"
// brings the flower. The suffix is appended to the body's name to get the prop's clip.
constexpr std::array kPropIdles{
    PropIdle{"UT_B_01_00_alert", &CharacterModel::PlayBall, "_q"},
    PropIdle{"UT_B_01_00_idle", &CharacterModel::PlayBall, "_q"},
    PropIdle{"UT_B_01_00_idle_2", &CharacterModel::PlayBall, "_q"},
    PropIdle{"UT_B_03_00_idle2", &CharacterModel::Flower, "_hua"},
    PropIdle{"UT_B_03_00_idle", &CharacterModel::Heart, "_heart"},
};

std::string NameOf(const ClipHandle& clip) {
    return clip ? clip->name : std::string();
}

void AddTo(ClipPlayer& player, const ClipHandle& clip) {
    if (clip) player.AddClip(clip, clip->name);
}

// The state check lets a clip that was never added, or that stands twice in a list, pass without a
// second removal.
void RemoveFrom(ClipPlayer& player, const ClipHandle& clip) {
    if (clip && player.State(clip->name)) player.RemoveClip(clip->name);
}

}  // namespace

// Blinking.

void AvatarEyeAnimation::ShowClosed(bool closed) {
    if (closedEyes) closedEyes->SetEnabled(closed);
}

void AvatarEyeAnimation::StartAnimatingEyes() {
    // The first blink is due at this wait taken as a time of the game clock.
    waitForBlinkEndTime = Random::Range(blinkWaitTimeMin, blinkWaitTimeMax);
    blinkEndTime = waitForBlinkEndTime + blinkTime;
    animating = true;
}

void AvatarEyeAnimation::StopAnimatingEyes() {
    animating = false;
    ShowClosed(false);
}

// Only moves the blink window to the present; the next Update closes the eyes, and only while
// animating. Forced at 12.0 with a blink time of 0.1, they stay closed until 12.1, after which a
// new wait is drawn.
void AvatarEyeAnimation::ForceBlink() {
    waitForBlinkEndTime = Time::Now();
    blinkEndTime = waitForBlinkEndTime + blinkTime;
}

void AvatarEyeAnimation::ChangeMat(const std::shared_ptr<Material>& m) {
    if (closedEyes) closedEyes->SetSharedMaterial(m);
}

void AvatarEyeAnimation::Update() {
    if (!animating) {
        ShowClosed(false);
        return;
    }
    if (!closedEyes) return;
    // Equal limits are allowed and give a fixed wait. With the limits reversed, the eyes stay as
    // they are and the error is logged again each frame.
    if (blinkWaitTimeMax < blinkWaitTimeMin) {
        Log::Error(
            "AvatarEyeAnimation: You need to make blinkWaitTimeMax larger then or equal blinkWaitTimeMin");
        return;
    }
    const float now = Time::Now();
    if (now < waitForBlinkEndTime) return;
    if (now < blinkEndTime) {
        ShowClosed(true);
        return;
    }
    // The window has passed, so the next one is counted from now: at 10.0, a draw of 3 closes the
    // eyes from 13.0 to 13.1. A frame that jumps over a whole window skips that blink.
    ShowClosed(false);
    waitForBlinkEndTime = now + Random::Range(blinkWaitTimeMin, blinkWaitTimeMax);
    blinkEndTime = waitForBlinkEndTime + blinkTime;
}

// The idle cycle.

void AvatarAnimations::SetUp() {
    // The name lists below are appended to, so a second pass would double them.
    if (_hasInited) return;
    _hasInited = true;
    eyeAnimation = node().Get<AvatarEyeAnimation>();
    Target = node().GetInParent<ClipPlayer>();
    celebrateName = NameOf(Celebrate);
    breathName = NameOf(Breath);
    startClipName = NameOf(startClip);
    for (const ClipHandle& clip : Idles) IdlesName.push_back(NameOf(clip));
    for (const ClipHandle& clip : HighscorePopup) HighscoreName.push_back(NameOf(clip));
    for (const ClipHandle& clip : UnlockPopup) UnlockPopupName.push_back(NameOf(clip));
    if (!Target)
        Log::Error("AvatarAnimations: No animation component for avatar animations ({})", node().Path());
}

void AvatarAnimations::Begin(Cycle cycle) {
    SetUp();
    PlayIdleAnimations = true;
    Paused = false;
    // Together with the next two lines this leaves at most one of the two flags set; neither set
    // means the normal cycle.
    if (cycle != Cycle::Unlock) useHighscoreIdles = cycle == Cycle::Highscore;
    useUnlockIdles = cycle == Cycle::Unlock;
    if (useUnlockIdles) useHighscoreIdles = false;
    if (Target) {
        if (cycle == Cycle::Normal) AddTo(*Target, Breath);
        // The high-score cycle opens with the celebration, and only where a greeting exists.
        if (cycle != Cycle::Unlock) {
            useStartClip = static_cast<bool>(startClip);
            if (useStartClip) AddTo(*Target, cycle == Cycle::Highscore ? Celebrate : startClip);
        }
        for (const ClipHandle& clip : CycleClips()) AddTo(*Target, clip);
    }
    if (eyeAnimation && !eyeAnimation->IsAnimating()) eyeAnimation->StartAnimatingEyes();
    // Replaces any run still in progress. The first step is taken here, so the opening clip starts
    // at once instead of at the next Update.
    routine = Run();
    routine.Step();
}

void AvatarAnimations::StartIdleAnimations() {
    Begin(Cycle::Normal);
}

void AvatarAnimations::StartHighscoreAnimations() {
    Begin(Cycle::Highscore);
}

void AvatarAnimations::StartUnlockAnimations() {
    Begin(Cycle::Unlock);
}

void AvatarAnimations::StopIdleAnimations() {
    PlayIdleAnimations = false;
    // A model that never started has nothing to stop.
    if (Target) {
        RemoveFrom(*Target, Breath);
        // The flags still hold what the last Begin chose, which tells whose clips to take out.
        if (useHighscoreIdles) {
            for (const ClipHandle& clip : HighscorePopup) RemoveFrom(*Target, clip);
        } else if (useUnlockIdles) {
            RemoveFrom(*Target, Celebrate);
            for (const ClipHandle& clip : UnlockPopup) RemoveFrom(*Target, clip);
        } else {
            RemoveFrom(*Target, startClip);
            for (const ClipHandle& clip : Idles) RemoveFrom(*Target, clip);
        }
    }
    if (eyeAnimation && eyeAnimation->IsAnimating()) eyeAnimation->StopAnimatingEyes();
    routine = {};
}

const std::vector<ClipHandle>& AvatarAnimations::CycleClips() const {
    if (useHighscoreIdles) return HighscorePopup;
    if (useUnlockIdles) return UnlockPopup;
    return Idles;
}

void AvatarAnimations::Update() {
    // While paused the routine isn't stepped, so the wait inside it stands still too and later
    // resumes with the time it had left.
    if (PlayIdleAnimations && routine && !Paused) routine.Step();
    // The turntable doesn't depend on the pause. At 50 degrees a second, a full turn takes 7.2
    // seconds.
    if (useUnlockIdles && Target)
        Target->node().SetLocalRotation(Target->node().LocalRotation() *
                                        Euler(0, kTurntableSpeed * Time::Delta(), 0));
}

Ref<CharacterModel> AvatarAnimations::Model() const {
    return node().GetInParent<CharacterModel>();
}

void AvatarAnimations::HideProps() {
    const Ref<CharacterModel> model = Model();
    if (!model) return;
    for (const Ref<ClipPlayer>& prop : {model->PlayBall, model->Flower, model->Heart})
        if (prop && prop->node().ActiveSelf()) prop->node().SetActive(false);
}

// The body plays even without a model or a matching prop. For "UT_B_03_00_idle" the heart is shown
// and plays "UT_B_03_00_idle_heart" from its start, to keep step with the body.
void AvatarAnimations::PlayWithProp(const std::string& name) {
    if (!Target) return;
    Target->Play(name);
    const Ref<CharacterModel> model = Model();
    if (!model) return;
    for (const PropIdle& idle : kPropIdles) {
        if (idle.body != name) continue;
        const Ref<ClipPlayer>& prop = (*model).*idle.prop;
        if (!prop) return;
        prop->node().SetActive(true);
        const std::string clip = name + std::string(idle.suffix);
        prop->Rewind(clip);
        prop->Play(clip);
        return;
    }
}

// The countdown is a member shared by the whole object, so only one wait may run at a time. A wait
// of 0.05 at 0.02 a frame ends after three frames; the overshoot isn't carried over. Zero or less
// returns without giving up a frame.
Routine AvatarAnimations::WaitFor(float seconds) {
    nextTime = seconds;
    while (nextTime > 0) {
        co_await NextFrame{};
        nextTime -= Time::Delta();
    }
}

Routine AvatarAnimations::Run() {
    // A run dropped in the middle of an idle can leave its prop showing.
    HideProps();
    if (useStartClip && !useUnlockIdles) {
        const bool highscore = useHighscoreIdles;
        PlayWithProp(highscore ? celebrateName : startClipName);
        const ClipHandle& opening = highscore ? Celebrate : startClip;
        co_await WaitFor(opening ? opening->Length() : 0);
        // The greeting belongs to the start only; Begin sets the flag anew.
        useStartClip = false;
        HideProps();
    }
    if (eyeAnimation && !eyeAnimation->IsAnimating()) eyeAnimation->StartAnimatingEyes();
    const bool normal = !useHighscoreIdles && !useUnlockIdles;
    const float breath = Breath ? Breath->Length() : 0;
    if (normal) {
        PlayWithProp(breathName);
        co_await WaitFor(breath);
        HideProps();
    }
    while (PlayIdleAnimations) {
        // Gathered anew each round, without empty entries. The vector must outlive the waits
        // below, because the chosen idle is a reference into it.
        std::vector<ClipHandle> clips;
        for (const ClipHandle& clip : CycleClips())
            if (clip) clips.push_back(clip);
        if (!clips.empty()) {
            // The upper bound is exclusive: three clips give an index from 0 to 2.
            const ClipHandle& idle =
                clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
            PlayWithProp(idle->name);
            co_await WaitFor(idle->Length());
            co_await NextFrame{};
            HideProps();
        }
        if (normal) {
            PlayWithProp(breathName);
            // The added one makes the maximum reachable, giving 2, 3 or 4 breaths.
            const int breaths = Random::Range(kMinBreaths, kMaxBreaths + 1);
            for (int i = 0; i < breaths; ++i) {
                // Each breath starts from the clip's beginning, in time with the wait that
                // follows.
                if (Target) Target->Rewind(breathName);
                co_await WaitFor(breath);
            }
            HideProps();
        }
        // A cycle with nothing to play still gives the frame back.
        if (clips.empty() && breath <= 0) co_await NextFrame{};
    }
}

// The hand.

void RightHandCollider::Awake() {
    node().SetActive(false);
}

void RightHandCollider::Enable() {
    node().SetActive(true);
    // Without a model or a right-hand bone, the zone is active but stays under its present parent.
    if (!_characterModel || !_characterModel->BoneRightHand()) return;
    node().SetParent(_characterModel->BoneRightHand(), false);
    // Set after the parent, so that the offset of 0.8 is measured along the hand bone's own x
    // axis.
    node().SetLocalPose(kHandOffset, kNoRotation, Vec3(1));
}

}  // namespace game
