// The one character model that holds every runner and every outfit. Its root carries a rig per
// character and each rig a skin per outfit; dressing switches one rig and one skin on. The same
// model serves the runner in a run and every menu figure. It also offers the mounts for boards and
// rafts, the bones that effects and props attach to, and the menu idles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// What menus and effects ask of any character model, full or sample.
class ICharacterModel {
public:
    virtual ~ICharacterModel() = default;
    virtual Ref<Node> BoneHead() const = 0;
    virtual Ref<Node> BoneHelmet() const = 0;
    virtual Ref<Node> BoneRightHand() const = 0;
};

// Implemented by the menu idle animator on a rig's body.
class AvatarIdleAnimator {
public:
    virtual ~AvatarIdleAnimator() = default;
    virtual void StartIdleAnimations() = 0;
    virtual void StartHighscoreAnimations() = 0;
    virtual void StopIdleAnimations() = 0;
};

// Implemented by the eye blink animator, which draws its closed eyes in the skin's material.
class SkinMaterialReceiver {
public:
    virtual ~SkinMaterialReceiver() = default;
    virtual void SetSkinMaterial(const std::shared_ptr<Material>& material) = 0;
};

// One value of a rest pose: a component of a bone's local rotation, position or scale.
struct ClipData {
    float startValue = 0;
    std::string path;          // under the animation player's node
    std::string propertyName;  // "m_LocalRotation.x" .. "m_LocalScale.z"
};

struct AnimationClipData {
    std::vector<ClipData> datas;
};

// Applies one rest-pose value; false for a property name it does not know.
bool ApplyClipData(Node& target, const ClipData& data);

// One character's rig: its body renderer and a skin per outfit.
class CustomizeControl : public Component {
public:
    Ref<SkinnedMeshRenderer> body;
    std::vector<Ref<SkinnedMeshRenderer>> Skins;  // by outfit index
    std::shared_ptr<const AnimationClipData> clipdata;
    bool adjustAnimation = false;
    ClipHandle animClip;
    int frame = 0, totalFrame = 0;
    Ref<ClipPlayer> anim;
    SkinMaterialReceiver* eyeAnima = nullptr;

    void ChangeSkin(int CustomIndx);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class CharacterCustomization : public Component {
public:
    struct CustomControl {
        std::string name;  // the character's model name
        Ref<CustomizeControl> customSets;
    };

    std::vector<CustomControl> Customs;

    // Switches the named rig on in that outfit and every other rig off; gives out the rig's body, or
    // none when no rig has the name.
    Ref<SkinnedMeshRenderer> Customize(const std::string& name, int themeIndex);
};

class CharacterModel : public Component, public ICharacterModel {
public:
    Ref<SkinnedMeshRenderer> currentRender;
    Ref<SkinnedMeshRenderer> meshSuperShoes;
    Ref<MeshRenderer> meshHelmet;
    Ref<MeshRenderer> meshCoinMagnet, meshMineCoinMagnet;
    Ref<ClipPlayer> animFlypack;
    std::vector<Ref<MeshRenderer>> meshFlypack;
    Ref<MeshRenderer> meshBlobShadow;
    Ref<ClipPlayer> characterAnimation;
    Ref<MeshRenderer> shadow;
    Ref<Node> spineTransform, shoulderTransform, flypackCloudPosition, leftFoot, rightFoot, headJoint,
        footJoint, rightHand;
    Ref<Node> mineCar;
    Ref<ParticleSystem> mineCarLandingParticle;
    Ref<Node> currentRaft;
    Ref<Node> currentHelmet;
    Ref<ClipPlayer> PlayBall, Flower, Heart;
    std::vector<Ref<Node>> currentModuleHelmModels;
    Ref<CharacterCustomization> characterCustomization;
    Ref<Node> helmetRoot;
    Ref<Node> raftRoot;

    void ChangeCharacterOfPlayByPlayerInfo();
    void ChangeCharacterModel(const std::string& name, int themeIndex);

    Ref<ClipPlayer> GetAnimation();
    // Also before the model's Awake, which waits while it is built under a hidden anchor.
    Ref<Node> GetHelmetRoot();
    void HideAllPowerups();
    void HideBlobShadow();

    void StartIdleAnimations();
    void StartHighScoreAnimations();
    void StopIdleAnimations();
    void StartTryAnimation();
    void StopTryAnimations();

    Ref<Node> AddHelmetModel();
    Ref<Node> SetNewHelmet(Ref<Node> root, const Template& newHelm, const std::string& helmName);
    void DeleteHelmModels();
    void AddModuleHelmetModel(const Template& modelPrefab, bool isMenu, Ref<Node> parent);
    void AddModuleHelmetMenuFX(const Template& modelPrefab, Ref<Node> parent);

    void SetRaft(Ref<Node> raft);
    void RemoveRaft();

    Ref<Node> BoneHead() const override { return headJoint; }
    Ref<Node> BoneHelmet() const override;
    Ref<Node> BoneRightHand() const override { return rightHand; }
    Ref<Node> BoneFoot() const { return footJoint; }

protected:
    void Awake() override;

private:
    AvatarIdleAnimator* IdleAnimator() const;
    Ref<ClipPlayer> animationComponent_;
    bool dressed_ = false;  // ChangeCharacterModel has run.
};

}  // namespace game
