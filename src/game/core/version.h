// Compares the installed version with the one the remote configuration publishes: offers the update
// while they differ, and once the update is installed, hands out its reward.
#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

class Version : public Component {
public:
    static constexpr float kCheckDelay = 3;  // Seconds of game time after creation.

    // The update notice, hidden until an update is found.
    Ref<Node> child;

    // Queues the update popup: offering the update when true, rewarding an installed one when false.
    // The screens wire it once they exist.
    static std::function<void(bool showUpdate)>& queueUpdatePopup();

    void Check();
    void CheckUpdate();
    void CancelUpdate();
    void GetReward();
    void ShowUpdate();

private:
    void Awake() override;
    Routine CheckWhenLoaded();
};

}  // namespace game
