// The interface of a power-up the runner wears for a while (hoverboard, magnet, super shoes, score
// doubler, raft): a plain object, one for the process, doing its work in a routine that only
// CharacterAttachmentCollection steps.
#pragma once

#include "game/prelude.h"

namespace game {

// The request to end an attachment, read by its routine at each step.
enum class StopFlag { DONT_STOP = 0, STOP = 1, STOP_NO_ENDING = 2 };

class ICharacterAttachment : public Tracked {
public:
    // A new routine for one use; building it does nothing, its first step is the start work.
    virtual Routine Begain() = 0;
    // Marks it paused, and hides its model where it has one.
    virtual void Pause() = 0;
    // Prepares an attachment that is already running for a restart.
    virtual void Reset() = 0;
    virtual void Resume() = 0;
    // Whether the flight-like states pause it.
    virtual bool ShouldPauseInFlypack() const = 0;

    Routine Current;      // The routine being stepped.
    bool Paused = false;  // While set the collection does not step it.
    StopFlag Stop = StopFlag::DONT_STOP;

protected:
    ~ICharacterAttachment() = default;
};

}  // namespace game
