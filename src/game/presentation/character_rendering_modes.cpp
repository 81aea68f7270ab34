// The runner's looks in the movement modes and on the rides: clip tables swapped in and out, the
// modes' own clips and props, and the board and raft played in step.
#include <algorithm>
#include <cmath>

#include "game/core/my_tween.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/raft.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering.h"
#include "game/presentation/character_rendering_effects.h"
#include "game/presentation/helmet_rendering.h"
#include "game/run/character.h"
#include "game/run/game.h"

namespace game {
namespace {

// Playback rate of the climb into the cart: a boarding clip of 2 seconds takes 2.5 at this rate.
constexpr float kBoardingSpeed = 0.8f;
// The stretch that a turbo start gives the flame lasts this long.
constexpr float kTurboStretch = 1;  // Seconds.
constexpr float kFlameStretch = 2;  // The flame's z scale grows by up to this.

}  // namespace

// With a board up, the mount is run again on the board already held. That writes the board's names
// back over whatever the mode put into the table, and it also starts the get-on clip and what
// follows it. Callers therefore start a clip of their own only on foot.
void CharacterRendering::ReturnToOrdinaryTable() {
    // On foot the switch itself takes the super shoes' run while they last.
    if (BoardActive())
        OnSwitchToHelmet(currentHelmet);
    else
        OnSwitchToRunning();
}

// Jetpack.

void CharacterRendering::OnSwitchToFlypack(bool) {
    // Only the run and the two dodges are replaced. The other entries keep the names they had, so
    // a lookup of any other move still finds the previous table's clips.
    animations.RUN = jetpackAnimations.run.Names();
    animations.DODGE_LEFT = jetpackAnimations.dodgeLeft.Names();
    animations.DODGE_RIGHT = jetpackAnimations.dodgeRight.Names();
    if (characterModel) {
        for (const Ref<MeshRenderer>& mesh : characterModel->meshFlypack)
            if (mesh) mesh->SetEnabled(true);
        if (characterModel->animFlypack) characterModel->animFlypack->Play();
    }
    if (characterRenderingEffects) {
        if (const Ref<Node> flame = characterRenderingEffects->FlypackParticles()) flame->SetActive(true);
        characterRenderingEffects->SetStartParticlesActive();
    }
    // The name is drawn after the table was changed, so it is one of the jetpack's runs.
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.RUN), 0.3f);
}

// Records the flame's resting rotation and scale, which FlypackOnFlyAheadUpdate adds its offset to
// and FlypackOnStop puts the scale back from. It has to run while the flame is unstretched, or the
// stretched size would become the new base.
void CharacterRendering::SpringJumpOnFlyAheadStart() {
    const Ref<Node> flame =
        characterRenderingEffects ? characterRenderingEffects->FlypackParticles() : Ref<Node>();
    if (!flame) return;
    effectInitRot = flame->EulerAngles();
    effectInitScale = flame->LocalScale();
}

// Leans and stretches the flame by the curve's value at this ratio. Each call starts from the
// recorded base and not from the flame's present state, so calls do not add up and the same ratio
// gives the same pose.
void CharacterRendering::FlypackOnFlyAheadUpdate(float ratio) {
    const Ref<Node> flame =
        characterRenderingEffects ? characterRenderingEffects->FlypackParticles() : Ref<Node>();
    if (!flame) return;
    // The clamp bounds both effects whatever the curve returns: the x angle drops by at most 1 and
    // the z scale grows by at most 2. An offset of 0.5 on a base z scale of 1 gives 2.
    const float offset = std::clamp(jetpackParticleOffsetCurve.Evaluate(ratio), 0.0f, 1.0f);
    flame->SetRotation(Euler(effectInitRot - Vec3(offset, 0, 0)));
    flame->SetLocalScale(effectInitScale + Vec3(0, 0, kFlameStretch * offset));
}

void CharacterRendering::FlypackOnFlyAheadEnd() {
    if (characterRenderingEffects) characterRenderingEffects->SetIngParticlesActive();
}

void CharacterRendering::OnHidTurboHeadstartButtons() {
    if (characterRenderingEffects) characterRenderingEffects->SetEndParticlesActive();
}

// Plays the flame's stretch on a timer of its own, through the same update as the fly-ahead.
void CharacterRendering::HandleOnTurboHeadstart() {
    // The roll is closed through EndRoll before the routines are stopped, so that ending it does
    // not depend on a routine that the next line cancels.
    if (isRolling) EndRoll();
    // An earlier stretch still running would write the same flame as the new one, so it is stopped
    // first. This stops the component's other routines too.
    StopAllRoutines();
    // The callback tests this reference at each step, since the tween calls it after this method
    // has returned.
    const Ref<CharacterRendering> self(*this);
    StartRoutine(myTween::To(kTurboStretch, [self](float t) {
        if (self) self->FlypackOnFlyAheadUpdate(t);
    }));
}

// The three bursts go off with the flame, so the next flight starts with only its own.
void CharacterRendering::FlypackOnStop() {
    if (characterRenderingEffects) {
        if (const Ref<Node> flame = characterRenderingEffects->FlypackParticles()) {
            // The scale goes back to the recorded base before the flame is hidden, so the next
            // flight does not start with a stretched one.
            flame->SetLocalScale(effectInitScale);
            flame->SetActive(false);
        }
        characterRenderingEffects->SetFlypackBurstsInactive();
    }
    if (characterModel) {
        for (const Ref<MeshRenderer>& mesh : characterModel->meshFlypack)
            if (mesh) mesh->SetEnabled(false);
        if (characterModel->animFlypack) characterModel->animFlypack->Stop();
    }
    ReturnToOrdinaryTable();
    // With a board up, the remount above has already chosen between hangtime and run. A runner on
    // foot has had only the table changed, so the fall is started here.
    if (!BoardActive()) OnHangtime();
}

// Pogo stick and bound jump.

void CharacterRendering::OnSwitchToPogostickJump() {
    // Hangtime is replaced along with the run and the dodges, because SpringJumpOnHangtime draws
    // its clip from that entry later in the jump.
    animations.RUN = pogostickClips.run.Names();
    animations.DODGE_LEFT = pogostickClips.dodgeLeft.Names();
    animations.DODGE_RIGHT = pogostickClips.dodgeRight.Names();
    animations.HANGTIME = pogostickClips.hangtime.Names();
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.RUN), 0.3f);
}

void CharacterRendering::SpringJumpOnStart() {
    OnSwitchToPogostickJump();
}

void CharacterRendering::SpringJumpOnHangtime() {
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.HANGTIME), 0.2f);
}

// The jumps and the burst hide the round shadow as they begin, since it would hang in the air under
// the runner; it is back once the runner is down again.
void CharacterRendering::ShowBlobShadowAgain() {
    if (characterModel && characterModel->meshBlobShadow) characterModel->meshBlobShadow->SetEnabled(true);
}

void CharacterRendering::SpringJumpOnStop() {
    ShowBlobShadowAgain();
    ReturnToOrdinaryTable();
    // As at the jetpack's end, a mounted board has already picked its clip during the remount.
    if (!BoardActive()) OnHangtime();
}

// Super shoes: the cart and the flights keep their own tables; their ends restore the right one.

void CharacterRendering::OnSwitchToSuperShoes() {
    // A mounted board has written its own names into the table. Switching to the running table
    // here would take them away while the board is still being ridden.
    if (helmetRendering) return;
    if ((mineCar && mineCar->isActive) || (game && game->IsInFlypackMode())) return;
    OnSwitchToRunning();
}

void CharacterRendering::SuperShoesOnStop() {
    // The shoes can run out during a board ride, where the board's names have to stay as well.
    if (helmetRendering) return;
    if ((mineCar && mineCar->isActive) || (game && game->IsInFlypackMode())) return;
    OnSwitchToRunning();
    OnRun();
}

// Mine car.

void CharacterRendering::OnSwitchMineCarRun() {
    // Fills the table for the cart but plays nothing, so a caller draws its clip afterwards.
    // Nearly every move gets a cart clip here, unlike the flights, which change three or four
    // entries.
    Animations& a = animations;
    const MineCarRunClips& m = MineCarRunAnimations;
    a.RUN = m.run.Names();
    a.DODGE_LEFT = m.dodgeLeft.Names();
    a.DODGE_RIGHT = m.dodgeRight.Names();
    a.HANGTIME = m.hangtime.Names();
    a.JUMP = m.jump.Names();
    a.ROLL = m.roll.Names();
    a.LAND = m.landing.Names();
    a.STUMBLE = m.stumble.Names();
    a.STUMBLE_LEFT_SIDE = m.stumbleLeftSide.Names();
    a.STUMBLE_RIGHT_SIDE = m.stumbleRightSide.Names();
    a.STUMBLE_LEFT_CORNER = m.stumbleLeftCorner.Names();
    a.STUMBLE_RIGHT_CORNER = m.stumbleRightCorner.Names();
    a.HIT_MID = m.hitMid.Names();
    a.HIT_LOWER = m.hitLower.Names();
    a.HIT_MOVING = m.hitMoving.Names();
    a.HIT_UPPER = m.hitUpper.Names();
    a.SPEEDUPENDLESS = m.speedUpEndLess.Names();
    a.MINEFALLING = m.mineFallWater.Names();
    a.INTOMINECAR = m.intoMineCar.Names();
    a.LEAVEMINECAR = m.leaveMineCar.Names();
    // The one entry here that comes from the default clips and not from the cart's.
    a.STUMBLE_MIX = defaultAnimations.stumbleMix.Names();
}

void CharacterRendering::OnMineCarStart() {
    OnSwitchMineCarRun();
    // The boarding names are written by the switch above, so the draw has to follow it. It is made
    // once and kept, because the speed, the fade and the length below must all concern the same
    // clip: with two names in the list, a second draw could give the other one.
    const std::string boarding = animations.GetRandomAnimationName(animations.INTOMINECAR);
    SetSpeed(boarding, kBoardingSpeed);
    if (characterAnimation) characterAnimation->CrossFade(boarding, 0.3f);
    // Gives the cart the length of the clip that was drawn, so its timing follows the clip and not
    // a fixed number.
    if (mineCar) mineCar->intoCarAllTime = ClipLength(boarding);
    // Queued, so the ride's loop waits for the boarding clip instead of cutting it off.
    if (characterAnimation)
        characterAnimation->CrossFadeQueued(animations.GetRandomAnimationName(animations.RUN), 0.3f);
}

void CharacterRendering::OnMineCarSpeedUp() {
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.SPEEDUPENDLESS), 0.3f);
}

void CharacterRendering::OnMineBoundJumpStart() {
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.LEAVEMINECAR), 0.3f);
}

// The menu raises the cart's stop at every entry; only a run leaves the cart with a jump.
void CharacterRendering::OnMineCarStop() {
    // The cart's table is replaced before the jump, so the jump does not look up its clips among
    // the cart's.
    OnSwitchToRunning();
    if (character && game && game->IsInGame.Value()) character->Jump();
}

// Water boards.

void CharacterRendering::OnSwitchToWaterBoard() {
    // A board keeps its own run over water. The callers still set their flags, so the lane state
    // stays right even when no clip changes.
    if (helmetRendering) return;
    animations.RUN = WaterBoardAnimations.run.Names();
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.RUN), 0.1f);
}

void CharacterRendering::OnGetOnWaterBoard(int lane) {
    if (character && character->isStumbling) character->StopStumble();
    // The three flags stand for lanes 0 to 2. A lane outside that range sets none of them, but the
    // runner still counts as being on a water board.
    if (lane >= 0 && lane < 3) waterBoards[static_cast<std::size_t>(lane)] = true;
    isOnWaterBoard = true;
    OnSwitchToWaterBoard();
}

// The flag is cleared before the table is switched back, so the run leaves the board's names.
void CharacterRendering::OnHandleWaterBoard(int lane) {
    // Acts only when the lane's flag and the present state differ, so repeated calls for the same
    // lane do not restart the clip. With only lane 1 flagged, a move from 1 to 2 restores the
    // ordinary table and a move back takes the water board's run again. A lane out of range counts
    // as unflagged.
    const bool flagged = lane >= 0 && lane < 3 && waterBoards[static_cast<std::size_t>(lane)];
    if (flagged && !isOnWaterBoard) {
        OnSwitchToWaterBoard();
        isOnWaterBoard = true;
    } else if (!flagged && isOnWaterBoard) {
        isOnWaterBoard = false;
        ReturnToOrdinaryTable();
        OnRun();
    }
}

void CharacterRendering::OnGetOffWaterBoard(int lane) {
    if (lane >= 0 && lane < 3) waterBoards[static_cast<std::size_t>(lane)] = false;
    isOnWaterBoard = false;
    // The flags are cleared before this return, so they are right for a rider too. Only the table
    // and the clip are left to the board.
    if (BoardActive()) return;
    OnSwitchToRunning();
    OnRun();
}

// Speed-up and wall runs.

void CharacterRendering::OnSpeedupStart() {
    if (characterRenderingEffects) characterRenderingEffects->SetSpeedupActive();
    // One draw serves both players. Drawing again for the board could pair the runner with a
    // different clip.
    const std::string run = animations.GetRandomAnimationName(animations.SUPERRUN);
    if (characterAnimation) characterAnimation->CrossFade(run, 0.1f);
    if (BoardActive() && helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(run), 0.1f);
}

void CharacterRendering::OnSpeedupStop() {
    ShowBlobShadowAgain();
    if (characterRenderingEffects) characterRenderingEffects->SetSpeedupDeactive();
    // Drawn from the table as it stands now, so a board, cart or water board gets its own run back
    // and not the one on foot.
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    if (characterAnimation) characterAnimation->CrossFade(run, 0.2f);
    if (BoardActive() && helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(run), 0.2f);
}

void CharacterRendering::WallWalkingOnJumpAheadStart(SwipeDir direction) {
    // Any direction other than right takes the left clips, both here and when the wall is left.
    const bool right = direction == SwipeDir::Right;
    const std::string start = animations.GetRandomAnimationName(right ? animations.START_WALLRUN_RIGHT
                                                                      : animations.START_WALLRUN_LEFT);
    // The loop is drawn before either player starts, so runner and board get the same start and
    // the same loop. On each player the loop waits for the start clip to finish.
    const std::string loop =
        animations.GetRandomAnimationName(right ? animations.WALLRUN_RIGHT : animations.WALLRUN_LEFT);
    // Without an active board the second entry is an empty reference, which the loop skips.
    for (const Ref<ClipPlayer>& player :
         {characterAnimation, BoardActive() ? helmetAnimation : Ref<ClipPlayer>()}) {
        if (!player) continue;
        player->CrossFade(start, 0.1f);
        player->CrossFadeQueued(loop, 0.1f);
    }
}

void CharacterRendering::OnLeaveWallRun(SwipeDir direction) {
    const std::string end = animations.GetRandomAnimationName(
        direction == SwipeDir::Right ? animations.END_WALLRUN_RIGHT : animations.END_WALLRUN_LEFT);
    if (characterAnimation) characterAnimation->CrossFade(end, 0.1f);
    if (BoardActive() && helmetAnimation) helmetAnimation->CrossFade(end, 0.1f);
}

// Leaving the game's screens ends the flights whatever state they were in.
void CharacterRendering::IsInGame_OnChange(bool inGame) {
    if (inGame) return;
    // Neither stop checks whether its flight was on. With a board up, each of them mounts the same
    // board again.
    FlypackOnStop();
    SpringJumpOnStop();
}

// Boards and the raft.

std::string CharacterRendering::GetHelmetAnimationName(const std::string& name) const {
    // A board need not have a clip for every runner clip. Where its player has no state of that
    // name, or there is no player, the default name from the table is given.
    return helmetAnimation && helmetAnimation->State(name) ? name : animations.DEFAULT_ANIMATION;
}

std::string CharacterRendering::GetRaftAnimationName(const std::string& name) const {
    // The fallback is the same table entry that boards use; both kinds of ride write it when they
    // are set up.
    return raftAnimation && raftAnimation->State(name) ? name : animations.DEFAULT_ANIMATION;
}

void CharacterRendering::ToggleCustomHelmet(Ref<Node> newHelmet) {
    // The comparison matters because ReturnToOrdinaryTable and OnEndRaft pass in the board already
    // held. Without it that node would be destroyed and then mounted.
    if (currentHelmet && currentHelmet != newHelmet) currentHelmet->Destroy();
    currentHelmet = newHelmet;
    if (!newHelmet) {
        // Other handlers test the rendering reference to tell whether a board owns the table, so
        // it must not outlive the board.
        helmetAnimation = {};
        helmetRendering = {};
        return;
    }
    if (characterModel && characterModel->currentHelmet) characterModel->currentHelmet->SetActive(true);
    helmetAnimation = newHelmet->Get<ClipPlayer>();
    helmetRendering = newHelmet->Get<HelmetRendering>();
    // A board without riding clips of its own shares the default rendering.
    if (!helmetRendering) helmetRendering = defaultHelmetRendering;
    if (helmetRendering && defaultHelmetAnimationList)
        helmetRendering->Initialize(characterAnimation, helmetAnimation, *defaultHelmetAnimationList,
                                    addedAnimClipsNames);
}

void CharacterRendering::OnSwitchToHelmet(Ref<Node> board) {
    // The mount comes before every draw below, since it writes the board's names into the table.
    // Names drawn earlier would belong to the previous table.
    ToggleCustomHelmet(board);
    const std::string getOn = animations.GetRandomAnimationName(animations.GET_ON);
    if (characterAnimation) characterAnimation->CrossFade(getOn, 0.1f);
    if (helmetAnimation) helmetAnimation->CrossFade(GetHelmetAnimationName(getOn), 0.1f);
    hangtimeAnimation = animations.GetRandomAnimationName(animations.HANGTIME);
    // Off the ground, hangtime follows the get-on in place of the run.
    if (character && (character->IsFalling() || character->IsJumping())) {
        if (characterAnimation) characterAnimation->CrossFade(hangtimeAnimation, 0.2f);
        if (helmetAnimation)
            helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(hangtimeAnimation), 0.2f);
        return;
    }
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    if (characterAnimation) characterAnimation->CrossFadeQueued(run, 0.2f);
    if (helmetAnimation) helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(run), 0.2f);
}

// Only the references are taken or dropped here. The raft's node is not destroyed, unlike a
// replaced board.
void CharacterRendering::ToggleRaft(Ref<Node> model) {
    if (!model) {
        raftAnimation = {};
        raftRendering = {};
        return;
    }
    // The search takes in inactive children, so the player is found even while its part of the
    // raft is switched off.
    raftAnimation = model->GetInChildren<ClipPlayer>(Search::IncludeInactive);
    raftRendering = model->Get<RaftRendering>();
    if (raftRendering) raftRendering->Initialize(characterAnimation, raftAnimation, addedAnimClipsNames);
}

void CharacterRendering::OnSwitchToRaft(Ref<Node> model) {
    // Sets up the raft's names first, so that both draws below come from them.
    ToggleRaft(model);
    const std::string getOn = animations.GetRandomAnimationName(animations.GET_ON);
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    if (characterAnimation) {
        characterAnimation->CrossFade(getOn, 0.2f);
        characterAnimation->CrossFadeQueued(run, 0.2f);
    }
    if (raftAnimation) raftAnimation->CrossFade(run, 0.2f);
}

// The raft's player is let go at the ride's end, so a board mounted later mirrors on its own.
void CharacterRendering::OnEndRaft() {
    ToggleRaft({});
    // The raft wrote its names over those of a board still held, so that board is mounted again to
    // restore them.
    if (BoardActive()) {
        OnSwitchToHelmet(currentHelmet);
        return;
    }
    OnSwitchToRunning();
    OnJump();
}

}  // namespace game
