/*
 * Builds the texts of a celebration prize and lays out the label pair that shows them; a second
 * component arranges copies of an object in a ring. The text builders turn a prize and an amount
 * into strings, and the setup methods pass them through Begin and SetTexts, some then placing the
 * lower label. First showings call Begin(true) to start transparent, while updates and doublings
 * call Begin(false) and keep the current alpha. CelebrationClone does its whole job once, in
 * Awake.
 */
#include "game/ui/popups/celebration_label.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/characters.h"
#include "game/economy/upgrades.h"

namespace game {
namespace {

constexpr float kSubLabelGap = 5;

std::string Text(LanguageKey key) {
    return Strings::Get(key);
}

// The upgrade's name; the score booster's names its length in whole seconds.
std::string PowerupName(PropType type) {
    const Upgrade* row = Upgrades::Find(type);
    // An unknown type gives an empty name, so PowerupText still returns the amount and the joining
    // text.
    if (!row) return {};
    std::string name = Text(row->GetName());
    if (type == PropType::scorebooster)
        name =
            Format(name, static_cast<int>(PlayerInfo::Instance().GetPowerupDuration(PropType::scorebooster)));
    return name;
}

std::string MysteryText(PropType type) {
    const Upgrade* row = Upgrades::Find(type);
    return row ? Text(row->mysteryBoxDescription) : std::string();
}

}  // namespace

float CelebrationPopupLabelTemplate::Alpha() const {
    return bigLabel ? bigLabel->alpha() : 0;
}

void CelebrationPopupLabelTemplate::SetAlpha(float value) {
    // Clamped, so a fade that overshoots its range still gives a valid alpha.
    if (bigLabel) bigLabel->SetAlpha(std::clamp(value, 0.0f, 1.0f));
}

void CelebrationPopupLabelTemplate::OnEnable() {
    // The content stays hidden after enabling until a setup method calls Begin.
    if (normalStateGO) normalStateGO->SetActive(false);
}

void CelebrationPopupLabelTemplate::Init(int depth) {
    if (const Ref<Panel> panel = node().Get<Panel>(); panel && panel->depth != depth + 1)
        panel->depth = depth + 1;
}

void CelebrationPopupLabelTemplate::Begin(bool hide) {
    if (normalStateGO) normalStateGO->SetActive(true);
    if (hide) SetAlpha(0);
}

void CelebrationPopupLabelTemplate::SetTexts(std::string big, std::string sub) {
    if (bigLabel) bigLabel->SetText(std::move(big));
    if (subLabel) subLabel->SetText(std::move(sub));
}

// Must follow SetTexts, so that the heights read here belong to the new texts.
void CelebrationPopupLabelTemplate::PlaceSubLabel() {
    if (!bigLabel || !subLabel) return;
    const Vec3 big = bigLabel->node().LocalPosition();
    subLabel->node().SetLocalPosition(
        big - Vec3{0, bigLabel->height() / 2 + subLabel->height() / 2 + kSubLabelGap, 0});
}

std::string CelebrationPopupLabelTemplate::CoinsText(int amount) {
    return Format(Text(LanguageKey::CELEBRATION_POPUP_COINS_AMOUNT), Format("{0:N0}", amount));
}

std::string CelebrationPopupLabelTemplate::KeysText(int amount) {
    const LanguageKey key =
        amount < 2 ? LanguageKey::CELEBRATION_POPUP_KEY_AMOUNT : LanguageKey::CELEBRATION_POPUP_KEYS_AMOUNT;
    return Format(Text(key), amount);
}

std::string CelebrationPopupLabelTemplate::PowerupText(PropType type, int amount) {
    return std::to_string(amount) + Text(LanguageKey::UI_CELEBRATION_GE) + PowerupName(type);
}

std::string CelebrationPopupLabelTemplate::SymbolText(Characters::CharacterType type, int amount) {
    const Characters::Model* row = Characters::Find(type);
    return std::to_string(amount) + Text(LanguageKey::UI_CELEBRATION_GE) + (row ? Text(row->symbolName) : "");
}

std::string CelebrationPopupLabelTemplate::SymbolProgressText(Characters::CharacterType type, int amount) {
    const Characters::Model* row = Characters::Find(type);
    if (!row) return {};
    const std::string name = Text(row->name);
    // The amount being celebrated is subtracted on top of the stored count. With a price of 50, 30
    // collected and 5 won, 15 remain; at 0 or below the unlocked text is used.
    const int remaining = row->Price - PlayerInfo::Instance().GetCollectedSymbols(type) - amount;
    if (remaining >= 1)
        return Format(Text(LanguageKey::CELEBRATION_POPUP_COLLECT_MORE_TOKENS), remaining, name);
    return Format(Text(LanguageKey::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY), name);
}

void CelebrationPopupLabelTemplate::SetupCoins() {
    Begin(true);
    // Both texts start blank, and UpdateCoins writes the number later.
    SetTexts({}, {});
}

void CelebrationPopupLabelTemplate::UpdateCoins(int amount) {
    // Alpha is left alone, so the number can be rewritten repeatedly without disturbing a fade in
    // progress.
    Begin(false);
    SetTexts(CoinsText(amount), {});
    PlaceSubLabel();
}

void CelebrationPopupLabelTemplate::SetDoubleCions(int amount) {
    Begin(false);
    SetTexts(CoinsText(amount), {});
}

void CelebrationPopupLabelTemplate::SetupKeys(int amount) {
    Begin(true);
    SetTexts(KeysText(amount), {});
}

void CelebrationPopupLabelTemplate::SetupDoubleKeys(int amount) {
    Begin(false);
    SetTexts(KeysText(amount), {});
}

void CelebrationPopupLabelTemplate::SetupPowerup(PropType type, int amount) {
    Begin(true);
    SetTexts(PowerupText(type, amount), MysteryText(type));
    PlaceSubLabel();
}

void CelebrationPopupLabelTemplate::SetDoublePowerup(PropType type, int amount) {
    Begin(false);
    SetTexts(PowerupText(type, amount), MysteryText(type));
    PlaceSubLabel();
}

void CelebrationPopupLabelTemplate::SetupSymbol(Characters::CharacterType type, int amount) {
    Begin(true);
    SetTexts(SymbolText(type, amount), SymbolProgressText(type, amount));
}

void CelebrationPopupLabelTemplate::SetupDoubleSymbol(Characters::CharacterType type, int amount) {
    Begin(false);
    // The title doubles the amount itself, so the caller passes the single amount; the other
    // doubling methods show their amount as given.
    SetTexts(SymbolText(type, 2 * amount), SymbolProgressText(type, amount));
}

void CelebrationPopupLabelTemplate::SetupCharacter(const std::string& name) {
    Begin(true);
    SetTexts(Format(Text(LanguageKey::CELEBRATION_POPUP_CHARACTER_UNLOCK), name), {});
}

void CelebrationPopupLabelTemplate::SetupEventSpecialHelm(const std::string& name) {
    Begin(true);
    SetTexts(Format(Text(LanguageKey::CELEBRATION_POPUP_EVENT_BOARD_TRYOUT), name), {});
}

// Each copy's up points at the centre and its forward along the cloner's up. The radius is in the
// cloner's own units, so that a ring keeps its size under the interface root's small scale.
void CelebrationClone::Awake() {
    if (!_targetObject) return;
    const Vec3 centre = node().Position();
    const Vec3 units = node().WorldScale();
    // Rotation and scale are read once from the original, so that the copies share them.
    const Quat start = _targetObject->Rotation();
    const Vec3 scale = _targetObject->LocalScale();
    calc.emplace(_copyCount, _axis, _radius);
    for (int i = 0; i < _copyCount; ++i) {
        // The offset is scaled to world units before it is added to the world centre: at a world
        // scale of 0.01, an offset of 100 becomes 1.
        const Vec3 position = centre + calc->CalcCenterOffset(i) * units;
        const Quat rotation =
            _alignToCloner ? LookRotation(node().Rotation() * kUp, centre - position) : start;
        Node& copy = _targetObject->Clone(Ref<Node>(&node()));
        copy.SetPosition(position);
        copy.SetRotation(rotation);
        // The original's local scale is written back last, whatever scale the copy was made with.
        copy.SetLocalScale(scale);
    }
    if (_destroyOriginal) {
        // The original goes after the loop, since every copy is made from it, and the reference is
        // cleared so that it does not point at a destroyed node.
        _targetObject->Destroy();
        _targetObject = {};
    }
}

}  // namespace game
