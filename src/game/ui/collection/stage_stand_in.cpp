/*
 * Builds a character, with or without a board, under its own anchor when no model stage is in the
 * scene. With a stage or without an anchor, the show calls do nothing.
 */
#include "game/ui/collection/stage_stand_in.h"

#include "game/economy/helmets.h"
#include "game/presentation/model_factories.h"
#include "game/ui/collection/menu_model_stage.h"

namespace game {
namespace {

constexpr Vec3 kBoardEuler{0, 90, -8};
constexpr float kBoardLift = 16;  // Units under the feet.

}  // namespace

bool StageStandIn::StageConnected() {
    return MenuModelStage::Connected();
}

void StageStandIn::Clear() {
    if (figure_) figure_->Destroy();
    if (board_) board_->Destroy();
    // Emptied so that a second Clear doesn't destroy the same nodes again.
    figure_ = {};
    board_ = {};
}

void StageStandIn::SetVisible(bool visible) {
    if (anchor) anchor->SetActive(visible);
}

void StageStandIn::ShowCharacter(Characters::CharacterType type, int themeIndex) {
    if (StageConnected() || !anchor) return;
    // Runs before the factory is checked, so a failed build leaves an empty place, not the
    // previous character.
    Clear();
    const Ref<CharacterModelSampleFactory> factory = CharacterModelSampleFactory::Instance();
    if (!factory) return;
    const Ref<CharacterModelSample> sample =
        factory->BuildCharacterModelSample(std::string(EnumName(type)), themeIndex);
    if (!sample) return;
    figure_ = Ref<Node>(&sample->node());
    figure_->SetParent(anchor, false);
    figure_->SetLocalPosition({});
    figure_->SetLocalScale(scale);
    figure_->SetLocalEulerAngles(eulerAngles);
    figure_->SetLayerRecursively(layer);
}

void StageStandIn::ShowRider(Characters::CharacterType type, int themeIndex, Helmets::HelmType board) {
    // Checked again because ShowCharacter returns silently, and the board would otherwise still be
    // built.
    if (StageConnected() || !anchor) return;
    // Must come before the board is made, as its Clear destroys any board.
    ShowCharacter(type, themeIndex);
    const Ref<HelmetModelPreviewFactory> boards = HelmetModelPreviewFactory::Instance();
    const Helmets::Helm* row = Helmets::Find(board);
    // From here on a failure leaves the figure standing without a board.
    if (!boards || !row) return;
    board_ = boards->GetHelmetModelForScroll(row->helmModelName, board);
    if (!board_) return;
    board_->SetParent(anchor, false);
    // The figure stands at the anchor's origin, so this puts the board under its feet.
    board_->SetLocalPosition({0, -kBoardLift, 0});
    board_->SetLocalScale(boardScale);
    board_->SetLocalEulerAngles(kBoardEuler);
    board_->SetLayerRecursively(layer);
}

}  // namespace game
