/*
 * Checks the panel that shows a chest's prizes: where the cards stand, when a video may double the
 * prizes, and what the double pays and reports. Preparing the panel with a chest kind and its
 * prizes lays out the cards and decides on the offer, and showing it then brings the double button
 * up. The payment comes later, from a finished video event that carries the panel's own reward id.
 * The tests build the panel in code with just the nodes they need and record the platform events
 * and counters it sends.
 */
#include "game/ui/ui_finish_panel.h"
#include "engine/widgets/sprite.h"
#include "game/core/player_info.h"
#include "game/platform/app_counter.h"
#include "game/platform/check_reward_video.h"
#include "game/platform/platform_fixture.h"
#include "game/platform/vesk_sdk_listener.h"
#include "support/app_test.h"

namespace game {
namespace {

// Anchors 0 to 4 form the top row and 5 and 6 the row below. One card takes the middle, two stand
// on either side of it, and five fill 0, 2 and 4 before going on to the lower row.
TEST(ChestPanel, CardsSpreadOverTheAnchorsByTheirCount) {
    EXPECT_EQ(UIFinishPanel::AnchorFor(0, 1), 2);
    EXPECT_EQ(UIFinishPanel::AnchorFor(0, 2), 1);
    EXPECT_EQ(UIFinishPanel::AnchorFor(1, 2), 3);
    std::vector<int> five;
    for (int i = 0; i < 5; ++i) five.push_back(UIFinishPanel::AnchorFor(i, 5));
    EXPECT_EQ(five, (std::vector<int>{0, 2, 4, 5, 6}));
}

// Each limit is tried from both sides: 49999 coins and 19 keys still allow the double, while 50000
// coins or 20 keys rule it out. A single prize gets no offer, and neither do gold and normal
// chests, whatever they hold.
TEST(ChestPanel, TheDoubleIsForRunAndFreeChestsOfModestPrizes) {
    using E = PrizeEntry;
    const E coins{PrizeEntryType::Coin, 1, 49999, 49999}, tooManyCoins{PrizeEntryType::Coin, 1, 50000, 50000};
    const E keys{PrizeEntryType::Key, 1, 19, 19}, tooManyKeys{PrizeEntryType::Key, 1, 20, 20};
    struct Case {
        ChestType type;
        std::vector<E> entries;
        bool offered;
    };
    const Case cases[] = {{ChestType::Free, {coins}, false},
                          {ChestType::Game, {coins, keys}, true},
                          {ChestType::Game, {tooManyCoins, keys}, false},
                          {ChestType::Free, {coins, tooManyKeys}, false},
                          {ChestType::Gold, {coins, keys}, false},
                          {ChestType::Normal, {coins, keys}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(UIFinishPanel::OffersDouble(c.type, c.entries), c.offered) << static_cast<int>(c.type);
}

class ChestDouble : public AppTest {};

// Up to three prizes stand as one row in the middle of the well, and the panel closes up by a row
// around them; four or more fill the top row and the one below, where the anchors are.
TEST_F(ChestDouble, OneRowStandsInTheMiddleOfTheWell) {
    Node& root = Node::Create("finish");
    UIFinishPanel& panel = root.Add<UIFinishPanel>();
    // Closing up takes 320 off both heights: the frame goes from 900 to 580 and the well from 640
    // to 320. The top and the buttons each move 160 towards the middle, from 400 to 240 and from
    // -350 to -190, and the cards drop from 200 to 40.
    panel.oneRowCloseUp = 320;
    panel.oneRowDrop = 160;
    panel.frame = Ref<Sprite>(root.AddChild("frame").Add<Sprite>());
    panel.frame->size = {680, 900};
    panel.well = Ref<Sprite>(root.AddChild("well").Add<Sprite>());
    panel.well->size = {620, 640};
    panel.top = Ref<Node>(root.AddChild("top", {0, 400, 0}));
    panel.getGo = Ref<Node>(root.AddChild("buttons", {0, -350, 0}));
    // Places anchor k at x = 100k, so a card's x tells which anchor it took: 500 at the lower
    // height is anchor 5.
    for (int k = 0; k < 7; ++k)
        panel.points.push_back(Ref<Node>(root.AddChild("point", {100.0f * k, k < 5 ? 200.0f : -120.0f, 0})));
    for (int i = 0; i < 5; ++i) panel.uiChestRewards.push_back(Ref<Node>(root.AddChild("card")));
    const PrizeEntry coins{PrizeEntryType::Coin, 1, 10, 10};
    struct Case {
        int prizes;
        std::vector<Vec3> at;
        float frameHeight, wellHeight, topY, buttonsY;
    };
    // The order matters, as one panel serves all four cases. Three after one shows that the panel
    // does not shrink twice, four that it returns to full size, and two that it can close up
    // again.
    const Case cases[] = {
        {1, {{200, 40, 0}}, 580, 320, 240, -190},
        {3, {{0, 40, 0}, {200, 40, 0}, {400, 40, 0}}, 580, 320, 240, -190},
        {4, {{0, 200, 0}, {200, 200, 0}, {400, 200, 0}, {500, -120, 0}}, 900, 640, 400, -350},
        {2, {{100, 40, 0}, {300, 40, 0}}, 580, 320, 240, -190}};
    for (const Case& c : cases) {
        panel.InitUIChestRewards(ChestType::Normal,
                                 std::vector<PrizeEntry>(static_cast<std::size_t>(c.prizes), coins));
        for (std::size_t i = 0; i < c.at.size(); ++i)
            EXPECT_EQ(panel.uiChestRewards[i]->LocalPosition(), c.at[i]) << c.prizes << " prizes, card " << i;
        EXPECT_EQ(panel.frame->size.y, c.frameHeight) << c.prizes << " prizes";
        EXPECT_EQ(panel.well->size.y, c.wellHeight) << c.prizes << " prizes";
        EXPECT_EQ(panel.top->LocalPosition().y, c.topY) << c.prizes << " prizes";
        EXPECT_EQ(panel.getGo->LocalPosition().y, c.buttonsY) << c.prizes << " prizes";
    }
}

// Coins come twice over, gems once more; a second grant pays nothing. The offer then goes, and the
// OK button that stood beside it comes to the middle of the row.
TEST_F(ChestDouble, PaysEveryPrizeOnceMoreOnlyOnce) {
    Node& root = Node::Create("finish");
    UIFinishPanel& panel = root.Add<UIFinishPanel>();
    panel.doubleGo = Ref<Node>(root.AddChild("double"));
    panel.okGo = Ref<Node>(root.AddChild("ok", {0, -300, 0}));
    panel.okBesideDoubleX = -110;
    Step();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetAmountOfCoins(100);
    player.SetAmountOfKeys(2);
    // Preparing the prizes pays nothing here: the balance is still 100 when the first events
    // arrive, so what is added later is the double alone.
    panel.InitUIChestRewards(ChestType::Free,
                             {{PrizeEntryType::Coin, 1, 100, 100}, {PrizeEntryType::Key, 1, 2, 2}});
    panel.Show({});
    EXPECT_TRUE(panel.doubleGo->ActiveSelf());
    EXPECT_EQ(panel.okGo->LocalPosition(), Vec3(-110, -300, 0));
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished, 3, "", 2);  // Another reward's.
    EXPECT_EQ(player.amountOfCoins(), 100);
    VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::FullAdClosed, 1, "", 1);  // No pending click.
    EXPECT_EQ(player.amountOfCoins(), 100);
    // The first event adds twice 100 coins and the 2 keys once, which makes 300 and 4. The second
    // arrives with the offer already spent and must add nothing.
    for (int i = 0; i < 2; ++i)
        VeskSdkListener::OnAdEvent()(VeskSdk::AdEventType::RewardAdShowFinished,
                                     UIFinishPanel::kDoubleRewardId, "", 2);
    EXPECT_EQ(player.amountOfCoins(), 300);
    EXPECT_EQ(player.amountOfKeys(), 4);
    EXPECT_FALSE(panel.doubleGo->ActiveSelf());
    EXPECT_EQ(panel.okGo->LocalPosition(), Vec3(0, -300, 0));
}

// The double button is a video button: shown at the free chest's placement, counted under the
// chest's kind when offered, and asking for the video with the chest's own placement on a click.
TEST_F(ChestDouble, TheVideoButtonSpeaksForTheChestBeingOpened) {
    auto bridge = std::make_shared<RecordingBridge>();
    VeskSdk::Instance().SetBridge(bridge);
    VeskSdk::Instance().Init();
    struct Counters : Tracked {
        std::vector<std::string> posted;
    } counters;
    OnAppCounter().Subscribe(&counters, [&counters](std::string name) { counters.posted.push_back(name); });
    Node& root = Node::Create("finish");
    UIFinishPanel& panel = root.Add<UIFinishPanel>();
    CheckRewardVideo& video = root.AddChild("double").Add<CheckRewardVideo>();
    panel.m_checkrewardvideo = Ref<CheckRewardVideo>(video);
    Step();
    // The events report a level of at least 1, so a player at level 0 is expected as 1.
    const std::string level = std::to_string(std::max(1, PlayerInfo::Instance().amountOfLevel()));
    struct Case {
        ChestType type;
        std::vector<PrizeEntry> entries;
        const char* shown;     // The counter of the offer, none when there is no offer.
        const char* position;  // The click's placement, none when a click asks for nothing.
        const char* label;
    };
    const std::vector<PrizeEntry> two{{PrizeEntryType::Coin, 1, 100, 100}, {PrizeEntryType::Key, 1, 2, 2}};
    // The last case separates offering from asking: a free chest with one prize posts no counter,
    // yet a click on its button still asks for the video at the chest's placement. The gold chest
    // does neither.
    const Case cases[] = {
        {ChestType::Game, two, "show_video_game_box_double", "opengamechest", "游戏宝箱双倍"},
        {ChestType::Free, two, "show_video_free_box_double", "openfreechest", "免费宝箱双倍"},
        {ChestType::Gold, two, nullptr, nullptr, nullptr},
        {ChestType::Free, {two[0]}, nullptr, "openfreechest", "免费宝箱双倍"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The lists below are compared as a whole, so what the previous case recorded has to go
        // first.
        bridge->calls.clear();
        counters.posted.clear();
        panel.InitUIChestRewards(c.type, c.entries);
        // Sent while the prizes are prepared, before the panel shows, and with the same content
        // for all four cases, even where no double is offered.
        EXPECT_THAT(bridge->Events("gt_ad_button_show"),
                    testing::ElementsAre("ad_type,videoad,ad_position,openfreechest,ad_reason,box_open,"
                                         "ad_reasonid,0,ad_position_type,免费宝箱,code_id,0,lev," +
                                         level));
        panel.Show({});
        EXPECT_EQ(counters.posted, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
        // Tells the button that a video is ready before the click. The handler is called directly,
        // so it runs even when the offer is not on screen.
        video.CurRewardVideoState = Globals::RewardVideoState::Hasvideo;
        panel.OnDoubleClick();
        const std::vector<std::string> clicks = bridge->Events("gt_ad_button_click");
        if (!c.position) {
            EXPECT_TRUE(clicks.empty());
            continue;
        }
        EXPECT_THAT(clicks,
                    testing::ElementsAre(fmt::format("ad_type,videoad,ad_position,{},ad_reason,box_open,"
                                                     "ad_reasonid,0,ad_position_type,{},code_id,0,lev,{}",
                                                     c.position, c.label, level)));
    }
}

}  // namespace
}  // namespace game
