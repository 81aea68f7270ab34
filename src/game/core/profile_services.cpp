#include "game/core/profile_services.h"

#include "game/economy/tasks_manager.h"

namespace game {

void ProfileServices::PlayerDidThis(TaskTarget target, int magnitude) const {
    if (playerDidThis) {
        playerDidThis(target, magnitude);
    } else {
        TasksManager::Instance().PlayerDidThis(target, magnitude, -1);
    }
}

void ProfileServices::RemoveProgressForThis(TaskTarget target) const {
    if (removeProgressForThis) {
        removeProgressForThis(target);
    } else {
        TasksManager::Instance().RemoveProgressForThis(target);
    }
}

}  // namespace game
