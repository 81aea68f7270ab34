/*
 * Runs a figure through a script of steps, the Point children of a list. SetPointStart puts the
 * target node on the current step and starts it; Update then runs the step each frame and applies
 * the displacement left by Move. Check goes on to the next step once the target is reached or
 * passed, and the list picks that step by group number. When no step is left, OnStop clears the
 * figure and disables the manager. The pause flag and the list of shown models are shared by all
 * managers.
 */
#include "game/presentation/points_manager.h"

#include "engine/physics/character_controller.h"
#include "game/presentation/character_model.h"
#include "game/presentation/model_factories.h"
#include "game/presentation/station_steps.h"
#include "game/run/character.h"

namespace game {
namespace {

constexpr float kTurnRate = 10;         // Of the remaining turn, a second.
constexpr float kControllerFall = -10;  // Units a second, to keep a controller on the ground.
constexpr float kFigureDestroyDelay = 0.1f;

struct StationShared {
    std::vector<std::string> shown;
    bool paused = false;
};

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

std::vector<std::string>& PointsManager::hasShowedModels() {
    return Shared<StationShared>().shown;
}

bool& PointsManager::isApplicationPaused() {
    return Shared<StationShared>().paused;
}

// The list.

void PointList::Collect() {
    wayPoints.clear();
    // Child order is script order. Only direct children count, and those without a Point are
    // passed over.
    for (int i = 0; i < node().ChildCount(); ++i)
        if (const Ref<Point> point = node().Child(i).Get<Point>()) wayPoints.push_back(point);
}

Ref<Point> PointList::operator[](int index) const {
    if (index < 0 || index >= Count()) return {};
    return wayPoints[static_cast<std::size_t>(index)];
}

// Picks the step after the current one by its group, or -1 at the end. Group 0 takes the next step
// in line. A non-zero even group loops: with groups 2, 2, 0 the second step goes back to the
// first. An odd group runs once through its own members: with 1, 0, 1 the first step goes to the
// third, and the third ends the script.
int PointList::CalcNext() const {
    const int i = currentPointId;
    if (i < 0 || i >= Count()) return -1;
    const int g = wayPoints[static_cast<std::size_t>(i)]->group;
    if (g == 0) return i + 1 < Count() ? i + 1 : -1;
    if (g % 2 == 0) {
        for (int step = 1; step <= Count(); ++step) {
            const int j = (i + step) % Count();
            if (wayPoints[static_cast<std::size_t>(j)]->group == g) return j;
        }
        return i;
    }
    for (int j = i + 1; j < Count(); ++j)
        if (wayPoints[static_cast<std::size_t>(j)]->group == g) return j;
    return -1;
}

int PointList::OnBreak() {
    // An ended script has nothing to break out of.
    for (int j = std::max(currentPointId, 0); currentPointId >= 0 && j < Count(); ++j) {
        // Group -1 marks the place to break out to. The search starts at the current step itself,
        // so breaking while on such a step stays there.
        if (wayPoints[static_cast<std::size_t>(j)]->group == -1) return currentPointId = j;
    }
    return currentPointId = -1;
}

// Skips to the step behind the next Wait, calling OnImility on each step passed, the current one
// included. From step 1 with a Wait at 3, steps 1 and 2 get the call and step 4 becomes current.
// With no Wait ahead, or a Wait in last place, it returns -1 and leaves the index alone.
int PointList::WaitNext(PointsManager& manager) {
    for (int j = std::max(currentPointId, 0); currentPointId >= 0 && j < Count(); ++j) {
        Point& point = *wayPoints[static_cast<std::size_t>(j)];
        if (dynamic_cast<Wait*>(&point)) {
            if (j + 1 >= Count()) return -1;
            return currentPointId = j + 1;
        }
        point.OnImility(manager);
    }
    return -1;
}

// Animation controls.

void PointAnimationCtrl::AddClip(const ClipHandle& clip) {
    if (!clip) return;
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player && !player->State(clip->name)) player->AddClip(clip);
}

void PointAnimationCtrl::RemoveClip(const ClipHandle& clip) {
    if (!clip) return;
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player && player->State(clip->name)) player->RemoveClip(clip->name);
}

void PointAnimationCtrl::Play(const std::string& name) {
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player) player->Play(name);
}

void PointAnimationCtrl::CrossFade(const std::string& name, float time) {
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player) player->CrossFade(name, time);
}

void PointAnimationCtrl::CrossFadeQueued(const std::string& name, float time) {
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player) player->CrossFadeQueued(name, time);
}

void PointAnimationCtrl::SetSpeed(const std::string& name, float speed) {
    for (const Ref<ClipPlayer>& player : {anim, follow})
        if (player)
            if (const Ref<ClipState> state = player->State(name)) state->speed = speed;
}

void PointAnimationCtrl::Stop() {
    if (anim) anim->Stop();
}

bool PointAnimationCtrl::IsEnable(const std::string& name) const {
    const Ref<ClipState> state = anim ? anim->State(name) : Ref<ClipState>();
    return state && state->Enabled();
}

Ref<ClipState> PointAnimationCtrl::operator[](const std::string& name) const {
    return anim ? anim->State(name) : Ref<ClipState>();
}

// Freezes the pose of one frame. Frame rate times length is the frame count, so frame 15 of a 2 s
// clip at 30 frames a second is 15 / 60, or 0.25. Zero speed holds the pose there, and the last
// call applies it at once. The clip must have been added first.
void PointAnimationCtrl::Sample(const ClipHandle& clip, int frame) {
    if (!anim || !clip) return;
    const Ref<ClipState> state = anim->State(clip->name);
    if (!state) return;
    state->SetEnabled(true);
    state->SetWeight(1);
    state->speed = 0;
    const float length = clip->frameRate * clip->Length();
    state->SetNormalizedTime(length > 0 ? static_cast<float>(frame) / length : 0);
    anim->Sample();
}

// The manager.

void PointsManager::Awake() {
    // The target is a separate node, not a child, so moving the figure does not drag its goal
    // along.
    if (!target) target = Ref<Node>(Node::Create("Points Target"));
    if (!trans) trans = Ref<Node>(node());
    hasShowedModels().clear();
}

void PointsManager::BindRunner() {
    if (!targetAnim) targetAnim = node().Get<PointAnimationCtrl>();
    // A figure set in the scene is the runner: its path drives the runner's own model.
    if (targetAnim && !targetAnim->anim && thing) {
        const Ref<Character> runner = Character::Instance();
        if (runner && runner->characterModel) targetAnim->anim = runner->characterModel->characterAnimation;
    }
}

void PointsManager::Start() {
    BindRunner();
    isApplicationPaused() = false;
}

void PointsManager::OnApplicationPause(bool paused) {
    isApplicationPaused() = paused;
}

void PointsManager::InitAll() {
    if (!list) return;
    for (const Ref<Point>& point : list->wayPoints)
        if (point) point->OnInit(*this);
}

void PointsManager::Play() {
    isApplicationPaused() = false;
    hasShowedModels().clear();
    // A figure made from the template is dropped before the script starts over. Emptying thing
    // also keeps BindRunner below from taking that figure for the runner.
    if (model && thing) {
        thing->Destroy(kFigureDestroyDelay);
        thing = {};
    }
    if (characterController) characterController->SetEnabled(true);
    SetEnabled(true);
    wait = false;
    // The run may play the script before this manager's own start.
    BindRunner();
    // Steps are set up now only if there is a player to animate. Otherwise this waits for the
    // method that creates the figure, which calls InitAll itself.
    if (targetAnim && targetAnim->anim) InitAll();
    if (!list) return;
    list->Play();
    SetPointStart();
}

// Aims the target node at the current step and starts it. The goal is flattened to y 0: from the
// origin, a step at (3, 5, 4) puts the target at (3, 0, 4) facing (0.6, 0, 0.8). A step that moves
// leaves the figure where it is with its rotation reset; any other puts it straight onto the
// step's own position and rotation.
void PointsManager::SetPointStart() {
    currentPoint = list ? list->CurrentPoint() : Ref<Point>();
    if (!currentPoint) return;
    const Vec3 ground = Flat(currentPoint->node().Position());
    target->SetPosition(ground);
    const Vec3 d = Flat(ground - trans->Position());
    // Normalizing a zero vector would give no usable direction, so a figure already on the spot
    // takes the step's own facing.
    if (glm::length(d) <= 0)
        target->SetRotation(LookRotation(Flat(currentPoint->node().Forward())));
    else
        target->SetRotation(LookRotation(glm::normalize(d)));
    if (currentPoint->move) {
        trans->SetRotation(kNoRotation);
    } else {
        SetTransformTo(currentPoint->node());
    }
    // Comes last, so the step finds the target and the figure already in place.
    currentPoint->OnStart(*this);
}

void PointsManager::BreakLoop() {
    if (!list) return;
    if (currentPoint) currentPoint->OnEnd(*this);
    // With no break step ahead, breaking out of the loop ends the script.
    if (list->OnBreak() < 0) {
        OnStop();
        return;
    }
    SetPointStart();
}

void PointsManager::GoToNextPoint() {
    if (!list) return;
    if (currentPoint) currentPoint->OnEnd(*this);
    if (list->Next() < 0) {
        OnStop();
        return;
    }
    SetPointStart();
}

void PointsManager::OnStop() {
    if (list)
        for (const Ref<Point>& point : list->wayPoints)
            if (point) point->OnWholeEnd(*this);
    onStop();
    // Figures made by this manager hang under its node and go here, along with every reference to
    // them. A runner set in the scene, if the node has no children, stays in thing and so keeps
    // its controller enabled.
    if (node().ChildCount() > 0) {
        for (const Ref<Node>& child : node().Children()) child->Destroy(kFigureDestroyDelay);
        thing = {};
        if (targetAnim) targetAnim->anim = {};
        refrence = {};
    }
    if (!thing && characterController) characterController->SetEnabled(false);
    // With the current step cleared, Update returns at once and SetWait can tell that the manager
    // has stopped.
    currentPoint = {};
    SetEnabled(false);
}

// Raising the flag only records it. Lowering it while it is up goes on to the next step; lowering
// it when it was not up skips ahead past the next Wait.
void PointsManager::SetWait(bool value) {
    if (value) {
        wait = true;
        return;
    }
    if (!list || list->currentPointId == -1) {
        wait = false;
        // A stopped manager has nothing left to end.
        if (currentPoint) OnStop();
        return;
    }
    if (wait) {
        wait = false;
        GoToNextPoint();
        return;
    }
    if (!currentPoint) return;
    list->WaitNext(*this);
    SetPointStart();
}

void PointsManager::Update() {
    if (isApplicationPaused() || !currentPoint) return;
    // A step may end the script and so clear the current step: keep it for the frame.
    const Ref<Point> point = currentPoint;
    if (point->OnUpdate(*this)) {
        if (characterController && characterController->Enabled()) {
            // velocity is a displacement for this frame, not a speed, so the fall is scaled by the
            // frame time: at 0.02 s it is -0.2 units. It replaces any height the step has set.
            velocity.y = kControllerFall * Time::Delta();
            characterController->Move(velocity);
        } else {
            velocity.y = 0;
            trans->SetPosition(trans->Position() + velocity);
        }
    }
    // Cleared every frame, so a step must call Move again in each frame it wants to travel.
    velocity = {};
}

void PointsManager::Check() {
    const Vec3 d = Flat(target->Position() - trans->Position());
    // The second test catches a figure that overshoots in one frame. With the target at z 10
    // facing +z and the figure at 10.4, the difference is -0.4 along the facing, so the step is
    // done even if the threshold is smaller than 0.4.
    if (glm::length(d) < pointToPointThreshold || glm::dot(d, target->Forward()) < 0) GoToNextPoint();
}

void PointsManager::Move(float delta) {
    velocity = target->Forward() * delta;
}

void PointsManager::RotateTowards(Quat to) {
    // At 0.02 s a frame this turns a fifth of what is left, so the turn slows as it nears the
    // goal. The clamp stops a frame longer than 0.1 s from turning too far.
    const float t = Clamp01(kTurnRate * Time::Delta());
    Quat from = trans->Rotation();
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round. The blend shortens the quaternion, hence the normalize after it.
    if (glm::dot(from, to) < 0) from = -from;
    trans->SetRotation(glm::normalize(glm::lerp(from, to, t)));
}

void PointsManager::RotatoToTarget() {
    RotateTowards(target->Rotation());
}

void PointsManager::RotatoToPoint() {
    if (currentPoint) RotateTowards(currentPoint->node().Rotation());
}

float PointsManager::GetDistanceToTarget() const {
    // Counts height as well, unlike Check, which measures on the ground plane.
    return glm::distance(target->Position(), trans->Position());
}

void PointsManager::SetTransformToTarget() {
    SetTransformTo(*target);
}

void PointsManager::SetTransformTo(const Node& t) {
    trans->SetPosition(t.Position());
    trans->SetRotation(t.Rotation());
}

void PointsManager::SetPositionAccordingRefrence(Vec3 p) {
    // The reference is the head bone of a built sample, so a figure made from the model template
    // does not get one here.
    if (!refrence) return;
    trans->SetPosition(refrence->LocalPosition() + p);
    refrence->SetRotation(trans->Rotation());
}

void PointsManager::PlaySound(const AudioClipInfo* info, bool loop) {
    if (!info || !audioSource || !info->Clip) return;
    audioSource->clip = info->Clip;
    audioSource->loop = loop;
    // Volume and pitch are drawn anew on each call within the clip's ranges, so repeats of one
    // sound differ.
    audioSource->volume = soundRandom_.Range(info->minVolume, info->maxVolume);
    audioSource->pitch = soundRandom_.Range(info->minPitch, info->maxPitch);
    audioSource->rolloff = info->Rollof;
    audioSource->Play();
}

void PointsManager::StopSound() {
    if (audioSource) audioSource->Stop();
}

void PointsManager::InitializeCharacterModel(const Node& /*point*/, const std::string& name, int themeId) {
    // Only the first request builds a figure; while one stands, later ones change nothing.
    if (thing) return;
    const Ref<CharacterModelSampleFactory> factory = CharacterModelSampleFactory::Instance();
    const Ref<CharacterModelSample> sample =
        factory ? factory->BuildCharacterModelSample(name, themeId) : Ref<CharacterModelSample>();
    if (!sample) return;
    Node& figure = sample->node();
    figure.SetParent(Ref<Node>(node()), false);
    figure.SetLocalPosition({});
    figure.SetLocalRotation(kNoRotation);
    thing = Ref<Node>(figure);
    if (targetAnim) targetAnim->anim = figure.GetInChildren<ClipPlayer>(Search::IncludeInactive);
    refrence = sample->BoneHead();
    hasShowedModels().push_back(name);
    // Must follow the binding of the figure's clip player, since Play leaves the steps' setup
    // undone while there is none.
    InitAll();
}

void PointsManager::InitializedModel(Vec3 localPos, Vec3 localEuler) {
    if (!model) return;
    Node& figure = node().InstantiateChild(model);
    figure.SetLocalPosition(localPos);
    figure.SetLocalEulerAngles(localEuler);
    thing = Ref<Node>(figure);
    // The figure's own clips: without them its steps would neither animate nor walk.
    if (targetAnim && !targetAnim->anim)
        targetAnim->anim = figure.GetInChildren<ClipPlayer>(Search::IncludeInactive);
    InitAll();
}

// Follows the master across the ground but keeps to the parent's height. Under an unrotated,
// unscaled parent at y 2, a master at (3, 7, 4) puts the node at (3, 2, 4): the world position is
// set first, then the local height is zeroed.
void PointConstraint::LateUpdate() {
    if (!master) return;
    const Vec3 m = master->Position();
    node().SetPosition({m.x, 0, m.z});
    Vec3 local = node().LocalPosition();
    local.y = 0;
    node().SetLocalPosition(local);
}

}  // namespace game
