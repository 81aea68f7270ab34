// The raft, worn until the run ends or the mine takes it; it has no timer.
#pragma once

#include "game/powerups/character_attachment.h"
#include "game/prelude.h"

namespace game {

class Raft : public ICharacterAttachment {
public:
    static Raft& Instance() { return Shared<Raft>(); }

    Routine Begain() override;
    void Pause() override;
    void Reset() override;
    void Resume() override;
    bool ShouldPauseInFlypack() const override { return true; }

    bool IsActive = false;
    // The raft model handed to the runner model. When the scene gives none, a bare node stands in,
    // so that a ride never hands on an empty model.
    Ref<Node> raft;
    Event<Ref<Node>> OnSwitchToRoft;
    Event<> _OnEndRaft;
};

}  // namespace game
