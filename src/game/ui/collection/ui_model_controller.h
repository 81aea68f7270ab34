// The menu model stage: puts the player's character, or the one being browsed, tried or
// celebrated, on a 3D anchor of the interface for the screen or popup that asks, dressed in its
// outfit, placed as the tuning table says and animated as the screen wants. It also writes the
// player's choice of character and outfit into the profile and re-dresses the runner to match.
#pragma once

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

class CharacterModel;

class UIModelController : public Component {
public:
    enum class ModelScreen : int {
        Character = 0,
        GameOver = 1,
        TrialRolePopup = 2,
        TrialHelmetPopup = 3,
        Popup = 4,
        Helms = 5,
        CelebrationCharacterUnlock = 6,
        CelebrationHelmUnlock = 7,
        CelebrationHighScore = 8,
        DuelResultPopup = 9,
        CelebrationTopRun = 10,
        DailyTipPopup = 11,
    };

    static Ref<UIModelController> Instance();

    Ref<Node> CharacterAnchor, GameOverAnchor, CelebrationPopupAnchor, TutorialPopupAnchor, PauseScreenAnchor;
    Template ModelTemplate;
    bool isShownInCelebrate = false;

    void ShowMenuCharacterModel(Characters::CharacterType type, int themeIndex);
    void SelectThemeForCurrentCharacterModel(int themeIndex);
    void SelectCharacterForPlay(Characters::CharacterType type, int themeIndex);
    void ActivateHelmetModel();
    void ShowHelmetMenuModel(Helmets::HelmType type, bool animate);
    void ActivateTrailRoleModel(Characters::CharacterType type, int themeIndex);
    void ActivateTrailHelmetModel(Helmets::HelmType type);
    void ActivateDailyRoleModel(Characters::CharacterType type, int themeIndex);
    Ref<Node> ShowCharacterInCelebration(Characters::CharacterType type, int themeIndex, ModelScreen screen);
    Ref<Node> ActivateCelebrationHelmWithStripes(Helmets::HelmType type, ModelScreen screen);
    void DeactivateCelebrationPopupModels();
    void ActivateTutorialPopup(bool active);
    void ClearModels();
    // The screen controller's anchors on or off; the models' idles paused unless `idles`.
    void ActivateAnchors(bool active, bool idles);

    Characters::CharacterType currentCharacterModelShown() const { return _currentCharacterShownModel; }
    int currentCThemeShownIndex() const { return _currentCThemeShownIndex; }
    Ref<CharacterModel> CachedModel() const { return _cachedActiveModel; }
    ModelScreen CurrentScreen() const { return _currentActivatedScreenModel; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Node> _ActivateModel(Characters::CharacterType type, int themeIndex, ModelScreen screen);
    void Record(Characters::CharacterType type, int themeIndex);
    void RecordSelected();
    Routine UnlockPoses(Ref<Node> model);

    Ref<CharacterModel> _cachedActiveModel;
    ModelScreen _currentActivatedScreenModel = ModelScreen::Character;
    Characters::CharacterType _currentCharacterShownModel{};
    int _currentCThemeShownIndex = 0;
    bool _isCelebrationCharacterScreen = false;
    Helmets::HelmType _currentCelebrateHelmType{};
    Helmets::HelmType _currentTryHelmType{};
    RoutineHandle unlockPoses_;
};

}  // namespace game
