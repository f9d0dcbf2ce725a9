/*
 * Lists both analytics components and logs an error whenever the controller is enabled.
 */
#include "core/analytics/Analytics.h"

#include "engine/base/Log.h"

namespace ferrowind {
namespace {

const ComponentTypes<Analytics, AnalyticksController> kTypes;

}  // namespace

void AnalyticksController::OnEnable() {
    Log::Error("AnalyticksController is not implemented");
}

}  // namespace ferrowind
