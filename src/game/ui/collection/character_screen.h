// "CharacterScreen": every character in a carousel of small figures, the one in the middle large on
// the menu stage in the outfit shown, its outfit row, and the big button that selects, buys or tries
// it. The state that outlives the screen is the manager's.
#pragma once

#include <string>
#include <vector>

#include "game/economy/character_type.h"
#include "game/ui/carousel.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class CharacterScreenManager;
class CharacterScreenSelectButton;
class UICharacterThemeShifter;

class CharacterScreen : public UIBaseScreen, public IScrollClick {
public:
    static constexpr int kModelLayer = 20;

    Ref<Node> characterAnchor;
    Ref<Node> saveMeSkillGo;
    Ref<Label> skillLbl, skillContentLbl, characterNameLbl;
    Ref<Grid> characterGrid;  // The invisible cells, one a character; its cell width is the step.
    Ref<ScrollView> scrollPanel;
    Template dummyObject;  // Makes one cell.
    std::string selectSound = "ui_select";
    Ref<UICharacterThemeShifter> characterThemeShifter;
    Ref<CharacterScreenSelectButton> _characterSelectButton;
    float _cellWidth = 200;
    Ref<CenterOnChild> _centerer;
    int minScale = 12, maxScale = 16;
    Template
        tipTemplate;  // Builds the sprite of a cell's "tip", the dot shown while its item can be had now.
    Vec3 tipOffset{56, 190, 0};

    static bool& forceCenterOnCurrentlySelectedCharacter();

    const std::vector<Ref<Node>>& models() const { return characterModels; }
    const std::vector<Ref<OverlayIndex>>& indices() const { return characterIndices; }
    bool charactersEnabled() const { return _charactersEnabled; }

    void Init() override;
    void Show() override;
    void AfterShow() override;
    void Hide() override;

    void OnHandleDir(SwipeDir direction);
    void ScrollClicked(Vec2 position) override;
    void ThemeButtonClicked(int index);
    void UpdateSelectedCharacter();

protected:
    void Update() override;

private:
    void BuildCarousel();
    static std::string SampleName(std::size_t position, Characters::CharacterType type);
    void BuildSamplesNear(bool oneMore);
    void BuildSampleAt(std::size_t position);
    float ScrollOffset() const;
    void ScaleModels();
    void ChangeCurrentCharacterShow(Characters::CharacterType type, int themeIndex);
    void UpdateTexts(Characters::CharacterType type, int themeIndex);
    void RefreshMarkers();
    void ShowThemeRow(Characters::CharacterType type, int themeIndex);
    void CenterOnCharacter(Characters::CharacterType type);
    void OnCharacterUnlocked(Characters::CharacterType type, int themeIndex);
    int PositionOf(Characters::CharacterType type) const;

    bool _charactersEnabled = false;
    bool _popupActive = false;  // A popup was up at the last frame.
    bool _hasInited = false;
    bool _hasShownModel = false;
    CharacterScreenManager* _screenManagerInstance = nullptr;
    std::vector<Ref<OverlayIndex>> characterIndices;
    std::vector<Ref<Node>> characterModels;  // In carousel order; empty where not built yet.
    std::vector<bool> _sampleMade;
    Ref<Node> _tutorialSelectCopy;
};

}  // namespace game
