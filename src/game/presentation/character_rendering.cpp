// Building the runner's model, registering its clips, and the reactions of the run on foot.
#include "game/presentation/character_rendering.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "game/core/my_tween.h"
#include "game/powerups/bound_jump.h"
#include "game/powerups/character_attachment_collection.h"
#include "game/powerups/coin_magnet.h"
#include "game/powerups/flypack.h"
#include "game/powerups/helmet.h"
#include "game/powerups/mine_bound_jump.h"
#include "game/powerups/mine_car.h"
#include "game/powerups/powerup_services.h"
#include "game/powerups/raft.h"
#include "game/powerups/speed_up.h"
#include "game/powerups/spring_jump.h"
#include "game/powerups/super_shoes.h"
#include "game/powerups/wall_walking.h"
#include "game/presentation/character_model.h"
#include "game/presentation/character_rendering_effects.h"
#include "game/presentation/helmet_rendering.h"
#include "game/presentation/model_factories.h"
#include "game/run/boss.h"
#include "game/run/character.h"
#include "game/run/character_camera.h"
#include "game/run/game.h"
#include "game/run/revive.h"
#include "game/world/chest_effects.h"
#include "game/world/water_board.h"

namespace game {
namespace {

// The caught clip, the stumbles (2) and the raised arm (3) each get a layer of their own, so none
// of them shares one with another.
constexpr int kCaughtLayer = 4;
constexpr int kStumbleLayer = 2;
constexpr float kHitByTrainSlide = 0.5f;  // Seconds.
constexpr float kHitByTrainDrop = 33;     // Below the camera.
constexpr float kCaughtFadeIn = 0.2f;
// The arm raised with the magnet, over the run from the shoulder down.
constexpr std::string_view kHoldMagnet = "hold_magnet";
constexpr int kHoldMagnetLayer = 3;
constexpr float kHoldMagnetWeight = 0.9f;

// The rendering that answers the power-ups' look hooks: the one of the scene loaded last.
struct PowerupLook {
    Ref<CharacterRendering> rendering;
};

}  // namespace

// Built at the first call and cached, so the clips must be final by then. An empty slot gets an
// empty name, which keeps name i in step with clip i for AddClips, where both lists are walked
// together.
const std::vector<std::string>& ClipList::Names() const {
    if (!names_) {
        names_.emplace();
        for (const ClipHandle& clip : clips) names_->push_back(clip ? clip->name : std::string());
    }
    return *names_;
}

// An empty list gives an empty name, and the callers hand that to the player unchecked. A list
// therefore has to be filled, by Initialize or by a switch such as OnSwitchToRunning, before a
// reaction draws from it.
std::string CharacterRendering::Animations::GetRandomAnimationName(const Names& names) {
    if (names.empty()) return {};
    return names[static_cast<std::size_t>(random_.Range(0, static_cast<int>(names.size())))];
}

CharacterRendering::CharacterRendering() = default;
CharacterRendering::~CharacterRendering() = default;

Ref<CharacterRendering> CharacterRendering::Instance() {
    return SceneInstance<CharacterRendering>();
}

// Under the runner's turning root when it has one, so that its turns at lane changes reach the model.
void CharacterRendering::InitializeCharacterModel() {
    // Without a prefab there is neither a model nor a player from it, which is why the later steps
    // test characterModel and characterAnimation before use.
    if (!characterModelPrefab) return;
    const Ref<Character> runner = node().Get<Character>();
    Node& parent = runner && runner->characterRoot ? *runner->characterRoot : node();
    Node& model = parent.InstantiateChild(characterModelPrefab, "CharacterModel");
    model.SetLocalPosition(Vec3(0));
    characterModel = model.Get<CharacterModel>();
    if (characterModel) characterAnimation = characterModel->characterAnimation;
}

// Registers each clip under the name at the same index and stops at the end of the shorter list.
// addedAnimClipsNames holds clip handles, not names: a clip that stands in several lists is added
// once and keeps the name it came with first.
void CharacterRendering::AddClips(const std::vector<ClipHandle>& clips,
                                  const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < clips.size() && i < names.size(); ++i) {
        const ClipHandle& clip = clips[i];
        if (!clip || std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) !=
                         addedAnimClipsNames.end())
            continue;
        addedAnimClipsNames.push_back(clip);
        if (characterAnimation) characterAnimation->AddClip(clip, names[i]);
    }
}

// Returns the names of clips that were registered earlier too, so hitMid still fills HIT_MID after
// AddClips has taken its clips. Empty slots are left out here, unlike in ClipList::Names, so the
// result may be shorter than the clip list.
std::vector<std::string> CharacterRendering::InitializeClips(const std::vector<ClipHandle>& clips) {
    std::vector<std::string> names;
    for (const ClipHandle& clip : clips) {
        if (!clip) continue;
        names.push_back(clip->name);
        if (std::find(addedAnimClipsNames.begin(), addedAnimClipsNames.end(), clip) !=
            addedAnimClipsNames.end())
            continue;
        addedAnimClipsNames.push_back(clip);
        if (characterAnimation) characterAnimation->AddClip(clip);
    }
    return names;
}

// The order of the steps matters. The model comes first because it supplies the player that takes
// the clips, the clips must be registered before their states can be looked up and set, and the
// services are fetched before Subscribe tests them.
void CharacterRendering::Initialize() {
    InitializeCharacterModel();

    AnimationClipLists& d = defaultAnimations;
    // These lists are just registered here. Which of them the runner plays is decided later, when
    // a switch such as OnSwitchToRunning copies their names into animations.
    for (const ClipList* list : {&d.run,
                                 &d.superRun,
                                 &d.jump,
                                 &d.hangtime,
                                 &d.landing,
                                 &d.dodgeLeft,
                                 &d.dodgeRight,
                                 &d.roll,
                                 &d.stumble,
                                 &d.stumbleLeftSide,
                                 &d.stumbleRightSide,
                                 &d.stumbleLeftCorner,
                                 &d.stumbleRightCorner,
                                 &d.stumbleDeath,
                                 &d.hitMid,
                                 &d.hitMoving,
                                 &d.hitUpper,
                                 &d.hitLower,
                                 &jetpackAnimations.run,
                                 &jetpackAnimations.dodgeLeft,
                                 &jetpackAnimations.dodgeRight,
                                 &pogostickClips.run,
                                 &pogostickClips.hangtime,
                                 &pogostickClips.dodgeLeft,
                                 &pogostickClips.dodgeRight,
                                 &WaterBoardAnimations.run})
        AddClips(list->clips, list->Names());
    // The cart's clips go into the same player as those on foot. A clip that also stands in a list
    // above is skipped as already added.
    MineCarRunClips& m = MineCarRunAnimations;
    for (const ClipList* list : {&m.run,
                                 &m.jump,
                                 &m.hangtime,
                                 &m.roll,
                                 &m.landing,
                                 &m.dodgeLeft,
                                 &m.dodgeRight,
                                 &m.stumble,
                                 &m.stumbleLeftSide,
                                 &m.stumbleRightSide,
                                 &m.stumbleLeftCorner,
                                 &m.stumbleRightCorner,
                                 &m.stumbleDeath,
                                 &m.hitMid,
                                 &m.hitUpper,
                                 &m.hitLower,
                                 &m.hitMoving,
                                 &m.speedUpEndLess,
                                 &m.mineFallWater,
                                 &m.intoMineCar,
                                 &m.leaveMineCar})
        AddClips(list->clips, list->Names());

    // Drops the names left by an earlier call. RUN, JUMP, HANGTIME, LAND, ROLL and the dodges stay
    // empty here until a switch fills them; OnSwitchToRunning does so for the run on foot.
    animations = Animations();
    Animations& a = animations;
    // For the wall run, stumble mix, water and chest clips these calls also do the registering,
    // since the lists above don't contain them. For the hits and the other stumbles they just
    // collect the names.
    a.START_WALLRUN_LEFT = InitializeClips(d.startWallRunLeft.clips);
    a.START_WALLRUN_RIGHT = InitializeClips(d.startWallRunRight.clips);
    a.WALLRUN_LEFT = InitializeClips(d.wallRunLeft.clips);
    a.WALLRUN_RIGHT = InitializeClips(d.wallRunRight.clips);
    a.END_WALLRUN_LEFT = InitializeClips(d.endWallRunLeft.clips);
    a.END_WALLRUN_RIGHT = InitializeClips(d.endWallRunRight.clips);
    a.HIT_MID = InitializeClips(d.hitMid.clips);
    a.HIT_UPPER = InitializeClips(d.hitUpper.clips);
    a.HIT_LOWER = InitializeClips(d.hitLower.clips);
    a.HIT_MOVING = InitializeClips(d.hitMoving.clips);
    a.STUMBLE = InitializeClips(d.stumble.clips);
    a.STUMBLE_MIX = InitializeClips(d.stumbleMix.clips);
    a.STUMBLE_LEFT_SIDE = InitializeClips(d.stumbleLeftSide.clips);
    a.STUMBLE_RIGHT_SIDE = InitializeClips(d.stumbleRightSide.clips);
    a.STUMBLE_LEFT_CORNER = InitializeClips(d.stumbleLeftCorner.clips);
    a.STUMBLE_RIGHT_CORNER = InitializeClips(d.stumbleRightCorner.clips);
    a.FALLWATER = InitializeClips(d.fallWater.clips);
    a.PICKCHEST = InitializeClips(d.pickChest.clips);

    if (characterAnimation) {
        // The caught clip waits disabled until CatchRoutine enables it, so it can't show during
        // the run.
        if (const Ref<ClipState> state = characterAnimation->State("caught")) {
            state->layer = kCaughtLayer;
            state->SetEnabled(false);
        }
        // These stumbles are limited to the spine bone and what hangs from it, on a layer of their
        // own, so the rest of the body can keep its run. A missing clip is logged and the other
        // two are still set up.
        for (const char* name : {"stumble", "stumbleCornerLeft", "stumbleCornerRight"}) {
            const Ref<ClipState> state = characterAnimation->State(name);
            if (!state) {
                Log::Error("The runner has no clip {}", name);
                continue;
            }
            if (characterModel && characterModel->spineTransform)
                state->AddMixingTransform(characterModel->spineTransform);
            state->layer = kStumbleLayer;
            state->SetWeight(1);
        }
    }

    waterBoards = {};
    isOnWaterBoard = false;

    game = Game::Instance();
    character = Character::Instance();
    if (character) character->characterModel = characterModel;
    characterController = Game::Charactercontroller();
    // These three come as references, so their pointers are set from here on and Subscribe uses
    // them without a test. The services fetched as Refs may be empty, and Subscribe passes over
    // those that are.
    superShoes = &SuperShoes::Instance();
    helmet = &Helmet::Instance();
    raft = &Raft::Instance();
    mineCar = MineCar::Instance();
    flypack = Flypack::Instance();
    springJump = SpringJump::Instance();
    boundJump = BoundJump::Instance();
    wallWalking = WallWalking::Instance();
    boss = Boss::Instance();
    revive = Revive::Instance();
    mineBoundJump = MineBoundJump::Instance();
    speedup = SpeedUp::Instance();

    // The effects are bound to the model, so this has to follow InitializeCharacterModel. Without
    // a model they are created but not initialized.
    if (characterRenderingEffectsPrefab) {
        Node& effects = Node::Instantiate(characterRenderingEffectsPrefab, "CharacterRenderingEffects");
        characterRenderingEffects = effects.Get<CharacterRenderingEffects>();
        if (characterRenderingEffects && characterModel)
            characterRenderingEffects->Initialize(*characterModel);
    }

    // Must come after the fetches above: a service still empty at this point is passed over, and
    // its events would not reach this rendering.
    Subscribe();

    const Ref<HelmetModelPreviewFactory> boards = HelmetModelPreviewFactory::Instance();
    const HelmetModelPreviewFactory::HelmetSelection* first =
        boards ? boards->GetHelmetSelection(0) : nullptr;
    if (first && first->helmetPrefab) {
        Node& standIn = node().InstantiateChild(first->helmetPrefab, "DefaultHelmetRendering");
        standIn.SetActive(false);
        defaultHelmetRendering = standIn.Get<HelmetRendering>();
    }
    defaultHelmetAnimationList = std::make_unique<HelmetAnimationList>(
        defaultHelmetRendering ? defaultHelmetRendering->Lists() : HelmetAnimationList{});

    // A raft that the power-up already holds is kept. A new one starts hidden and without a
    // parent; the setRaft hook mounts and shows it.
    if (raftPrefab && !raft->raft) {
        Node& model = Node::Instantiate(raftPrefab, "Raft");
        model.SetActive(false);
        raft->raft = Ref<Node>(model);
    }
}

// Connects the reactions to the events of the run. Several events share a handler: the jump after
// a train hit and the board's jump both run OnJump, the end of a board and a revive both lead to
// OnSwitchToRunning, and the bound jump uses the spring jump's start and stop.
void CharacterRendering::Subscribe() {
    if (character) {
        Character& c = *character;
        c.OnChangeTrack.Subscribe(this, &CharacterRendering::OnChangeTrack);
        c.OnStumble.Subscribe(this, &CharacterRendering::OnStumble);
        c.OnTutorialMoveBackToCheckPoint.Subscribe(this, &CharacterRendering::OnTutorialMoveBackToCheckPoint);
        c.OnTutorialStartFromCheckPoint.Subscribe(this, &CharacterRendering::OnTutorialStartFromCheckPoint);
        c.OnHitByTrain.Subscribe(this, &CharacterRendering::OnHitByTrain);
        c.OnFallIntoWater.Subscribe(this, &CharacterRendering::OnFallIntoWater);
        c.OnJump.Subscribe(this, &CharacterRendering::OnJump);
        c.OnJumpIfHitByTrain.Subscribe(this, &CharacterRendering::OnJump);
        c.OnRoll.Subscribe(this, &CharacterRendering::OnRoll);
        c.OnLanding.Subscribe(this, &CharacterRendering::OnLanding);
        c.OnJumpRoll.Subscribe(this, &CharacterRendering::OnJumpRoll);
        c.OnHangtime.Subscribe(this, &CharacterRendering::OnHangtime);
        c.IsGrounded.OnChange.Subscribe(this, &CharacterRendering::OnChangeIsGrounded);
        c.OnHandleWaterBoard.Subscribe(this, &CharacterRendering::OnHandleWaterBoard);
    }
    if (speedup) {
        speedup->OnStart.Subscribe(this, &CharacterRendering::OnSpeedupStart);
        speedup->OnStop.Subscribe(this, &CharacterRendering::OnSpeedupStop);
    }
    if (game) {
        game->IsInGame.OnChange.Subscribe(this, &CharacterRendering::IsInGame_OnChange);
        game->OnStageMenuSequence.Subscribe(this, &CharacterRendering::OnStageMenuSequence);
        game->OnIntroRun.Subscribe(this, &CharacterRendering::OnIntroRun);
        game->OnTurboHeadstartInput.Subscribe(this, &CharacterRendering::HandleOnTurboHeadstart);
        game->OnGameStarted.Subscribe(this, &CharacterRendering::OnGameStart);
    }
    helmet->OnSwitchToHelmet.Subscribe(this, &CharacterRendering::OnSwitchToHelmet);
    helmet->OnEndHelmet.Subscribe(this, &CharacterRendering::OnSwitchToRunning);
    helmet->OnJump.Subscribe(this, &CharacterRendering::OnJump);
    helmet->OnRun.Subscribe(this, &CharacterRendering::OnRun);
    raft->OnSwitchToRoft.Subscribe(this, &CharacterRendering::OnSwitchToRaft);
    raft->_OnEndRaft.Subscribe(this, &CharacterRendering::OnEndRaft);
    if (mineCar) {
        mineCar->OnMineCarStart.Subscribe(this, &CharacterRendering::OnMineCarStart);
        mineCar->OnMineCarStop.Subscribe(this, &CharacterRendering::OnMineCarStop);
        mineCar->OnMineCarSpeedUp.Subscribe(this, &CharacterRendering::OnMineCarSpeedUp);
    }
    if (mineBoundJump)
        mineBoundJump->OnMineBoundStart.Subscribe(this, &CharacterRendering::OnMineBoundJumpStart);
    if (flypack) {
        flypack->OnStart.Subscribe(this, &CharacterRendering::OnSwitchToFlypack);
        flypack->OnStop.Subscribe(this, &CharacterRendering::FlypackOnStop);
        flypack->OnFlyAheadStart.Subscribe(this, &CharacterRendering::SpringJumpOnFlyAheadStart);
        flypack->OnFlyAheadUpdate.Subscribe(this, &CharacterRendering::FlypackOnFlyAheadUpdate);
        flypack->OnFlyAheadEnd.Subscribe(this, &CharacterRendering::FlypackOnFlyAheadEnd);
        flypack->OnHidTurboHeadstartButtons.Subscribe(this, &CharacterRendering::OnHidTurboHeadstartButtons);
    }
    superShoes->OnSwitchToSuperShoes.Subscribe(this, &CharacterRendering::OnSwitchToSuperShoes);
    superShoes->SuperShoesOnStop.Subscribe(this, &CharacterRendering::SuperShoesOnStop);
    if (springJump) {
        springJump->OnStart.Subscribe(this, &CharacterRendering::SpringJumpOnStart);
        springJump->OnHangtime.Subscribe(this, &CharacterRendering::SpringJumpOnHangtime);
        springJump->OnStop.Subscribe(this, &CharacterRendering::SpringJumpOnStop);
    }
    if (wallWalking) {
        wallWalking->OnJumpAheadStart.Subscribe(this, &CharacterRendering::WallWalkingOnJumpAheadStart);
        wallWalking->OnLeaveWall.Subscribe(this, &CharacterRendering::OnLeaveWallRun);
    }
    if (boundJump) {
        boundJump->OnStart.Subscribe(this, &CharacterRendering::SpringJumpOnStart);
        boundJump->OnStop.Subscribe(this, &CharacterRendering::SpringJumpOnStop);
    }
    if (boss) boss->OnCatchPlayer.Subscribe(this, &CharacterRendering::OnCatchPlayer);
    IngameChestPickedHelper::OnPickedChest().Subscribe(this, &CharacterRendering::OnPickedChest);
    WaterBoard::GetOnWaterBoard().Subscribe(this, &CharacterRendering::OnGetOnWaterBoard);
    WaterBoard::GetOffWaterBoard().Subscribe(this, &CharacterRendering::OnGetOffWaterBoard);
    if (revive) {
        revive->OnRevive.Subscribe(this, &CharacterRendering::OnRevive);
        revive->OnSwitchToRunning.Subscribe(this, &CharacterRendering::OnSwitchToRunning);
    }
    PowerupServices& services = PowerupServices::Instance();
    // Replaced on each call, even when the hooks below are already installed. The hooks from
    // showPart to removeRaft look the rendering up here when they run, so hooks installed for an
    // earlier scene answer with the current one.
    Shared<PowerupLook>().rendering = Ref<CharacterRendering>(*this);
    if (!services.showPart)
        services.showPart = [](ModelPart part, bool shown) {
            if (const Ref<CharacterRendering> look = Shared<PowerupLook>().rendering)
                look->ShowPowerupPart(part, shown);
        };
    if (!services.partPosition)
        services.partPosition = [](ModelPart part) -> std::optional<Vec3> {
            const Ref<CharacterRendering> look = Shared<PowerupLook>().rendering;
            return look ? look->PowerupPartPosition(part) : std::nullopt;
        };
    if (!services.addHelmetModel)
        services.addHelmetModel = [] {
            const Ref<CharacterRendering> look = Shared<PowerupLook>().rendering;
            return look && look->characterModel ? look->characterModel->AddHelmetModel() : Ref<Node>();
        };
    if (!services.setRaft)
        services.setRaft = [](Ref<Node> raft) {
            const Ref<CharacterRendering> look = Shared<PowerupLook>().rendering;
            if (!look || !look->characterModel) return;
            // The raft is mounted before it is shown, so it doesn't appear at its former place
            // first. An empty raft clears the model's record and there is nothing to show.
            look->characterModel->SetRaft(raft);
            if (raft) raft->SetActive(true);
        };
    if (!services.removeRaft)
        services.removeRaft = [] {
            const Ref<CharacterRendering> look = Shared<PowerupLook>().rendering;
            if (look && look->characterModel) look->characterModel->RemoveRaft();
        };
    if (!services.activateSnow) {
        const Ref<CharacterRendering> self(*this);
        services.activateSnow = [self](bool shown) {
            if (self) self->ActivateSnow(shown);
        };
    }
}

void CharacterRendering::Start() {
    // Start relies on the model and player that Initialize sets up. Without a model the call still
    // goes out, with an empty mount.
    CharacterModelInitialized(characterModel ? characterModel->BoneHelmet() : Ref<Node>());
    if (characterAnimation)
        if (const Ref<ClipState> arm = characterAnimation->State(kHoldMagnet)) {
            if (characterModel && characterModel->shoulderTransform)
                arm->AddMixingTransform(characterModel->shoulderTransform);
            arm->layer = kHoldMagnetLayer;
            arm->SetWeight(kHoldMagnetWeight);
            arm->SetEnabled(false);
        }
}

// Answers the showPart hook. A part whose mesh is missing is passed over without a message, and
// without a model the whole call does nothing.
void CharacterRendering::ShowPowerupPart(ModelPart part, bool shown) {
    if (!characterModel) return;
    CharacterModel& model = *characterModel;
    switch (part) {
        case ModelPart::HeldMagnet:
            if (model.meshCoinMagnet) model.meshCoinMagnet->SetEnabled(shown);
            break;
        case ModelPart::CartMagnet:
            if (model.meshMineCoinMagnet) model.meshMineCoinMagnet->SetEnabled(shown);
            break;
        case ModelPart::HoldMagnetClip:
            if (!characterAnimation) break;
            if (const Ref<ClipState> arm = characterAnimation->State(kHoldMagnet)) {
                // The state is enabled before Play. Hiding disables just this state and leaves the
                // player running, so the clips under the raised arm go on.
                arm->SetEnabled(shown);
                if (shown) characterAnimation->Play(kHoldMagnet);
            }
            break;
        case ModelPart::SuperShoes:
            if (model.meshSuperShoes) model.meshSuperShoes->SetEnabled(shown);
            break;
        case ModelPart::BlobShadow:
            if (!shown)
                model.HideBlobShadow();
            else if (model.meshBlobShadow)
                model.meshBlobShadow->SetEnabled(true);
            break;
        // The mount carries the ridden board or raft; a flight hides it and its landing shows it again.
        case ModelPart::BoardMount:
            if (model.currentHelmet) model.currentHelmet->SetActive(shown);
            if (model.currentRaft) model.currentRaft->SetActive(shown);
            break;
        // The cart follows the mine ride's events in this rendering.
        default: break;
    }
}

// Gives a place for the two magnets alone. Another part, a missing mesh or a missing model gives
// no value, so the caller has to be ready for none.
std::optional<Vec3> CharacterRendering::PowerupPartPosition(ModelPart part) const {
    if (!characterModel) return std::nullopt;
    const CharacterModel& model = *characterModel;
    switch (part) {
        case ModelPart::HeldMagnet:
            if (model.meshCoinMagnet) return model.meshCoinMagnet->node().Position();
            break;
        case ModelPart::CartMagnet:
            if (model.meshMineCoinMagnet) return model.meshMineCoinMagnet->node().Position();
            break;
        default: break;
    }
    return std::nullopt;
}

void CharacterRendering::ActivateSnow(bool activate) {
    if (!characterRenderingEffects) return;
    if (activate)
        characterRenderingEffects->ActivateSnow();
    else
        characterRenderingEffects->DeactivateSnow();
}

// Helpers.

void CharacterRendering::SetSpeed(const std::string& name, float speed) {
    // The speed belongs to the state, not to one playback, so it can be set before the crossfade
    // starts the clip. An unknown name is ignored.
    if (!characterAnimation) return;
    if (const Ref<ClipState> state = characterAnimation->State(name)) state->speed = speed;
}

float CharacterRendering::ClipLength(const std::string& name) const {
    const Ref<ClipState> state = characterAnimation ? characterAnimation->State(name) : Ref<ClipState>();
    return state ? state->Length() : 0;
}

bool CharacterRendering::Grounded() const {
    return characterController && characterController->isGrounded();
}

// Asks the run's attachments, whereas BoardActive reads the helmet's own flag. Stumbles and the
// blend time after a lane change go by this one; the board's own clips go by BoardActive.
bool CharacterRendering::HoverboardAttachmentActive() const {
    return game && game->GetAttachment().IsActive(Helmet::Instance());
}

bool CharacterRendering::BoardActive() const {
    return helmet && helmet->IsActive;
}

bool CharacterRendering::RaftActive() const {
    return raft && raft->IsActive;
}

// On foot.

void CharacterRendering::OnSwitchToRunning() {
    // Swaps the lists of names and starts no clip itself: the new names take effect when a later
    // reaction, such as OnRun or OnLanding, draws from them.
    Animations& a = animations;
    const AnimationClipLists& d = defaultAnimations;
    // Super shoes win over the water board when both hold. Just the run differs between the three
    // cases; the jump, landing, roll and dodges below are the same for each.
    if (superShoes && superShoes->IsActive)
        a.RUN = SuperShoesAnimations.run.Names();
    else if (isOnWaterBoard)
        a.RUN = WaterBoardAnimations.run.Names();
    else
        a.RUN = d.run.Names();
    a.LAND = d.landing.Names();
    a.JUMP = d.jump.Names();
    a.HANGTIME = d.hangtime.Names();
    a.ROLL = d.roll.Names();
    a.DODGE_LEFT = d.dodgeLeft.Names();
    a.DODGE_RIGHT = d.dodgeRight.Names();
    // STUMBLE_MIX, FALLWATER and PICKCHEST are not touched in this method and keep the names that
    // Initialize gave them.
    a.STUMBLE = d.stumble.Names();
    a.STUMBLE_LEFT_SIDE = d.stumbleLeftSide.Names();
    a.STUMBLE_RIGHT_SIDE = d.stumbleRightSide.Names();
    a.STUMBLE_LEFT_CORNER = d.stumbleLeftCorner.Names();
    a.STUMBLE_RIGHT_CORNER = d.stumbleRightCorner.Names();
    a.HIT_MID = d.hitMid.Names();
    a.HIT_LOWER = d.hitLower.Names();
    a.HIT_MOVING = d.hitMoving.Names();
    a.HIT_UPPER = d.hitUpper.Names();
    if (currentHelmet) ToggleCustomHelmet({});
}

void CharacterRendering::OnIntroRun() {
    // Cleared before OnSwitchToRunning below, which would otherwise choose the water board's run
    // for a new start.
    waterBoards = {};
    isOnWaterBoard = false;
    if (characterModel) {
        characterModel->node().SetLocalPosition(Vec3(0));
        for (const Ref<ClipPlayer>& prop :
             {characterModel->PlayBall, characterModel->Flower, characterModel->Heart})
            if (prop) prop->node().SetActive(false);
    }
    OnSwitchToRunning();
}

void CharacterRendering::OnGameStart() {
    // The name is drawn once and kept, because a second draw could give another clip than the one
    // whose speed is set.
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    SetSpeed(run, Game::DefaultSpeedForAnimation());
    if (characterAnimation) characterAnimation->CrossFade(run, 0.1f);
}

void CharacterRendering::OnRun() {
    // In the air the jump or hangtime clip goes on, and OnLanding starts the run once the ground
    // is reached.
    if (character && (character->IsFalling() || character->IsJumping())) return;
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    if (!Grounded()) return;
    SetSpeed(run, Game::DefaultSpeedForAnimation());
    if (characterAnimation) characterAnimation->CrossFade(run, 0.3f);
    // The raft is asked first, so it wins if both players are set. Its clip is found from the name
    // of the runner's clip, which keeps rider and mount on the same choice.
    if (raftAnimation)
        raftAnimation->CrossFade(GetRaftAnimationName(run), 0.3f);
    else if (helmetAnimation)
        helmetAnimation->CrossFade(GetHelmetAnimationName(run), 0.3f);
}

void CharacterRendering::OnJump() {
    jumpAnimation = animations.GetRandomAnimationName(animations.JUMP);
    // Drawn together with the jump and stored, so that OnHangtime can go on with this choice while
    // a board is ridden.
    hangtimeAnimation = animations.GetRandomAnimationName(animations.HANGTIME);
    if (characterAnimation) characterAnimation->CrossFade(jumpAnimation, 0.15f);
    if (RaftActive() && raftAnimation)
        raftAnimation->CrossFade(GetRaftAnimationName(jumpAnimation), 0.15f);
    else if (BoardActive() && helmetAnimation)
        helmetAnimation->CrossFade(GetHelmetAnimationName(jumpAnimation), 0.15f);
}

void CharacterRendering::OnHangtime() {
    if (character && character->isRolling) return;
    // On a board the hangtime name drawn last is kept, normally the one from OnJump. On foot, or
    // when none has been drawn yet, a new one is drawn here.
    if (!(BoardActive() && !hangtimeAnimation.empty()))
        hangtimeAnimation = animations.GetRandomAnimationName(animations.HANGTIME);
    if (characterAnimation) characterAnimation->CrossFade(hangtimeAnimation, 0.3f);
    if (raftAnimation)
        raftAnimation->CrossFade(GetRaftAnimationName(hangtimeAnimation), 0.3f);
    else if (helmetAnimation)
        helmetAnimation->CrossFade(GetHelmetAnimationName(hangtimeAnimation), 0.3f);
}

void CharacterRendering::OnLanding(Node&) {
    std::string run = animations.GetRandomAnimationName(animations.RUN);
    SetSpeed(run, Game::DefaultSpeedForAnimation());
    // A roll that is under way when the runner lands keeps playing: OnRoll has already queued the
    // run behind it.
    if ((character && character->isRolling) || !characterAnimation) return;
    if (BoardActive() || RaftActive()) {
        std::string land;
        // Above the ground the rider grinds. The landing clip is found by name, so a grind clip
        // "grind1" needs a registered "grind1_land", and the grind then takes the place of the run
        // in the queue. Elsewhere the usual landing leads back to the run.
        if (character && character->IsAboveGround()) {
            const std::string grind = animations.GetRandomAnimationName(animations.GRIND);
            land = grind + "_land";
            run = grind;
        } else {
            land = animations.GetRandomAnimationName(animations.LAND);
        }
        characterAnimation->CrossFade(land, 0.1f);
        characterAnimation->CrossFadeQueued(run, 0.2f);
        if (raftAnimation) {
            raftAnimation->CrossFade(GetRaftAnimationName(land), 0.1f);
            raftAnimation->CrossFadeQueued(GetRaftAnimationName(run), 0.2f);
        } else if (helmetAnimation) {
            helmetAnimation->CrossFade(GetHelmetAnimationName(land), 0.1f);
            helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(run), 0.2f);
        }
        return;
    }
    // On foot the blends take half as long as on a board or raft: 0.05 and 0.1 seconds against 0.1
    // and 0.2.
    characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.LAND), 0.05f);
    characterAnimation->CrossFadeQueued(run, 0.1f);
}

void CharacterRendering::OnRoll() {
    // Set before RollRoutine starts, since that routine ends the roll as soon as it finds the flag
    // cleared.
    isRolling = true;
    const std::string roll = animations.GetRandomAnimationName(animations.ROLL);
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    SetSpeed(run, Game::DefaultSpeedForAnimation());
    if (characterAnimation) {
        characterAnimation->CrossFade(roll, 0.1f);
        // A raft is tested before a board. Either one blends back to the run over 0.2 seconds, the
        // runner on foot over 0.1.
        if (RaftActive()) {
            characterAnimation->CrossFadeQueued(run, 0.2f);
            if (raftAnimation) {
                raftAnimation->CrossFade(GetRaftAnimationName(roll), 0.1f);
                raftAnimation->CrossFadeQueued(GetRaftAnimationName(run), 0.2f);
            }
        } else if (BoardActive()) {
            characterAnimation->CrossFadeQueued(run, 0.2f);
            if (helmetAnimation) {
                helmetAnimation->CrossFade(GetHelmetAnimationName(roll), 0.1f);
                helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(run), 0.2f);
            }
        } else {
            characterAnimation->CrossFadeQueued(run, 0.1f);
        }
    }
    StartRoutine(RollRoutine(roll));
}

// Clears the flag here and ends the roll on the runner as well. When it is called from elsewhere
// during a roll, the waiting RollRoutine sees the cleared flag in its next frame and calls it once
// more, so Character::EndRoll has to bear a second call.
void CharacterRendering::EndRoll() {
    isRolling = false;
    if (character) character->EndRoll();
}

// Ends when the roll clip has played out, or earlier when it stopped or another roll ended first.
// Without a clip the roll ends in the next frame.
Routine CharacterRendering::RollRoutine(std::string roll) {
    // The end is fixed at the start from the clip's length: a clip of 0.6 seconds begun at 10.0
    // ends the roll in the first frame at or after 10.6. The name is taken by value because the
    // routine outlives the local string in OnRoll.
    const float end = Time::Now() + ClipLength(roll);
    const Ref<ClipState> state = characterAnimation ? characterAnimation->State(roll) : Ref<ClipState>();
    while (true) {
        co_await NextFrame{};
        if (Time::Now() >= end || !state || !state->Enabled() || !isRolling) break;
    }
    EndRoll();
}

void CharacterRendering::OnJumpRoll() {
    if (characterRenderingEffects) characterRenderingEffects->SetJumpRool();
}

void CharacterRendering::OnChangeIsGrounded(bool grounded) {
    if (characterModel && characterModel->shadow) characterModel->shadow->SetEnabled(grounded);
}

void CharacterRendering::OnChangeTrack(OnChangeTrackDirection direction) {
    if (!characterAnimation) return;
    // The dodge plays just on the ground and outside a spring jump. In the air the lane changes
    // without a clip of its own, and the one in progress goes on.
    if (Grounded() && !(springJump && springJump->isActive)) {
        const std::string dodge = animations.GetRandomAnimationName(
            direction == OnChangeTrackDirection::Right ? animations.DODGE_RIGHT : animations.DODGE_LEFT);
        SetSpeed(dodge, Game::DefaultSpeedForAnimation());
        characterAnimation->CrossFade(dodge, 0.02f);
        if (RaftActive() && raftAnimation)
            raftAnimation->CrossFade(GetRaftAnimationName(dodge), 0.02f);
        else if (BoardActive() && helmetAnimation)
            helmetAnimation->CrossFade(GetHelmetAnimationName(dodge), 0.02f);
    }
    // During a jump no run is queued, as it would follow the jump clip in the air; OnLanding
    // queues it instead. A runner who falls without jumping does get the run queued here.
    if (character && character->IsJumping()) return;
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    characterAnimation->CrossFadeQueued(run, HoverboardAttachmentActive() ? 0.15f : 0.02f);
    if (RaftActive() && raftAnimation)
        raftAnimation->CrossFadeQueued(GetRaftAnimationName(run), 0.02f);
    else if (BoardActive() && helmetAnimation)
        helmetAnimation->CrossFadeQueued(GetHelmetAnimationName(run), 0.02f);
}

void CharacterRendering::OnStumble(StumbleType type, StumbleHorizontalHit horizontal,
                                   StumbleVerticalHit vertical, const std::string& colliderName) {
    // The tests run from the most special case to the most general and the first match returns: a
    // stumble during a stumble, then bushes and two named colliders, then hits by place, and last
    // the side bumps.
    if (!characterAnimation) return;
    Animations& a = animations;
    ClipPlayer& runner = *characterAnimation;
    const auto pick = [&a](const Animations::Names& names) { return a.GetRandomAnimationName(names); };
    const bool board = HoverboardAttachmentActive();
    // A second stumble in running mode plays the hit clip and queues no run behind it, unlike the
    // first stumble.
    if (character && character->isStumbling && game && game->GetCharacterState() && game->IsInRunningMode()) {
        runner.Play(pick(a.HIT_LOWER));
        return;
    }
    // The place of the hit doesn't matter for these: they share one mixed stumble that blends back
    // into the run over half a second.
    if (type == StumbleType::Bush || colliderName == "lightSignal" || colliderName == "powerbox") {
        runner.CrossFade(pick(a.STUMBLE_MIX), 0.05f);
        runner.CrossFadeQueued(pick(a.RUN), 0.5f);
        return;
    }
    using H = StumbleHorizontalHit;
    // Each place returns from the switch, so what follows it is meant for side bumps. On a board a
    // plain left or right hit borrows the corner clip: Left plays STUMBLE_LEFT_CORNER with a board
    // and STUMBLE_LEFT_SIDE without.
    if (type != StumbleType::Side) {
        switch (horizontal) {
            case H::Left:
                runner.Play(pick(board ? a.STUMBLE_LEFT_CORNER : a.STUMBLE_LEFT_SIDE));
                runner.PlayQueued(pick(a.RUN));
                return;
            case H::LeftCorner:
                runner.Play(pick(a.STUMBLE_LEFT_CORNER));
                runner.PlayQueued(pick(a.RUN));
                return;
            case H::RightCorner:
                runner.Play(pick(a.STUMBLE_RIGHT_CORNER));
                runner.PlayQueued(pick(a.RUN));
                return;
            case H::Right:
                runner.Play(pick(board ? a.STUMBLE_RIGHT_CORNER : a.STUMBLE_RIGHT_SIDE));
                runner.PlayQueued(pick(a.RUN));
                return;
            case H::Center:
                // Upper and middle hits play without a run behind them. A lower one is a stumble
                // that the runner recovers from, so the run is queued.
                if (vertical == StumbleVerticalHit::Upper) {
                    runner.CrossFade(pick(a.HIT_UPPER), 0.07f);
                } else if (vertical == StumbleVerticalHit::Middle) {
                    runner.CrossFade(pick(a.HIT_MID), 0.07f);
                } else {
                    runner.CrossFade(pick(board ? a.STUMBLE_MIX : a.STUMBLE), 0.05f);
                    runner.CrossFadeQueued(pick(a.RUN), 0.5f);
                }
                return;
        }
    }
    const bool flying =
        game && (game->IsInFlypackMode() || game->IsInSpringJumpMode() || game->IsInBoundJumpMode());
    // On a board or in one of the three flying modes a side bump has no stumble clip. The run
    // below may still be queued.
    if (!board && !flying) {
        if (horizontal == H::Left || horizontal == H::LeftCorner)
            runner.CrossFade(pick(a.STUMBLE_LEFT_SIDE), 0.2f);
        else if (horizontal == H::RightCorner || horizontal == H::Right)
            runner.CrossFade(pick(a.STUMBLE_RIGHT_SIDE), 0.2f);
    }
    // The run is queued unless the runner is jumping, when OnLanding will bring it back. The blend
    // is long on a board, 0.4 seconds, and nearly a cut on foot, 0.02.
    if (!(character && character->IsJumping())) runner.CrossFadeQueued(pick(a.RUN), board ? 0.4f : 0.02f);
}

void CharacterRendering::OnTutorialMoveBackToCheckPoint(float duration) {
    // Blends into the run over the whole duration handed in, while OnTutorialStartFromCheckPoint
    // cuts to it at once.
    if (characterAnimation)
        characterAnimation->CrossFade(animations.GetRandomAnimationName(animations.RUN), duration);
}

void CharacterRendering::OnTutorialStartFromCheckPoint() {
    if (characterAnimation) characterAnimation->Play(animations.GetRandomAnimationName(animations.RUN));
}

void CharacterRendering::OnHitByTrain() {
    if (characterAnimation)
        characterAnimation->Play(animations.GetRandomAnimationName(animations.HIT_MOVING));
    const Ref<CharacterCamera> camera = CharacterCamera::Instance();
    // The hit clip has already started, so without a runner or a camera just the slide is left
    // out.
    if (!character || !camera) return;
    const Vec3 from = character->node().Position();
    const Vec3 eye = camera->node().Position();
    // The goal lies at the camera's x, 33 below its height and at the runner's own z. A camera at
    // (2, 40, 90) and a runner at (0, 1, 100) give (2, 7, 100), and half way, at t = 0.5, the
    // runner is at (1, 4, 100).
    const Vec3 to{eye.x, eye.y - kHitByTrainDrop, from.z};
    const Ref<Node> runner(character->node());
    // The slide goes on after this method returns, so it captures copies of the two points and a
    // Ref to the node, which it tests at each step in case the node is gone.
    StartRoutine(myTween::To(kHitByTrainSlide, [runner, from, to](float t) {
        if (runner) runner->SetPosition(from + (to - from) * t);
    }));
}

void CharacterRendering::OnFallIntoWater() {
    if (!characterAnimation) return;
    // The active cart decides the list. Initialize fills FALLWATER but leaves MINEFALLING empty,
    // so the cart's names have to be in place before a fall.
    const bool cart = mineCar && mineCar->isActive;
    characterAnimation->Play(
        animations.GetRandomAnimationName(cart ? animations.MINEFALLING : animations.FALLWATER));
}

void CharacterRendering::OnPickedChest() {
    // The chest gesture is left out unless the runner is in running mode and on the ground,
    // because its crossfade would cut off the jump or hangtime clip.
    if (!game || !game->IsInRunningMode() || !characterAnimation) return;
    if (character && (character->IsJumping() || character->IsFalling())) return;
    const std::string chest = animations.GetRandomAnimationName(animations.PICKCHEST);
    const std::string run = animations.GetRandomAnimationName(animations.RUN);
    characterAnimation->CrossFade(chest, 0.2f);
    characterAnimation->CrossFadeQueued(run, 0.3f);
    if (BoardActive() && helmetAnimation) {
        helmetAnimation->CrossFade(chest, 0.1f);
        helmetAnimation->CrossFadeQueued(run, 0.1f);
    }
}

void CharacterRendering::OnCatchPlayer(const std::string& clipName, float catchUpTime, float) {
    if (!characterAnimation) return;
    // The state is kept in a field so that OnRevive and OnStageMenuSequence can switch it off
    // later. An unknown clip name leaves it empty, and CatchRoutine then ends at once.
    caught = characterAnimation->State(clipName);
    StartRoutine(CatchRoutine(catchUpTime));
}

Routine CharacterRendering::CatchRoutine(float catchUpTime) {
    if (!caught) co_return;
    caught->wrapMode = WrapMode::Once;
    // The clip starts at once but with weight 0, so it runs unseen until the catch-up time is over
    // and then fades in over 0.2 seconds. With a catch-up time of 0.5 it has its full weight 0.7
    // seconds after the catch.
    caught->SetWeight(0);
    caught->SetNormalizedTime(0);
    caught->SetEnabled(true);
    co_await Seconds{catchUpTime};
    // The fade holds its own Ref, so it stays with the state it began on even if another catch
    // replaces the field meanwhile.
    const Ref<ClipState> state = caught;
    co_await myTween::To(kCaughtFadeIn, 0, 1, [state](float weight) {
        if (state) state->SetWeight(weight);
    });
}

void CharacterRendering::OnRevive() {
    // Stops a catch fade or a slide after a train hit that is still under way. Left running, the
    // slide would go on moving the runner after the revive, and the catch fade would go on raising
    // its clip's weight.
    StopAllRoutines();
    waterBoards = {};
    isOnWaterBoard = false;
    if (caught) caught->SetEnabled(false);
    OnJump();
    // The magnet can still be active after a revive, so its raised arm is enabled and played again
    // on top of the jump.
    if (CoinMagnet::Instance().IsActive && characterAnimation) {
        if (const Ref<ClipState> magnet = characterAnimation->State("hold_magnet")) magnet->SetEnabled(true);
        characterAnimation->Play("hold_magnet");
    }
}

void CharacterRendering::OnStageMenuSequence() {
    if (!characterAnimation) return;
    // A run that ended with a catch leaves this state enabled, and it would show over the menu's
    // clips.
    if (caught) caught->SetEnabled(false);
    // Quat takes w first, so these values mean no rotation: the model faces straight ahead of its
    // parent again, whatever turn the run left on it.
    characterAnimation->node().SetLocalRotation(Quat(1, 0, 0, 0));
}

}  // namespace game
