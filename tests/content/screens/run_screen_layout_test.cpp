#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/language_key.h"
#include "game/core/strings.h"
#include "game/platform/record_help.h"
#include "game/ui/highest_score_helper.h"
#include "game/ui/hint_beside_record_panel.h"
#include "game/ui/ingame_screen.h"
#include "support/interface_test.h"
#include "support/widget_boxes.h"

namespace content {
namespace {

// The run's screen as its template lays it out on a phone's portrait view.
class RunScreenLayout : public InterfaceTest {
protected:
    RunScreenLayout() {
        screen = &UiRoot::Instance()->node().InstantiateChild(BuildIngameUI, "ingame");
        Step();
    }

    Node* screen = nullptr;
};

// The rival's banner leaves downwards past the recording panel's buttons, fading; on its way it must
// not cross them, or it is drawn over the help button while the player may be reaching for it.
TEST_F(RunScreenLayout, TheLeavingRivalBannerPassesBesideTheRecordingPanel) {
    const Ref<HighestScoreHelper> banner = screen->GetInChildren<HighestScoreHelper>(Search::IncludeInactive);
    const Ref<RecordHelp> record = screen->GetInChildren<RecordHelp>(Search::IncludeInactive);
    ASSERT_TRUE(banner && banner->background && record && record->target);
    record->target->SetLocalPosition(record->onScreen);
    const Ref<Node> help = record->target->FindDeep("RecordGuide");
    const Ref<Node> button = record->target->FindDeep("RecordButton");
    ASSERT_TRUE(help && button);

    constexpr int kSteps = 10;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        banner->node().SetLocalPosition(glm::mix(banner->_inPosition, banner->_outPosition, t));
        for (const Ref<Node>& part : {help, button})
            EXPECT_FALSE(Overlapping(*banner->background, *part->Get<Sprite>())) << part->name << " at " << t;
    }
}

// The run's one-line hint keeps to the middle of the view while the recording panel is away; while it
// is on screen, the longest hint, the wall's, in every language, is printed clear of it, and inside
// the view.
TEST_F(RunScreenLayout, TheRunsHintLineLeavesTheRecordingPanelClear) {
    const Ref<RecordHelp> record = screen->GetInChildren<RecordHelp>(Search::IncludeInactive);
    ASSERT_TRUE(record && record->target);
    const Ref<Node> message = UiRoot::Instance()->node().FindDeep("Message");
    ASSERT_TRUE(message);
    // The interface has a run screen of its own: the hint is told of this one's panel.
    message->Get<game::HintBesideRecordPanel>()->record = record;
    // Away, as all through the tutorial: the hint keeps to the middle of the view.
    record->IsActive = false;
    record->node().SetActive(false);
    Step();
    EXPECT_NEAR(message->Position().x, screen->Position().x, 1e-4f);
    // On screen: the hint moves beside it.
    record->IsActive = true;
    record->node().SetActive(true);
    record->target->SetLocalPosition(record->onScreen);
    Step();
    std::vector<const Widget*> panel;
    for (const char* name : {"RecordButton", "RecordGuide", "reward"})
        if (const Ref<Node> part = record->target->FindDeep(name))
            for (const Ref<Widget>& widget : part->GetAllInChildren<Widget>()) panel.push_back(&*widget);
    ASSERT_GE(panel.size(), 3u);
    const Ref<Label> line = message->GetInChildren<Label>(Search::IncludeInactive);
    ASSERT_TRUE(line);
    const Vec3 middle = line->node().Position();
    const auto [boxLow, boxHigh] = PlaneBox(*line);
    const float unit = (boxHigh.x - boxLow.x) / line->size.x;  // World length of a unit.
    constexpr float kHalfWidth = 360;                          // Of the portrait view, in units.
    const float viewLow = screen->Position().x - kHalfWidth * unit,
                viewHigh = screen->Position().x + kHalfWidth * unit;
    for (const char* language : {"english", "japanese", "chinese", "chinese_traditional"}) {
        Strings::SetLanguage(language);
        line->SetText(Strings::Get(LanguageKey::TUTORIAL_WALL_RUN));
        const Vec2 half = line->printedSize() * unit / 2.0f;
        const Vec3 low = middle - Vec3(half, 0), high = middle + Vec3(half, 0);
        EXPECT_GE(low.x, viewLow) << language;
        EXPECT_LE(high.x, viewHigh) << language;
        EXPECT_GE(line->finalFontSize(), 30) << language << ": too small to read at a glance";
        for (const Widget* part : panel) {
            const auto [partLow, partHigh] = PlaneBox(*part);
            EXPECT_FALSE(low.x < partHigh.x && partLow.x < high.x && low.y < partHigh.y && partLow.y < high.y)
                << language << " over " << part->node().name;
        }
    }
}

// The score stands on a dark pill of its own, as the coins beside it do, so that its digits read over
// a white sky or a city change's fade: a short score and the longest a run reaches print inside the
// pill, at a size read at a glance, and the pill keeps clear of the coins, the multiplier and pause.
TEST_F(RunScreenLayout, TheScoreReadsOnAPillBesideTheCoins) {
    const Ref<IngameScreen> hud = screen->Get<IngameScreen>();
    ASSERT_TRUE(hud && hud->scoreLabel);
    const Ref<Sprite> back = hud->scoreLabel->node().Parent()->Get<Sprite>();
    ASSERT_TRUE(back) << "the score has no back of its own";
    const Ref<Node> coins = screen->FindDeep("jinbi_pill");
    const Ref<Node> multiplier = screen->FindDeep("multiplier");
    const Ref<Node> pause = screen->FindDeep("pause");
    ASSERT_TRUE(coins && multiplier && pause);
    for (const Ref<Node>& other : {coins, multiplier})
        EXPECT_FALSE(Overlapping(*back, *other->Get<Sprite>())) << other->name;
    for (const Ref<Widget>& part : pause->GetAllInChildren<Widget>())
        EXPECT_FALSE(Overlapping(*back, *part)) << "pause";

    const auto [backLow, backHigh] = PlaneBox(*back);
    const float unit = (backHigh.x - backLow.x) / back->size.x;  // World length of a unit.
    for (const int score : {0, 48215, 99999999}) {
        hud->scoreLabel->SetText(IngameScreen::PaddedScore(score));
        const Vec3 middle = hud->scoreLabel->node().Position();
        const Vec2 half = hud->scoreLabel->printedSize() * unit / 2.0f;
        EXPECT_GE(middle.x - half.x, backLow.x) << score;
        EXPECT_LE(middle.x + half.x, backHigh.x) << score;
        EXPECT_GE(middle.y - half.y, backLow.y) << score;
        EXPECT_LE(middle.y + half.y, backHigh.y) << score;
        EXPECT_GE(hud->scoreLabel->finalFontSize(), 30) << score << ": too small to read at a glance";
    }
}

}  // namespace
}  // namespace content
