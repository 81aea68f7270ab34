// Every product of the store bought by touches in the whole game, with the desktop's stand-in for the
// phone's payments answering: a refused or cancelled payment grants nothing and leaves the
// confirmation open, a paid one grants its product once, closes the confirmation and is in the save
// file at once: a game killed right after it keeps everything.
#include <map>
#include <string>

#include "game/economy/prop_type.h"
#include "play/stand_in_journey.h"

namespace content {
namespace {

using game::PlayerInfo;
using game::PropType;
using Pay = desktop::StandInSdk::PayOutcome;
using Holdings = std::map<std::string, int>;

// What a product can give, by name.
Holdings Held() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {{"coins", player.amountOfCoins()},
            {"gems", player.amountOfKeys()},
            {"boards", player.GetUpgradeAmount(PropType::helmet)},
            {"headstarts", player.GetUpgradeAmount(PropType::headstart2000)},
            {"boosters", player.GetUpgradeAmount(PropType::scorebooster)},
            {"no ads", player.hasRemoveAd() ? 1 : 0},
            {"subscribed", player.hasSubscribed() ? 1 : 0}};
}

// What grew, entry by entry, zero entries dropped.
Holdings Grown(const Holdings& before, const Holdings& after) {
    Holdings grown;
    for (const auto& [name, value] : after)
        if (value != before.at(name)) grown[name] = value - before.at(name);
    return grown;
}

std::string Text(const Holdings& holdings) {
    std::string text;
    for (const auto& [name, value] : holdings) text += name + " " + std::to_string(value) + "; ";
    return text.empty() ? "nothing" : text;
}

class StorePayments : public StandInJourney {
protected:
    // Buys through the confirmation with each answer of the payment in turn, the paid one last.
    void Buy(const std::string& path, const std::function<void()>& open, const std::string& confirm,
             const Holdings& expected) {
        SCOPED_TRACE(path);
        open();
        if (HasFatalFailure()) return;
        const std::string confirmation = Popup();
        for (const Pay outcome : {Pay::Fail, Pay::Cancel}) {
            const Holdings before = Held();
            sdk->scriptedPayment = outcome;
            Do("tap " + confirm);
            Do("wait 1");
            EXPECT_EQ(Text(Grown(before, Held())), "nothing") << "refused or cancelled";
            EXPECT_EQ(Popup(), confirmation) << "the confirmation stays for another try";
        }
        const Holdings before = Held();
        sdk->scriptedPayment = Pay::Pay;
        Do("tap " + confirm);
        for (int frame = 0; frame < 60 && Held() == before; ++frame) Step();
        const Holdings paid = Held();
        EXPECT_EQ(Text(Grown(before, paid)), Text(expected));
        EXPECT_NE(Popup(), confirmation) << "the purchase's own popup closes once it is paid";
        // Killed in the frame of the payment, with no chance to save, the game keeps what it sold.
        driver.reset();
        KillOutrightAndRelaunch();
        Launch();
        EXPECT_EQ(Text(Grown(paid, Held())), "nothing") << "after the game was killed";
        Do("wait 3");
        PassPopupsUntil("FrontUI");
    }

    // The store, scrolled until the pack's row is in reach, and the row tapped.
    void OpenPack(int bill) {
        BackToTheMenu();
        Screens()->PushScreen("CoinScreen");
        Do("wait 1");
        const std::string pack = "pack" + std::to_string(bill);
        for (int drag = 0; drag < 6 && !CanTap(pack); ++drag) Do("drag down");
        for (int drag = 0; drag < 12 && !CanTap(pack); ++drag) Do("drag up");
        Do("tap " + pack);
        Do("wait 1");
        ASSERT_EQ(Popup(), "BuyPopup");
    }
};

TEST_F(StorePayments, EveryProductGrantsOnceOnlyWhenPaidAndIsSavedAtOnce) {
    struct Row {
        int bill;
        Holdings grants;
    };
    const Row packs[] = {
        {0, {{"coins", 7500}}},
        {1, {{"coins", 18000}}},
        {2, {{"coins", 30000}}},
        {3, {{"coins", 45000}}},
        {4, {{"coins", 100000}}},
        {5, {{"gems", 10}}},
        {6, {{"gems", 25}}},
        {7, {{"gems", 80}}},
        {8, {{"gems", 300}}},
        {14, {{"coins", 10000}, {"gems", 20}, {"headstarts", 5}, {"no ads", 1}}},
        {15, {{"coins", 100000}, {"gems", 200}, {"headstarts", 20}}},  // the ads are gone already
    };
    for (const Row& row : packs)
        Buy(
            "pack " + std::to_string(row.bill), [this, &row] { OpenPack(row.bill); }, "buy", row.grants);
    Buy("the subscription",
        [this] {
            BackToTheMenu();
            Screens()->PushPopup("SubscriptionPopup");
            Do("wait 1");
        },
        "subscribe", {{"subscribed", 1}});
    // A subscriber's gem pack holds half as much again.
    Buy("pack 5 for a subscriber", [this] { OpenPack(5); }, "buy", {{"gems", 15}});
    EXPECT_EQ(State()["faults"], 0);
}

}  // namespace
}  // namespace content
