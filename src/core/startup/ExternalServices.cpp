/*
 * Keeps the first component and its game services handler within reach through static references,
 * and turns away one created while `instance` is set.
 */
#include "core/startup/ExternalServices.h"

#include "core/social/GameServicesHandler.h"

namespace ferrowind {
namespace {

const ComponentTypes<ExternalServices> kTypes;

}  // namespace

void ExternalServices::OnCreate() {
    Redundant = instance != nullptr;
    if (Redundant) return GetNode().Destroy();

    instance = this;
    GameServicesHandler = Get<ferrowind::GameServicesHandler>();
    GetNode().KeepAcrossScenes();
}

}  // namespace ferrowind
