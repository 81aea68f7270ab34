// The character standing in a menu is never still: a greeting, a few breaths, a random idle, more
// breaths and so on, while its eyes blink now and then. Some idles bring a prop (a ball, a flower, a
// heart) that plays its own clip in step with the body. Both animators sit on a rig's body, four
// levels below the character model.
#pragma once

#include <string>
#include <vector>

#include "game/presentation/character_model.h"

namespace game {

class AvatarEyeAnimation : public Component, public SkinMaterialReceiver {
public:
    bool animating = false;
    Ref<MeshRenderer> closedEyes;
    float blinkTime = 0.1f;  // Seconds the eyes stay closed.
    float blinkWaitTimeMax = 5.7f;
    float blinkWaitTimeMin = 0.6f;
    float waitForBlinkEndTime = 0;  // Game time at which the next blink starts.
    float blinkEndTime = 0;

    void StartAnimatingEyes();
    void StopAnimatingEyes();
    void ForceBlink();
    bool IsAnimating() const { return animating; }
    void ChangeMat(const std::shared_ptr<Material>& m);
    void SetSkinMaterial(const std::shared_ptr<Material>& material) override { ChangeMat(material); }

protected:
    void Update() override;

private:
    void ShowClosed(bool closed);
};

class AvatarAnimations : public Component, public AvatarIdleAnimator {
public:
    Ref<ClipPlayer> Target;
    bool PlayIdleAnimations = false;
    ClipHandle Celebrate, Breath, startClip;
    std::vector<ClipHandle> Idles, HighscorePopup, UnlockPopup;
    bool Paused = false;

    void StartIdleAnimations() override;
    void StartHighscoreAnimations() override;
    void StartUnlockAnimations();
    void StopIdleAnimations() override;

    bool HasRoutine() const { return static_cast<bool>(routine); }

protected:
    void Update() override;

private:
    enum class Cycle { Normal, Highscore, Unlock };

    void SetUp();
    void Begin(Cycle cycle);
    Routine Run();
    Routine WaitFor(float seconds);
    void PlayWithProp(const std::string& name);
    void HideProps();
    Ref<CharacterModel> Model() const;
    const std::vector<ClipHandle>& CycleClips() const;

    Routine routine;
    float nextTime = 0;
    bool useHighscoreIdles = false;
    bool useStartClip = false;
    bool useUnlockIdles = false;
    Ref<AvatarEyeAnimation> eyeAnimation;
    std::string celebrateName, breathName, startClipName;
    std::vector<std::string> IdlesName, HighscoreName, UnlockPopupName;
    bool _hasInited = false;
};

// A touch zone on the character's right hand, for a high five.
class RightHandCollider : public Component {
public:
    Ref<CharacterModel> _characterModel;
    Event<> OnHi5Pressed;
    Event<> OnHi5Released;

    void Enable();
    void Pressed() { OnHi5Pressed(); }
    void Released() { OnHi5Released(); }

protected:
    void Awake() override;
};

}  // namespace game
