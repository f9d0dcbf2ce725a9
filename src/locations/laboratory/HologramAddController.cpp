/*
 * Draws a missing part and hands it either to the dialog or straight to RecordPart. AddRandomPart
 * itself records nothing; it passes the item and part to the dialog.
 */
#include "locations/laboratory/HologramAddController.h"

#include "core/analytics/AnalyticsUtils.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<HologramAddController> kTypes;

}  // namespace

void HologramAddController::AddRandomPart() const {
    if (const auto part = ConstructorItemUtils::DrawMissingPart()) {
        FerrowindDialogsContainer::InScene()->ShowConstructorDialog(part->GetItemType(), part->GetPartType(), true);
    }
}

void HologramAddController::AddRandomPartWithoutDialog() {
    if (const auto part = ConstructorItemUtils::DrawMissingPart()) RecordPart(part->GetItemType(), part->GetPartType());
}

// Task progress grows by one on each call, even for a part already found, so call it once per
// drawn part. The part itself is marked and saved last.
void HologramAddController::RecordPart(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part) {
    TasksUtils::AppendProgress(TASK_TYPE::FIND_DRAWINGS, 1);
    TasksUtils::BroadcastUpdate(TASK_TYPE::FIND_DRAWINGS);
    AnalyticsUtils::SendGameEvent(AnalyticsUtils::EVENT_TYPE::GETTING_BLUEPRINT);
    ConstructorItemUtils::SetPartState(item, part, CONSTRUCTOR_PART_STATE::FOUND);
}

}  // namespace ferrowind
