// The scene's model factories: light character samples for the carousel and the station, every
// hoverboard model (on the runner, under a menu character, alone in the carousel) with the tuning
// the board and magnet power-ups copy, and the chest models of cells and the opening popup.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "game/economy/chest_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"
#include "game/presentation/character_model.h"

namespace game {

// The light menu figure: the same rigs and skins as the full model, with three bones.
class CharacterModelSample : public Component, public ICharacterModel {
public:
    Ref<Node> _boneHead, _boneRightHand, _boneHelmet;
    std::vector<CharacterCustomization::CustomControl> Customs;

    Ref<Node> BoneHead() const override { return _boneHead; }
    Ref<Node> BoneHelmet() const override { return _boneHelmet; }
    Ref<Node> BoneRightHand() const override { return _boneRightHand; }

    // Switches the named rig on in that outfit and every other rig off.
    void Dress(const std::string& name, int version);
};

class CharacterModelSampleFactory : public Component {
public:
    static Ref<CharacterModelSampleFactory> Instance() {
        return SceneInstance<CharacterModelSampleFactory>();
    }

    Template characterModelSamplePrefab;
    std::map<std::string, Ref<Node>> CMPreviews;

    // One sample per name, made on the first request and re-dressed on every one.
    Ref<Node> GetCharacterModelSample(const std::string& name, int version);
    // A new sample each call, not kept.
    Ref<CharacterModelSample> BuildCharacterModelSample(const std::string& name, int version);
};

class HelmetModelPreviewFactory : public Component {
public:
    struct HelmetSelection {
        Helmets::HelmType helmType = Helmets::HelmType::notset;
        Template helmetPrefab;  // the board under the runner in a run
    };

    struct HelmetModelMenuData {
        std::string name;  // the board's model name
        Vec3 eulerAngles{};
        float menuYPos = 0;
        ClipHandle hangtimeClip, runClip;
        Template helmetPrefab;          // under a menu character
        Template helmetPrefabInScroll;  // alone in the carousel; the menu one when empty
    };

    static Ref<HelmetModelPreviewFactory> Instance() { return SceneInstance<HelmetModelPreviewFactory>(); }

    std::vector<HelmetSelection> HelmetSelector;
    std::vector<HelmetModelMenuData> helmets;
    float pullSpeed = 200;
    float cooldownDistance = 50;
    float slowMotionDistance = 90;
    float slowDownToScale = 0.3f;
    float WaitForParticlesDelay = 0.5f;
    float RemoveObstaclesDistance = 250;
    Ref<CharacterModel> characterModel;
    std::map<std::string, const HelmetModelMenuData*> name2setup;
    std::map<Helmets::HelmType, const Template*> helmetThatMatchHelmType;

    Helmets::HelmType GetCurrentEquippedHelmet() const;
    // The run template of the board now equipped; null when there is none.
    const Template* GetHelmet() const;
    const HelmetSelection* GetHelmetSelection(Helmets::HelmType helm) const;
    const HelmetSelection* GetHelmetSelection(int index) const;
    void ChangeHelmet(Helmets::HelmType helmType, Ref<Node> helmetGO, Ref<ClipPlayer> characterAnimation,
                      bool updateAnimation);
    Quat GetHelmetDefaultRotation(const std::string& name) const;
    Ref<Node> GetHelmetModelForScroll(const std::string& name, Helmets::HelmType helmType) const;

protected:
    void Awake() override;
};

class ChestModelFactory : public Component {
public:
    struct ChestSelection {
        ChestType chestType = ChestType::None;
        Template chestPrefabInCell;
        Template chestPrefabForOpen;
    };

    static Ref<ChestModelFactory> Instance();

    std::vector<ChestSelection> chestSelections;
    std::map<ChestType, const Template*> chestInCellThatMatchChestType;
    std::map<ChestType, const Template*> chestForOpenThatMatchChestType;

    // Null for a type without an entry.
    const Template* GetChestInCell(ChestType chestType) const;
    const Template* GetChestForOpen(ChestType chestType) const;

protected:
    void Awake() override;
};

}  // namespace game
