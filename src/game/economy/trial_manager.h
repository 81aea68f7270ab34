// Free trials of a character, an outfit or a board the player does not own. A fixed list of offers
// rotates from a start date, each for some days, skipping what the player owns. During a trial run
// the offered item replaces the player's own choice, which is put back afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/character_type.h"
#include "game/economy/helm_type.h"
#include "game/prelude.h"

namespace game {

struct TrialInfo {
    enum class TrialType : std::int32_t { Character = 0, Helmet = 1 };

    TrialType type = TrialType::Character;
    Characters::CharacterType characterType = Characters::CharacterType::slick;
    int characterThemeId = 0;  // 0 is the character itself
    Helmets::HelmType helmetType = Helmets::HelmType::normal;
    int days = 1;     // how long the offer runs
    int aim = 1;      // trial goals before the item is won
    int taskAim = 0;  // per goal: seconds run with a character, coins collected on a board
    std::string icon;
    std::string idel;  // the menu model's idle and alert clips
    std::string alert;
};

class TrialManager : public Component {
public:
    static constexpr int NUMBER_OF_TRIALS = 3;

    static Ref<TrialManager> Instance() { return SceneInstance<TrialManager>(); }

    // Scene data, starting with the designed rotation.
    std::vector<TrialInfo> infos = DefaultInfos();
    std::vector<int> orders = {0, 1, 2};  // indexes into infos, one per profile slot
    int year = 2026, month = 1, day = 5;
    bool isContinue = true;

    DateTime begainDateTime;
    std::optional<TrialInfo> currentTrialInfo;
    bool IsTestChar = false;
    bool IsTestHelm = false;
    int preCharacter = -1;
    int preCharacterSkin = -1;
    Helmets::HelmType preHelmet = Helmets::HelmType::normal;
    bool preUseTryRole = false;
    bool nothingElse = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool CheckTrialValidly(const std::optional<TrialInfo>& info);
    bool CheckTrialValidly() const { return CheckTrialValidly(currentTrialInfo); }
    std::optional<TrialInfo> SelectValidlyTrialInfo() const;
    bool IsCurrentCharacterTrial(Characters::CharacterType characterType, int themeId) const;
    bool IsCurrentHelmetTrial(Helmets::HelmType helmetType) const;
    bool HasTrialCharacter(Characters::CharacterType characterType) const;
    bool HasHelmetTrial(Helmets::HelmType helmetType) const;
    void Begin();
    void End();
    bool IsInTest() const { return IsTestChar || IsTestHelm; }
    bool CheckOnMainScreen() const { return currentTrialInfo && !preUseTryRole; }
    // The current offer's index in infos; -1 when there is none.
    int CurrentTrialIndex() const;
    // The offer is current and its days have not run out; clears it once they have.
    bool UpdateTrialShowing();

    void Check();
    void Next();

    static std::vector<TrialInfo> DefaultInfos();

private:
    const TrialInfo* InfoAtSlot(int slot) const;
    bool Expired() const;
    void Restore(bool throughScreens);
};

}  // namespace game
