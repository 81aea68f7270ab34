// The menu's two pluses open the store of coin and gem packs each at the packs of its own currency:
// the coins' at the list's top, the gems' with its first gem pack in view, however the list was left.
#include "content/content.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "game/economy/in_app.h"
#include "game/ui/popups/ui_buy_popup.h"
#include "game/ui/ui_screen_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

using game::CoinButtonHelper;
using game::CoinScreen;
namespace InAppData = game::InAppData;

class StoreShelves : public PlayJourney {
protected:
    void SetUp() override { StartAtTheMenuPastTheGuidedStart(); }

    // Whether the middle of the store's row for its first product of that kind is in the list's window.
    static bool InView(bool gems) {
        const Ref<UIScreenController> screens = UIScreenController::Instance();
        const Ref<CoinScreen> store = screens->GetScreenFromCache("CoinScreen")->node().Get<CoinScreen>();
        EXPECT_TRUE(store && store->_table);
        if (!store || !store->_table) return false;
        for (const Ref<CoinButtonHelper>& pack : store->_table->GetAllInChildren<CoinButtonHelper>()) {
            const bool gemPack = InAppData::inAppData().at(pack->index).type != InAppData::DataType::Coin;
            if (gemPack != gems) continue;
            Ref<Node> row(pack->node());
            while (row->Parent() != store->_table) row = row->Parent();
            const Ref<Sprite> look = row->GetInChildren<Sprite>();
            return store->_table->GetInParent<Panel>()->IsVisible(look->node().Position());
        }
        ADD_FAILURE() << "no " << (gems ? "gem" : "coin") << " pack";
        return false;
    }

    void Open(const char* plus) {
        Do(std::string("tap ") + plus);
        Do("until CoinScreen 5");
        Do("wait 1");
    }

    void Leave() {
        Do("tap back");
        Do("wait 1");
        PassPopupsUntil("FrontUI");
    }
};

TEST_F(StoreShelves, EachPlusOpensTheStoreAtItsOwnPacks) {
    Open("gemsPlus");
    EXPECT_TRUE(InView(true)) << "the gems' plus shows a gem pack";
    EXPECT_FALSE(InView(false)) << "and has moved on past the coins";
    Leave();
    Open("coinsPlus");
    EXPECT_TRUE(InView(false)) << "the coins' plus shows the list's top";
    Leave();
    Open("gemsPlus");
    EXPECT_TRUE(InView(true)) << "again";
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
