/*
 * Builds the 3D figures shown in menus and popups, and carries the choice of character and outfit
 * over to the profile and the runner. The public calls note which character, outfit or board is
 * wanted and go through _ActivateModel, which instantiates ModelTemplate under an anchor, places
 * it, dresses it and starts its animation. Menu, trial and daily models become the cached model,
 * which later calls re-dress or give a new board; celebration models are added beside it. For
 * that, isShownInCelebrate has to be set just before _ActivateModel, which uses the flag up.
 */
#include "game/ui/collection/ui_model_controller.h"

#include <array>

#include "game/core/player_info.h"
#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/presentation/avatar_animations.h"
#include "game/presentation/character_model.h"
#include "game/presentation/model_factories.h"
#include "game/run/character.h"
#include "game/run/game.h"
#include "game/ui/screen_links.h"
#include "game/ui/ui_pos_scales_and_atlas.h"

namespace game {
namespace {

using ModelScreen = UIModelController::ModelScreen;

constexpr float kPoseTime = 2.5f;  // Game seconds a pose is held.

struct Placement {
    Vec3 position, scale, euler;
};

// The rotation replaces the model's angles outright, while the offset is added to the base
// position for its kind.
struct Pose {
    Vec3 rotation, offset;
};

// The unlock poses: for a board, then for a character.
constexpr Vec3 kBoardPoseBase{0, -100, 0};
// The first board pose puts the model at {0, -100, 0} + {45, 100, 130} = {45, 0, 130}. UnlockPoses
// takes its step modulo 3, so this list and kCharacterPoses both have to keep three entries.
constexpr std::array<Pose, 3> kBoardPoses{{
    {{27, 205, 16}, {45, 100, 130}},
    {{350, 90, 350}, {0, 90, 170}},
    {{10, 210, 0}, {0, 100, 120}},
}};
constexpr Vec3 kCharacterPoseBase{-5, -110, 0};
constexpr std::array<Pose, 3> kCharacterPoses{{
    {{0, 130, 0}, {0, 0, 180}},
    {{0, 180, 0}, {0, 0, 200}},
    {{0, 240, 0}, {5, 0, 200}},
}};

// Screens without tuning values, such as GameOver or Popup, give nullopt, and _ActivateModel then
// builds nothing.
std::optional<Placement> PlacementFor(ModelScreen screen) {
    const UITuning& t = UIPosScalesAndAtlas::Values();
    switch (screen) {
        case ModelScreen::Character:
            return Placement{t.characterScreenCharacterModelLocalPos, t.characterScreenCharacterModelLocalScl,
                             t.characterScreenCharacterModelLocalRot};
        case ModelScreen::TrialRolePopup:
        case ModelScreen::TrialHelmetPopup:
            return Placement{t.tryCharacterModelLocalPos, t.tryCharacterModelLocalScl,
                             t.tryCharacterModelLocalRot};
        case ModelScreen::Helms:
            return Placement{t.helmetScreenCharacterModelLocalPos, t.helmetScreenCharacterModelLocalScl,
                             t.helmetScreenCharacterModelLocalRot};
        case ModelScreen::CelebrationCharacterUnlock:
            return Placement{t.celebrationCharacterUnlockCharacterModelLocalPos,
                             t.celebrationCharacterUnlockCharacterModelLocalScl,
                             t.celebrationCharacterUnlockCharacterModelLocalRot};
        case ModelScreen::CelebrationHelmUnlock:
            return Placement{t.celebrationHelmUnlockCharacterModelLocalPos,
                             t.celebrationHelmUnlockCharacterModelLocalScl,
                             t.celebrationHelmUnlockCharacterModelLocalRot};
        case ModelScreen::CelebrationHighScore:
            return Placement{t.celebrationHighScoreCharacterModelLocalPos,
                             t.celebrationHighScoreCharacterModelLocalScl,
                             t.celebrationHighScoreCharacterModelLocalRot};
        case ModelScreen::DailyTipPopup:
            return Placement{t.dailyCharacterModelLocalPos, t.dailyCharacterModelLocalScl,
                             t.dailyCharacterModelLocalRot};
        default: return std::nullopt;
    }
}

// Tells whether a screen's model becomes _cachedActiveModel. Celebration models are left out, so
// the menu or trial model cached before them is still the one CachedModel returns.
bool IsCached(ModelScreen screen) {
    switch (screen) {
        case ModelScreen::Character:
        case ModelScreen::TrialRolePopup:
        case ModelScreen::TrialHelmetPopup:
        case ModelScreen::Helms:
        case ModelScreen::DailyTipPopup: return true;
        default: return false;
    }
}

void DestroyChildren(const Ref<Node>& anchor) {
    if (!anchor) return;
    for (const Ref<Node>& child : anchor->Children()) child->Destroy();
}

// An outfit index the character has: its base look when the index is past its outfits.
int ValidOutfit(Characters::CharacterType type, int themeIndex) {
    // Index 0 is the base look and outfits count from 1: with two themes, 1 and 2 pass and 3
    // becomes 0. A character without a theme list gets 0 as well.
    if (themeIndex <= 0) return 0;
    const auto* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    return themes && themeIndex <= static_cast<int>(themes->size()) ? themeIndex : 0;
}

}  // namespace

Ref<UIModelController> UIModelController::Instance() {
    return SceneInstance<UIModelController>();
}

// Other code reaches ActivateAnchors through this link without holding the controller. OnDestroy
// empties it, so that the handler does not outlive the component.
void UIModelController::Awake() {
    const Ref<UIModelController> self(*this);
    ScreenLinks::Instance().activateModelStage = [self](bool active, bool idles) {
        if (self) self->ActivateAnchors(active, idles);
    };
}

void UIModelController::OnDestroy() {
    ScreenLinks::Instance().activateModelStage = {};
}

void UIModelController::Record(Characters::CharacterType type, int themeIndex) {
    _currentCharacterShownModel = type;
    _currentCThemeShownIndex = themeIndex;
}

void UIModelController::RecordSelected() {
    const PlayerInfo& player = PlayerInfo::Instance();
    Record(static_cast<Characters::CharacterType>(player.currentCharacter()), player.currentThemeIndex());
}

void UIModelController::ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex) {
    // This test has to come before Record, which would make the pair equal every time.
    if (_cachedActiveModel && type == _currentCharacterShownModel && themeIndex == _currentCThemeShownIndex)
        return;
    Record(type, themeIndex);
    // A cached model is re-dressed where it stands and keeps its placement and recorded screen;
    // without one, a new model is built at the Character placement.
    if (_cachedActiveModel) {
        _cachedActiveModel->ChangeCharacterModel(Characters::Get(type).modelName, themeIndex);
        _cachedActiveModel->HideAllPowerups();
        _cachedActiveModel->StartIdleAnimations();
        return;
    }
    _ActivateModel(type, themeIndex, ModelScreen::Character);
}

// Picking an outfit also selects the character being browsed, since the recorded type is what goes
// to the profile. The menu model itself is not re-dressed here.
void UIModelController::SelectThemeForCurrentCharacterModel(int themeIndex) {
    _currentCThemeShownIndex = themeIndex;
    SelectCharacterForPlay(_currentCharacterShownModel, themeIndex);
}

// The profile is written first because the runner's re-dressing call is passed neither character
// nor outfit. Outside a run there is no runner to change, and the profile alone is updated.
void UIModelController::SelectCharacterForPlay(Characters::CharacterType type, int themeIndex) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetCurrentCharacter(static_cast<int>(type));
    player.SetCurrentThemeIndex(themeIndex);
    if (!Game::Instance()) return;
    if (const Ref<Character> runner = Character::Instance())
        if (runner->characterModel) {
            runner->characterModel->ChangeCharacterOfPlayByPlayerInfo();
            runner->characterModel->StartIdleAnimations();
        }
}

// Shows the character selected in the profile, not the one last browsed, and records it as the one
// shown.
void UIModelController::ActivateHelmetModel() {
    RecordSelected();
    _ActivateModel(_currentCharacterShownModel, _currentCThemeShownIndex, ModelScreen::Helms);
}

void UIModelController::ShowHelmetMenuModel(Helmets::HelmType type, bool animate) {
    const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance();
    // A board needs a model to be mounted on, so one of the cached screens must have been
    // activated before; otherwise the call does nothing.
    if (!_cachedActiveModel || !factory) return;
    factory->ChangeHelmet(type, _cachedActiveModel->GetHelmetRoot(), _cachedActiveModel->GetAnimation(),
                          animate);
    // The layer is set again after the mount, so that what the factory hung under the model also
    // gets the anchor's layer.
    if (const Ref<Node> anchor = CharacterAnchor)
        _cachedActiveModel->node().SetLayerRecursively(anchor->layer);
}

void UIModelController::ActivateTrailRoleModel(Characters::CharacterType type, int themeIndex) {
    Record(type, themeIndex);
    _ActivateModel(type, themeIndex, ModelScreen::TrialRolePopup);
}

void UIModelController::ActivateTrailHelmetModel(Helmets::HelmType type) {
    RecordSelected();
    // Has to be stored before _ActivateModel, whose TrialHelmetPopup case mounts this board.
    _currentTryHelmType = type;
    _ActivateModel(_currentCharacterShownModel, _currentCThemeShownIndex, ModelScreen::TrialHelmetPopup);
}

void UIModelController::ActivateDailyRoleModel(Characters::CharacterType type, int themeIndex) {
    Record(type, themeIndex);
    _ActivateModel(type, themeIndex, ModelScreen::DailyTipPopup);
}

Ref<Node> UIModelController::ShowCharacterInCelebration(Characters::CharacterType type, int themeIndex,
                                                        ModelScreen screen) {
    // Makes _ActivateModel skip ClearModels once, so the cached model stays. Record is not called
    // either, so the character being browsed is still known after the celebration.
    isShownInCelebrate = true;
    return _ActivateModel(type, themeIndex, screen);
}

Ref<Node> UIModelController::ActivateCelebrationHelmWithStripes(Helmets::HelmType type, ModelScreen screen) {
    isShownInCelebrate = true;
    _currentCelebrateHelmType = type;
    const PlayerInfo& player = PlayerInfo::Instance();
    // A high score belongs to the character selected in the profile; other celebrations put the
    // board under the character last shown.
    const auto character = screen == ModelScreen::CelebrationHighScore
                               ? static_cast<Characters::CharacterType>(player.currentCharacter())
                               : _currentCharacterShownModel;
    // The selected character's outfit index may be past the outfits of the one shown.
    return _ActivateModel(character, ValidOutfit(character, player.currentThemeIndex()), screen);
}

void UIModelController::DeactivateCelebrationPopupModels() {
    // The pose routine is stopped before the model it moves is destroyed.
    unlockPoses_.Stop();
    unlockPoses_ = {};
    isShownInCelebrate = false;
    // Celebration models stand on this anchor, as trial and daily ones do, so those go with them.
    DestroyChildren(TutorialPopupAnchor);
}

void UIModelController::ActivateTutorialPopup(bool active) {
    if (!TutorialPopupAnchor) return;
    TutorialPopupAnchor->SetActive(active);
    // The last activated screen decides for every model under the anchor whether the try or the
    // idle animation is started or stopped.
    const bool trial = _currentActivatedScreenModel == ModelScreen::TrialHelmetPopup;
    // Inactive children are included because the anchor has just been switched off when `active`
    // is false, and its models still have to be stopped.
    for (const Ref<CharacterModel>& model :
         TutorialPopupAnchor->GetAllInChildren<CharacterModel>(Search::IncludeInactive)) {
        if (active)
            trial ? model->StartTryAnimation() : model->StartIdleAnimations();
        else
            trial ? model->StopTryAnimations() : model->StopIdleAnimations();
    }
}

// Drops the cached reference along with the models it could point to. PauseScreenAnchor is left as
// it is.
void UIModelController::ClearModels() {
    _cachedActiveModel = {};
    for (const Ref<Node>& anchor :
         {CharacterAnchor, GameOverAnchor, TutorialPopupAnchor, CelebrationPopupAnchor})
        DestroyChildren(anchor);
}

// TutorialPopupAnchor is left out: ActivateTutorialPopup switches that one, together with its
// models' animations.
void UIModelController::ActivateAnchors(bool active, bool idles) {
    for (const Ref<Node>& anchor :
         {CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, PauseScreenAnchor}) {
        if (!anchor) continue;
        anchor->SetActive(active);
        for (const Ref<AvatarAnimations>& animator :
             anchor->GetAllInChildren<AvatarAnimations>(Search::IncludeInactive))
            animator->Paused = !idles;
    }
}

// Common path of the calls that show a new model. Returns the new node, or null when the screen
// has no placement or the template or anchor is unset; the old models may already be gone by then.
Ref<Node> UIModelController::_ActivateModel(Characters::CharacterType type, int themeIndex,
                                            ModelScreen screen) {
    // The celebration flag covers a single activation: it is lowered here, and the next call with
    // a cached model clears the stage again.
    if (_cachedActiveModel && !isShownInCelebrate)
        ClearModels();
    else
        isShownInCelebrate = false;
    const std::string& modelName = Characters::Get(type).modelName;
    _currentActivatedScreenModel = screen;
    const std::optional<Placement> placement = PlacementFor(screen);
    if (!placement || !ModelTemplate) return {};
    const bool onCharacterAnchor = screen == ModelScreen::Character || screen == ModelScreen::Helms;
    const Ref<Node> anchor = onCharacterAnchor ? CharacterAnchor : TutorialPopupAnchor;
    if (!anchor) return {};
    // A popup may have hidden the popup anchor on losing focus and closed before showing it again.
    if (!onCharacterAnchor) anchor->SetActive(true);

    Node& model = anchor->InstantiateChild(ModelTemplate);
    model.SetLocalPosition(placement->position);
    model.SetLayerRecursively(anchor->layer);
    model.SetLocalScale(placement->scale);
    model.SetLocalEulerAngles(placement->euler);

    // A template without a CharacterModel still gives a placed node, but it is neither dressed,
    // animated nor cached.
    const Ref<CharacterModel> character = model.Get<CharacterModel>();
    if (!character) return Ref<Node>(model);
    character->ChangeCharacterModel(modelName, themeIndex);
    character->HideAllPowerups();
    const auto mount = [&](Helmets::HelmType board) {
        if (const Ref<HelmetModelPreviewFactory> factory = HelmetModelPreviewFactory::Instance())
            factory->ChangeHelmet(board, character->GetHelmetRoot(), character->GetAnimation(), true);
        // The layer set above was applied before the board was there, so it is applied once more.
        model.SetLayerRecursively(anchor->layer);
    };
    switch (screen) {
        case ModelScreen::Character:
        case ModelScreen::TrialRolePopup:
        case ModelScreen::DailyTipPopup: character->StartIdleAnimations(); break;
        case ModelScreen::CelebrationCharacterUnlock:
            character->StartIdleAnimations();
            _isCelebrationCharacterScreen = true;
            break;
        case ModelScreen::TrialHelmetPopup:
            character->StartTryAnimation();
            mount(_currentTryHelmType);
            break;
        case ModelScreen::CelebrationHelmUnlock:
            mount(_currentCelebrateHelmType);
            // Lowered before the routine starts, as UnlockPoses reads it to choose between the
            // board and character poses.
            _isCelebrationCharacterScreen = false;
            unlockPoses_ = StartRoutine(UnlockPoses(Ref<Node>(model)));
            break;
        case ModelScreen::CelebrationHighScore:
            character->StartHighScoreAnimations();
            _isCelebrationCharacterScreen = false;
            break;
        default: break;
    }
    if (IsCached(screen)) _cachedActiveModel = character;
    return Ref<Node>(model);
}

// Cycles through the three poses with no end of its own; DeactivateCelebrationPopupModels stops it
// through unlockPoses_.
Routine UIModelController::UnlockPoses(Ref<Node> model) {
    for (int step = 0;; ++step) {
        const bool character = _isCelebrationCharacterScreen;
        // Step 4 gives 4 % 3 = 1, the second pose.
        const Pose& pose = (character ? kCharacterPoses : kBoardPoses)[static_cast<std::size_t>(step % 3)];
        // Tested at each step, because the model can be destroyed during the wait.
        if (model) {
            model->SetLocalEulerAngles(pose.rotation);
            model->SetLocalPosition((character ? kCharacterPoseBase : kBoardPoseBase) + pose.offset);
        }
        co_await Seconds{kPoseTime};
    }
}

}  // namespace game
