// The game's models: the character model with every runner and outfit, its light menu sample, the
// guard, the hoverboards, the raft, the mine cart and the chests, with the factories that hand them
// out. Meshes are made the first time something shows them, then shared.
#pragma once

#include <string>
#include <string_view>

#include "content/prelude.h"
#include "game/economy/chest_type.h"
#include "game/economy/helm_type.h"

namespace engine {
class Mesh;
}

namespace content {

namespace model_path {
inline constexpr std::string_view CharacterModel = "Characters/CharacterModel";
inline constexpr std::string_view CharacterModelSample = "Characters/CharacterModelSample";
inline constexpr std::string_view Guard = "Characters/Guard";
inline constexpr std::string_view Raft = "Models/Raft";
inline constexpr std::string_view MineCar = "Models/MineCar";
}  // namespace model_path

// Registers the templates and the meshes they show.
void RegisterModels();

// The three factory components on nodes of their own under `parent`, filled with every board and
// chest.
void AddModelFactories(Node& parent);

// Templates by key, for the factories and for pictures.
Template CharacterModelTemplate();
Template CharacterSampleTemplate();
Template GuardTemplate();
Template BoardTemplate(Helmets::HelmType type);  // nothing for notset
Template RaftTemplate();
Template MineCarTemplate();
Template ChestCellTemplate(ChestType type);
Template ChestOpenTemplate(ChestType type);  // with the clips "Appear" and "Open"

// The meshes, made on first use; a runner's body or one of its looks. Null for a look it lacks.
std::shared_ptr<Mesh> RunnerBodyMesh(std::string_view key);
std::shared_ptr<Mesh> RunnerLookMesh(std::string_view key, int look);
// The closed eyes that a blink shows over the body's open ones.
std::shared_ptr<Mesh> RunnerClosedEyesMesh(std::string_view key);
// While a held scene is built, makes the player's own figure and the guard's beside the building
// (the body, the closed eyes and the outfit worn), so that the scene's waking, which dresses them,
// finds them made.
void MakeFiguresAhead();
// The same for a figure that a script may dress as the scene wakes, whose choice is not made yet:
// the body, the closed eyes and the look given. Nothing for a name no runner has.
void MakeFigureAhead(std::string_view key, int look);

}  // namespace content
