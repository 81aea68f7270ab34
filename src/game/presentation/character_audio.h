// The runner's own sounds: the swoosh of a lane change, jump, roll, landing and stumble sounds, the
// turbo headstart and the score booster's chime, all played by name through the audio player. It sits
// beside the runner and subscribes to its events when it starts; the reactions below are handed what
// they need to choose.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "game/run/character_types.h"

namespace game {

class Character;
class Game;
class Helmet;

class CharacterAudio : public Component {
public:
    Ref<Character> character;
    Ref<Game> game;
    Helmet* helmet = nullptr;
    // Clip names by the name of the runner's stumble kind; filled when the component starts.
    std::map<std::string, std::string, std::less<>> stumbleClips;

    // A copy from the pool at the runner's place, so quick lane changes overlap.
    void ChangedTrack(Vec3 runnerPosition);
    void Jumped(bool hasSuperShoes);
    void Rolled();
    void Landed(bool isRolling, bool helmetActive, bool isAboveGround);
    // Any kind without a clip of its own sounds as the plain stumble.
    void Stumbled(std::string_view stumbleType);
    void TurboHeadstartInput();
    void ScoreBoostActivated();

protected:
    void Start() override;

private:
    static void Play(std::string_view name);
    void OnChangeTrack(OnChangeTrackDirection direction);
    void OnJump();
    void OnLanding(Node& ground);
    void OnStumble(StumbleType type, StumbleHorizontalHit horizontal, StumbleVerticalHit vertical,
                   const std::string& colliderName);
};

}  // namespace game
