// The shop's promotion section: two pack buttons that request a payment for their product, and the
// subscription entry. The shop removes all three as it opens, so that it sells only chests and
// power-ups; the coin and gem packs are sold by the coin store instead.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Label;
class Table;
}  // namespace engine

namespace game {

class PayHelper : public Component {
public:
    int billId = 0;
    Ref<Button> button;
    Ref<Label> titleLbl, discountLbl, tipLbl, coinsLbl, gemsLbl, propsLbl, remove_big_Lbl, remove_small_Lbl,
        priceLbl, invalidLbl;
    float off = 0;  // The discount, 0..1.

    int BillId() const { return billId; }
    void OnButtonClick();

    // The old price of a product sold at `off` off, in the product's own price text.
    static std::string OldPrice(int billId, float off);

protected:
    void Awake() override;
    void OnEnable() override;
};

class SubcriptionHelper : public Component {
public:
    Ref<Label> titleLbl, tipLbl, role_big_Lbl, role_small_Lbl, doubleCoin_big_Lbl, doubleCoin_small_Lbl,
        gem_small_Lbl, vip_big_Lbl, vip_small_Lbl, trialLbl;

protected:
    void OnEnable() override;
};

class PromotionManager : public Component {
public:
    Ref<Table> table;
    Ref<Node> subcripeGo;
    Ref<PayHelper> payHelper1, payHelper2;
    Vec3 one{}, two{};
    std::function<void()> onReposition;  // The shop's table is laid out again after the removal.

    void RefreshPayHelps();
};

}  // namespace game
