// Holds the worn power-ups that are running and steps each one's routine once a frame. Game makes one
// and hands it out as GetAttachment.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class CoinMagnet;
class DoubleScoreMultiplier;
class Helmet;
class ICharacterAttachment;
class SuperShoes;

class CharacterAttachmentCollection {
public:
    CharacterAttachmentCollection();

    // Starts a power-up, or restarts one that runs (which keeps its place). Its first step comes with
    // the next Update; the routine of the earlier use is dropped without another step.
    void Add(ICharacterAttachment& modifier);
    bool IsActive(const ICharacterAttachment& modifier) const;
    void PauseInFlypackMode();
    void Resume();
    // Only set the flags; the attachments end at their next step.
    void Stop();
    void StopWithNoEnding();
    // Steps every attachment not paused; those whose routine finished leave in the same call.
    void Update();

    game::Helmet& Helmet() const { return *helmet_; }
    game::SuperShoes& SuperShoes() const { return *superShoes_; }
    game::CoinMagnet& CoinMagnet() const { return *coinMagnet_; }
    game::DoubleScoreMultiplier& DoubleScoreMultiplier() const { return *doubleScoreMultiplier_; }

private:
    std::vector<ICharacterAttachment*> modifiers;  // In the order they were first added.
    std::vector<ICharacterAttachment*> deadModifiers;
    game::Helmet* helmet_;
    game::SuperShoes* superShoes_;
    game::CoinMagnet* coinMagnet_;
    game::DoubleScoreMultiplier* doubleScoreMultiplier_;
};

}  // namespace game
