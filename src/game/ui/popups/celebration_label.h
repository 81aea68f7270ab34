// Two small parts of the celebration popup. CelebrationPopupLabelTemplate is the block of text under
// the reward being celebrated: a big line saying what it is and a smaller line under it, with the
// doubled forms used when a video pays the reward again. CelebrationClone copies a decoration a
// number of times round a circle when it is created, for the rings of the popup's templates.
#pragma once

#include <optional>
#include <string>

#include "game/core/utils.h"
#include "game/economy/character_type.h"
#include "game/economy/prop_type.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class CelebrationPopupLabelTemplate : public Component {
public:
    Ref<Label> bigLabel, subLabel;
    Ref<Node> normalStateGO;

    float Alpha() const;
    void SetAlpha(float value);  // clamped to 0..1

    void Init(int depth);
    void SetupCoins();
    void UpdateCoins(int amount);
    void SetDoubleCions(int amount);
    void SetupKeys(int amount);
    void SetupDoubleKeys(int amount);
    void SetupPowerup(PropType type, int amount);
    void SetDoublePowerup(PropType type, int amount);
    void SetupSymbol(Characters::CharacterType type, int amount);
    void SetupDoubleSymbol(Characters::CharacterType type, int amount);
    void SetupCharacter(const std::string& name);
    void SetupEventSpecialHelm(const std::string& name);

    // The texts, apart from the widgets.
    static std::string CoinsText(int amount);
    static std::string KeysText(int amount);
    static std::string PowerupText(PropType type, int amount);
    static std::string SymbolText(Characters::CharacterType type, int amount);
    // Before the tokens are paid: how many more are needed, or that the character is now owned.
    static std::string SymbolProgressText(Characters::CharacterType type, int amount);

protected:
    void OnEnable() override;

private:
    void Begin(bool hide);
    void SetTexts(std::string big, std::string sub);
    void PlaceSubLabel();
};

class CelebrationClone : public Component {
public:
    Ref<Node> _targetObject;
    int _copyCount = 4;
    bool _destroyOriginal = true;
    float _radius = 1;
    CalcCircularPoint::Axis _axis = CalcCircularPoint::Axis::Z;
    bool _alignToCloner = true;
    // The points of the copies, built when they are made.
    std::optional<CalcCircularPoint> calc;

protected:
    void Awake() override;
};

}  // namespace game
