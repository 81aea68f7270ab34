/*
 * Runs a sideways row of 3D boards that follows a scrolling grid of cells. InitHelms builds the
 * boards, the list of helms and the cells together, so one position addresses all of them. Each
 * frame Update reads the centred cell, spins its board, eases the others back to rest and rescales
 * the row. When another board reaches the centre, ShowHelmetInMenu brings the stage, texts and
 * button into line with it. The boards are switched off while a popup is up.
 */
#include "game/ui/collection/helm_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/core/player_info.h"
#include "game/core/real_time_tracker.h"
#include "game/core/strings.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/model_factories.h"
#include "game/ui/collection/character_screen.h"
#include "game/ui/collection/helmet_select_button.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

using Helmets::HelmType;

// Distance from the centre, in cell widths, at which a board has shrunk to minScale.
constexpr float kScaleFalloffCells = 1.5f;
constexpr float kBoardDepth = 50;
constexpr float kBoardScale = 7;
constexpr Vec3 kBoardEuler{53, 183, 360};
constexpr float kReturnRate = 10;  // Per second, back towards the rest pose.

// Eases between two values with a flat start and end; t is clamped, so the result stays between
// them. A t of 0.25 gives 0.0625 * 2.5, about 16% of the way.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

bool IsHelmActive(const Helmets::Helm& row) {
    return row.unlockType != Helmets::UnlockType::hiddenUntillUnlocked;
}

}  // namespace

void HelmScreen::Init() {
    UIBaseScreen::Init();
    if (selectBtn) selectBtn->InitButton(this);
    if (scrollGrid) {
        // Read before InitHelms, which spaces the boards by it.
        _cellWidth = scrollGrid->cellWidth;
        _centerer = scrollGrid->node().Get<CenterOnChild>();
    }
    InitHelms();
    // Update does nothing until this is set, so it doesn't run on half-built lists.
    _hasInited = true;
    InitializeCoinbox(true, true, true, true);
}

void HelmScreen::InitHelms() {
    const PlayerInfo& player = PlayerInfo::Instance();
    const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance();
    const float cellWidth = _cellWidth;
    for (const auto& [type, row] : Helmets::helmData()) {
        // A hidden helm joins the row only if the player already owns it when the list is built.
        if (!player.IsHelmetUnlocked(type) && !IsHelmActive(row)) continue;
        const Ref<Node> holder =
            factory ? factory->GetHelmetModelForScroll(row.helmModelName, type) : Ref<Node>();
        // Skipped before anything is added, so a missing model leaves no gap in the positions.
        if (!holder) {
            Log::Error("Helm: '{}' not found.", row.helmModelName);
            continue;
        }
        const int p = static_cast<int>(_scrollHelms.size());
        // Padding to three digits makes names sort in position order: 009 comes before 010.
        holder->name = Format("{0:000}{1}", p, std::string(EnumName(row.name)));
        HelmState state;
        state.type = type;
        state.helmRoot = holder;
        // The root carries place, scale and tilt while its first child does the spinning. A model
        // without children spins as a whole.
        state.helmTransform = holder->ChildCount() > 0 ? Ref<Node>(&holder->Child(0)) : holder;
        // The factory can't be empty here, since without it there would be no holder.
        state.defaultRotation = factory->GetHelmetDefaultRotation(row.helmModelName);
        if (scrollAnchor) holder->SetParent(scrollAnchor, false);
        // With cells 200 wide, the board at position 3 stands at x 600, in step with its cell.
        holder->SetLocalPosition({static_cast<float>(p) * cellWidth, 0, kBoardDepth});
        // Only a starting size when there is an anchor: ScaleHelms replaces it at the end of this
        // method.
        holder->SetLocalScale(kBoardScale);
        holder->SetLocalEulerAngles(kBoardEuler);
        _scrollHelms.push_back(state);
        helmList.emplace_back(type, row);
        if (scrollGrid) AddCell(Format("{0:000}{1}", p, std::string(EnumName(type))), p);
    }
    // Done after the loop so that it reaches every board attached there.
    if (scrollAnchor) scrollAnchor->SetLayerRecursively(kModelLayer);
    // The cells must have their places before one of them is centred.
    if (scrollGrid) scrollGrid->Reposition();
    const HelmType equipped = player.currentHelmet();
    if (_centerer && scrollGrid) {
        // The position doubles as a child index, so the grid's children must be these cells in the
        // same order. A helm not in the row gives the list's size, which the next check is there
        // to catch.
        const int position = PositionOf(equipped);
        if (position < scrollGrid->node().ChildCount())
            _centerer->CenterOnTransform(Ref<Node>(&scrollGrid->node().Child(position)), true);
    }
    _currentHelmShown = equipped;
    ScaleHelms();
    _modelsEnabled = true;
}

Node& HelmScreen::AddCell(const std::string& name, int position) {
    Node& cell = scrollGrid->node().AddChild(name);
    if (dummyObject) dummyObject(cell);
    const Ref<HelmScreen> self(this);
    if (const Ref<UIDrag> drag = cell.Get<UIDrag>())
        drag->onHandleDir = [self](SwipeDir direction) {
            if (self) self->OnHandleDir(direction);
        };
    OverlayIndex& overlay = cell.Add<OverlayIndex>();
    // Leads from a centred cell back to its board and helm.
    overlay.index = position;
    Node& tip = cell.AddChild("tip", tipOffset);
    if (tipTemplate) tipTemplate(tip);
    helmIndices.push_back(Ref<OverlayIndex>(overlay));
    return cell;
}

// A helm that isn't listed gives the list's size, one past the last position, so callers must
// check before indexing.
int HelmScreen::PositionOf(HelmType type) const {
    const auto at = std::find_if(helmList.begin(), helmList.end(),
                                 [type](const auto& entry) { return entry.first == type; });
    return static_cast<int>(at - helmList.begin());
}

// The anchor rides on the window's content, which the scroll panel moves sideways.
void HelmScreen::ScaleHelms() {
    if (!scrollAnchor) return;
    // With content and anchor adding up to -400 and cells 200 wide, x is 400. Board 2 then has t =
    // 0 and maxScale, board 3 has t = 200 / 300 and is about 74% of the way to minScale, and board
    // 4 is past the falloff and gets minScale.
    const float content = scrollPanel ? scrollPanel->node().LocalPosition().x : 0;
    const float x = std::abs(content + scrollAnchor->LocalPosition().x);
    const float cellWidth = _cellWidth;
    for (std::size_t i = 0; i < _scrollHelms.size(); ++i) {
        const float t = std::abs(x - static_cast<float>(i) * cellWidth) / (kScaleFalloffCells * cellWidth);
        if (_scrollHelms[i].helmRoot)
            _scrollHelms[i].helmRoot->SetLocalScale(SmoothStep(maxScale, minScale, t));
    }
}

void HelmScreen::RefreshMarkers() {
    for (const Ref<OverlayIndex>& overlay : helmIndices) {
        if (overlay->index < static_cast<int>(helmList.size()))
            overlay->Refresh(PlayerInfo::Instance().CanUnlockHelmet(
                helmList[static_cast<std::size_t>(overlay->index)].first));
    }
}

void HelmScreen::Show() {
    UIBaseScreen::Show();
    // Clearing both flags makes the next Update settle the boards afresh: it shows them if no
    // popup is up and hides them if one is.
    _modelsEnabled = false;
    _popupActive = false;
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ActivateHelmetModel();
    ShowHelmetInMenu(true);
    RefreshMarkers();
}

// Leaves the markers to Update, which refreshes them when it shows the boards again.
void HelmScreen::GainFocus() {
    UIBaseScreen::GainFocus();
    _modelsEnabled = false;
    _popupActive = false;
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ActivateHelmetModel();
    ShowHelmetInMenu(true);
}

void HelmScreen::Hide() {
    if (const Ref<UIModelController> stage = UIModelController::Instance()) stage->ClearModels();
    UIBaseScreen::Hide();
}

void HelmScreen::Update() {
    if (!_hasInited) return;
    const float dt = RealTimeTracker::deltaTime();
    const Ref<Node> centredCell = _centerer ? _centerer->centeredObject() : Ref<Node>();
    const Ref<OverlayIndex> centredIndex =
        centredCell ? centredCell->Get<OverlayIndex>() : Ref<OverlayIndex>();
    // Stays empty while no cell is centred; the boards then keep their rotation and the shown helm
    // doesn't change.
    const std::optional<int> centred =
        centredIndex ? std::optional<int>(centredIndex->index) : std::optional<int>();
    if (centred && *centred < static_cast<int>(_scrollHelms.size())) {
        for (int i = 0; i < static_cast<int>(_scrollHelms.size()); ++i) {
            const HelmState& state = _scrollHelms[static_cast<std::size_t>(i)];
            if (!state.helmTransform) continue;
            if (i == *centred) {
                // Multiplying on the left turns the board about the world's up axis, whatever its
                // own tilt.
                state.helmTransform->SetRotation(AngleAxis(kSpinDegreesPerSecond * dt, kUp) *
                                                 state.helmTransform->Rotation());
            } else {
                // The rest pose is built on the root's current rotation, so it follows the root if
                // that turns.
                const Quat rest = state.helmRoot->Rotation() * state.defaultRotation;
                // Covers a share of the remaining angle each frame: at 0.02 seconds that is 10 *
                // 0.02 = 20%, so the return is quick at first and then slows.
                state.helmTransform->SetRotation(
                    Slerp(state.helmTransform->Rotation(), rest, kReturnRate * dt));
            }
        }
        const HelmType type = _scrollHelms[static_cast<std::size_t>(*centred)].type;
        if (type != _currentHelmShown) {
            // Set before the call, because ShowHelmetInMenu reads the helm from this field.
            _currentHelmShown = type;
            ShowHelmetInMenu(true);
        }
    }
    ScaleHelms();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const bool popup = screens && screens->isShowingPopup();
    // The boards are drawn above the interface: a popup that was already up when the screen came up
    // or back into focus hides them too.
    if (popup && (_modelsEnabled || !_popupActive)) {
        if (scrollAnchor) scrollAnchor->SetActive(false);
        _modelsEnabled = false;
        for (const Ref<OverlayIndex>& overlay : helmIndices) overlay->Hide();
    } else if (!popup && !_modelsEnabled) {
        // Reached when the popup has gone, and also on the first frame after Show or GainFocus
        // without one. The markers were hidden with the boards, so they are refreshed here too.
        if (scrollAnchor) scrollAnchor->SetActive(true);
        ShowHelmetInMenu(true);
        _modelsEnabled = true;
        RefreshMarkers();
    }
    // Kept for the next frame, so a popup that stays up doesn't hide the boards again each time.
    _popupActive = popup;
}

// Everything here is drawn from _currentHelmShown, so change that first and then call this.
void HelmScreen::ShowHelmetInMenu(bool animate) {
    if (const Ref<UIModelController> stage = UIModelController::Instance())
        stage->ShowHelmetMenuModel(_currentHelmShown, animate);
    const Helmets::Helm row = Helmets::Get(_currentHelmShown);
    if (nameLabel) nameLabel->SetText(Strings::Get(row.name));
    const std::string title = Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_SKILL_TITLE_H);
    if (skill1Title) skill1Title->SetText(title);
    if (skill2Title) skill2Title->SetText(title);
    if (skill1Label) skill1Label->SetText(Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_SKILL1_H));
    if (skill2Label) skill2Label->SetText(Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_SKILL2_H));
    // The skill titles and texts are the same for every helm; the row's flags decide which of the
    // two blocks is seen.
    if (skill1Go) skill1Go->SetActive(row.useMutiplier);
    if (skill2Go) skill2Go->SetActive(row.useMagent);
    if (selectBtn) selectBtn->UpdateSelectState(_currentHelmShown);
}

// Swiping left goes to the next board and right to the previous one. At either end the position
// stays the same and nothing moves.
void HelmScreen::OnHandleDir(SwipeDir direction) {
    if (!_centerer || !scrollGrid) return;
    const int position = PositionOf(_currentHelmShown);
    const int last = static_cast<int>(helmList.size()) - 1;
    // A helm missing from the list has no neighbours to step to.
    if (position > last) return;
    int next = position;
    if (direction == SwipeDir::Left && position < last) next = position + 1;
    if (direction == SwipeDir::Right && position > 0) next = position - 1;
    if (next == position) return;
    _centerer->CenterOnTransform(Ref<Node>(&scrollGrid->node().Child(next)), true);  // a swipe steps at once
    _centerer->Recenter();
}

void HelmScreen::ScrollClicked(Vec2 position) {
    if (!_centerer || !_centerer->CenterOnClosestChildAtPosition(position)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // Equipping needs the shown helm to be owned; otherwise the tap ends here without a sound.
    if (!player.IsHelmetUnlocked(_currentHelmShown)) return;
    player.SetCurrentHelmet(_currentHelmShown);
    // Comes after SetCurrentHelmet so that the button is updated with the new choice already made.
    if (selectBtn) selectBtn->UpdateSelectState(_currentHelmShown);
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound(selectSound, true);
}

}  // namespace game
