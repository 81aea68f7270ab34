/*
 * Carries out the steps of a figure's script by driving a PointsManager. OnInit puts a step's
 * clips on the figure, OnStart sets up its clip, timer or speed, and OnUpdate advances it until it
 * calls GoToNextPoint or leaves arrival to the manager's Check. OnImility puts a step's result in
 * place without playing it, and OnWholeEnd takes the clips off again if removeClipAtLast asks for
 * it. The steps reach the animation through the small helpers at the top, which do nothing when
 * there is no figure to animate.
 */
#include "game/presentation/station_steps.h"

#include <algorithm>

#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/presentation/character_model.h"
#include "game/run/character.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

constexpr float kRandomFade = 0.2f;
constexpr std::string_view kFrontScreen = "FrontUI";

// The figure's animation controls, when it has a figure to animate.
PointAnimationCtrl* Anim(PointsManager& manager) {
    PointAnimationCtrl* anim = manager.TargetAnim().Get();
    return anim && anim->anim ? anim : nullptr;
}

void Add(PointsManager& manager, const ClipHandle& clip) {
    if (PointAnimationCtrl* anim = Anim(manager)) anim->AddClip(clip);
}

void RemoveAtLast(PointsManager& manager, bool remove, const ClipHandle& clip) {
    if (!remove) return;
    if (PointAnimationCtrl* anim = Anim(manager)) anim->RemoveClip(clip);
}

void PlayAt(PointsManager& manager, const ClipHandle& clip, float speed) {
    PointAnimationCtrl* anim = Anim(manager);
    if (!anim || !clip) return;
    anim->SetSpeed(clip->name, speed);
    anim->Play(clip->name);
}

// Returns 0 when there is no figure or no state of that name. Callers use the result as a
// countdown, so 0 means the clip is over at once.
float StateLength(PointsManager& manager, const std::string& name) {
    PointAnimationCtrl* anim = Anim(manager);
    const Ref<ClipState> state = anim ? (*anim)[name] : Ref<ClipState>();
    return state ? state->Length() : 0;
}

}  // namespace

// Move.

void Move::OnInit(PointsManager& manager) {
    Add(manager, animClip);
    move = true;
}

void Move::OnStart(PointsManager& manager) {
    PlayAt(manager, animClip, animSpeed);
    manager.PlaySound(&audioClip, false);
}

bool Move::OnUpdate(PointsManager& manager) {
    manager.RotatoToTarget();
    // At 10 units a second and a frame of 0.02 s the figure advances 0.2 units, or 0.4 with
    // onStop. Check follows the move so that it works on the position just reached.
    manager.Move(moveSpeed * Time::Delta() * (onStop ? 2 : 1));
    manager.Check();
    return true;
}

void Move::OnEnd(PointsManager& manager) {
    manager.StopSound();
}

void Move::OnImility(PointsManager& manager) {
    manager.SetTransformTo(node());
    manager.StopSound();
}

void Move::OnWholeEnd(PointsManager& manager) {
    RemoveAtLast(manager, removeClipAtLast, animClip);
}

// MoveTo.

void MoveTo::OnStart(PointsManager& manager) {
    manager.SetTransformToTarget();
}

// The jump was made in OnStart, so the first update already hands over to the next point.
bool MoveTo::OnUpdate(PointsManager& manager) {
    manager.GoToNextPoint();
    return false;
}

void MoveTo::OnImility(PointsManager& manager) {
    manager.SetTransformTo(node());
}

// MoveAnimation.

void MoveAnimation::OnInit(PointsManager& manager) {
    Add(manager, clip);
    move = true;
}

void MoveAnimation::OnStart(PointsManager& manager) {
    // Zeroed before the early return below: with time at 0 the first OnUpdate goes straight to the
    // next point, and no values from an earlier pass survive.
    time = moveTime = moveSpeed = 0;
    if (!clip || speed <= 0) return;  // Nothing to time the walk by: the step ends at once.
    PlayAt(manager, clip, speed);
    // The figure's own state gives the length if it has one; otherwise the clip does, so the walk
    // is still timed without a figure.
    const float length = StateLength(manager, clip->name);
    const float total = (length > 0 ? length : clip->Length()) / speed;
    time = total;
    // Frames become seconds at the played speed. A 2 s clip at speed 1 and 30 frames a second,
    // with frame 15 and front set, stands for 0.5 s and walks for 1.5 s; a distance of 6 units
    // then needs a moveSpeed of 4.
    const float standing = frame / (clip->frameRate * speed);
    moveTime = front ? total - standing : standing;
    moveSpeed = moveTime > 0 ? manager.GetDistanceToTarget() / moveTime : 0;
}

bool MoveAnimation::OnUpdate(PointsManager& manager) {
    if (time > 0) {
        time -= Time::Delta();
        if (animationDrive) return false;
        // Here time is what remains, not what has passed. In the example with front set it falls
        // from 2, and walking begins once it drops below 1.5, after the half second of standing.
        if ((front && time < moveTime) || (!front && time > moveTime)) {
            manager.RotatoToPoint();
            manager.Move(moveSpeed * Time::Delta());
        }
        return true;
    }
    manager.GoToNextPoint();
    return true;
}

// The walk advances in frame-sized steps and may end a little short of the point or past it;
// taking the node's pose removes that difference before the next step.
void MoveAnimation::OnEnd(PointsManager& manager) {
    manager.SetTransformTo(node());
}

void MoveAnimation::OnImility(PointsManager& manager) {
    manager.SetTransformTo(node());
}

void MoveAnimation::OnWholeEnd(PointsManager& manager) {
    RemoveAtLast(manager, removeClipAtLast, clip);
}

// MoveRandomAnimation.

void MoveRandomAnimation::OnInit(PointsManager& manager) {
    for (const ClipHandle& each : clipNames) Add(manager, each);
    move = true;
}

// Picks once for each start. An empty list or an empty handle leaves time at 0, so the step ends
// on its first update instead of holding the figure.
void MoveRandomAnimation::Pick(PointsManager& manager) {
    clip = {};
    time = 0;
    if (clipNames.empty()) return;
    clip = clipNames[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clipNames.size())))];
    if (!clip) return;
    if (PointAnimationCtrl* anim = Anim(manager)) anim->CrossFade(clip->name, kRandomFade);
    time = StateLength(manager, clip->name);
}

void MoveRandomAnimation::OnStart(PointsManager& manager) {
    initPos = manager.node().Position();
    Pick(manager);
}

bool MoveRandomAnimation::OnUpdate(PointsManager& manager) {
    // The position is worked out from where the figure stood at OnStart, not from the last frame,
    // so the offsets do not add up over time.
    manager.SetPositionAccordingRefrence(initPos);
    manager.RotatoToPoint();
    if (time > 0)
        time -= Time::Delta();
    else
        manager.GoToNextPoint();
    return true;
}

// Clears the bone's local offset, which would otherwise carry over into whatever the figure does
// next.
void MoveRandomAnimation::OnEnd(PointsManager& manager) {
    if (const Ref<Node> bone = manager.Refrence()) bone->SetLocalPosition({});
}

void MoveRandomAnimation::OnImility(PointsManager& manager) {
    if (const Ref<Node> bone = manager.Refrence()) bone->SetLocalPosition({});
}

void MoveRandomAnimation::OnWholeEnd(PointsManager& manager) {
    for (const ClipHandle& each : clipNames) RemoveAtLast(manager, removeClipAtLast, each);
}

// VariableMove.

void VariableMove::OnInit(PointsManager& manager) {
    Add(manager, animClip);
    move = true;
}

void VariableMove::OnStart(PointsManager& manager) {
    // The speed is kept between updates, so a step that is entered again has to begin from
    // initialSpeed.
    speed = initialSpeed;
    PlayAt(manager, animClip, animSpeed);
    manager.PlaySound(&audioClip, true);
}

bool VariableMove::OnUpdate(PointsManager& manager) {
    manager.RotatoToTarget();
    speed += acc * Time::Delta();
    // Comparing distances from initialSpeed lets the limit work both ways. From 10 to a maxSpeed
    // of 20, a speed of 20.3 is 10.3 away and is set to 20; from 10 down to 4, a speed of 3.9 is
    // 6.1 away and is set to 4.
    if (std::abs(speed - initialSpeed) > std::abs(maxSpeed - initialSpeed)) speed = maxSpeed;
    PointAnimationCtrl* anim = Anim(manager);
    // A start speed of 0 cannot scale the clip: it plays at its own pace.
    if (anim && animClip && initialSpeed != 0)
        anim->SetSpeed(animClip->name, speed * animSpeed / initialSpeed);
    manager.Move(speed * Time::Delta());
    manager.Check();
    return true;
}

void VariableMove::OnImility(PointsManager& manager) {
    manager.SetTransformToTarget();
    manager.StopSound();
}

void VariableMove::OnWholeEnd(PointsManager& manager) {
    RemoveAtLast(manager, removeClipAtLast, animClip);
}

// Idel.

void Idel::OnInit(PointsManager& manager) {
    Add(manager, idelClip);
}

void Idel::OnStart(PointsManager& manager) {
    time = Random::Range(minInterval, maxInterval);
    if (idelClip)
        if (PointAnimationCtrl* anim = Anim(manager)) anim->Play(idelClip->name);
}

bool Idel::OnUpdate(PointsManager& manager) {
    // Tested before the subtraction, so the wait ends on the update after the one that used it up.
    // An interval of 0 moves on at the first update.
    if (time <= 0) {
        manager.GoToNextPoint();
        return false;
    }
    time -= Time::Delta();
    return false;
}

void Idel::OnWholeEnd(PointsManager& manager) {
    RemoveAtLast(manager, removeClipAtLast, idelClip);
}

// IdelLoopRandomAnimation.

void IdelLoopRandomAnimation::OnInit(PointsManager& manager) {
    for (const ClipHandle& each : randomClip) Add(manager, each);
}

void IdelLoopRandomAnimation::Pick(PointsManager& manager) {
    time = 0;
    const int n = static_cast<int>(randomClip.size());
    if (n == 0) return;
    int index = Random::Range(0, n);
    const auto name = [&](int i) {
        return randomClip[static_cast<std::size_t>(i)] ? randomClip[static_cast<std::size_t>(i)]->name
                                                       : std::string();
    };
    // A repeated draw shifts to the next entry instead of drawing again. With three clips and the
    // first one just played, draws 0 and 1 both give the second clip and draw 2 the third. A list
    // of one wraps back to itself.
    if (name(index) == clip) index = (index + 1) % n;
    clip = name(index);
    if (PointAnimationCtrl* anim = Anim(manager)) anim->Play(clip);
    // Without a figure this is 0, so each update picks again and a figure that arrives later gets
    // a clip then.
    time = StateLength(manager, clip);
}

void IdelLoopRandomAnimation::OnStart(PointsManager& manager) {
    Pick(manager);
}

bool IdelLoopRandomAnimation::OnUpdate(PointsManager& manager) {
    if (time <= 0)
        Pick(manager);
    else
        time -= Time::Delta();
    return false;
}

void IdelLoopRandomAnimation::OnWholeEnd(PointsManager& manager) {
    for (const ClipHandle& each : randomClip) RemoveAtLast(manager, removeClipAtLast, each);
}

// PlayerAvatarAnimation.

void PlayerAvatarAnimation::OnStart(PointsManager& /*manager*/) {
    // Remembers the model whose idles were started, so that OnEnd stops that same one even if the
    // runner has changed models meanwhile.
    model_ = characterModel;
    if (!model_)
        if (const Ref<Character> runner = Character::Instance()) model_ = runner->characterModel;
    if (model_) model_->StartIdleAnimations();
}

void PlayerAvatarAnimation::OnEnd(PointsManager& /*manager*/) {
    if (model_) model_->StopIdleAnimations();
}

// CreateCharacter.

void CreateCharacter::Create(PointsManager& manager) {
    const Characters::Model* own =
        Characters::Find(static_cast<Characters::CharacterType>(PlayerInfo::Instance().currentCharacter()));
    const std::vector<std::string>& shown = PointsManager::hasShowedModels();
    // Holds indices rather than names, because the chosen index also selects the theme from the
    // parallel list.
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < characterName.size(); ++i) {
        const std::string& name = characterName[i];
        if (own && name == own->modelName) continue;
        if (std::ranges::find(shown, name) != shown.end()) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) {
        Log::Error("No one valid characterName");
        return;
    }
    const std::size_t pick =
        candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // The theme list may be shorter than the names: with four names and two themes, picks 2 and 3
    // get theme 0.
    const int theme = pick < characterThemeId.size() ? characterThemeId[pick] : 0;
    manager.InitializeCharacterModel(node(), characterName[pick], theme);
}

void CreateCharacter::OnStart(PointsManager& manager) {
    Create(manager);
}

// Moves on whether or not Create found a candidate, so a script does not stall when all the names
// are taken.
bool CreateCharacter::OnUpdate(PointsManager& manager) {
    manager.GoToNextPoint();
    return false;
}

void CreateCharacter::OnImility(PointsManager& manager) {
    Create(manager);
}

// Create.

void Create::OnStart(PointsManager& /*manager*/) {
    time = Random::Range(minInterval, maxInterval);
}

bool Create::OnUpdate(PointsManager& manager) {
    if (time <= 0) {
        manager.InitializedModel({}, {0, 180, 0});
        manager.GoToNextPoint();
        return false;
    }
    time -= Time::Delta();
    return false;
}

// Passes the same offset and rotation as the timed path, so the figure faces the same way whether
// or not the wait was played.
void Create::OnImility(PointsManager& manager) {
    manager.InitializedModel({}, {0, 180, 0});
}

// Sample.

void Sample::OnInit(PointsManager& manager) {
    Add(manager, idelClip);
}

void Sample::OnStart(PointsManager& manager) {
    if (PointAnimationCtrl* anim = Anim(manager)) anim->Sample(idelClip, frame);
}

bool Sample::OnUpdate(PointsManager& manager) {
    manager.GoToNextPoint();
    return false;
}

void Sample::OnWholeEnd(PointsManager& manager) {
    RemoveAtLast(manager, removeClipAtLast, idelClip);
}

// WaitUntil and Wait.

void WaitUntil::OnStart(PointsManager& /*manager*/) {
    uiscreen = UIScreenController::Instance();
}

bool WaitUntil::OnUpdate(PointsManager& manager) {
    // The controller may not have existed yet at OnStart, so the lookup is repeated until it
    // succeeds; until then the step holds.
    if (!uiscreen) uiscreen = UIScreenController::Instance();
    if (uiscreen && uiscreen->GetTopScreenName() == kFrontScreen && uiscreen->IsPopupQueueEmpty())
        manager.GoToNextPoint();
    return false;
}

// Nothing here leads on to the next point. For the background figures, TopMenuAnimations::Continue
// clears this flag with SetWait(false).
void Wait::OnStart(PointsManager& manager) {
    manager.SetWait(true);
    if (PointAnimationCtrl* anim = Anim(manager)) anim->Stop();
}

}  // namespace game
