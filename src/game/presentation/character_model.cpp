/*
 * Dresses the shared character model and manages what is mounted on it. Dressing runs from
 * ChangeCharacterModel to Customize, which picks a rig by name, and on to ChangeSkin, which copies
 * the chosen outfit's material to the rig's body; that body comes back as currentRender, on which
 * the idle animator is then looked up. When a rig is enabled it either freezes a clip at one frame
 * or writes rest-pose values onto its bones. Mounted boards, module pieces and rafts are
 * remembered so that a later call can destroy or detach them. The dressed_ flag keeps Awake from
 * replacing an outfit chosen before the model woke.
 */
#include "game/presentation/character_model.h"

#include <array>

#include "engine/scene/resources.h"
#include "game/core/layers.h"
#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/economy/trial_manager.h"
#include "game/powerups/super_shoes.h"
#include "game/presentation/model_factories.h"
#include "game/run/character.h"

namespace game {
namespace {

enum class Part { Rotation, Position, Scale };

// Ties a recorded property name to a part of the pose and an index in it: "m_LocalPosition.y"
// stands for Position with component 1.
struct PropertyTarget {
    std::string_view name;
    Part part;
    int component;
};

// Built once and shared by every rig.
constexpr std::array<PropertyTarget, 10> kProperties = {{
    {"m_LocalRotation.x", Part::Rotation, 0},
    {"m_LocalRotation.y", Part::Rotation, 1},
    {"m_LocalRotation.z", Part::Rotation, 2},
    {"m_LocalRotation.w", Part::Rotation, 3},
    {"m_LocalPosition.x", Part::Position, 0},
    {"m_LocalPosition.y", Part::Position, 1},
    {"m_LocalPosition.z", Part::Position, 2},
    {"m_LocalScale.x", Part::Scale, 0},
    {"m_LocalScale.y", Part::Scale, 1},
    {"m_LocalScale.z", Part::Scale, 2},
}};

// The pose is reset after the new parent is set, because a local pose counts from the parent.
void PlaceUnder(Node& child, Node& parent) {
    child.SetParent(Ref<Node>(parent), false);
    child.ResetLocalPose();
}

}  // namespace

// Reads the whole rotation, position or scale, replaces one component and writes it back, so a
// pose recorded as separate values builds up over several calls. A rotation is complete once its
// four records have been applied.
bool ApplyClipData(Node& target, const ClipData& data) {
    for (const PropertyTarget& property : kProperties) {
        if (property.name != data.propertyName) continue;
        switch (property.part) {
            case Part::Rotation: {
                Quat rotation = target.LocalRotation();
                // Quat keeps w first in memory; the record counts x, y, z, w.
                const int index = property.component == 3 ? 3 : property.component;
                if (index == 0) rotation.x = data.startValue;
                if (index == 1) rotation.y = data.startValue;
                if (index == 2) rotation.z = data.startValue;
                if (index == 3) rotation.w = data.startValue;
                target.SetLocalRotation(rotation);
                break;
            }
            case Part::Position: {
                Vec3 position = target.LocalPosition();
                position[property.component] = data.startValue;
                target.SetLocalPosition(position);
                break;
            }
            case Part::Scale: {
                Vec3 scale = target.LocalScale();
                scale[property.component] = data.startValue;
                target.SetLocalScale(scale);
                break;
            }
        }
        return true;
    }
    return false;
}

// Fields that are already set are kept. The scan covers the components of the first child and
// stops at the first one that takes skin materials.
void CustomizeControl::Awake() {
    if (!anim) anim = node().GetInParent<ClipPlayer>();
    if (node().ChildCount() > 0) {
        Node& first = node().Child(0);
        for (int i = 0; i < first.ComponentCount() && !eyeAnima; ++i)
            eyeAnima = dynamic_cast<SkinMaterialReceiver*>(&first.ComponentAt(i));
    }
}

// Two ways to pose the rig: a clip held at one frame, or the recorded values when no such clip is
// in use. Records whose path finds no bone are skipped.
void CustomizeControl::OnEnable() {
    if (!anim) return;
    if (adjustAnimation && animClip) {
        anim->AddClip(animClip);
        anim->clip = animClip;
        if (const Ref<ClipState> state = anim->State(animClip->name)) {
            // Both counts are cast because integer division would drop the fraction: frame 15 of
            // 60 gives 0.25. A total of zero gives 0 instead of a division by zero.
            state->SetTime(totalFrame > 0 ? static_cast<float>(frame) / static_cast<float>(totalFrame) : 0);
            state->speed = 0;
        }
        anim->Play();
    } else if (clipdata) {
        for (const ClipData& data : clipdata->datas)
            if (const Ref<Node> target = anim->node().Find(data.path)) ApplyClipData(*target, data);
    }
}

// Takes out the clip under the same condition that added it in OnEnable, so rigs that share one
// player don't pile up their pose clips on it.
void CustomizeControl::OnDisable() {
    if (adjustAnimation && animClip && anim) anim->RemoveClip(animClip->name);
}

// Every skin is switched off before the index is checked. With three skins, index 3 or -1
// therefore leaves none of them shown, and the body keeps its former material.
void CustomizeControl::ChangeSkin(int CustomIndx) {
    for (const Ref<SkinnedMeshRenderer>& skin : Skins)
        if (skin) skin->node().SetActive(false);
    if (CustomIndx < 0 || CustomIndx >= static_cast<int>(Skins.size())) return;
    const Ref<SkinnedMeshRenderer>& chosen = Skins[static_cast<std::size_t>(CustomIndx)];
    if (!chosen) return;
    chosen->node().SetActive(true);
    if (body) body->SetSharedMaterial(chosen->SharedMaterial());
    if (eyeAnima) eyeAnima->SetSkinMaterial(chosen->SharedMaterial());
}

Ref<SkinnedMeshRenderer> CharacterCustomization::Customize(const std::string& name, int themeIndex) {
    Ref<SkinnedMeshRenderer> given;
    // The loop goes on after a match, since the rigs behind it still have to be switched off.
    for (const CustomControl& entry : Customs) {
        if (!entry.customSets) continue;
        const bool chosen = entry.name == name;
        // The rig is switched on before its skin changes: if it wakes here, Awake can find
        // eyeAnima in time for ChangeSkin to hand it the material.
        entry.customSets->node().SetActive(chosen);
        if (!chosen) continue;
        entry.customSets->ChangeSkin(themeIndex);
        given = entry.customSets->body;
    }
    return given;
}

// A model built under a hidden anchor wakes only when the anchor is shown, after its builder has
// dressed it and mounted its board: those stay.
void CharacterModel::Awake() {
    if (!characterCustomization) characterCustomization = node().Get<CharacterCustomization>();
    if (!dressed_) ChangeCharacterOfPlayByPlayerInfo();
    GetHelmetRoot();
}

// An assigned root wins over the board mesh's node. AddHelmetModel reads the helmetRoot field
// itself, so it adds nothing until this has run or a root was assigned.
Ref<Node> CharacterModel::GetHelmetRoot() {
    if (!helmetRoot && meshHelmet) helmetRoot = Ref<Node>(meshHelmet->node());
    return helmetRoot;
}

void CharacterModel::ChangeCharacterOfPlayByPlayerInfo() {
    const PlayerInfo& profile = PlayerInfo::Instance();
    const auto* row = Characters::Find(static_cast<Characters::CharacterType>(profile.currentCharacter()));
    // For a character without a row the model stays as it is and dressed_ stays false.
    if (!row) return;
    ChangeCharacterModel(row->modelName, profile.currentThemeIndex());
}

void CharacterModel::ChangeCharacterModel(const std::string& name, int themeIndex) {
    dressed_ = true;
    if (!characterCustomization) characterCustomization = node().Get<CharacterCustomization>();
    if (characterCustomization) {
        // When no rig has the name, currentRender keeps the body it had.
        if (const Ref<SkinnedMeshRenderer> body = characterCustomization->Customize(name, themeIndex))
            currentRender = body;
    }
    // While the runner is still being built it has no shoes to ask: they count as off.
    const Ref<Character> runner = Character::Instance();
    if (meshSuperShoes && runner && runner->superShoes && runner->superShoes->IsActive)
        meshSuperShoes->SetEnabled(true);
}

// Inactive nodes are searched too, so the player is found while the model is still hidden. A
// failed search is repeated at the next call.
Ref<ClipPlayer> CharacterModel::GetAnimation() {
    if (!animationComponent_) animationComponent_ = node().GetInChildren<ClipPlayer>(Search::IncludeInactive);
    return animationComponent_;
}

void CharacterModel::HideAllPowerups() {
    if (meshHelmet) meshHelmet->SetEnabled(false);
}

void CharacterModel::HideBlobShadow() {
    if (meshBlobShadow) meshBlobShadow->SetEnabled(false);
}

// Looks at the current body anew on each call, since dressing may have changed it. Null makes the
// start and stop methods below do nothing.
AvatarIdleAnimator* CharacterModel::IdleAnimator() const {
    if (!currentRender) return nullptr;
    Node& body = currentRender->node();
    for (int i = 0; i < body.ComponentCount(); ++i)
        if (auto* animator = dynamic_cast<AvatarIdleAnimator*>(&body.ComponentAt(i))) return animator;
    return nullptr;
}

void CharacterModel::StartIdleAnimations() {
    if (AvatarIdleAnimator* animator = IdleAnimator()) animator->StartIdleAnimations();
}

void CharacterModel::StartHighScoreAnimations() {
    if (AvatarIdleAnimator* animator = IdleAnimator()) animator->StartHighscoreAnimations();
}

void CharacterModel::StopIdleAnimations() {
    if (AvatarIdleAnimator* animator = IdleAnimator()) animator->StopIdleAnimations();
}

void CharacterModel::StartTryAnimation() {
    const Ref<ClipPlayer> player = GetAnimation();
    const Ref<TrialManager> trials = TrialManager::Instance();
    if (!currentRender || !player || !trials || !trials->currentTrialInfo) return;
    // Trial clips are assets registered under their own names.
    const auto ensure = [&player](const std::string& name) {
        // False for an empty name or a clip that can't be loaded, so a trial with just one usable
        // clip still plays that one.
        if (name.empty()) return false;
        if (player->State(name)) return true;
        const ClipHandle clip = Resources::Instance().Load<Clip>(name);
        if (!clip) return false;
        player->AddClip(clip, name);
        return true;
    };
    const TrialInfo& trial = *trials->currentTrialInfo;
    if (ensure(trial.idel)) player->Play(trial.idel);
    if (ensure(trial.alert)) player->CrossFadeQueued(trial.alert, 0.1f);
}

void CharacterModel::StopTryAnimations() {
    const Ref<ClipPlayer> player = GetAnimation();
    if (currentRender && player) player->Stop();
}

Ref<Node> CharacterModel::AddHelmetModel() {
    const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance();
    const Template* board = factory ? factory->GetHelmet() : nullptr;
    if (!board || !helmetRoot) return {};
    Node& model = helmetRoot->InstantiateChild(*board);
    model.ResetLocalPose();
    currentHelmet = Ref<Node>(model);
    return currentHelmet;
}

void CharacterModel::DeleteHelmModels() {
    for (const Ref<Node>& model : currentModuleHelmModels)
        if (model) model->Destroy();
    currentModuleHelmModels.clear();
}

// The old board and the module pieces go before the new template is checked, so an empty template
// takes them off and puts nothing in their place.
Ref<Node> CharacterModel::SetNewHelmet(Ref<Node> root, const Template& newHelm, const std::string& helmName) {
    if (currentHelmet) currentHelmet->Destroy();
    DeleteHelmModels();
    if (!newHelm) return {};
    Node& board = root ? root->InstantiateChild(newHelm, helmName) : Node::Instantiate(newHelm, helmName);
    board.ResetLocalPose();
    // With a root, the layer is set on the root and everything below it, otherwise on the board. A
    // negative layer number leaves the layers alone.
    if (const int layer = Layers::Instance()._3DGUI; layer >= 0)
        (root ? *root : board).SetLayerRecursively(layer);
    currentHelmet = Ref<Node>(board);
    return currentHelmet;
}

void CharacterModel::AddModuleHelmetModel(const Template& modelPrefab, bool isMenu, Ref<Node> parent) {
    if (!modelPrefab || !parent) return;
    Node& model = parent->InstantiateChild(modelPrefab);
    model.ResetLocalPose();
    if (const int layer = Layers::Instance()._3DGUI; isMenu && layer >= 0) model.SetLayerRecursively(layer);
    currentModuleHelmModels.emplace_back(model);
}

void CharacterModel::AddModuleHelmetMenuFX(const Template& modelPrefab, Ref<Node> parent) {
    AddModuleHelmetModel(modelPrefab, false, std::move(parent));
}

// An empty raft just clears the record; nothing is detached here, as RemoveRaft does that.
void CharacterModel::SetRaft(Ref<Node> raft) {
    currentRaft = raft;
    if (raft && raftRoot) PlaceUnder(*raft, *raftRoot);
}

// Left where it was unparented, the raft would stay on the track after the ride: hide it too.
void CharacterModel::RemoveRaft() {
    if (currentRaft) {
        currentRaft->SetParent({}, true);
        currentRaft->SetActive(false);
    }
    currentRaft = {};
}

Ref<Node> CharacterModel::BoneHelmet() const {
    return meshHelmet ? Ref<Node>(meshHelmet->node()) : Ref<Node>();
}

}  // namespace game
