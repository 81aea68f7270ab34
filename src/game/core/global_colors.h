// The colours of the shared button look: each kind of button has a colour for pressed, selected and
// unavailable, and the one it shows at rest.
#pragma once

#include <optional>
#include <string_view>

#include "game/prelude.h"

namespace game {

// The kinds of the shared button look; the button component names them as its own.
enum class ButtonType { Custom, Primary, Tertiary, Footer_shop };

// A colour that is not set leaves the button's own.
struct ButtonColorScheme {
    std::optional<Color> light;
    std::optional<Color> selected;
    std::optional<Color> unavailable;
    std::optional<Color> original;
};

struct GlobalColors {
    static constexpr Color PRIMARY_ACTION_COLOR = Color::Bytes(70, 157, 43, 255);
    static constexpr Color PRIMARY_ACTION_COLOR_LIGHT = Color::Bytes(139, 194, 62, 255);
    static constexpr Color PRIMARY_ACTION_COLOR_SELECTED = Color::Bytes(54, 137, 190, 255);
    static constexpr Color PRIMARY_ACTION_COLOR_UNAVAILABLE = Color::Bytes(118, 118, 118, 255);
    static constexpr Color TERTIARY_ACTION_COLOR = Color::Bytes(54, 137, 190, 255);
    static constexpr Color TERTIARY_ACTION_COLOR_LIGHT = Color::Bytes(183, 227, 245, 112);
    static constexpr Color TERTIARY_ACTION_COLOR_SELECTED = Color::Bytes(54, 137, 190, 255);
    static constexpr Color TERTIARY_ACTION_COLOR_UNAVAILABLE = Color::Bytes(118, 118, 118, 255);
    static constexpr Color FOOTER_ACTION_COLOR = Color::Bytes(239, 239, 239, 255);
    static constexpr Color FOOTER_ACTION_COLOR_LIGHT = Color::Bytes(255, 255, 255, 255);
    static constexpr Color FOOTER_ACTION_COLOR_SELECTED = Color::Bytes(255, 174, 0, 255);
    static constexpr Color FOOTER_ACTION_COLOR_UNAVAILABLE = Color::Bytes(118, 118, 118, 255);

    // A kind without a scheme logs an error naming `asker` and gives the empty scheme of Custom.
    static ButtonColorScheme GetButtonColorScheme(ButtonType type, std::string_view asker);
};

}  // namespace game
