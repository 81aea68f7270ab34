#include "game/core/language_key.h"
#include "support/app_test.h"

namespace game {
namespace {

TEST(LanguageKeys, EveryKeyHasItsStoredName) {
    ASSERT_EQ(EnumValues<LanguageKey>().size(), 739u);
    EXPECT_EQ(EnumName(LanguageKey{}), "NULL");
    EXPECT_EQ(EnumName(LanguageKey::UI_POPUP_RATE_SUGGESTION_CONTENT), "UI_POPUP_RATE_SUGGESTION_CONTENT");
    EXPECT_EQ(static_cast<int>(LanguageKey::UI_POPUP_RATE_SUGGESTION_CONTENT), 738);
    EXPECT_EQ(ParseEnum<LanguageKey>("MYESTERY_POWERUP_PLUS_MULTIPLIER"),
              LanguageKey::MYESTERY_POWERUP_PLUS_MULTIPLIER);
    EXPECT_EQ(ParseEnum<LanguageKey>("task_popup_refresh_mission_video", true),
              LanguageKey::TASK_POPUP_REFRESH_MISSION_Video);
}

}  // namespace
}  // namespace game
