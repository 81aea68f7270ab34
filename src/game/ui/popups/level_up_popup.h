// "LevelUpPopup" (LevelUpPopUp): the new level, the score multiplier rising from the old level to the
// new one, and up to three tiles for what the level brings. Closing it pays the level's gems through
// the reward popup and, when a city opens at this level, queues "UnlockNewScreenPopup", which
// announces that city once.
#pragma once

#include <array>
#include <vector>

#include "game/core/language_key.h"
#include "game/economy/character_type.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class AudioSource;
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

namespace game {

class ConfettiBurst;

class LevelUpAwardUI : public Component {
public:
    Ref<Label> title, bottom;
    Ref<Sprite> icon;

    void InitInfo(int kind, Characters::CharacterType characterType, LanguageKey sceneName);
};

// Shows n in three digit sprites named "A_sz" and a digit: hundreds, tens, units as needed, from
// the left; the first is always shown.
void ShowDigits(const std::array<Ref<Sprite>, 3>& digits, int n);

class LevelUpPopUp : public UIBaseScreen {
public:
    enum class LevelUpAwardType { newChar = 0, newScreen = 1, scoreMultiple = 2, newHelmet = 3 };

    Ref<Label> label_levelup, label_multiple, label_locktip, level;
    std::array<Ref<Sprite>, 3> scoreMultiple;
    std::array<Ref<LevelUpAwardUI>, 3> levelUpAwards;
    Ref<AudioSource> audioSource;
    Ref<ConfettiBurst> scoreMultiplyPs;
    float multiplierRiseDelay = 0.45f;  // real seconds after the popup has arrived

    Characters::CharacterType canUnlockCharType = Characters::CharacterType::none;
    LanguageKey newSceneName{};

    void Show() override;
    void Hide() override;
    void AfterShow() override;

    void RefreshInfo();
    void ShowScoreMultiple(int n);
    void UpScoreMultiple();
    void PlayParticleSystem();

    // The award kinds of a level, each once, in tile order, at most three.
    static std::vector<LevelUpAwardType> AwardsOf(int level, Characters::CharacterType* character,
                                                  LanguageKey* sceneName);
    // Where the tiles stand for one to three kinds.
    static std::vector<Vec3> TilePositions(std::size_t kinds);

protected:
    void OnEnable() override;

private:
    Routine RiseMultiplier();
    RoutineHandle rise_;
};

class UnlockNewScreenPopup : public UIBaseScreen {
public:
    Ref<Label> titleLbl, tipLbl, contentLbl;
    Ref<UiTexture> cityTexture;

    void Show() override;

protected:
    void OnEnable() override;
};

}  // namespace game
