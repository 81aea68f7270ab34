// The rules of the reward popups apart from their looks: level rewards, the data each showing of the
// reward popup keeps, the experience bar's walk over levels, the celebration's timings and offers,
// its texts, the ring cloner, the level-up tiles and the avatar of the level popups.
#include "engine/host/image.h"
#include "engine/host/preferences.h"
#include "engine/render/texture.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_texture.h"
#include "game/core/player_info.h"
#include "game/core/strings.h"
#include "game/economy/catalogues.h"
#include "game/economy/characters.h"
#include "game/economy/economy_screens.h"
#include "game/economy/free_reward_manager.h"
#include "game/economy/helmets.h"
#include "game/economy/level_exp_manager.h"
#include "game/online/image_manager.h"
#include "game/online/server_manager.h"
#include "game/ui/popups/celebration_label.h"
#include "game/ui/popups/celebration_popup.h"
#include "game/ui/popups/get_free_reward_popup.h"
#include "game/ui/popups/level_up_popup.h"
#include "game/ui/popups/player_level_popup.h"
#include "game/world/city.h"
#include "game/world/track.h"
#include "game/world/track_controller.h"
#include "support/app_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Kind = LevelUpPopUp::LevelUpAwardType;

// Checks the rules behind the reward popups mostly without building the interface: calculations
// are called directly, and small node trees are made where a component has to wake and run. The
// fixture loads the language and the catalogues and replaces the hooks that open popups with ones
// that write down each request. Tests then read that list to see what was asked for and in which
// order. Rewards, player and preferences are shared singletons, so amounts are compared with a
// value taken beforehand or set first.
class RewardPopupRules : public AppTest {
protected:
    RewardPopupRules() {
        Strings::SetLanguage("english");
        LoadCatalogues();
        EconomyScreens& screens = EconomyScreens::Instance();
        // Tells the economy code that an interface is there, so that it goes on to ask for popups.
        screens.hasScreenController = [] { return true; };
        screens.pushPopup = [this](std::string_view name) { opened.push_back("push " + std::string(name)); };
        // The prefix keeps the three ways of opening apart: "push" for now, "queue" and "next" for
        // a place in the queue.
        screens.queuePopup = [this](std::string_view name) {
            opened.push_back("queue " + std::string(name));
        };
        screens.queuePopupNext = [this](std::string_view name) {
            opened.push_back("next " + std::string(name));
        };
        // Level 3 counts as paid, so level 4 is the first whose reward is still due.
        Preferences::SetInt(FreeRewardManager::kLastPayedoutRewardLevel, 3);
    }
    // The hooks hold this fixture's pointer while the singleton lives on. Left in place, they
    // would write into a destroyed object in the next test.
    ~RewardPopupRules() override { EconomyScreens::Instance() = {}; }

    static PlayerInfo& player() { return PlayerInfo::Instance(); }
    static int LastPaid() { return FreeRewardManager::LastPayedoutRewardLevel(); }

    std::vector<std::string> opened;
};

TEST_F(RewardPopupRules, EachLevelsRewardIsPaidOnceAndMarkedPaidWithThePayment) {
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    // Taken before the grant, so the check measures the payment whatever the player started with.
    const int gems = player().amountOfKeys();
    // The second argument chooses how the popup opens: false pushes it at once, true puts it next
    // in the queue.
    EXPECT_TRUE(rewards.SetLevelupRewardFor(4, false));
    EXPECT_EQ(LastPaid(), 4);
    EXPECT_EQ(player().amountOfKeys(), gems + FreeRewardManager::LevelupRewardOf(4));
    // A second level-up before that showing, or the level-up popup closing again, pays nothing more.
    EXPECT_FALSE(rewards.SetLevelupRewardFor(4, false));
    // A level below the last paid one is refused too, so going back to level 2 pays nothing.
    EXPECT_FALSE(rewards.SetLevelupRewardFor(2, true));
    EXPECT_EQ(player().amountOfKeys(), gems + FreeRewardManager::LevelupRewardOf(4));
    // The two refused calls opened no popup either.
    EXPECT_THAT(opened, ElementsAre("push GetFreeRewardPopup"));
    // The paid level survives a relaunch.
    Relaunch();
    EXPECT_EQ(LastPaid(), 4);
}

TEST_F(RewardPopupRules, LevelRewardsComeFromTheFirstBandHoldingTheLevelElseTwoGems) {
    struct Case {
        int level, gems;
    };
    // One level from each band, then 5000, which lies in none of them and falls back to 2.
    for (const Case c : {Case{2, 2}, Case{6, 3}, Case{40, 4}, Case{150, 5}, Case{5000, 2}})
        EXPECT_EQ(FreeRewardManager::LevelupRewardOf(c.level), c.gems) << c.level;
}

TEST_F(RewardPopupRules, AQueuedShowingKeepsItsOwnDataWhateverIsGrantedMeanwhile) {
    FreeRewardManager& rewards = FreeRewardManager::Instance();
    rewards.SetLevelupRewardFor(4, true);
    // A wheel prize pushed over it takes the popup first; the queued level reward keeps its data.
    rewards.SetWheelReward({WheelReward::WheelRewardType::Coin, "jinbi", 300, 1}, "lottery", true, {});
    // The level reward asked to come next and the wheel prize was pushed, so the prize shows first
    // although it was granted second.
    EXPECT_THAT(opened, ElementsAre("next GetFreeRewardPopup", "push GetFreeRewardPopup"));
    // Taking hands over the data of the showing that opens now and removes it. A single shared
    // record would give both showings the wheel's values.
    const FreeRewardPopupData wheel = rewards.TakeRewardPopupData();
    EXPECT_EQ(wheel.method, "lottery");
    EXPECT_EQ(wheel.num, 300);
    const FreeRewardPopupData level = rewards.TakeRewardPopupData();
    EXPECT_EQ(level.method, "levelup");
    EXPECT_EQ(level.level, 4);
    EXPECT_EQ(level.rewardType, RewardType::keys);
    // Two grants and two takes leave nothing behind that a later showing could pick up by mistake.
    EXPECT_EQ(rewards.queuedShowings(), 0u);
}

TEST_F(RewardPopupRules, TheExperienceBarStartsWhereThePlayerStoodBeforeTheGrant) {
    // 3 medium boxes of 20 points, already paid, leaving the player at level 4 with 15 points.
    EXPECT_EQ(GetFreeRewardPopup::LevelBefore(4, 15, 60), std::make_pair(3, 21));
    // Going back 60 from level 4 with 15 points uses up the 15 and takes 45 off level 3. Ending at
    // 21 means that level 3 is 66 points long, and forward again 21 + 60 - 66 = 15.
    EXPECT_EQ(GetFreeRewardPopup::LevelAfter(3, 21, 60), std::make_pair(4, 15));
    // This one crosses two levels: 80 less the 35 points of level 3 leaves 45, exactly the lengths
    // of levels 1 and 2 together.
    EXPECT_EQ(GetFreeRewardPopup::LevelBefore(3, 35, 80), std::make_pair(1, 0));
    EXPECT_EQ(GetFreeRewardPopup::LevelAfter(1, 0, 80), std::make_pair(3, 35));
    // Here 30 points are taken from a player who has 5. The 25 too many are dropped and the bar
    // starts at level 1 with nothing.
    EXPECT_EQ(GetFreeRewardPopup::LevelBefore(1, 5, 30), std::make_pair(1, 0)) << "never below level 1";
}

TEST_F(RewardPopupRules, CoinsCountUpLongerTheMoreThereAreAndOnlySomeRewardsMayBeDoubled) {
    EXPECT_FLOAT_EQ(CelebrationPopup::CountUpSeconds(0), 1.5f);
    // The time grows evenly from 1.5 to 4 seconds over 100000 coins, so half of that gives 1.5 +
    // 1.25 = 2.75. Larger amounts stay at 4.
    EXPECT_FLOAT_EQ(CelebrationPopup::CountUpSeconds(50000), 2.75f);
    EXPECT_FLOAT_EQ(CelebrationPopup::CountUpSeconds(100000), 4);
    EXPECT_FLOAT_EQ(CelebrationPopup::CountUpSeconds(900000), 4);
    using T = CelebrationRewardType;
    for (const T type : {T::coins, T::powerup, T::symbol, T::keys, T::topRun})
        EXPECT_TRUE(CelebrationPopup::IsDoubleable(type)) << EnumName(type);
    // _notset is among these, so a reward whose type was never filled in does not offer doubling.
    for (const T type : {T::_notset, T::specialHelm, T::character, T::highscore})
        EXPECT_FALSE(CelebrationPopup::IsDoubleable(type)) << EnumName(type);
}

TEST_F(RewardPopupRules, CelebrationTextsNameTheAmountAndWhatTheTokensStillNeed) {
    using L = CelebrationPopupLabelTemplate;
    // Gems take the singular for 0 as well as for 1, while 0 coins is plural.
    EXPECT_EQ(L::KeysText(0), "0 gem");
    EXPECT_EQ(L::KeysText(1), "1 gem");
    EXPECT_EQ(L::KeysText(2), "2 gems");
    EXPECT_EQ(L::CoinsText(1234567), "1,234,567 coins");
    EXPECT_EQ(L::CoinsText(0), "0 coins");
    const Characters::CharacterType lee = Characters::CharacterType::lee;
    // Price is the number of tokens the character needs. It is read from the catalogue, so the
    // test holds if the price changes.
    const int price = Characters::Get(lee).Price;
    const std::string name = Strings::Get(Characters::Get(lee).name);
    // With three tokens fewer than the price, the text has to carry the missing 3.
    EXPECT_NE(L::SymbolProgressText(lee, price - 3).find("3"), std::string::npos);
    EXPECT_EQ(L::SymbolProgressText(lee, price),
              Format(Strings::Get(LanguageKey::CELEBRATION_POPUP_YOU_UNLOCKED_TROPHY), name));
    EXPECT_EQ(L::SymbolProgressText(lee, price + 9), L::SymbolProgressText(lee, price))
        << "overshooting still unlocks";
}

TEST_F(RewardPopupRules, TheLabelBlockShowsItselfAndFadesInFromNothing) {
    // The references are set inside the builder, so they are in place by the time the component
    // first runs.
    Node& node = Node::Instantiate([](Node& root) {
        CelebrationPopupLabelTemplate& made = root.Add<CelebrationPopupLabelTemplate>();
        Node& shown = root.AddChild("shown");
        made.normalStateGO = Ref<Node>(shown);
        made.bigLabel = shown.AddChild("big").Add<Label>();
        made.subLabel = shown.AddChild("sub").Add<Label>();
    });
    CelebrationPopupLabelTemplate& block = *node.Get<CelebrationPopupLabelTemplate>();
    Node& shown = *block.normalStateGO;
    // The first frame hides the block. Checking before it would look at the node as it was built.
    Step();
    EXPECT_FALSE(shown.ActiveSelf()) << "hidden until a setup shows it";
    block.SetupKeys(5);
    EXPECT_TRUE(shown.ActiveSelf());
    // The setup shows the node but starts it fully transparent, and whoever shows it raises the
    // alpha afterwards.
    EXPECT_EQ(block.Alpha(), 0);
    EXPECT_EQ(block.bigLabel->text(), "5 gems");
    // Values past 1 are held at 1, so a fade that overshoots does no harm.
    block.SetAlpha(3);
    EXPECT_EQ(block.Alpha(), 1);
    // Doubling happens while the text is on screen. Resetting the alpha as SetupKeys does would
    // make it vanish.
    block.SetupDoubleKeys(10);
    EXPECT_EQ(block.Alpha(), 1) << "the doubled forms keep what is shown";
    EXPECT_EQ(block.bigLabel->text(), "10 gems");
}

TEST_F(RewardPopupRules, TheRingClonerCopiesRoundACircleAndDropsItsTarget) {
    struct Case {
        int count;
        std::size_t children;
    };
    // Besides a normal ring, a count of zero and a negative one, which must make no copies and
    // still remove the target.
    for (const Case c : {Case{4, 4}, Case{0, 0}, Case{-2, 0}}) {
        Node& holder = Node::Create("holder");
        Node& target = holder.AddChild("target");
        holder.InstantiateChild(
            [&](Node& node) {
                CelebrationClone& clone = node.Add<CelebrationClone>();
                clone._targetObject = Ref<Node>(target);
                clone._copyCount = c.count;
                clone._radius = 10;
            },
            "ring");
        // The copies are made and the target removed as the frame runs, so nothing can be checked
        // before it.
        Step();
        const Ref<Node> ring = holder.Find("ring");
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->Children().size(), c.children) << c.count;
        EXPECT_FALSE(holder.Find("target")) << "the target is destroyed even without copies";
        if (c.count == 4) {
            // Four copies stand a quarter turn apart: with radius 10, copy 1 is at y = 10 and copy
            // 2 at x = -10.
            EXPECT_NEAR(ring->Children()[1]->Position().y, 10, 1e-4);
            EXPECT_NEAR(ring->Children()[2]->Position().x, -10, 1e-4);
        }
    }
    // Under a scaled parent, as the popup's models lie under the interface's root, the radius is in
    // the cloner's own units.
    Node& scaled = Node::Create("scaled");
    // At this scale a radius of 10 is about 0.016 in world units, so mixing up world and local
    // positions would show clearly.
    scaled.SetLocalScale(1.0f / 640);
    Node& target = scaled.AddChild("target");
    scaled.InstantiateChild(
        [&](Node& node) {
            CelebrationClone& clone = node.Add<CelebrationClone>();
            clone._targetObject = Ref<Node>(target);
            clone._radius = 10;
        },
        "ring");
    Step();
    // The copy count is not set here, so this also fixes the default of four.
    ASSERT_EQ(scaled.Find("ring")->Children().size(), 4u);
    EXPECT_NEAR(scaled.Find("ring")->Children()[1]->LocalPosition().y, 10, 1e-3);
}

TEST_F(RewardPopupRules, ALevelShowsEachAwardKindOnceAndAtMostThree) {
    // The shipped catalogue: spike at level 2; a board at level 3.
    Characters::CharacterType character{};
    LanguageKey city{};
    // The awards come back as a list, while the character and the city are written through the
    // pointers for the tiles to show.
    EXPECT_THAT(LevelUpPopUp::AwardsOf(2, &character, &city),
                ElementsAre(Kind::scoreMultiple, Kind::newChar));
    EXPECT_EQ(character, Characters::CharacterType::spike);
    // No character or board belongs to level 999, so the multiplier stands alone. The character
    // still holds spike from the call before and must be set back to none.
    EXPECT_THAT(LevelUpPopUp::AwardsOf(999, &character, &city), ElementsAre(Kind::scoreMultiple));
    EXPECT_EQ(character, Characters::CharacterType::none);

    // Two characters and two boards at one level: each kind once.
    for (auto& [type, row] : Characters::characterData())
        if (type == Characters::CharacterType::zorin || type == Characters::CharacterType::clown)
            row.Level = 30;
    // The boards get the same level as the two characters, so four unlocks meet at level 30 and
    // would overfill the three tiles if kinds were repeated.
    for (auto& [type, row] : Helmets::helmData())
        if (type == Helmets::HelmType::star || type == Helmets::HelmType::rome) row.level = 30;
    EXPECT_THAT(LevelUpPopUp::AwardsOf(30, &character, &city),
                ElementsAre(Kind::scoreMultiple, Kind::newChar, Kind::newHelmet));
    EXPECT_EQ(LevelUpPopUp::TilePositions(3).size(), 3u);
    // A single tile stands in the middle, at x = 0.
    EXPECT_EQ(LevelUpPopUp::TilePositions(1), std::vector<Vec3>{Vec3(0, -38, 0)});
}

// As the shipped cities do, Paris opens at level 2 with Bangkok still locked beyond it, and Bangkok,
// the last, at level 4: both levels name their city, as the announcement after them does.
TEST_F(RewardPopupRules, ALevelThatOpensACityNamesItWhetherOrNotACityLiesBeyond) {
    TrackController& controller = Node::Create("track").Add<TrackController>();
    // The columns are name, order, the level that unlocks the city and its text key. New York's 0
    // means that none of the levels asked about here opens it.
    for (const auto& [name, order, locked, key] : {std::tuple{"NewYork", 1, 0, LanguageKey::SCENE_NEWYORK},
                                                   {"Paris", 2, 2, LanguageKey::SCENE_PARIS},
                                                   {"Bangkok", 3, 4, LanguageKey::SCENE_BANGKOK}}) {
        Track& track = Node::Create(name).Add<Track>();
        track.city = std::make_unique<City>();
        track.city->order = order;
        track.city->lockedTaskSet = locked;
        track.city->cityName = key;
        controller.trackDict.emplace_back(name, Ref<Track>(track));
    }
    // Level 2 has a locked city beyond it and level 4 has none, so a search that looks for the
    // next city instead of the one opened would fail on one of them.
    for (const auto& [level, opened] :
         {std::pair{2, LanguageKey::SCENE_PARIS}, {4, LanguageKey::SCENE_BANGKOK}}) {
        LanguageKey city{};
        // A null pointer is accepted for a result that the caller does not want.
        EXPECT_THAT(LevelUpPopUp::AwardsOf(level, nullptr, &city), Contains(Kind::newScreen)) << level;
        EXPECT_EQ(city, opened) << level;
        // The popup's tile and the announcement find their city by separate calls, which must
        // agree.
        EXPECT_EQ(controller.GetCityWithLockedTaskSet(level)->cityName, opened) << "and is announced";
    }
    // Level 3 lies between the two unlocking levels and matches no city.
    EXPECT_THAT(LevelUpPopUp::AwardsOf(3, nullptr, nullptr), Not(Contains(Kind::newScreen)));
}

TEST_F(RewardPopupRules, TheMultiplierDigitsShowOneTwoOrThreePlaces) {
    Node& holder = Node::Create("digits");
    std::array<Ref<Sprite>, 3> digits;
    for (Ref<Sprite>& digit : digits) digit = holder.AddChild("d").Add<Sprite>();
    struct Case {
        int n;
        std::vector<std::string> shown;
    };
    // The same three sprites serve all the cases in turn. 7 leaves two of them disabled, and the
    // zeros in 10, 100 and 309 must be drawn, not dropped as empty places.
    for (const Case& c : {Case{7, {"A_sz7"}}, Case{10, {"A_sz1", "A_sz0"}},
                          Case{100, {"A_sz1", "A_sz0", "A_sz0"}}, Case{309, {"A_sz3", "A_sz0", "A_sz9"}}}) {
        ShowDigits(digits, c.n);
        std::vector<std::string> shown;
        // A disabled sprite may still hold an older name, so just the enabled ones count as shown.
        for (const Ref<Sprite>& digit : digits)
            if (digit->Enabled()) shown.push_back(digit->spriteName);
        EXPECT_EQ(shown, c.shown) << c.n;
    }
}

// The avatar's download usually ends after the popup has opened: the open popups take it then, and
// a closed one does not.
TEST_F(RewardPopupRules, OpenLevelPopupsTakeTheAvatarWhenItsDownloadEnds) {
    const std::string url = "http://pictures.test/me.png";
    // Stored before the PictureUrl for the same id is made, so that the address is there for it to
    // find.
    Preferences::SetString("Network_PictureUrl_7", url);
    ServerManager& server = ServerManager::Instance();
    ServerData& me = *server.serverDatas.emplace("7", std::make_unique<ServerData>("7")).first->second;
    me.pictureUrl = std::make_unique<PictureUrl>("7");
    // Points at the object owned by the map's unique_ptr, so it stays valid if further entries are
    // added.
    server.currentServerData = &me;

    Node& level = Node::Create("PlayerLevelPopup");
    PlayerLevelPopup& levelPopup = level.Add<PlayerLevelPopup>();
    levelPopup.headTexture = Ref<UiTexture>(level.AddChild("head").Add<UiTexture>());
    Node& reward = Node::Create("GetFreeRewardPopup");
    GetFreeRewardPopup& rewardPopup = reward.Add<GetFreeRewardPopup>();
    rewardPopup.headTexture = Ref<UiTexture>(reward.AddChild("head").Add<UiTexture>());
    Node& tip = Node::Create("NewLevelVersionTip");
    NewLevelVersionTip& tipPopup = tip.Add<NewLevelVersionTip>();
    tipPopup.headTexture = Ref<UiTexture>(tip.AddChild("head").Add<UiTexture>());
    // The tip is built like the other two and then switched off, which makes it the closed popup
    // of this test.
    tip.SetActive(false);
    // Before the picture has arrived, a refresh leaves the head empty and does not fail.
    levelPopup.RefreshHeadUI();
    EXPECT_FALSE(levelPopup.headTexture->mainTexture());

    const auto picture = std::make_shared<Texture>(Image(16, 16));
    // The picture must be in the manager before the event is raised, since the popups look it up
    // by its address when they hear of the change.
    ImageManager::Instance().Add(url, picture);
    server.onPictureURLChange();
    // Both open popups take the very same texture, and neither was refreshed by hand after the
    // download.
    EXPECT_EQ(levelPopup.headTexture->mainTexture(), picture);
    EXPECT_EQ(rewardPopup.headTexture->mainTexture(), picture);
    EXPECT_FALSE(tipPopup.headTexture->mainTexture());
}

}  // namespace
}  // namespace game
