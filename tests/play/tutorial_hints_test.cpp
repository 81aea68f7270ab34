// A new player's tutorial run, swiped through as a player following its hints would: each lesson's
// words must be on the message bar while there is still time to read them and act, not queued
// behind the praise for the lesson before until the runner is already at the obstacle.
#include <map>

#include "engine/widgets/label.h"
#include "game/core/strings.h"
#include "game/ui/ui_message_helper.h"
#include "game/ui/ui_slider_in_controller.h"
#include "play/play_journey.h"

namespace content {
namespace {

using engine::Label;
using engine::Ref;
using game::Strings;

// The lessons of the tutorial track and the obstacle each is for, along the track.
struct Lesson {
    const char* text;
    float obstacleZ;
};
constexpr Lesson kLessons[] = {
    {"TUTORIAL_SWIPE_UP", 500},
    {"TUTORIAL_SWIPE_DOWN", 1100},
    {"TUTORIAL_SWIPE_SIDE", 1600},
    {"TUTORIAL_RAMP", 2150},
};
// About a second and a half at the tutorial's speed: time to read a line and swipe.
constexpr float kLeastLead = 150;

constexpr float kPastTheRamp = 23;
constexpr float kStep = 0.1f;

using TutorialHints = PlayJourney;

TEST_F(TutorialHints, EveryLessonIsReadWellBeforeItsObstacle) {
    Start();
    Do("until FrontUI 10");
    Do("wait 1");
    Do("tap start");
    const double tapped = State()["time"].get<double>();
    std::map<std::string, float> firstShownAt;
    const TutorialSwipe* next = std::begin(kTutorialSwipes);
    for (;;) {
        const nlohmann::json state = State();
        const double since = state["time"].get<double>() - tapped;
        if (since > kPastTheRamp) break;
        if (next != std::end(kTutorialSwipes) && since >= next->at)
            Do(std::string("swipe ") + (next++)->direction);
        const Ref<game::UISliderInController> banners = game::UISliderInController::Instance();
        const Ref<game::UIMessageHelper> bar =
            banners ? banners->messageHelper : Ref<game::UIMessageHelper>();
        const Ref<Label> line = bar ? bar->node().GetInChildren<Label>() : Ref<Label>();
        if (line && !line->text().empty()) firstShownAt.try_emplace(line->text(), state["z"].get<float>());
        Do("wait " + std::to_string(kStep));
    }
    EXPECT_FALSE(State()["dead"].get<bool>());
    for (const Lesson& lesson : kLessons) {
        const std::string words = Strings::Get(lesson.text);
        const auto shown = firstShownAt.find(words);
        ASSERT_NE(shown, firstShownAt.end()) << words;
        EXPECT_GE(lesson.obstacleZ - shown->second, kLeastLead) << words << " shown at z " << shown->second;
    }
}

}  // namespace
}  // namespace content
