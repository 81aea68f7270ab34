/*
 * Fills a row of outfit buttons in which index 0 is the base look and 1 upwards are the custom
 * outfits in sorted order. A click travels from the button's onClick through onPress to
 * onThemeButtonPressed, and changes nothing in the row by itself. MakeCustomThemesAvailable lays
 * the row out for a character, UpdateUIForCharacter moves the marker, and
 * UpdateUIForSelectCharacter moves the ring. Refresh repaints for the cached character, so that
 * must be the one the row was filled for.
 */
#include "game/ui/collection/character_theme_shifter.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/core/player_info.h"
#include "game/economy/characters.h"
#include "game/ui/collection/ui_model_controller.h"

namespace game {
namespace {

void Show(const Ref<Sprite>& sprite, bool shown) {
    if (sprite) sprite->node().SetActive(shown);
}

void SetSprite(const Ref<Sprite>& sprite, const std::string& name) {
    if (sprite) sprite->spriteName = name;
}

// Both halves must match: with outfit 2 chosen on one character, outfit 2 of another character
// gets no ring.
bool ChosenOutfit(Characters::CharacterType type, int themeIndex) {
    const PlayerInfo& player = PlayerInfo::Instance();
    return player.currentCharacter() == static_cast<int>(type) && player.currentThemeIndex() == themeIndex;
}

}  // namespace

void CharacterThemeButton::Awake() {
    if (const Ref<Button> button = node().Get<Button>())
        button->onClick.Subscribe(this, &CharacterThemeButton::ButtonPressed);
}

// Paints the whole button in one go, so a reused button keeps nothing of the outfit it showed
// before. It records the selection directly, without restarting the tween as OnSelected does.
void CharacterThemeButton::SetColors(const std::string& backgroundSprite, const std::string& iconSprite,
                                     int index, bool unlocked, bool selected, bool canUnlock) {
    SetSprite(_background, backgroundSprite);
    SetSprite(_icon, iconSprite);
    _index = index;
    Show(_locked, !unlocked);
    Show(_select, selected);
    // Must agree with the ring just shown or hidden, because OnSelected and UnSelect return early
    // on this flag.
    _isSelected = selected;
    if (_anim) _anim->SetEnabled(selected);
    Show(_tip, canUnlock);
}

// Updates the lock both ways but only ever turns the selection on; taking the ring away is left to
// UnSelect or SetColors. The dot keeps its state until the next SetColors.
void CharacterThemeButton::Refresh(bool unlocked, bool selected) {
    Show(_locked, !unlocked);
    if (selected && !_isSelected) OnSelected();
}

void CharacterThemeButton::OnSelected() {
    // A button already selected is left alone, so repeated calls don't restart its animation.
    if (_isSelected) return;
    _isSelected = true;
    if (_select) {
        _select->node().SetLocalScale(1);
        Show(_select, true);
    }
    if (_anim) {
        _anim->SetEnabled(true);
        // Rewinds first, so the animation starts from its beginning and not from where it was last
        // stopped.
        _anim->ResetToBeginning();
        _anim->PlayForward();
    }
}

void CharacterThemeButton::UnSelect() {
    if (!_isSelected) return;
    _isSelected = false;
    if (_select) {
        _select->node().SetLocalScale(1);
        Show(_select, false);
    }
    if (_anim) _anim->SetEnabled(false);
}

// Sorts a copy, leaving the caller's list as it was. Priorities 2, 1, 2 come out as second, first,
// third: the stable sort keeps the two equal ones in their given order.
std::vector<CharacterTheme> UICharacterThemeShifter::SortThemes(const std::vector<CharacterTheme>& themes) {
    std::vector<CharacterTheme> sorted = themes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const CharacterTheme& a, const CharacterTheme& b) {
        return a.uiPriority < b.uiPriority;
    });
    return sorted;
}

void UICharacterThemeShifter::Setup() {
    // Several methods call this, so whichever runs first does the work. The flag is set only once
    // both buttons exist; until then a later call tries again. After that the handlers are not
    // subscribed twice.
    if (_setUp || !_defaultCharacterThemeButton || !_customCharacterThemeButton) return;
    _setUp = true;
    // The step from the base button to the first custom one sets the spacing of the whole row. If
    // they sit at y 0 and -125, the button for i = 2 lands at -125 + 2 * -125 = -375.
    _distanceBetweenButtons = _customCharacterThemeButton->node().LocalPosition() -
                              _defaultCharacterThemeButton->node().LocalPosition();
    // The template serves as the first custom button itself, so cloning starts with the second
    // outfit.
    _customButtons = {_customCharacterThemeButton};
    _defaultCharacterThemeButton->onPress.Subscribe(this, &UICharacterThemeShifter::Pressed);
    _customCharacterThemeButton->onPress.Subscribe(this, &UICharacterThemeShifter::Pressed);
    if (_selectedMarker) _selectedMarker->SetPosition(_defaultCharacterThemeButton->node().Position());
}

void UICharacterThemeShifter::Start() {
    Setup();
}

void UICharacterThemeShifter::OnEnable() {
    // Dropping the old subscription first leaves just one, however often the row is enabled.
    PlayerInfo::Instance().OnSubscribed.Unsubscribe(this);
    PlayerInfo::Instance().OnSubscribed.Subscribe(this, &UICharacterThemeShifter::Refresh);
}

// Hides the custom buttons but keeps them in the list; MakeCustomThemesAvailable turns on those it
// needs again.
void UICharacterThemeShifter::OnDisable() {
    for (const Ref<CharacterThemeButton>& button : _customButtons)
        if (button) button->node().SetActive(false);
    PlayerInfo::Instance().OnSubscribed.Unsubscribe(this);
}

// Records the pair without moving the marker. UpdateUIForCharacter with the same pair then returns
// early.
void UICharacterThemeShifter::InitValues(Characters::CharacterType type, int themeIndex) {
    Setup();
    _cachedCharacter = type;
    _activeTheme = themeIndex;
}

void UICharacterThemeShifter::MakeCustomThemesAvailable(Characters::CharacterType type,
                                                        const std::vector<CharacterTheme>* themes) {
    // Null leaves the row untouched, while an empty list hides the custom buttons and leaves only
    // the base look.
    if (!themes) return;
    Setup();
    // An empty list keeps the old sorted outfits, but the count below is then 0 and they aren't
    // read.
    if (!themes->empty()) _sortedThemes = SortThemes(*themes);
    for (const Ref<CharacterThemeButton>& button : _customButtons)
        if (button) button->node().SetActive(false);
    const int count = std::min(static_cast<int>(themes->size()), MAX_NUMBER_OF_CUSTOM_THEMES);
    _shownCount = count;
    // One pitch per custom outfit plus one for the base button: three outfits give 3 * 125 + 125 =
    // 500, none gives 125.
    if (_bg) _bg->size.y = static_cast<float>(count) * kButtonPitch + kButtonPitch;

    const PlayerInfo& player = PlayerInfo::Instance();
    if (const Characters::Model* row = Characters::Find(type); row && _defaultCharacterThemeButton)
        _defaultCharacterThemeButton->SetColors(row->buttonBgSpriteName, row->buttonIconSpriteName, 0,
                                                player.IsCollectionComplete(type), ChosenOutfit(type, 0),
                                                player.CanUnlockCharacter(type));
    for (int i = 0; i < count; ++i) {
        // Clones are made only when the row needs more than it has had so far, and are reused for
        // later characters. The list never shrinks, so _shownCount tells how many of its buttons
        // are in use.
        if (i >= static_cast<int>(_customButtons.size())) {
            Node& copy = _customCharacterThemeButton->node().Clone(Ref<Node>(&node()));
            copy.SetLocalPosition(_customCharacterThemeButton->node().LocalPosition() +
                                  static_cast<float>(i) * _distanceBetweenButtons);
            copy.SetLocalScale(1);
            copy.name = std::to_string(i + 1) + "CharThemeBtn";
            const Ref<CharacterThemeButton> button = copy.Get<CharacterThemeButton>();
            // Clearing before subscribing leaves a single handler, so one press is reported once.
            button->onPress.Clear();
            button->onPress.Subscribe(this, &UICharacterThemeShifter::Pressed);
            _customButtons.push_back(button);
        }
        const CharacterTheme& theme = _sortedThemes[static_cast<std::size_t>(i)];
        const Ref<CharacterThemeButton>& button = _customButtons[static_cast<std::size_t>(i)];
        // Custom outfits count from 1 because 0 is the base look, hence i + 1 here and in the
        // player's queries.
        button->SetColors(theme.buttonBgSpriteName, theme.buttonIconSpriteName, i + 1,
                          player.IsThemeUnlockedForCharacter(type, i + 1), ChosenOutfit(type, i + 1),
                          player.CanUnlockCharacterTheme(type, i + 1));
        button->node().SetActive(true);
    }
}

// Gives an empty reference for an outfit without a button. With two shown, 1 and 2 map to the
// first two custom buttons and 3 gives nothing, even if a third button is left from another
// character.
Ref<CharacterThemeButton> UICharacterThemeShifter::ButtonFor(int themeIndex) const {
    if (themeIndex == 0) return _defaultCharacterThemeButton;
    if (themeIndex < 1 || themeIndex > std::min(_shownCount, MAX_NUMBER_OF_CUSTOM_THEMES)) return {};
    return _customButtons[static_cast<std::size_t>(themeIndex - 1)];
}

void UICharacterThemeShifter::UpdateUIForCharacter(Characters::CharacterType type, int themeIndex) {
    if (themeIndex == _activeTheme && type == _cachedCharacter) return;
    _activeTheme = themeIndex;
    const Ref<UIModelController> stage = UIModelController::Instance();
    // The character on the stage takes precedence over the argument, so the outfit is marked as
    // seen for the model really shown.
    _cachedCharacter = stage ? stage->currentCharacterModelShown() : type;
    PlayerInfo::Instance().ThemeSeen(_cachedCharacter, themeIndex);
    // The marker stays where it is for an outfit past the row's buttons.
    if (const Ref<CharacterThemeButton> button = ButtonFor(themeIndex); button && _selectedMarker)
        _selectedMarker->SetPosition(button->node().Position());
}

// Moves the ring, not the marker. For index 2 of three outfits, k = 1 is selected while the base
// button and the other two are cleared.
void UICharacterThemeShifter::UpdateUIForSelectCharacter(int themeIndex) {
    if (!node().ActiveInHierarchy()) return;
    if (themeIndex == 0) {
        if (_defaultCharacterThemeButton) _defaultCharacterThemeButton->OnSelected();
    } else if (_defaultCharacterThemeButton) {
        _defaultCharacterThemeButton->UnSelect();
    }
    const int count = std::min(_shownCount, static_cast<int>(_customButtons.size()));
    for (int k = 0; k < count; ++k) {
        const Ref<CharacterThemeButton>& button = _customButtons[static_cast<std::size_t>(k)];
        if (k == themeIndex - 1) {
            button->OnSelected();
        } else {
            button->UnSelect();
        }
    }
}

// Runs on the player's OnSubscribed event while the row is enabled, and touches only the buttons
// in use.
void UICharacterThemeShifter::Refresh() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (_defaultCharacterThemeButton)
        _defaultCharacterThemeButton->Refresh(player.IsCollectionComplete(_cachedCharacter),
                                              ChosenOutfit(_cachedCharacter, 0));
    const int count = std::min(_shownCount, static_cast<int>(_customButtons.size()));
    for (int k = 1; k <= count; ++k)
        _customButtons[static_cast<std::size_t>(k - 1)]->Refresh(
            player.IsThemeUnlockedForCharacter(_cachedCharacter, k), ChosenOutfit(_cachedCharacter, k));
}

// The copy stays out of _customButtons, so Refresh and the ring updates don't reach it. It takes
// the template's height but x 0. Without a template the result is empty.
Ref<Node> UICharacterThemeShifter::Instantiate() {
    Setup();
    if (!_customCharacterThemeButton) return {};
    Node& copy = _customCharacterThemeButton->node().Clone(Ref<Node>(&node()));
    copy.SetLocalPosition({0, _customCharacterThemeButton->node().LocalPosition().y, 0});
    copy.SetLocalScale(1);
    copy.name = "CharThemeBtn";
    copy.SetActive(true);
    const Ref<CharacterThemeButton> button = copy.Get<CharacterThemeButton>();
    // Set by hand because SetColors isn't called on this copy; a press then reports outfit 1 like
    // the button it stands for.
    button->SetIndex(1);
    button->onPress.Clear();
    button->onPress.Subscribe(this, &UICharacterThemeShifter::Pressed);
    return Ref<Node>(&copy);
}

}  // namespace game
