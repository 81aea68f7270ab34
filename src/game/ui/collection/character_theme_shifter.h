// The outfit row of the character screen: the base look and up to three custom outfits, each with a
// lock while not owned, a ring on the player's chosen outfit, and a dot when it can be had now; a
// marker sits on the outfit shown on the stage. A press only reports the outfit index.
#pragma once

#include <vector>

#include "engine/widgets/sprite.h"
#include "engine/widgets/tween.h"
#include "game/economy/character_themes.h"
#include "game/prelude.h"

namespace game {

class CharacterThemeButton : public Component {
public:
    CLONEABLE(CharacterThemeButton, Component, _background, _icon, _locked, _select, _anim, _tip)

    Ref<Sprite> _background, _icon, _locked, _select;
    Ref<Tweener> _anim;  // Loops while selected.
    Ref<Sprite> _tip;

    Event<int> onPress;

    bool isSelected() const { return _isSelected; }
    int index() const { return _index; }
    void SetColors(const std::string& backgroundSprite, const std::string& iconSprite, int index,
                   bool unlocked, bool selected, bool canUnlock);
    void SetIndex(int index) { _index = index; }
    void Refresh(bool unlocked, bool selected);
    void OnSelected();
    void UnSelect();
    void ButtonPressed() { onPress(_index); }

protected:
    void Awake() override;

private:
    bool _isSelected = false;
    int _index = 0;
};

class UICharacterThemeShifter : public Component {
public:
    static constexpr int MAX_NUMBER_OF_CUSTOM_THEMES = 3;
    static constexpr float kButtonPitch = 125;  // The background's height per button.

    Ref<CharacterThemeButton> _defaultCharacterThemeButton;
    Ref<CharacterThemeButton> _customCharacterThemeButton;
    Ref<Node> _selectedMarker;
    Ref<Sprite> _bg;

    Event<int> onThemeButtonPressed;

    int activeTheme() const { return _activeTheme; }
    const std::vector<Ref<CharacterThemeButton>>& customButtons() const { return _customButtons; }

    void InitValues(Characters::CharacterType type, int themeIndex);
    void MakeCustomThemesAvailable(Characters::CharacterType type, const std::vector<CharacterTheme>* themes);
    void UpdateUIForCharacter(Characters::CharacterType type, int themeIndex);
    void UpdateUIForSelectCharacter(int themeIndex);
    // A copy of the first custom button, for the guide's finger to point at; it shows outfit 1.
    Ref<Node> Instantiate();
    void Refresh();

    // The custom outfits in display order: smallest uiPriority first, earlier first among equals.
    static std::vector<CharacterTheme> SortThemes(const std::vector<CharacterTheme>& themes);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup();
    void Pressed(int index) { onThemeButtonPressed(index); }
    Ref<CharacterThemeButton> ButtonFor(int themeIndex) const;

    bool _setUp = false;
    int _activeTheme = 0;
    Characters::CharacterType _cachedCharacter = Characters::CharacterType::slick;
    std::vector<Ref<CharacterThemeButton>> _customButtons;
    int _shownCount = 0;
    Vec3 _distanceBetweenButtons{};
    std::vector<CharacterTheme> _sortedThemes;
};

}  // namespace game
