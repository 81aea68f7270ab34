// The flourishes of the reward popups, drawn with widgets so that they sit in the interface: rays
// that turn behind a reward, and a burst of confetti that falls and flutters over it.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// Turns its node about z on the real clock, so it also turns while the game is paused.
class UISpin : public Component {
public:
    float degreesPerSecond = 20;

protected:
    void Update() override;
};

// Scraps of paper thrown up from the node's origin, then falling and swaying under gravity until
// they fade. Play throws them again from the start; it runs on the real clock.
class ConfettiBurst : public Component {
public:
    std::vector<Ref<Sprite>> pieces;
    float speed = 900;     // Units per second at the throw.
    float gravity = 1400;  // Units per second squared.
    float lifetime = 2.2f;
    bool playOnEnable = true;
    // At the end of their life the pieces shrink away instead of fading: a half-clear coin over the
    // dimmed scene reads grey, not gold.
    bool shrinkAway = false;

    void Play();
    bool playing() const { return age_ < lifetime; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        Vec2 position{}, velocity{};
        float turn = 0, spin = 0, sway = 0;
    };
    std::vector<Piece> state_;
    float age_ = 1e9f;
};

// Sets the sprite to `name` when the atlas has it, else to `fallback`.
void SetSpriteOr(Sprite& sprite, const std::string& name, const std::string& fallback);

}  // namespace game
