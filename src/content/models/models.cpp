#include "content/models/models.h"

#include <array>
#include <string>

#include "content/clips/runner_clips.h"
#include "game/economy/helmets.h"
#include "game/presentation/model_factories.h"

namespace content {
namespace {

using Helmets::HelmType;

constexpr std::array<HelmType, 8> kBoardTypes = {HelmType::notset,   HelmType::normal, HelmType::bouncer,
                                                 HelmType::snowhelm, HelmType::miami,  HelmType::monster,
                                                 HelmType::rome,     HelmType::star};
constexpr std::array<ChestType, 6> kChestTypes = {ChestType::Normal, ChestType::Sliver, ChestType::Gold,
                                                  ChestType::View,   ChestType::Free,   ChestType::Game};

// The model name of each board as the catalogue has it; a board not yet chosen shows the first one.
std::string ModelName(HelmType type) {
    return type == HelmType::notset ? std::string() : std::string(EnumName(type));
}

Template BoardOrFirst(HelmType type) {
    return BoardTemplate(type == HelmType::notset ? HelmType::normal : type);
}

// How the carousel shows a board: tipped toward the viewer, raised so it sits in the cell.
constexpr Vec3 kCarouselTurn{-20, 30, 0};
constexpr float kCarouselLift = 2;
// The cool-down that follows a crash on a board is fed by this pause.
constexpr float kParticlesDelay = 0.5f;

}  // namespace

void RegisterModels() {
    Resources& resources = Resources::Instance();
    resources.AddTemplate(model_path::CharacterModel, CharacterModelTemplate());
    resources.AddTemplate(model_path::CharacterModelSample, CharacterSampleTemplate());
    resources.AddTemplate(model_path::Guard, GuardTemplate());
    resources.AddTemplate(model_path::Raft, RaftTemplate());
    resources.AddTemplate(model_path::MineCar, MineCarTemplate());
    for (const HelmType type : kBoardTypes)
        if (type != HelmType::notset)
            resources.AddTemplate("Helmets/" + ModelName(type), BoardTemplate(type));
    for (const ChestType type : kChestTypes) {
        const std::string name(EnumName(type));
        resources.AddTemplate("Chests/" + name + "/Cell", ChestCellTemplate(type));
        resources.AddTemplate("Chests/" + name + "/Open", ChestOpenTemplate(type));
    }
}

// Each factory is filled before it wakes, as it would be in a template.
template <class T>
T& AddAsleep(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.SetActive(false);
    return node.Add<T>();
}

void AddModelFactories(Node& parent) {
    auto& samples = AddAsleep<CharacterModelSampleFactory>(parent, "CharacterModelSampleFactory");
    samples.characterModelSamplePrefab = CharacterSampleTemplate();

    auto& boards = AddAsleep<HelmetModelPreviewFactory>(parent, "HelmetModelPreviewFactory");
    boards.WaitForParticlesDelay = kParticlesDelay;
    for (const HelmType type : kBoardTypes) {
        boards.HelmetSelector.push_back({type, BoardOrFirst(type)});
        boards.helmets.push_back({.name = ModelName(type),
                                  .eulerAngles = kCarouselTurn,
                                  .menuYPos = kCarouselLift,
                                  .hangtimeClip = RunnerClip("hoverHangtime"),
                                  .runClip = RunnerClip("hoverRun"),
                                  .helmetPrefab = BoardOrFirst(type)});
    }

    auto& chests = AddAsleep<ChestModelFactory>(parent, "ChestModelFactory");
    for (const ChestType type : kChestTypes)
        chests.chestSelections.push_back({type, ChestCellTemplate(type), ChestOpenTemplate(type)});

    for (Node* node : {&samples.node(), &boards.node(), &chests.node()}) node->SetActive(true);
}

}  // namespace content
