// Shows the runner during a run: builds its model, turns every run and power-up event into clip
// plays and cross-fades on the model's player, mirrors them on a mounted board or raft, swaps the
// clip names for the movement modes and switches the run's effects. It holds no rules; everything
// here reacts to an event.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "game/prelude.h"
#include "game/run/character_types.h"
#include "game/run/swipe_dir.h"

namespace engine {
class CharacterController;
}

namespace game {

// Declared without its enumerators, which is enough to pass a part by value. The full definition
// must keep int as its underlying type, or the two declarations conflict.
enum class ModelPart;

class Boss;
class BoundJump;
class Character;
class CharacterModel;
class CharacterRenderingEffects;
class CoinMagnet;
class Flypack;
class Game;
class Helmet;
class HelmetRendering;
class MineBoundJump;
class MineCar;
class Raft;
class RaftRendering;
class Revive;
class SpeedUp;
class SpringJump;
class SuperShoes;
class WallWalking;
struct HelmetAnimationList;

// Authored clips with their names, read once and kept: later edits of the list are not seen.
class ClipList {
public:
    ClipList() = default;
    // Not explicit, so a braced list of handles converts to a ClipList wherever one is expected.
    ClipList(std::initializer_list<ClipHandle> list) : clips(list) {}
    std::vector<ClipHandle> clips;
    // Hands out a reference, not a copy, so a caller must not hold it longer than this list lives.
    const std::vector<std::string>& Names() const;

private:
    // Mutable so that the const Names() can fill it. Unset means the names have not been read yet,
    // which differs from an empty vector, the result for a list without clips.
    mutable std::optional<std::vector<std::string>> names_;
};

// Two kinds of table meet here: the ClipList structs hold authored handles for each movement mode,
// and the single Animations object holds the names that plays draw from. A mode changes what is
// seen by changing the lists in animations, so a handler that asks for a RUN clip need not know
// the mode. Lists that a mode replaced have to be put back when it ends, or its clips carry on
// into ordinary running.
class CharacterRendering : public Component {
public:
    // The runner's clip names for each action; a play draws one at random.
    struct Animations {
        using Names = std::vector<std::string>;
        Names RUN{"run"}, SUPERRUN{"run"};
        // Left and right start with the same clips but keep separate lists, so a table can give
        // each side its own without touching the other.
        Names START_WALLRUN_LEFT{"startWallRun"}, WALLRUN_LEFT{"wallRun"}, END_WALLRUN_LEFT{"endWallRun"};
        Names START_WALLRUN_RIGHT{"startWallRun"}, WALLRUN_RIGHT{"wallRun"}, END_WALLRUN_RIGHT{"endWallRun"};
        // With three names, JUMP gives each clip a one in three chance. A list of one, such as
        // ROLL, goes through the same draw and gives the same clip each time.
        Names LAND{"landing"}, JUMP{"jump", "jump2", "jump_salto"}, HANGTIME{"hangtime"}, ROLL{"roll"};
        Names DODGE_LEFT{"dodgeLeft"}, DODGE_RIGHT{"dodgeRight"};
        Names HIT_MID{"hitMid"}, HIT_UPPER{"hitUpper"}, HIT_LOWER{"hitLower"}, HIT_MOVING{"hitMoving"};
        Names FALLWATER{"intoWater"}, PICKCHEST{"pickChest"}, STUMBLE_MIX{"stumble"};
        Names STUMBLE_LEFT_SIDE{"stumbleLeftSide"}, STUMBLE_RIGHT_SIDE{"stumbleRightSide"};
        Names STUMBLE_LEFT_CORNER{"stumbleLeftCorner"}, STUMBLE_RIGHT_CORNER{"stumbleRightCorner"};
        Names SPEEDUPENDLESS{""}, MINEFALLING{""}, INTOMINECAR{""}, LEAVEMINECAR{""};
        Names GRIND{"run"}, GET_ON{"run"}, STUMBLE{"stumble"};
        // One name instead of a list, so it needs no draw.
        std::string DEFAULT_ANIMATION;

        // Uniform over the list; "" for an empty one, which nothing plays.
        std::string GetRandomAnimationName(const Names& names);

    private:
        // The constant seed starts each new Animations on the same sequence of draws. Drawing from
        // the stream of the rules instead would let the number of clips played alter the course of
        // a run.
        RandomSource random_{0x616E696D};  // Looks only: the rules keep their own stream.
    };

    // The set for running on foot, and the only one here with wall-run lists. It holds handles,
    // whereas Animations holds strings.
    struct AnimationClipLists {
        ClipList run, superRun, startWallRunLeft, wallRunLeft, endWallRunLeft, startWallRunRight,
            wallRunRight, endWallRunRight, jump, hangtime, landing, dodgeLeft, dodgeRight, roll, hitMid,
            hitUpper, hitLower, hitMoving, fallWater, pickChest, stumble, stumbleMix, stumbleDeath,
            stumbleLeftSide, stumbleRightSide, stumbleLeftCorner, stumbleRightCorner;
    };
    // Covers running and dodging only. There is no list for jump, roll or landing, so a switch to
    // this mode has nothing to offer for those from here.
    struct JetpackClips {
        ClipList run, dodgeLeft, dodgeRight;
    };
    struct SuperSneaksClips {
        ClipList run;
    };
    // Has the same three lists as the jetpack set plus hangtime, so the time in the air gets clips
    // of its own.
    struct PogostickClips {
        ClipList run, hangtime, dodgeLeft, dodgeRight;
    };
    // Close to the full running set, without superRun, the wall-run lists, fallWater, pickChest
    // and stumbleMix. The last four lists belong to this mode alone and pair with SPEEDUPENDLESS,
    // MINEFALLING, INTOMINECAR and LEAVEMINECAR in Animations.
    struct MineCarRunClips {
        ClipList run, jump, hangtime, roll, landing, dodgeLeft, dodgeRight, stumble, stumbleLeftSide,
            stumbleRightSide, stumbleLeftCorner, stumbleRightCorner, stumbleDeath, hitMid, hitUpper, hitLower,
            hitMoving, speedUpEndLess, mineFallWater, intoMineCar, leaveMineCar;
    };
    struct WaterBoardClips {
        ClipList run;
    };

    CharacterRendering();
    // Has to be defined where HelmetAnimationList is a complete type, because the unique_ptr
    // member deletes its list there and this header only declares the type.
    ~CharacterRendering() override;

    static Ref<CharacterRendering> Instance();

    // Authored.
    AnimationClipLists defaultAnimations;
    JetpackClips jetpackAnimations;
    SuperSneaksClips SuperShoesAnimations;
    PogostickClips pogostickClips;
    MineCarRunClips MineCarRunAnimations;
    WaterBoardClips WaterBoardAnimations;
    Curve jetpackParticleOffsetCurve;
    Template characterModelPrefab;
    Template characterRenderingEffectsPrefab;
    // The raft model the raft power-up rides, made once when the scene gives it none.
    Template raftPrefab;

    Ref<ClipPlayer> characterAnimation;
    Animations animations;
    // Holds clip handles, not strings, despite its name.
    std::vector<ClipHandle> addedAnimClipsNames;
    Ref<ClipState> caught;
    Ref<Character> character;
    Ref<CharacterController> characterController;
    Ref<CharacterModel> characterModel;
    Ref<CharacterRenderingEffects> characterRenderingEffects;
    Ref<Node> currentHelmet;
    std::unique_ptr<HelmetAnimationList> defaultHelmetAnimationList;
    Ref<HelmetRendering> defaultHelmetRendering;
    Ref<Boss> boss;
    Ref<MineCar> mineCar;
    Ref<Game> game;
    std::string hangtimeAnimation;
    // A plain pointer that starts null, as do raft and superShoes. Test it before use, and reset
    // it when its object goes away, since it does not clear itself.
    Helmet* helmet = nullptr;
    Raft* raft = nullptr;
    Ref<ClipPlayer> helmetAnimation;
    Ref<HelmetRendering> helmetRendering;
    Ref<ClipPlayer> raftAnimation;
    Ref<RaftRendering> raftRendering;
    Vec3 effectInitRot{};
    // Starts at one on each axis, the neutral scale; zero would shrink an effect to a point.
    Vec3 effectInitScale{1, 1, 1};
    bool isRolling = false;
    Ref<Flypack> flypack;
    Ref<SpeedUp> speedup;
    Ref<SpringJump> springJump;
    Ref<BoundJump> boundJump;
    Ref<MineBoundJump> mineBoundJump;
    Ref<Revive> revive;
    SuperShoes* superShoes = nullptr;
    Ref<WallWalking> wallWalking;
    std::string jumpAnimation;
    // All three flags start false. The water board handlers take a lane number, and as an index
    // here only 0 to 2 is valid: operator[] does not check the range.
    std::array<bool, 3> waterBoards{};
    bool isOnWaterBoard = false;
    Event<Ref<Node>> CharacterModelInitialized;

    Ref<CharacterModel> GetCharacterModel() const { return characterModel; }

    void Initialize();
    void InitializeCharacterModel();
    void OnSwitchToRunning();
    void OnSwitchMineCarRun();
    void ActivateSnow(bool activate);
    // The magnets and the super shoes that the power-ups switch on the model, and where a pulled coin
    // flies to.
    void ShowPowerupPart(ModelPart part, bool shown);
    void ShowBlobShadowAgain();
    // The result can be empty, which is not the same as a position at the origin, so test it
    // before reading the vector.
    std::optional<Vec3> PowerupPartPosition(ModelPart part) const;

    // Clip registration.
    void AddClips(const std::vector<ClipHandle>& clips, const std::vector<std::string>& names);
    // Takes handles alone and returns strings, the form that the lists in Animations hold, whereas
    // AddClips is handed both.
    std::vector<std::string> InitializeClips(const std::vector<ClipHandle>& clips);

    // Rides.
    void ToggleCustomHelmet(Ref<Node> newHelmet);
    // The parameter shares its name with the helmet member, which is a Helmet pointer and not a
    // node. A definition that keeps this name must write this->helmet to reach the member; the
    // raft methods below have the same overlap.
    void OnSwitchToHelmet(Ref<Node> helmet);
    void ToggleRaft(Ref<Node> raft);
    void OnSwitchToRaft(Ref<Node> raft);
    void OnEndRaft();
    std::string GetHelmetAnimationName(const std::string& animationName) const;
    std::string GetRaftAnimationName(const std::string& animationName) const;

    // Handlers; public so that the track's water boards and chests can reach them.
    void OnChangeTrack(OnChangeTrackDirection direction);
    void OnStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                   const std::string& colliderName);
    void OnTutorialMoveBackToCheckPoint(float duration);
    void OnTutorialStartFromCheckPoint();
    void OnHitByTrain();
    void OnFallIntoWater();
    void OnJump();
    void OnRoll();
    // Takes a reference, so a caller without a ground node cannot report a landing through it.
    void OnLanding(Node& ground);
    void OnJumpRoll();
    void OnHangtime();
    void OnChangeIsGrounded(bool grounded);
    void OnHandleWaterBoard(int lane);
    void OnGetOnWaterBoard(int lane);
    void OnGetOffWaterBoard(int lane);
    void OnPickedChest();
    void OnSpeedupStart();
    void OnSpeedupStop();
    void IsInGame_OnChange(bool inGame);
    void OnStageMenuSequence();
    void OnIntroRun();
    void HandleOnTurboHeadstart();
    void OnGameStart();
    void OnRun();
    void OnMineCarStart();
    void OnMineCarStop();
    void OnMineCarSpeedUp();
    void OnMineBoundJumpStart();
    void OnSwitchToFlypack(bool headstart);
    void FlypackOnStop();
    void SpringJumpOnFlyAheadStart();
    void FlypackOnFlyAheadUpdate(float ratio);
    void FlypackOnFlyAheadEnd();
    void OnHidTurboHeadstartButtons();
    void OnSwitchToSuperShoes();
    void SuperShoesOnStop();
    void SpringJumpOnStart();
    void SpringJumpOnHangtime();
    void SpringJumpOnStop();
    void WallWalkingOnJumpAheadStart(SwipeDir direction);
    void OnLeaveWallRun(SwipeDir direction);
    void OnCatchPlayer(const std::string& clipName, float catchUpTime, float waitBeforeScreen);
    void OnRevive();

protected:
    void Start() override;

private:
    void Subscribe();
    void OnSwitchToWaterBoard();
    void OnSwitchToPogostickJump();
    void ReturnToOrdinaryTable();
    void SetSpeed(const std::string& name, float speed);
    float ClipLength(const std::string& name) const;
    bool Grounded() const;
    bool HoverboardAttachmentActive() const;
    bool BoardActive() const;
    bool RaftActive() const;
    void EndRoll();
    // The name is taken by value because the routine may still be running after the call that
    // started it, when a reference to the caller's string could dangle.
    Routine RollRoutine(std::string roll);
    Routine CatchRoutine(float catchUpTime);
};

}  // namespace game
