/*
 * Lights a row of level pips up to a given level.
 */
#include "ui/hud/IndicatorsController.h"

namespace ferrowind {
namespace {

const ComponentTypes<IndicatorsController> kTypes;

}  // namespace

void IndicatorsController::Describe(Fields& fields) {
    fields.Optional("_indicators", _indicators);
}

void IndicatorsController::SetLVL(int lvl) {
    // With five pips, level 3 shows indices 0 to 2; zero or less hides them all.
    for (int index = 0; const auto& pip : _indicators) pip->SetActive(index++ < lvl);
}

}  // namespace ferrowind
