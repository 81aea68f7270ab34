// The station behind the main menu: each figure on the menu stage (the player's character, the
// guard, the people waiting) follows a script of steps. A `PointList` holds the steps, one child node
// each; a `PointsManager` plays the list for one figure, a step at a time, once a frame.
//
// Groups make a script's shape: group 0 runs straight on, an even group loops for ever, an odd group
// (-1 included) runs once through. A break jumps to the first group -1 step, the exit that leads the
// figure off the menu stage into the run.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "game/prelude.h"

namespace engine {
class CharacterController;
}

namespace game {

class PointsManager;

// One step of a script. Its node's pose is its point.
class Point : public Component {
public:
    bool move = false;  // The step walks the figure; the others make it jump to the point.
    int group = 0;

    // A step overrides what it acts on; the others do nothing.
    virtual void OnStart(PointsManager& manager) = 0;
    virtual void OnEnd(PointsManager&) {}
    // Whether the manager applies the frame's velocity.
    virtual bool OnUpdate(PointsManager&) { return false; }
    // Finished at once without being played, when a script skips ahead.
    virtual void OnImility(PointsManager&) {}
    // Once for every step when a script (re)starts or a new figure appears.
    virtual void OnInit(PointsManager&) {}
    // Once for every step when the script stops.
    virtual void OnWholeEnd(PointsManager&) {}
};

// A step that holds the script until the manager is released.
class Wait;

class PointList : public Component {
public:
    std::vector<Ref<Point>> wayPoints;  // In child order.
    int currentPointId = 0;             // -1 once the script has ended.
    int showgroup = 0;

    // Collects the steps from the children, in child order.
    void Collect();

    int Count() const { return static_cast<int>(wayPoints.size()); }
    int CurrentId() const { return currentPointId; }
    Ref<Point> CurrentPoint() const { return (*this)[currentPointId]; }
    Ref<Point> operator[](int index) const;
    void Play() { currentPointId = 0; }

    // The step after the current one by its group; -1 when the script ends there.
    int CalcNext() const;
    int Next() { return currentPointId = CalcNext(); }
    // The first group -1 step from the current one on, made current; -1 (and ended) when none.
    int OnBreak();
    // Finishes every step up to the next Wait at once and makes the step after it current. -1, and
    // nothing made current, when no Wait with a step after it follows.
    int WaitNext(PointsManager& manager);
};

// The figure's clips, with an optional second player that follows the same requests.
class PointAnimationCtrl : public Component {
public:
    Ref<ClipPlayer> anim;
    Ref<ClipPlayer> follow;

    void AddClip(const ClipHandle& clip);
    void RemoveClip(const ClipHandle& clip);
    void Play(const std::string& name);
    void CrossFade(const std::string& name, float time);
    void CrossFadeQueued(const std::string& name, float time);
    void SetSpeed(const std::string& name, float speed);
    void Stop();
    bool IsEnable(const std::string& name) const;
    Ref<ClipState> operator[](const std::string& name) const;
    // Freezes the figure in that frame of the clip.
    void Sample(const ClipHandle& clip, int frame);
};

// A sound of a moving step, with the ranges its volume and pitch are drawn from.
struct AudioClipInfo {
    AudioClipHandle Clip;
    float minPitch = 1, maxPitch = 1;
    float minVolume = 1, maxVolume = 1;
    Rolloff Rollof = Rolloff::Logarithmic;
};

class PointsManager : public Component {
public:
    // Character names shown on the stage since the last Play of any manager.
    static std::vector<std::string>& hasShowedModels();
    static bool& isApplicationPaused();

    Ref<PointList> list;
    Template model;  // What the step Create makes.
    Ref<Node> target;
    Ref<PointAnimationCtrl> targetAnim;
    Ref<AudioSource> audioSource;
    Ref<Node> thing;  // The figure shown.
    Ref<CharacterController> characterController;
    Ref<Node> trans;  // What the steps move and turn.
    Ref<Node> refrence;
    float pointToPointThreshold = 2;
    Ref<Point> currentPoint;
    Vec3 velocity{};
    Event<> onStop;

    void Play();
    void BreakLoop();
    void GoToNextPoint();
    void OnStop();

    bool GetWait() const { return wait; }
    void SetWait(bool value);

    // Moving steps: done once the figure is near its point on the ground or has passed it.
    void Check();
    void Move(float delta);
    void RotatoToTarget();
    void RotatoToPoint();
    float GetDistanceToTarget() const;
    void SetTransformToTarget();
    void SetTransformTo(const Node& t);
    void SetPositionAccordingRefrence(Vec3 p);
    void PlaySound(const AudioClipInfo* info, bool loop);
    void StopSound();

    void InitializeCharacterModel(const Node& point, const std::string& name, int themeId);
    void InitializedModel(Vec3 localPos, Vec3 localEuler);

    Ref<PointAnimationCtrl> TargetAnim() const { return targetAnim; }
    Ref<Node> Refrence() const { return refrence; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetPointStart();
    void BindRunner();
    void InitAll();
    void RotateTowards(Quat to);

    bool wait = false;
    // The steps' sounds draw their volume and pitch from their own source: how a walk sounds never
    // changes what the game draws next.
    RandomSource soundRandom_{0x57e95};
};

// Keeps its node on the ground under another.
class PointConstraint : public Component {
public:
    Ref<Node> master;

protected:
    void LateUpdate() override;
};

}  // namespace game
