#pragma once

#include <string>

#include "engine/base/Clock.h"

namespace ferrowind {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    /// In local time.
    Ticks deliveryTime = 0;
};

/// Reminders that the system shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Also those of earlier runs.
    virtual void CancelAll() = 0;
};

}  // namespace ferrowind
