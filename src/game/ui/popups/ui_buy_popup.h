// The confirmation of a purchase started from a list ("BuyPopup"), the buttons that sell coin and gem
// packs for real money, and the store screen that lists one such button for every product.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/touch_dispatch.h"
#include "game/economy/in_app.h"
#include "game/ui/ui_base_screen.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace game {

class ListTitleComponentHelper;

class UIBuyPopup : public UIBaseScreen {
public:
    static constexpr int kRealMoney = 0, kCoins = 1, kGems = 2;

    Ref<Label> titleLbl, amountLbl, priceLbl, payLbl;
    Ref<Sprite> iconSpr, buyIconSpr;

    void Show() override;
    void OnButtonClick();

private:
    std::optional<ShopPopupData> _popupData;
};

// One product of the table: a click opens the confirmation, whose buy button asks the phone to pay.
class CoinButtonHelper : public Component {
public:
    int index = 0;  // the product's bill id
    Ref<Sprite> icon;
    Ref<Label> description, price;
    Ref<Node> vipTip;

    void Init() { _Setup(); }
    void _Setup();
    void OnClick();
    void Pay();
    // What the confirmation shows: the title and the amount of coins, or of gems for the others.
    static std::string Title(const InAppProfile& product);
    static int Amount(const InAppProfile& product);
    static std::string FallbackDescription(const InAppProfile& product);

protected:
    void Awake() override { _Setup(); }
};

// A pack button that may have been dressed as a discount; it remembers its plain look when created
// and can put it back.
class DiscountButton : public Component {
public:
    Ref<Sprite> icon;
    Ref<Label> description, price;
    Ref<Sprite> fillGraySprite;
    Ref<Node> content;
    Ref<Node> vipTip;
    Vec3 originalContentPosition{};
    Color originalDescriptionColor = kWhite;
    Vec3 originalDescriptionPosition{};
    Vec3 originalFillGrayScale{1, 1, 1};  // Width, height, 1.
    std::string originalFillGraySpriteName;
    Vec3 originalPricePosition{};

    // The plain look for the product of that bill id, with `backupDescription` when it has none.
    void ShowNoDiscount(int billId, const std::string& backupDescription);
    // The icon, the price and the subscriber mark of the product of that bill id.
    void Common(int billId);

protected:
    void Awake() override;
};

class CoinScreen : public UIBaseScreen {
public:
    Template coinTemplate;  // carries a CoinButtonHelper
    Template listTitleComponent;
    Ref<Node> _table;
    Ref<Node> _parentDragPanel;  // the scroll panel's parent
    Ref<Node> go;
    bool _hasInited = false;
    Ref<ScrollView> scrollView;  // The list's, which each showing sets to its shelf.

    // Whether the next showing opens the list at its first gem pack rather than at its top.
    static bool& openAtGems();

    void Init() override;
    void Show() override;

private:
    void Fill();
    void ScrollToShelf();
};

// On a button that opens the store: which of its shelves the store opens at. Heard before the
// button's change of screen, so it goes on the button ahead of that.
class CoinScreenShelf : public Component, public TouchListener {
public:
    bool gems = false;

    void OnClick() override { CoinScreen::openAtGems() = gems; }
};

class SubscriptionPopup : public UIBaseScreen {
public:
    static constexpr int kSubscriptionBill = 13;
    static constexpr const char* kUnderline = "underline";  // The line under a link, as wide as its text.

    Ref<Label> titleLbl, trialLbl, trialDescripeLbl, reminderLbl, subscribeInfoLbl, removeLbl, adsLbl, gemLbl,
        roleLbl, roleTypeLbl, doubleCoinsLbl, tipLbl, termsLbl, policyLbl, btnNameLbl;
    Ref<Node> purchaseBtn;

    void Show() override;
    void Refresh();
    void Pay();
    void OnToggleValue() {}
    // The two links: a tap on the label opens its page, whose address is a setting.
    void OpenTerms();
    void OpenPolicy();

protected:
    void Awake() override;
};

}  // namespace game
