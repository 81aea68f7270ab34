/*
 * Adds the currency bar to a screen and passes the four flags to its sizer, which is found even on
 * an inactive node.
 */
#include "game/ui/shop/shop_coinbox.h"

#include "game/ui/coin_box_sizer.h"

namespace game {

void InitializeCoinbox(UIBaseScreen& screen, bool funds, bool coins, bool keys, bool updateAutomatically) {
    const Ref<Node> bar = screen.InstantiateCoinbox();
    if (!bar) return;
    if (const Ref<CoinBoxSizer> sizer = bar->GetInChildren<CoinBoxSizer>(Search::IncludeInactive))
        sizer->Init(funds, coins, keys, updateAutomatically);
}

}  // namespace game
