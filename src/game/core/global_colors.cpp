/*
 * Maps a kind of shared button to its colours; Custom yields a scheme with no colour set.
 */
#include "game/core/global_colors.h"

namespace game {

ButtonColorScheme GlobalColors::GetButtonColorScheme(ButtonType type, std::string_view asker) {
    switch (type) {
        case ButtonType::Custom: return {};
        case ButtonType::Primary:
            // The values fill ButtonColorScheme by position, so they must follow its field order,
            // with the colour at rest last.
            return {PRIMARY_ACTION_COLOR_LIGHT, PRIMARY_ACTION_COLOR_SELECTED,
                    PRIMARY_ACTION_COLOR_UNAVAILABLE, PRIMARY_ACTION_COLOR};
        case ButtonType::Tertiary:
            return {TERTIARY_ACTION_COLOR_LIGHT, TERTIARY_ACTION_COLOR_SELECTED,
                    TERTIARY_ACTION_COLOR_UNAVAILABLE, TERTIARY_ACTION_COLOR};
        case ButtonType::Footer_shop:
            return {FOOTER_ACTION_COLOR_LIGHT, FOOTER_ACTION_COLOR_SELECTED, FOOTER_ACTION_COLOR_UNAVAILABLE,
                    FOOTER_ACTION_COLOR};
    }
    // Reached only by a value outside the named kinds, as each of those returns above.
    Log::Error("No color scheme for button type: {} {}", static_cast<int>(type), asker);
    return {};
}

}  // namespace game
