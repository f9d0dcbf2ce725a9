/*
 * Polls from the moment it starts until analytics reports itself initialized, then stops its own
 * routine before handing over, so one start leads to one hand-over.
 */
#include "core/config/RemoteController.h"

#include "core/analytics/AnalyticsUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<RemoteController> kTypes;

constexpr float kCheckInterval = 1;

}  // namespace

void RemoteController::Start() {
    _check = Every(kCheckInterval, kCheckInterval, [this] { CheckService(); });
}

void RemoteController::CheckService() {
    if (!AnalyticsUtils::Initialized) return;
    _check.Stop();
    AnalyticsUtils::InitializeRemoteConfig();
}

}  // namespace ferrowind
