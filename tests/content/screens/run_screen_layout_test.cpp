#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "game/core/strings.h"
#include "game/platform/record_help.h"
#include "game/ui/highest_score_helper.h"
#include "support/gl_test.h"
#include "support/widget_boxes.h"

namespace content {
namespace {

// The run's screen as its template lays it out on a phone's portrait view.
class RunScreenLayout : public GlTest {
protected:
    RunScreenLayout() {
        Draw(540, 960);
        Strings::SetLanguage("english");
        RegisterScreens(Resources::Instance());
        BuildInterface(false);
        Step();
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

}  // namespace
}  // namespace content
