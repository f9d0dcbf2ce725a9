/*
 * Tracks sessions and active play time. One component marks the start of a break on pause or quit,
 * and on creation decides from the length of the break whether a new session began. The other
 * advances two counters in memory on a repeating timer, stores them when play pauses or ends, and
 * loads them again on resume.
 */
#include "core/analytics/PlayTrackers.h"

#include "core/Context.h"
#include "core/cloud/SavingHalper.h"
#include "core/save/DataHelper.h"
#include "core/session/SessionUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<AnalyticsHelper, TaskTimerController> kTypes;

constexpr int kStepSeconds = 5;
constexpr float kMinute = 60;

}  // namespace

void AnalyticsHelper::OnCreate() {
    // The break must be longer than the limit: a value of exactly 1 continues the old session.
    if (SessionUtils::GetPauseDurationMinutes() > _minutesBetweenSessions) SessionUtils::AppendSessionsCount();
    IsInitialized = true;
}

void AnalyticsHelper::OnPause(bool paused) {
    if (paused) SessionUtils::SetPauseStartTime();
}

void TaskTimerController::Start() {
    LoadCounters();
    StartCounting();
    Timers::Every(WhileEnabled(), kMinute, kMinute, [] { ++_screenTime; });
    // Without this reload, the next pause would write the old counters over the data just applied.
    SavingHalper::OnDataApplied.Add(this, [this] { LoadCounters(); });
}

void TaskTimerController::OnPause(bool paused) {
    // Only while it counts are the counters here newer than the saved ones.
    if (_counter.Running()) {
        Context::DataHelper->SetLong(TASK_TIME_PREF, _taskTime);
        Context::DataHelper->SetLong(TOTAL_TIME_PREF, _totalActiveTime);
        _counter.Stop();
    }
    if (paused) return;
    LoadCounters();
    StartCounting();
}

void TaskTimerController::LoadCounters() {
    _taskTime = Context::DataHelper->GetLong(TASK_TIME_PREF);
    _totalActiveTime = Context::DataHelper->GetLong(TOTAL_TIME_PREF);
}

void TaskTimerController::StartCounting() {
    // An earlier timer left running would add its own 5 seconds to each step and double the count.
    _counter.Stop();
    _counter = Timers::Every(WhileEnabled(), kStepSeconds, kStepSeconds, [this] {
        _taskTime = SaturatingAdd(_taskTime, kStepSeconds);
        _totalActiveTime = SaturatingAdd(_totalActiveTime, kStepSeconds);
    });
}

}  // namespace ferrowind
