// The red dots on menu buttons that say something can be collected or bought. Each badge kind has
// one value, worked out by an updater registered for it; each dot of a Notification widget shows
// when any kind in its mask is true. Whoever changes what a badge stands for asks for a recompute.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/prelude.h"

namespace game {

enum class NotificationType : std::int32_t {
    AchiementFinished = 0,
    DialyLandingReward = 1,
    TopRunUp = 2,
    CharacterCanUnlock = 3,
    None = 4,  // no kind
};

// A badge widget: dot i is bound to the kinds whose bits are set in ids[i].
class Notification : public Component {
public:
    std::vector<Ref<Node>> dots;
    std::vector<std::int32_t> ids;

    const std::vector<std::int32_t>& GetIds() const { return ids; }
    void SetNotification(int index, bool value);
};

struct NotifucationInfo {
    std::function<bool()> updateNotificationValue;
    bool value = false;
};

class NotificationsObserver {
public:
    static constexpr int kKinds = 4;

    static NotificationsObserver& Instance();

    void RegisterUpdateNotificationValue(NotificationType type, std::function<bool()> update);
    void RegisterNotificationAction(Ref<Node> go);
    void NotifyNotificationDataChange(NotificationType type);
    void NotifyNotificationDataChange(NotificationType type, bool value);
    void NotifyNotificationDataChange();
    bool GetValueByNotificationType(NotificationType type) const;

private:
    static bool HasEntry(NotificationType type);
    void Update(NotificationType type);
    void Refresh(Notification& widget, int index) const;

    std::array<NotifucationInfo, kKinds> notificationData_;
    std::vector<Ref<Notification>> notifications_;
};

// Registers the menu's badge updaters when it is created.
class NotificationController : public Component {
public:
    void Awake() override;

    static bool CanShowCharacterTip();
    static bool DailyLandingPayOut();
};

}  // namespace game
