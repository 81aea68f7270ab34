/*
 * Runs a row of character figures in which the one in the middle is the one being previewed.
 * Invisible cells in a scroll view take the touches, while the figures hang from a separate anchor
 * at matching positions and are built as they come near. Each frame Update reads the centred cell,
 * and a change of character passes to the manager, the stage model, the texts and the theme row.
 * Previewing stores nothing in the profile; UpdateSelectedCharacter does that after checking
 * ownership. Init must run first, and Show and Hide pair up the event subscriptions.
 */
#include "game/ui/collection/character_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/ui_root.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/character_themes.h"
#include "game/presentation/audio_player.h"
#include "game/presentation/model_factories.h"
#include "game/ui/collection/character_screen_manager.h"
#include "game/ui/collection/character_select_button.h"
#include "game/ui/collection/character_theme_shifter.h"
#include "game/ui/collection/ui_model_controller.h"
#include "game/ui/ui_pos_scales_and_atlas.h"
#include "game/ui/ui_screen_controller.h"

namespace game {
namespace {

using Characters::CharacterType;

constexpr CharacterType kFallbackCharacter = CharacterType::frank;
// The distance, in cells, at which a figure has shrunk to its smallest size.
constexpr float kScaleFalloffCells = 1.5f;
constexpr float kSampleDepth = 50;
// How far from the middle, in cells, a figure may be seen: the carousel shows two on either side,
// the outer ones at the view's edges, and a drag moves the row less than a cell in a frame.
constexpr float kSampleReachCells = 2.5f;

// Eases at both ends: t of 0.5 gives the midpoint, and values outside 0 to 1 stop at the ends.
// `from` may be the larger value, as it is in ScaleModels.
float SmoothStep(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * (t * t * (3 - 2 * t));
}

// A missing list and an empty one both mean that the character has no theme row.
bool HasCustomThemes(CharacterType type) {
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(type);
    return themes && !themes->empty();
}

Ref<UIModelController> Stage() {
    return UIModelController::Instance();
}

// Empty when there is no factory or when the factory yields nothing, so callers test the result.
Ref<Node> BuildSample(CharacterType type, int themeIndex) {
    const Ref<CharacterModelSampleFactory> factory = CharacterModelSampleFactory::Instance();
    if (!factory) return {};
    return factory->GetCharacterModelSample(std::string(EnumName(type)), themeIndex);
}

}  // namespace

bool& CharacterScreen::forceCenterOnCurrentlySelectedCharacter() {
    // The local struct gives this flag a type of its own, and so a shared slot that no other code
    // can name by accident. The value lives outside the screen, and callers change it through the
    // returned reference.
    struct Flag {
        bool value = false;
    };
    return Shared<Flag>().value;
}

// The order matters: the manager and the cell width are set before the carousel is built, and
// _hasInited comes last because Update does nothing until it is set.
void CharacterScreen::Init() {
    UIBaseScreen::Init();
    _screenManagerInstance = &CharacterScreenManager::Instance();
    if (characterGrid) {
        _cellWidth = characterGrid->cellWidth;
        _centerer = characterGrid->node().Get<CenterOnChild>();
    }
    BuildCarousel();
    const Ref<UIPosScalesAndAtlas> tuning = UIPosScalesAndAtlas::Instance();
    if (_characterSelectButton && tuning)
        _characterSelectButton->node().SetLocalPosition(tuning->characterScreenSelectedButtonPos);
    if (characterThemeShifter)
        characterThemeShifter->InitValues(_screenManagerInstance->currenCharacterShown(),
                                          _screenManagerInstance->currentCThemeShownIndex);
    if (_characterSelectButton) _characterSelectButton->InitButton();
    InitializeCoinbox(true, true, true, true);
    // Makes the first Show jump to the player's current character.
    forceCenterOnCurrentlySelectedCharacter() = true;
    _hasInited = true;
}

// Creates the cells only; the figures come later from BuildSamplesNear. A character's place in the
// manager's list is also its place among the grid's children, the markers, the models and the
// built flags, so these must stay in the same order.
void CharacterScreen::BuildCarousel() {
    _screenManagerInstance->InitCharacters();
    const auto& list = _screenManagerInstance->characterList();
    characterModels.assign(list.size(), Ref<Node>());
    _sampleMade.assign(list.size(), false);
    const Ref<CharacterScreen> self(this);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!characterGrid) continue;
        Node& cell = characterGrid->node().AddChild(SampleName(i, list[i].first));
        if (dummyObject) dummyObject(cell);
        // The swipe detector, if there is one, comes with what dummyObject puts on the cell, so
        // this lookup has to follow that call.
        if (const Ref<UIDrag> drag = cell.Get<UIDrag>())
            drag->onHandleDir = [self](SwipeDir direction) {
                if (self) self->OnHandleDir(direction);
            };
        OverlayIndex& overlay = cell.Add<OverlayIndex>();
        // Update uses this number to get from the centred cell back to the character.
        overlay.index = static_cast<int>(i);
        // OverlayIndex finds its dot by this exact name.
        Node& tip = cell.AddChild("tip", tipOffset);
        if (tipTemplate) tipTemplate(tip);
        characterIndices.push_back(Ref<OverlayIndex>(overlay));
    }
    if (characterAnchor) characterAnchor->SetLayerRecursively(kModelLayer);
    // Laid out once, after the last cell is in.
    if (characterGrid) characterGrid->Reposition();
}

std::string CharacterScreen::SampleName(std::size_t position, CharacterType type) {
    // Position 7 with frank gives "007frank"; the padding keeps names in row order when sorted.
    return Format("{0:000}{1}", static_cast<int>(position), EnumName(type));
}

// A figure's meshes are made when it is first dressed, a few milliseconds each: every figure the
// carousel shows is built before it is drawn, and with `oneMore` (once a frame) the nearest of the
// others, so that the first frame does not pay for the whole row.
void CharacterScreen::BuildSamplesNear(bool oneMore) {
    // The place in the middle of the view, in cells, may fall between two figures. With cells 300
    // wide and an offset of -450 it is 1.5, so places 0 to 4 are within reach and are built now,
    // and place 5 is the nearest one left over. The cell width must not be zero.
    const float at = -ScrollOffset() / _cellWidth;
    std::optional<std::size_t> nearestLeft;
    for (std::size_t i = 0; i < characterModels.size(); ++i) {
        if (_sampleMade[i]) continue;
        const float away = std::abs(static_cast<float>(i) - at);
        if (away <= kSampleReachCells)
            BuildSampleAt(i);
        else if (!nearestLeft || away < std::abs(static_cast<float>(*nearestLeft) - at))
            nearestLeft = i;
    }
    if (oneMore && nearestLeft) BuildSampleAt(*nearestLeft);
}

void CharacterScreen::BuildSampleAt(std::size_t position) {
    const auto& list = _screenManagerInstance->characterList();
    if (position >= list.size() || position >= characterModels.size()) return;
    // Marked before the attempt, so that a character whose model cannot be made is not tried again
    // every frame.
    _sampleMade[position] = true;
    const CharacterType type = list[position].first;
    Ref<Node> sample = BuildSample(type, CharacterScreenManager::GetLastSelectedThemeForCharacterType(type));
    if (!sample) {
        Log::Error(
            "Character Screen: GetCharacterModelPreview for character {} has failed. Creating default model.",
            EnumName(type));
        sample = BuildSample(kFallbackCharacter, 0);
    }
    if (sample && characterAnchor) {
        sample->name = SampleName(position, type);
        sample->SetParent(characterAnchor, false);
        // One cell width per place, the same spacing that ScrollOffset is divided by to find the
        // middle.
        sample->SetLocalPosition({static_cast<float>(position) * _cellWidth, 0, kSampleDepth});
        // Starts at the smallest size; ScaleModels sets the real one, which is why it runs after
        // the building calls.
        sample->SetLocalScale(static_cast<float>(minScale));
        sample->SetLocalEulerAngles({0, 180, 0});
        sample->SetLayerRecursively(kModelLayer);
    }
    // May be empty if the fallback failed as well; ScaleModels skips such places.
    characterModels[position] = sample;
}

// The anchor rides on the window's content, which the scroll panel moves sideways.
float CharacterScreen::ScrollOffset() const {
    // Zero puts the first figure in the middle, and the value falls by one cell width for each
    // place further along.
    const float content = scrollPanel ? scrollPanel->node().LocalPosition().x : 0;
    return content + (characterAnchor ? characterAnchor->LocalPosition().x : 0);
}

void CharacterScreen::ScaleModels() {
    if (!characterAnchor) return;
    // The offset is negative along the row, so its size can be compared with each figure's x. With
    // cells 300 wide and an offset of -600, place 2 has full size, places 1 and 3 have t = 300 /
    // 450 and are about 74% of the way to the smallest, and places 0 and 4 have reached it.
    const float x = std::abs(ScrollOffset());
    const float cellWidth = _cellWidth;
    for (std::size_t i = 0; i < characterModels.size(); ++i) {
        const Ref<Node>& sample = characterModels[i];
        if (!sample) continue;
        const float t = std::abs(x - static_cast<float>(i) * cellWidth) / (kScaleFalloffCells * cellWidth);
        sample->SetLocalScale(SmoothStep(static_cast<float>(maxScale), static_cast<float>(minScale), t));
    }
}

void CharacterScreen::Show() {
    UIBaseScreen::Show();
    // Cleared so that Update treats a popup that is already open as new and hides the figures.
    _popupActive = false;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    if (PlayerInfo::Instance().tutorialStep() == 1 && screens) screens->ReadyTutorial();
    if (characterThemeShifter)
        characterThemeShifter->onThemeButtonPressed.Subscribe(this, &CharacterScreen::ThemeButtonClicked);
    _screenManagerInstance->onCharacterUnlocked.Subscribe(this, &CharacterScreen::OnCharacterUnlocked);
    _screenManagerInstance->onCharacterSelected.Subscribe(this, &CharacterScreen::UpdateSelectedCharacter);
    // There are three ways in: a raised flag jumps to the player's character and is used up; a
    // later visit puts the manager's character back on the stage, which Hide had cleared; a first
    // visit without the flag lets Update take the centred cell.
    if (forceCenterOnCurrentlySelectedCharacter()) {
        forceCenterOnCurrentlySelectedCharacter() = false;
        CenterOnCharacter(static_cast<CharacterType>(PlayerInfo::Instance().currentCharacter()));
    } else if (_hasShownModel) {
        ChangeCurrentCharacterShow(_screenManagerInstance->currenCharacterShown(),
                                   _screenManagerInstance->currentCThemeShownIndex);
    } else {
        Update();
    }
    // Builds what is in view before the first draw; the more distant figures wait for later
    // frames.
    BuildSamplesNear(false);
    ScaleModels();
    // Repeated here because the jump above may only have moved the row, leaving the change of
    // character to the next Update.
    ShowThemeRow(_screenManagerInstance->currenCharacterShown(),
                 _screenManagerInstance->currentCThemeShownIndex);
}

void CharacterScreen::AfterShow() {
    // The guide's pointer at the theme row is shown only at this step of the tutorial.
    if (PlayerInfo::Instance().tutorialStep() != 1 || !characterThemeShifter) return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<UIPosScalesAndAtlas> tuning = UIPosScalesAndAtlas::Instance();
    if (!screens || !tuning) return;
    // The overlay gets a copy, since it destroys what it is given.
    const Ref<Node> copy = characterThemeShifter->Instantiate();
    if (copy)
        screens->ShowTutorial(copy, tuning->characterScreenShifterFingerOffset,
                              tuning->characterScreenShifterFingerRotZ);
}

void CharacterScreen::Hide() {
    if (characterThemeShifter) characterThemeShifter->onThemeButtonPressed.Unsubscribe(this);
    // The stage is emptied on leaving, so Show has to ask for the model again.
    if (const Ref<UIModelController> stage = Stage()) stage->ClearModels();
    _screenManagerInstance->onCharacterUnlocked.Unsubscribe(this);
    _screenManagerInstance->onCharacterSelected.Unsubscribe(this);
    UIBaseScreen::Hide();
}

// Returns the list's size when the character is not in it, so callers check the range before using
// the result.
int CharacterScreen::PositionOf(CharacterType type) const {
    const auto& list = _screenManagerInstance->characterList();
    const auto at =
        std::find_if(list.begin(), list.end(), [type](const auto& entry) { return entry.first == type; });
    return static_cast<int>(at - list.begin());
}

void CharacterScreen::CenterOnCharacter(CharacterType type) {
    if (!_centerer || !characterGrid) return;
    int position = PositionOf(type);
    const int count = static_cast<int>(characterIndices.size());
    if (position >= count) {
        Log::Warning(
            "CharacterScreen: Index of character: {} - is bigger or equal than character indices count: {}",
            position, count);
        // An unknown character falls back to the last cell: with 12 cells, position 12 becomes 11.
        // With no cells it becomes -1, and the next test stops there.
        position = count - 1;
    }
    if (position < 0) return;
    // The flag promises the selected character, so a carousel left on another one moves to it; one
    // already there shows the manager's character again.
    const Ref<Node> cell(&characterGrid->node().Child(position));
    if (_centerer->centeredObject() == cell) {
        ChangeCurrentCharacterShow(_screenManagerInstance->currenCharacterShown(),
                                   _screenManagerInstance->currentCThemeShownIndex);
    } else {
        _centerer->CenterOnTransform(cell, true);
    }
}

void CharacterScreen::Update() {
    if (!_hasInited) return;
    // This is the selected cell, not the resting one, so the preview changes as soon as a target
    // is chosen, while the row may still be gliding.
    const Ref<Node> centredCell = _centerer ? _centerer->centeredObject() : Ref<Node>();
    const Ref<OverlayIndex> centredIndex =
        centredCell ? centredCell->Get<OverlayIndex>() : Ref<OverlayIndex>();
    if (centredIndex) {
        const int position = centredIndex->index;
        const auto& list = _screenManagerInstance->characterList();
        if (position < static_cast<int>(list.size())) {
            const CharacterType centred = list[static_cast<std::size_t>(position)].first;
            // The first pass must show a model even if the manager already names the centred
            // character. After that, only a change of character does the work.
            if (!_hasShownModel || centred != _screenManagerInstance->currenCharacterShown()) {
                _hasShownModel = true;
                // Each character comes back in the outfit the player last selected for it.
                ChangeCurrentCharacterShow(centred,
                                           PlayerInfo::Instance().GetIndexForLastSelectedTheme(centred));
            }
        }
    }
    // Building precedes scaling, so a figure made in this frame also gets its proper size in it.
    BuildSamplesNear(true);
    ScaleModels();
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const bool popup = screens && screens->isShowingPopup();
    // The samples are drawn above the interface: a popup that was already up when the screen came
    // up hides them too.
    if (popup && (_charactersEnabled || !_popupActive)) {
        _charactersEnabled = false;
        if (characterAnchor) characterAnchor->SetActive(false);
        for (const Ref<OverlayIndex>& overlay : characterIndices) overlay->Hide();
    } else if (!popup && !_charactersEnabled) {
        _charactersEnabled = true;
        if (characterAnchor) characterAnchor->SetActive(true);
        // Hiding put out every marker, so the right ones are worked out again instead of all being
        // lit.
        RefreshMarkers();
    }
    _popupActive = popup;
}

// A marker is lit when the player can unlock that character or one of its themes.
void CharacterScreen::RefreshMarkers() {
    const auto& list = _screenManagerInstance->characterList();
    for (const Ref<OverlayIndex>& overlay : characterIndices) {
        if (overlay->index < static_cast<int>(list.size()))
            overlay->Refresh(PlayerInfo::Instance().CanUnlockCharacterOrTheme(
                list[static_cast<std::size_t>(overlay->index)].first));
    }
}

// Records the character with the manager first: Update compares the centred cell with that record,
// so the same change is not made again in the next frame.
void CharacterScreen::ChangeCurrentCharacterShow(CharacterType type, int themeIndex) {
    _screenManagerInstance->SetCurrenCharacterShown(type);
    _screenManagerInstance->currentCThemeShownIndex = themeIndex;
    if (const Ref<UIModelController> stage = Stage()) stage->ShowMenuCharacterModel(type, themeIndex);
    UpdateTexts(type, themeIndex);
    RefreshMarkers();
    ShowThemeRow(type, themeIndex);
}

void CharacterScreen::UpdateTexts(CharacterType type, int themeIndex) {
    const Characters::Model& row = Characters::Get(type);
    const CharacterTheme* theme = CharacterThemes::GetThemeForCharacter(type, themeIndex);
    // A theme's title takes precedence over the character's own name; without a theme entry the
    // name is used.
    if (characterNameLbl) characterNameLbl->SetText(Strings::Get(theme ? theme->title : row.name));
    // The skill line appears only for characters with at least one free revive. For others it is
    // hidden and its labels keep their old text.
    if (saveMeSkillGo) saveMeSkillGo->SetActive(row.freeReviveCount >= 1);
    if (row.freeReviveCount >= 1) {
        if (skillLbl) skillLbl->SetText(Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_SKILL_TITLE_R));
        if (skillContentLbl)
            skillContentLbl->SetText(
                Format(Strings::Get(LanguageKey::UI_POPUP_TRY_HOVERBOARD_SKILL1_R), row.freeReviveCount));
    }
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
}

void CharacterScreen::ShowThemeRow(CharacterType type, int themeIndex) {
    if (!characterThemeShifter) return;
    const bool hasThemes = HasCustomThemes(type);
    // The row is switched off before leaving, so one character's themes do not remain on show for
    // another that has none.
    characterThemeShifter->node().SetActive(hasThemes);
    if (!hasThemes) return;
    characterThemeShifter->MakeCustomThemesAvailable(type, CharacterThemes::TryGetCustomThemesForChar(type));
    characterThemeShifter->UpdateUIForCharacter(type, themeIndex);
}

void CharacterScreen::OnHandleDir(SwipeDir direction) {
    if (!_centerer || !characterGrid) return;
    const int position = PositionOf(_screenManagerInstance->currenCharacterShown());
    const int last = static_cast<int>(_screenManagerInstance->characterList().size()) - 1;
    // A character missing from the list has no neighbours to step to.
    if (position > last) return;
    int next = position;
    // Swiping left brings in the next character and swiping right the previous one. The ends do
    // not wrap, and vertical swipes change nothing.
    if (direction == SwipeDir::Left && position < last) next = position + 1;
    if (direction == SwipeDir::Right && position > 0) next = position - 1;
    if (next == position) return;
    _centerer->CenterOnTransform(Ref<Node>(&characterGrid->node().Child(next)),
                                 true);  // a swipe steps at once
    // The jump cleared the momentum, so this picks the same cell again. It is called for its
    // spring, whose end marks the cell as resting, which the jump itself does not do.
    _centerer->Recenter();
    // A jump can bring in figures that were out of reach, so they are built and sized at once.
    BuildSamplesNear(false);
    ScaleModels();
}

// Selecting by a tap needs the outfit owned as well as the character: a trial may have left an outfit
// the player does not own remembered for an owned character.
void CharacterScreen::ScrollClicked(Vec2 position) {
    // A tap on a neighbour only moves the row, because the call returns false for it; a tap on the
    // character already selected goes on to choose it.
    if (!_centerer || !_centerer->CenterOnClosestChildAtPosition(position)) return;
    const CharacterType shown = _screenManagerInstance->currenCharacterShown();
    const int outfit = _screenManagerInstance->currentCThemeShownIndex;
    const PlayerInfo& player = PlayerInfo::Instance();
    // The outfit on show must also be the remembered one, so a tap does not choose an outfit that
    // is merely being previewed.
    if (!player.IsCollectionComplete(shown) || outfit != player.GetIndexForLastSelectedTheme(shown) ||
        !player.IsThemeUnlockedForCharacter(shown, outfit))
        return;
    // Must come before UpdateSelectedCharacter, which reads the character and outfit from the
    // stage.
    if (const Ref<UIModelController> stage = Stage()) stage->SelectThemeForCurrentCharacterModel(outfit);
    UpdateSelectedCharacter();
    if (const Ref<AudioPlayer> audio = AudioPlayer::Instance()) audio->PlaySound(selectSound, true);
}

void CharacterScreen::ThemeButtonClicked(int index) {
    const CharacterType shown = _screenManagerInstance->currenCharacterShown();
    // Changes the preview only; the player's remembered outfit stays as it is until the character
    // is selected.
    _screenManagerInstance->currentCThemeShownIndex = index;
    if (const Ref<UIModelController> stage = Stage()) stage->ShowMenuCharacterModel(shown, index);
    UpdateTexts(shown, index);
    if (characterThemeShifter) characterThemeShifter->UpdateUIForCharacter(shown, index);
    // Everything below serves this one tutorial step: once a theme has been tapped, the guide
    // moves on to the select button.
    if (PlayerInfo::Instance().tutorialStep() != 1 || !_characterSelectButton) return;
    const Ref<UIScreenController> screens = UIScreenController::Instance();
    const Ref<UIPosScalesAndAtlas> tuning = UIPosScalesAndAtlas::Instance();
    if (!screens || !tuning) return;
    // The overlay destroys the button it is given when the guide moves on: it gets a copy, beside the
    // button and at its height, and the screen keeps its own.
    const Node& original = _characterSelectButton->node();
    Node& copy = original.Clone(original.Parent());
    copy.SetLocalPosition({0, original.LocalPosition().y, 0});
    copy.SetLocalScale(1);
    if (const Ref<CharacterScreenSelectButton> button = copy.Get<CharacterScreenSelectButton>()) {
        // Set before the reload, so the button already knows it is a copy when it redraws.
        button->guideCopy = true;
        button->ReloadButton();
    }
    screens->ShowTutorial(Ref<Node>(&copy), tuning->characterScreenSelectFingerOffset,
                          tuning->characterScreenSelectFingerRotZ);
}

// Takes the choice from the stage, not from the manager, so the stage must already show what is
// being selected. It runs after a tap and on the manager's selection event.
void CharacterScreen::UpdateSelectedCharacter() {
    const Ref<UIModelController> stage = Stage();
    if (!stage) return;
    const CharacterType type = stage->currentCharacterModelShown();
    const int outfit = stage->currentCThemeShownIndex();
    PlayerInfo& player = PlayerInfo::Instance();
    // Stops a previewed character or outfit that the player does not own from being stored as the
    // selection.
    if (!player.IsCollectionComplete(type) || !player.IsThemeUnlockedForCharacter(type, outfit)) {
        Log::Warning("Trying to select a character or theme we don't currently own.");
        return;
    }
    player.SetLastSelectedTheme(type, outfit);
    if (characterThemeShifter) {
        characterThemeShifter->UpdateUIForCharacter(type, outfit);
        characterThemeShifter->UpdateUIForSelectCharacter(outfit);
    }
    if (_characterSelectButton) _characterSelectButton->ReloadButton();
    const int position = PositionOf(type);
    // Only a figure that has already been built needs a new outfit; one still to come gets its
    // theme when BuildSampleAt makes it.
    if (position < static_cast<int>(characterModels.size()) &&
        characterModels[static_cast<std::size_t>(position)]) {
        if (characterAnchor) characterAnchor->SetActive(true);
        const Ref<Node> sample = BuildSample(type, outfit);  // the cached sample, re-dressed in place
        // Applied again so that any parts added by the change of outfit are on the model layer
        // too.
        if (sample) sample->SetLayerRecursively(kModelLayer);
    }
}

// Shows the new character or theme without moving the row. If it is not the centred cell's
// character, the next Update goes back to the one that is.
void CharacterScreen::OnCharacterUnlocked(CharacterType type, int themeIndex) {
    _screenManagerInstance->SetCurrenCharacterShown(type);
    _screenManagerInstance->currentCThemeShownIndex = themeIndex;
    if (const Ref<UIModelController> stage = Stage()) stage->ShowMenuCharacterModel(type, themeIndex);
    UpdateTexts(type, themeIndex);
}

}  // namespace game
