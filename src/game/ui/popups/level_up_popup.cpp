/*
 * Celebrates a new level and leads on to what it brings. Show fills the level, the award tiles and
 * the multiplier of the level before; AfterShow then starts the routine that raises the multiplier
 * to the present one. Hide sets up the next unpaid level reward and, when a city opens at this
 * level, stores its order in the profile and queues UnlockNewScreenPopup. That second popup reads
 * the stored order back, so the order must be written before the queueing.
 */
#include "game/ui/popups/level_up_popup.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/characters.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/helmets.h"
#include "game/ui/popups/reward_effects.h"
#include "game/ui/ui_screen_controller.h"
#include "game/world/city.h"
#include "game/world/track_controller.h"

namespace game {
namespace {

using Kind = LevelUpPopUp::LevelUpAwardType;

constexpr const char* kUnlockNewScreenPopup = "UnlockNewScreenPopup";
// AwardsOf cuts its list to this number and TilePositions has layouts for up to three, so the two
// have to grow together.
constexpr std::size_t kTiles = 3;
constexpr float kTileY = -38;
constexpr float kDigitPunch = 1.45f, kDigitPunchSeconds = 0.35f;
constexpr float kDigitPitch = 0.86f;  // of a digit's width

int Level() {
    return PlayerInfo::Instance().amountOfLevel();
}

// The city that opens at this level, the one the announcement after this popup names.
const City* CityOpenedAt(int level) {
    const Ref<TrackController> track = TrackController::Instance();
    // Without a track controller no city counts as opened, and the screen tile is left out.
    return track ? track->GetCityWithLockedTaskSet(level) : nullptr;
}

void SetDigit(const Ref<Sprite>& sprite, int digit, bool shown) {
    if (!sprite) return;
    sprite->SetEnabled(shown);
    // A hidden digit keeps its old sprite name, which does no harm because it is set again before
    // the digit is next shown.
    if (shown) sprite->spriteName = "A_sz" + std::to_string(digit);
}

}  // namespace

void ShowDigits(const std::array<Ref<Sprite>, 3>& digits, int n) {
    // Negative numbers show as 0, which also keeps the divisions below from giving negative
    // digits.
    n = std::max(n, 0);
    const int shown = n < 10 ? 1 : n < 100 ? 2 : 3;
    // Digits are filled from the left without leading zeros: 47 gives 4 and 7 with the third
    // hidden. Above 999 only the last three digits remain, so 1234 reads 234.
    const std::array<int, 3> values = n < 10    ? std::array{n, 0, 0}
                                      : n < 100 ? std::array{n / 10, n % 10, 0}
                                                : std::array{n / 100 % 10, n % 100 / 10, n % 10};
    // The shown digits stand centred on their parent, a little closer than their width.
    for (int i = 0; i < 3; ++i) {
        const Ref<Sprite>& digit = digits[static_cast<std::size_t>(i)];
        SetDigit(digit, values[static_cast<std::size_t>(i)], i < shown);
        if (!digit) continue;
        const float pitch = digit->size.x * kDigitPitch;
        Vec3 at = digit->node().LocalPosition();
        // For digits 100 wide the pitch is 86: three stand at -86, 0 and 86, two at -43 and 43,
        // and a single one at 0.
        at.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * pitch;
        digit->node().SetLocalPosition(at);
    }
    // A "x" beside the digits keeps to the left of the first.
    const Ref<Node> holder = digits[0] ? digits[0]->node().Parent() : Ref<Node>();
    const Ref<Node> x = holder ? holder->Find("x") : Ref<Node>();
    // The first digit's width sets the distance, so without it the sign stays where it is.
    if (!x || !digits[0]) return;
    const float pitch = digits[0]->size.x * kDigitPitch;
    // One pitch to the left of the first digit: with two digits 100 wide that is -129, next to the
    // digit at -43.
    x->SetLocalPosition({-(static_cast<float>(shown - 1) / 2 + 1) * pitch, x->LocalPosition().y, 0});
}

// The character matters only for newChar and the scene name only for newScreen; the other kinds
// ignore both, so RefreshInfo can pass the same pair to every tile.
void LevelUpAwardUI::InitInfo(int kind, Characters::CharacterType characterType, LanguageKey sceneName) {
    LanguageKey top = LanguageKey::UI_POPUP_LEVEL_UP_NEW, under = LanguageKey::UI_POPUP_LEVEL_UP_ROLE;
    std::string sprite, fallback;
    switch (static_cast<Kind>(kind)) {
        case Kind::newChar: {
            const Characters::Model* row = Characters::Find(characterType);
            // A character without a row leaves the name empty, and SetSpriteOr gets menu_character
            // as the alternative.
            sprite = row ? row->buttonIconSpriteName : "";
            fallback = "menu_character";
            break;
        }
        case Kind::newScreen:
            top = LanguageKey::UI_POPUP_LEVEL_UP_SCREEN;
            sprite = fallback = "AX_new_scene_icon";
            break;
        case Kind::scoreMultiple:
            top = LanguageKey::UI_POPUP_LEVEL_UP_MULTIPLE;
            under = LanguageKey::UI_POPUP_LEVEL_UP_SCORE;
            sprite = fallback = "A_new_level_score_icon";
            break;
        case Kind::newHelmet:
            under = LanguageKey::UI_POPUP_LEVEL_UP_HELMET;
            sprite = "icon_upgrades_helmet";
            fallback = "icon_helmet";
            break;
    }
    if (title) title->SetText(Strings::Get(top));
    // For a new screen the lower line is the city's own name, so the default in under goes unused.
    if (bottom)
        bottom->SetText(static_cast<Kind>(kind) == Kind::newScreen ? Strings::Get(sceneName)
                                                                   : Strings::Get(under));
    if (icon) SetSpriteOr(*icon, sprite, fallback);
}

void LevelUpPopUp::OnEnable() {
    if (label_levelup) label_levelup->SetText(Strings::Get(LanguageKey::UI_POPUP_LEVEL_UP_TITILE));
    if (label_multiple)
        label_multiple->SetText(Strings::Get(LanguageKey::UI_POPUP_PLAYER_LEVEL_SCORE_MULTIPLE));
    if (label_locktip) label_locktip->SetText(Strings::Get(LanguageKey::UI_POPUP_LEVEL_UP_YOU_UNLOCK));
}

void LevelUpPopUp::Show() {
    UIBaseScreen::Show();
    if (audioSource) audioSource->Play();
    // Shows the old multiplier on purpose; the new one appears only when AfterShow's routine has
    // waited out its delay.
    RefreshInfo();
}

// A level that would bring a kind twice, or four kinds, shows each kind once and the first three.
std::vector<LevelUpPopUp::LevelUpAwardType> LevelUpPopUp::AwardsOf(int level,
                                                                   Characters::CharacterType* character,
                                                                   LanguageKey* sceneName) {
    // The multiplier is always first, so the list is never empty and the cut at the end cannot
    // remove it.
    std::vector<Kind> kinds{Kind::scoreMultiple};
    const auto add = [&kinds](Kind kind) {
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
    };
    if (character) *character = Characters::CharacterType::none;
    for (const Characters::CharacterType type : EnumValues<Characters::CharacterType>()) {
        if (type == Characters::CharacterType::none) continue;
        const Characters::Model* row = Characters::Find(type);
        // Level 0 marks a character that no level unlocks.
        if (!row || row->Level == 0 || row->Level != level) continue;
        // Several characters may share a level; the first in enum order is the one the single tile
        // shows.
        if (character && *character == Characters::CharacterType::none) *character = type;
        add(Kind::newChar);
    }
    if (const City* city = CityOpenedAt(level)) {
        // Written only when a city is found, so the caller clears its variable beforehand.
        if (sceneName) *sceneName = city->cityName;
        add(Kind::newScreen);
    }
    for (const Helmets::HelmType type : EnumValues<Helmets::HelmType>()) {
        if (type == Helmets::HelmType::notset) continue;
        const Helmets::Helm* row = Helmets::Find(type);
        if (row && row->level != 0 && row->level == level) add(Kind::newHelmet);
    }
    // The order of adding decides what is lost: with multiplier, character, screen and helmet all
    // due, the helmet drops out.
    if (kinds.size() > kTiles) kinds.resize(kTiles);
    return kinds;
}

std::vector<Vec3> LevelUpPopUp::TilePositions(std::size_t kinds) {
    switch (kinds) {
        case 3: return {{-180, kTileY, 0}, {0, kTileY, 0}, {180, kTileY, 0}};
        case 2: return {{-100, kTileY, 0}, {100, kTileY, 0}};
        default: return {{0, kTileY, 0}};
    }
}

void LevelUpPopUp::RefreshInfo() {
    const int now = Level();
    if (level) level->SetText(std::to_string(now));
    // The multiplier equals the level, so arriving at level 8 shows 7 first and rises to 8 later.
    ShowScoreMultiple(now - 1);
    canUnlockCharType = Characters::CharacterType::none;
    newSceneName = {};
    const std::vector<Kind> kinds = AwardsOf(now, &canUnlockCharType, &newSceneName);
    const std::vector<Vec3> places = TilePositions(kinds.size());
    for (std::size_t i = 0; i < levelUpAwards.size(); ++i) {
        const Ref<LevelUpAwardUI>& tile = levelUpAwards[i];
        if (!tile) continue;
        const bool used = i < kinds.size();
        tile->node().SetActive(used);
        if (!used) continue;
        // Indexing is in range because TilePositions returns one place for each of the one to
        // three kinds that AwardsOf can give.
        tile->node().SetLocalPosition(places[i]);
        tile->InitInfo(static_cast<int>(kinds[i]), canUnlockCharType, newSceneName);
    }
}

void LevelUpPopUp::ShowScoreMultiple(int n) {
    ShowDigits(scoreMultiple, n);
}

void LevelUpPopUp::UpScoreMultiple() {
    ShowScoreMultiple(Level());
}

void LevelUpPopUp::PlayParticleSystem() {
    if (scoreMultiplyPs) scoreMultiplyPs->Play();
}

void LevelUpPopUp::AfterShow() {
    // A routine left from an earlier showing would raise and punch the same digits a second time.
    rise_.Stop();
    rise_ = StartRoutine(RiseMultiplier());
}

// The multiplier ticks up from the old level to the new one with a punch and a burst.
Routine LevelUpPopUp::RiseMultiplier() {
    co_await RealSeconds{multiplierRiseDelay};
    UpScoreMultiple();
    PlayParticleSystem();
    const Ref<Node> digits = scoreMultiple[0] ? scoreMultiple[0]->node().Parent() : Ref<Node>();
    for (float t = 0; digits && t < 1;) {
        t = std::min(1.0f, t + Time::RealDelta() / kDigitPunchSeconds);
        // The scale falls quickly and then eases out: 1.45 at t = 0, about 1.11 at 0.5 and 1 at
        // the end. Since t is capped at 1, the last pass leaves the digits at exactly their normal
        // size.
        const float punch = 1 + (kDigitPunch - 1) * (1 - t) * (1 - t);
        digits->SetLocalScale(Vec3(punch));
        co_await NextFrame{};
    }
}

// One level's reward is paid at each close; a city that opens at this level is announced next.
void LevelUpPopUp::Hide() {
    UIBaseScreen::Hide();
    rise_.Stop();
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    const int r = FreeRewardManager::LastPayedoutRewardLevel();
    // With the player at level 7 and level 5 paid last, this sets up level 6;
    // GetFreeRewardPopup::ShowLevelUp goes on to 7 from there. When the last paid level has caught
    // up, nothing is set.
    if (r < Level()) rewards.SetLevelupRewardFor(r + 1, false);
    const Ref<TrackController> track = TrackController::Instance();
    const City* city = track ? track->GetCityWithLockedTaskSet(Level()) : nullptr;
    if (!city) return;
    PlayerInfo::Instance().SetForceNextCityOrder(city->order);
    if (const Ref<UIScreenController> screens = UIScreenController::Instance())
        screens->QueuePopup(kUnlockNewScreenPopup);
}

void UnlockNewScreenPopup::OnEnable() {
    if (titleLbl) titleLbl->SetText(Strings::Get(LanguageKey::UNLOCK_NEWSCENE_POPUP_TITLE));
}

// Announces the forced city once: the order turns negative once told. With nothing to announce it
// closes through the controller, so that the queue goes on.
void UnlockNewScreenPopup::Show() {
    UIBaseScreen::Show();
    PlayerInfo& player = PlayerInfo::Instance();
    const int order = player.forceNextCityOrder();
    // Zero means that no city is waiting, a negative order that it has been announced already.
    if (order <= 0) {
        // The name check keeps this from closing a different popup that is current at the moment.
        if (const Ref<UIScreenController> screens = UIScreenController::Instance();
            screens && screens->GetCurrentPopupName() == kUnlockNewScreenPopup)
            screens->ClosePopup();
        return;
    }
    const Ref<TrackController> track = TrackController::Instance();
    const City* city = track ? track->GetCity(order) : nullptr;
    // An order that matches no city blanks the texts and stays positive, so it is not marked as
    // told.
    if (!city) {
        if (tipLbl) tipLbl->SetText("");
        if (contentLbl) contentLbl->SetText("");
        return;
    }
    // Order 3 is stored as -3, so the next Show takes the early exit while the profile still holds
    // which city it was.
    player.SetForceNextCityOrder(-order);
    const std::string name = Strings::Get(city->cityName);
    if (tipLbl) tipLbl->SetText(Format(Strings::Get(LanguageKey::UNLOCK_NEWSCENE_POPUP_SCENE_NAME), name));
    if (contentLbl)
        contentLbl->SetText(Format(Strings::Get(LanguageKey::UNLOCK_NEWSCENE_POPUP_SCENE_DESCRIP), name));
}

}  // namespace game
