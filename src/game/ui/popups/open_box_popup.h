// "Box_Open": opens one chest of the kind the shop chose. Every prize is rolled and paid the moment
// the popup shows; then the chest comes in, each tap on it bursts one prize out onto the card while
// the popup's own top bar counts up, and after the last prize (or a skip) the result panel lists
// them all.
#pragma once

#include <vector>

#include "game/economy/chests_data.h"
#include "game/prelude.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class ClipPlayer;
class Label;
class ParticleSystem;
class TouchArea;
class Widget;
}  // namespace engine

namespace game {

class CoinBoxSizer;
class Fly;
class UIChestReward;
class UIFinishPanel;

class OpenBoxPopup : public UIBaseScreen {
public:
    static constexpr const char* kName = "Box_Open";

    Ref<Label> skipLbl;
    Ref<Node> boxParent;
    Ref<Tweener> numberAnim;  // The badge of the prizes left; its node is the badge.
    Ref<Label> numberLbl;
    Ref<Label> tapToCollectLabel;
    Ref<TouchArea> openButton, skipButton;
    Ref<UIChestReward> uiChestReward;
    Ref<UIFinishPanel> finishPanel;
    Ref<ParticleSystem> appearPs, openPs, endPs;
    Ref<Fly> fly;
    Ref<CoinBoxSizer> coinBoxSizer;

    // Which of a game chest's rolled prizes open: the set bits of the run's pickups, lowest first,
    // leaving out bits the chest has no slot for.
    static std::vector<int> GameChestIndexes(int chestPickups, int entryCount);
    // Seconds of the top bar's count-up for an amount: 1.5 for nothing, 3 from 1000 up.
    static float CountUpSeconds(int amount);

    void Init() override;
    void Show() override;

    void OnPressed();
    void OnReleased();
    void Skip();

    int openCount() const { return _openCount; }
    const std::vector<PrizeEntry>& prizes() const { return _priceEntries; }
    const std::vector<int>& gameChestIndexes() const { return _gameChestIndexs; }
    const PrizeEntry& currentEntry() const { return _currentEntry; }
    Ref<Node> chestBox() const { return _currentChestBox; }

protected:
    void Update() override;

private:
    void First();
    void PayoutReward(const PrizeEntry& prize);
    void SetupOpenBox();
    void FinishOpen();
    Routine InitChestBox();
    Routine ShowReward();
    Routine CountUp(PrizeEntryType kind, int amount);
    Routine Fade(Ref<Widget> widget, float to, float seconds);

    std::vector<PrizeEntry> _priceEntries;
    ChestType _chestType = ChestType::None;
    const Chest* _currentChest = nullptr;
    int _openCount = 0;
    std::vector<int> _gameChestIndexs;
    PrizeEntry _currentEntry;
    Ref<Node> _currentChestBox;
    Ref<ClipPlayer> _chestBoxAnim;
    bool _isFingerPressed = false;
    bool _openHasStarted = false;
};

}  // namespace game
