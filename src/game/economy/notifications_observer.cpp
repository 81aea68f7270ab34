/*
 * Keeps one boolean per badge kind and switches the dots of the registered widgets to match. A
 * notify call recomputes or sets the value of a kind, then goes through the widgets and redraws
 * the dots whose mask holds that kind. Registering an updater or a widget redraws nothing, so a
 * notify call has to follow before the dots are right.
 */
#include "game/economy/notifications_observer.h"

#include "game/core/player_info.h"

namespace game {

// ids may be longer than dots, so an index without a dot, or with a null one, is ignored.
void Notification::SetNotification(int index, bool value) {
    if (index < 0 || index >= static_cast<int>(dots.size())) return;
    if (const Ref<Node>& dot = dots[static_cast<std::size_t>(index)]) dot->SetActive(value);
}

NotificationsObserver& NotificationsObserver::Instance() {
    return Shared<NotificationsObserver>();
}

// None equals kKinds and has no slot, so this check must come before the array is indexed with a
// caller's type.
bool NotificationsObserver::HasEntry(NotificationType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kKinds;
}

void NotificationsObserver::RegisterUpdateNotificationValue(NotificationType type,
                                                            std::function<bool()> update) {
    if (HasEntry(type))
        notificationData_[static_cast<std::size_t>(type)].updateNotificationValue = std::move(update);
}

void NotificationsObserver::RegisterNotificationAction(Ref<Node> go) {
    if (!go) return;
    if (const Ref<Notification> widget = go->Get<Notification>()) notifications_.push_back(widget);
}

// Does no range check of its own; callers pass a checked kind. A kind without an updater keeps its
// last value.
void NotificationsObserver::Update(NotificationType type) {
    NotifucationInfo& info = notificationData_[static_cast<std::size_t>(type)];
    if (info.updateNotificationValue) info.value = info.updateNotificationValue();
}

// Mask 9 has bits 0 and 3 set, so its dot shows when AchiementFinished or CharacterCanUnlock is
// true. Mask 0 leaves the dot off, and bits from 4 up are ignored.
void NotificationsObserver::Refresh(Notification& widget, int index) const {
    const std::int32_t mask = widget.ids[static_cast<std::size_t>(index)];
    bool lit = false;
    for (int kind = 0; kind < kKinds; ++kind)
        if (mask & (1 << kind)) lit = lit || notificationData_[static_cast<std::size_t>(kind)].value;
    widget.SetNotification(index, lit);
}

void NotificationsObserver::NotifyNotificationDataChange(NotificationType type) {
    if (!HasEntry(type)) return;
    Update(type);
    NotifyNotificationDataChange(type, notificationData_[static_cast<std::size_t>(type)].value);
}

void NotificationsObserver::NotifyNotificationDataChange(NotificationType type, bool value) {
    if (!HasEntry(type)) return;
    // Stored first because Refresh reads it back. Dots are worked out again rather than set to
    // `value`: with mask 9, turning kind 3 off keeps the dot lit while kind 0 is true.
    notificationData_[static_cast<std::size_t>(type)].value = value;
    for (const Ref<Notification>& widget : notifications_) {
        if (!widget) continue;
        for (int i = 0; i < static_cast<int>(widget->ids.size()); ++i)
            if (widget->ids[static_cast<std::size_t>(i)] & (1 << static_cast<int>(type))) Refresh(*widget, i);
    }
}

void NotificationsObserver::NotifyNotificationDataChange() {
    // Every kind is updated before any dot is drawn, since one mask can combine several.
    for (int kind = 0; kind < kKinds; ++kind) Update(static_cast<NotificationType>(kind));
    for (const Ref<Notification>& widget : notifications_) {
        if (!widget) continue;
        for (int i = 0; i < static_cast<int>(widget->ids.size()); ++i) Refresh(*widget, i);
    }
}

bool NotificationsObserver::GetValueByNotificationType(NotificationType type) const {
    return HasEntry(type) && notificationData_[static_cast<std::size_t>(type)].value;
}

void NotificationController::Awake() {
    NotificationsObserver& observer = NotificationsObserver::Instance();
    observer.RegisterUpdateNotificationValue(NotificationType::AchiementFinished,
                                             [] { return PlayerInfo::Instance().GetAllAchievementAward(); });
    observer.RegisterUpdateNotificationValue(NotificationType::CharacterCanUnlock, &CanShowCharacterTip);
    // With this updater a recompute turns TopRunUp off again after it was set through the overload
    // that takes a value.
    observer.RegisterUpdateNotificationValue(NotificationType::TopRunUp, [] { return false; });
}

bool NotificationController::CanShowCharacterTip() {
    PlayerInfo& player = PlayerInfo::Instance();
    return player.CanUnlockCharacterOrCTheme() || player.CanUnlockHelm() || player.CanIncreasePowerup();
}

bool NotificationController::DailyLandingPayOut() {
    PlayerInfo& player = PlayerInfo::Instance();
    bool isToday = false;
    player.GetDailyLandingDaysInRow(isToday);
    return player.DailyLandingPayOut();
}

}  // namespace game
