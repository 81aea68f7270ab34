// The big button under the character carousel, whose look and meaning follow the character and outfit
// shown: select it, it is selected, buy it, collect its tokens, reach its level, or wait for the daily
// reward; with the try video (one run in it) and the video that unlocks a token character.
#pragma once

#include <string>

#include "game/economy/character_themes.h"
#include "game/economy/characters.h"
#include "game/platform/sdk_results.h"
#include "game/prelude.h"
#include "game/ui/collection/collection_video.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class CharacterScreenManager;
class CheckRewardVideo;
class FatButton;

class CharacterScreenSelectButton : public Component {
public:
    // Written out in the source, where the widgets' classes are complete.
    std::unique_ptr<Component> Copy() const override;
    void Remap(const ::engine::CloneMap& map) override;

    enum class ButtonStates : std::int32_t {
        buy = 0,
        select = 1,
        lockedTheme = 2,
        lockedSymbol = 3,
        unselect = 4,
        exclusive = 5,
        level = 6,
        daily = 7,
    };

    Ref<FatButton> fill;
    Ref<Label> selectedLabel, buyPriceLabel;
    Ref<Sprite> buyKeySprite, buyCoinSprite, lockedThemeCoin, lockedThemeKey;
    Ref<Label> lockedThemeAmount, lockedThemeFeedback;
    Ref<Sprite> lockedSymbolToken;
    Ref<Label> lockedSymbolProgress, watchLbl, tryLbl, findLbl, inLbl, levelLbl, dailyLbl;
    Ref<Node> buy, select, exclusive, lockedTheme, lockedSymbol, tryButton, vip, Level, daily;
    Color selectOutlineColor = Color::Hex(0x7A5200), selectedOutlineColor = Color::Hex(0x1E6B22);
    Ref<Node> rightGo;
    Ref<Label> rightLbl;
    Ref<CheckRewardVideo> m_checkrewardvideo_5try, m_checkrewardvideo_right;
    // The copy that the guided start's finger points at: it buys like the button, and leaves the
    // videos to the button itself, so that one video pays once.
    bool guideCopy = false;

    ButtonStates activeState() const { return _activeState; }
    Characters::CharacterType currentlyShownModelType = Characters::CharacterType::slick;
    int currentlyShownThemeIndex = 0;
    bool isCharacterOwned = false;
    bool isThemeOwned = false;
    int unlockPrice = 0;
    Characters::UnlockType unlockType = Characters::UnlockType::free;

    static const VideoPlacement& TryPlacement();
    static const VideoPlacement& UnlockPlacement();

    void InitButton();
    void ReloadButton();
    void OnClick();
    void OnTry();
    void OnRight();
    void OnFreeReward(AdEventType eventType, int id, std::string tag, int kind);
    void reward5();
    void reward14();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonStates ChooseState(bool hasOutfitRow) const;
    void ShowState(ButtonStates state);
    void UpdateVideoButtons(bool hasOutfitRow);
    void UpdateRightButton(bool hasOutfitRow);

    ButtonStates _activeState = ButtonStates::buy;
    bool _hasInited = false;
    bool _wired = false;
    CharacterScreenManager* _managerInstance = nullptr;
    Characters::Model modelData;
    const CharacterTheme* modelTheme = nullptr;
};

}  // namespace game
