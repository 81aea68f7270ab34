// The result panel at the end of a chest opening: one card per prize, and for a chest found in a
// run or a free chest, the offer to pay every prize once more for a rewarded video. The chest popup
// prepares it as the opening starts and shows it when the last prize is out.
#pragma once

#include <vector>

#include "game/economy/chest_type.h"
#include "game/economy/chests_data.h"
#include "game/platform/vesk_sdk.h"
#include "game/prelude.h"

namespace engine {
class Label;
class Sprite;
class Tweener;
}  // namespace engine

namespace game {

class CheckRewardVideo;
class CoinBoxSizer;

// What the panel asks of a prize card; the chest popup's card implements it.
class ChestRewardCard {
public:
    virtual ~ChestRewardCard() = default;
    virtual void Show(PrizeEntryType type, int amount) = 0;
    virtual bool InitProgress(bool counting, int amount) = 0;
    virtual void Double(int amount) = 0;
};

class UIFinishPanel : public Component {
public:
    static constexpr int kDoubleRewardId = 9;
    static constexpr Vec3 kParked{0, 3000, 0};
    static constexpr int kOneRowMost = 3;  // The cards of the top row.

    Ref<Label> okLbl, doubleLbl;
    std::vector<Ref<Node>> uiChestRewards;  // Each holds a ChestRewardCard.
    std::vector<Ref<Node>> points;          // Anchors: at least the number of cards + 2.
    Ref<Tweener> anim;
    Ref<Node> doubleGo, getGo;
    // The double button's looks, analytics and the choice between a video and an interstitial.
    Ref<CheckRewardVideo> m_checkrewardvideo;
    // The OK button: beside the double offer when there is one, else in the middle of the row.
    Ref<Node> okGo;
    float okBesideDoubleX = 0;
    // Down from the top row's anchors to the middle of the well, where three cards or fewer stand
    // as one row; four or more fill the top row and the row below it.
    float oneRowDrop = 0;
    // Three cards or fewer leave the lower row empty: the frame and the well close up by
    // `oneRowCloseUp`, the title and close button (`top`) come down and the buttons (`getGo`) go up
    // by half of it.
    Ref<Sprite> frame, well;
    Ref<Node> top;
    float oneRowCloseUp = 0;

    // The anchor of card i of n: one card at 2; two at 1 and 3; three at 0, 2, 4; then 5, 6, ...
    static int AnchorFor(int i, int n);
    // Whether the double is offered for these prizes of a chest of this type.
    static bool OffersDouble(ChestType type, const std::vector<PrizeEntry>& entries);

    void InitUIChestRewards(ChestType chestType, std::vector<PrizeEntry> entries);
    void Show(Ref<CoinBoxSizer> coinBoxSizer);
    void Hide() { node().SetLocalPosition(kParked); }
    void OnDoubleClick();
    void OnFreeReward(VeskSdk::AdEventType type, int id, std::string tag, int eventType);

    bool doubled() const { return doubled_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reward();
    void ShowDouble(bool offered);
    void FitRows(bool oneRow);
    ChestRewardCard* Card(std::size_t i) const;

    Ref<CoinBoxSizer> _coinBoxSizer;
    std::vector<PrizeEntry> _entries;
    ChestType _chestType = ChestType::None;
    bool doubled_ = false;
    // The two-row layout the template laid out, read on the first fitting.
    bool twoRowsRead_ = false;
    float frameHeight_ = 0, wellHeight_ = 0;
    Vec3 topAt_{}, buttonsAt_{};
};

}  // namespace game
