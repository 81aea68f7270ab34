/*
 * Turns names and types into models. The helmet and chest factories index their scene lists by
 * name or type in Awake, and the lookups read those maps, so they find nothing before it has run.
 * Character samples are built from one prefab and dressed by switching rigs. ChangeHelmet puts a
 * board on a live character and starts its clips, while GetHelmetModelForScroll builds a board
 * that stands alone.
 */
#include "game/presentation/model_factories.h"

#include "engine/render/trail_renderer.h"
#include "game/core/player_info.h"
#include "game/economy/helmets.h"

namespace game {
namespace {

constexpr const char* kRepeatedSelection = "There are more helmets assigned to the helmet selection";
constexpr float kBoardClipFade = 0.2f;

// The half turn about y is on the right, so it applies in the board's own space before the tuned
// angles do.
Quat CarouselRotation(Vec3 eulerAngles) {
    return Euler(eulerAngles) * Euler(0, 180, 0);
}

struct ChestFactoryInstance {
    Ref<ChestModelFactory> factory;
};

}  // namespace

// A name that matches no entry leaves every rig off. The chosen rig is switched on before its skin
// is set.
void CharacterModelSample::Dress(const std::string& name, int version) {
    for (const CharacterCustomization::CustomControl& entry : Customs) {
        if (!entry.customSets) continue;
        const bool chosen = entry.name == name;
        entry.customSets->node().SetActive(chosen);
        if (chosen) entry.customSets->ChangeSkin(version);
    }
}

Ref<Node> CharacterModelSampleFactory::GetCharacterModelSample(const std::string& name, int version) {
    // The reference leads into the map, so assigning to it fills the cache. Without a prefab the
    // entry stays empty and the next request tries again.
    Ref<Node>& sample = CMPreviews[name];
    if (!sample) {
        if (!characterModelSamplePrefab) return {};
        sample = Ref<Node>(Node::Instantiate(characterModelSamplePrefab, name));
    }
    if (const Ref<CharacterModelSample> model = sample->Get<CharacterModelSample>())
        model->Dress(name, version);
    return sample;
}

Ref<CharacterModelSample> CharacterModelSampleFactory::BuildCharacterModelSample(const std::string& name,
                                                                                 int version) {
    if (!characterModelSamplePrefab) return {};
    Node& sample = Node::Instantiate(characterModelSamplePrefab, name);
    const Ref<CharacterModelSample> model = sample.Get<CharacterModelSample>();
    if (model) model->Dress(name, version);
    return model;
}

void HelmetModelPreviewFactory::Awake() {
    for (const HelmetModelMenuData& data : helmets) {
        if (name2setup.contains(data.name)) return;
        // The map holds pointers into the helmets vector, not copies, so the vector must not grow,
        // shrink or be reordered afterwards. The template maps of both factories depend on their
        // own vectors in the same way.
        name2setup[data.name] = &data;
    }
    for (const HelmetSelection& selection : HelmetSelector) {
        // The first entry of a type wins. A repeat is logged and ends the indexing, so the entries
        // after it are left out as well.
        if (helmetThatMatchHelmType.contains(selection.helmType)) {
            Log::Error("{}", kRepeatedSelection);
            return;
        }
        helmetThatMatchHelmType[selection.helmType] = &selection.helmetPrefab;
    }
}

Helmets::HelmType HelmetModelPreviewFactory::GetCurrentEquippedHelmet() const {
    return PlayerInfo::Instance().currentHelmet();
}

const Template* HelmetModelPreviewFactory::GetHelmet() const {
    const auto found = helmetThatMatchHelmType.find(GetCurrentEquippedHelmet());
    return found == helmetThatMatchHelmType.end() ? nullptr : found->second;
}

const HelmetModelPreviewFactory::HelmetSelection* HelmetModelPreviewFactory::GetHelmetSelection(
    Helmets::HelmType helm) const {
    for (const HelmetSelection& selection : HelmetSelector)
        if (selection.helmType == helm) return &selection;
    return nullptr;
}

const HelmetModelPreviewFactory::HelmetSelection* HelmetModelPreviewFactory::GetHelmetSelection(
    int index) const {
    if (index < 0 || index >= static_cast<int>(HelmetSelector.size())) return nullptr;
    return &HelmetSelector[static_cast<std::size_t>(index)];
}

// Swaps the board on a character and, if asked, its animation. A type without a record, a board
// name without a setup or a missing character model each end the call before anything is swapped.
void HelmetModelPreviewFactory::ChangeHelmet(Helmets::HelmType helmType, Ref<Node> helmetGO,
                                             Ref<ClipPlayer> characterAnimation, bool updateAnimation) {
    const Helmets::Helm* helm = Helmets::Find(helmType);
    if (!helm) return;
    // The character model is looked for on the parent of the node that holds the clip player.
    // Without a player, the model kept from an earlier call is used.
    if (characterAnimation) {
        if (const Ref<Node> parent = characterAnimation->node().Parent())
            characterModel = parent->Get<CharacterModel>();
    }
    const auto found = name2setup.find(helm->helmModelName);
    if (found == name2setup.end()) {
        Log::Error("could not find sample character model for '{}'.", helm->helmModelName);
        return;
    }
    const HelmetModelMenuData& data = *found->second;
    const std::string name = helmetGO ? helmetGO->name : "helmet";
    if (!characterModel) return;
    const Ref<Node> board = characterModel->SetNewHelmet(helmetGO, data.helmetPrefab, name);
    if (board) {
        // The search covers inactive nodes, since a fresh board may carry its trail switched off.
        // Clearing it after enabling drops old trail points, which would otherwise draw a streak
        // to the new place.
        if (const Ref<TrailRenderer> trail = board->GetInChildren<TrailRenderer>(Search::IncludeInactive);
            trail && !trail->Enabled()) {
            trail->SetEnabled(true);
            trail->Clear();
        }
    }
    if (!updateAnimation || !characterAnimation) return;
    if (data.hangtimeClip) {
        // A clip is added only when the player has no state of that name, so repeated swaps don't
        // add it again.
        if (!characterAnimation->State(data.hangtimeClip->name))
            characterAnimation->AddClip(data.hangtimeClip);
        // Playing once lets the hang-time clip come to an end, which the run clip queued below
        // waits for.
        if (const Ref<ClipState> state = characterAnimation->State(data.hangtimeClip->name))
            state->wrapMode = WrapMode::Once;
        characterAnimation->Play(data.hangtimeClip->name);
    }
    if (data.runClip) {
        if (!characterAnimation->State(data.runClip->name)) characterAnimation->AddClip(data.runClip);
        characterAnimation->CrossFadeQueued(data.runClip->name, kBoardClipFade);
    }
}

Quat HelmetModelPreviewFactory::GetHelmetDefaultRotation(const std::string& name) const {
    const auto found = name2setup.find(name);
    // An unknown board gets this fixed pose as it stands, without the half turn the known ones
    // get.
    if (found == name2setup.end()) return Euler(194, 110.5f, 180);
    return CarouselRotation(found->second->eulerAngles);
}

Ref<Node> HelmetModelPreviewFactory::GetHelmetModelForScroll(const std::string& name,
                                                             Helmets::HelmType) const {
    const auto found = name2setup.find(name);
    if (found == name2setup.end()) return {};
    const HelmetModelMenuData& data = *found->second;
    // The tuned angle and height go on the child, so a caller can move or turn the holder without
    // losing them. A template resting at y 1 with a menuYPos of 0.5 ends at 1.5. With no template
    // at all the holder comes back empty.
    Node& holder = Node::Create("Helmet: " + name);
    const Template& board = data.helmetPrefabInScroll ? data.helmetPrefabInScroll : data.helmetPrefab;
    if (board) {
        Node& model = holder.InstantiateChild(board);
        model.SetLocalRotation(CarouselRotation(data.eulerAngles));
        model.SetLocalPosition(model.LocalPosition() + Vec3(0, data.menuYPos, 0));
    }
    return Ref<Node>(holder);
}

Ref<ChestModelFactory> ChestModelFactory::Instance() {
    Ref<ChestModelFactory>& instance = Shared<ChestFactoryInstance>().factory;
    // Reached when a caller comes before any factory's Awake. The factory found this way may still
    // have empty maps.
    if (!instance) instance = Scene::Current().Top().GetInChildren<ChestModelFactory>();
    return instance;
}

void ChestModelFactory::Awake() {
    Ref<ChestModelFactory>& instance = Shared<ChestFactoryInstance>().factory;
    // The first factory to register stays the shared one; a later one still fills its own maps.
    if (!instance) instance = Ref<ChestModelFactory>(this);
    for (const ChestSelection& selection : chestSelections) {
        if (chestInCellThatMatchChestType.contains(selection.chestType) ||
            chestForOpenThatMatchChestType.contains(selection.chestType)) {
            Log::Error("{}", kRepeatedSelection);
            return;
        }
        chestInCellThatMatchChestType[selection.chestType] = &selection.chestPrefabInCell;
        chestForOpenThatMatchChestType[selection.chestType] = &selection.chestPrefabForOpen;
    }
}

// A non-null result means only that the type has an entry; the template it points to may itself be
// empty.
const Template* ChestModelFactory::GetChestInCell(ChestType chestType) const {
    const auto found = chestInCellThatMatchChestType.find(chestType);
    return found == chestInCellThatMatchChestType.end() ? nullptr : found->second;
}

const Template* ChestModelFactory::GetChestForOpen(ChestType chestType) const {
    const auto found = chestForOpenThatMatchChestType.find(chestType);
    return found == chestForOpenThatMatchChestType.end() ? nullptr : found->second;
}

}  // namespace game
