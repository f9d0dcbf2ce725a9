#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ferrowind {

/// Counts a new session when the game starts after a break, and notes when the player leaves.
class AnalyticsHelper final : public Component {
public:
    bool IsInitialized = false;

private:
    static constexpr int _minutesBetweenSessions = 1;

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }
};

/// Counts play time in steps of game time. The part of a step that has run when the game pauses is lost.
class TaskTimerController final : public Component {
public:
    static constexpr char TASK_TIME_PREF[] = "TaskTimerController.TASK_TIME";
    static constexpr char TOTAL_TIME_PREF[] = "TaskTimerController.TOTAL_TIME";

    /// Minutes in this run, paused or not.
    static inline std::int64_t _screenTime = 0;
    /// For the list of the stores: a load goes on counting, and only a new process starts again from 0.
    static void ForgetScreenTime() { _screenTime = 0; }

private:
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    void LoadCounters();
    void StartCounting();

    /// Seconds.
    std::int64_t _taskTime = 0;
    std::int64_t _totalActiveTime = 0;
    RoutineHandle _counter;
};

}  // namespace ferrowind
