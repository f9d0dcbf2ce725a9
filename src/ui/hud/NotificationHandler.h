#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class Image;

NAMED_ENUM(NotificationMarker, NONE = 0, COSTUME = 1, TASK = 5, FREE_DIAMONDS = 10, FIRST_BUY_CHEST = 15)

/// A `SHOW` badge stays for as long as something is pending. A `HIDE` badge blinks once, and for a costume or a task
/// that counts as having seen it.
NAMED_ENUM(NotificationMarkerState, SHOW = 0, HIDE = 1)

/// A badge that tells the player that something waits. The badges are also what saves their marker's flag, so the
/// HUD keeps one of each marker enabled.
class NotificationHandler final : public Component {
public:
    /// The saved flags: 1 while the marker is pending, 0 or never written when nothing is.
    static constexpr char STR_NOTIFICATION_COSTUME[] = "NOTIFICATION_COSTUME_CHANGED";
    static constexpr char STR_NOTIFICATION_TASK[] = "NOTIFICATION_TASK_CHANGED";
    static constexpr char STR_NOTIFICATION_FREE_DIAMOND[] = "NOTIFICATION_FREE_DIAMOND";
    static constexpr char STR_NOTIFICATION_FIRST_BUY_CHEST[] = "NOTIFICATION_FIRST_BUY_CHEST";

    void Describe(Fields& fields) override;

    NotificationMarker Marker() const { return _notificationMarker; }

private:
    void OnEnable() override;
    void Start() override;

    void SaveNotification();
    void DeleteNotification();
    void Check();
    Routine Blink();
    void Activate(bool value);

    Ref<Image> _notificationIcon;
    NotificationMarker _notificationMarker = NotificationMarker::NONE;
    NotificationMarkerState _notificationMarkerState = NotificationMarkerState::SHOW;
};

}  // namespace ferrowind
