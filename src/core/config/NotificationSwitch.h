#pragma once

#include "engine/content/Preferences.h"

/// Whether the player wants reminders on this device. They are on until switched off.
namespace ferrowind::NotificationSwitch {

inline constexpr char kKey[] = "notification_value";

inline bool IsOn() {
    return Preferences::GetInt(kKey, 1) != 0;
}

inline void Set(bool isOn) {
    Preferences::SetInt(kKey, isOn ? 1 : 0);
}

}  // namespace ferrowind::NotificationSwitch
