/*
 * Keeps a single time in the save and holds no copy in memory, so each read asks DataHelper again.
 */
#include "progression/events/EventSceneStay.h"

#include "core/Context.h"
#include "core/save/DataHelper.h"

namespace ferrowind {
namespace {

constexpr auto kLastStayKey = "LAST_ACTIVE_EVENT_SCENE_TIME";

}  // namespace

Ticks EventSceneStay::GetLastActiveEventSceneTime() {
    return Context::DataHelper->GetLong(kLastStayKey);
}

void EventSceneStay::SetLastActiveEventSceneTime(Ticks ticks) {
    Context::DataHelper->SetLong(kLastStayKey, ticks);
}

}  // namespace ferrowind
