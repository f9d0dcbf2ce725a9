/*
 * Writes an amount into the machine's label, either the one passed in or the slot's stored count.
 * SetMachine has to be called first, since both overloads read the record without a null test.
 */
#include "machines/production/MachineTextController.h"

#include "engine/ui/Label.h"
#include "machines/catalogue/Machine.h"
#include "machines/production/MachineOutput.h"
#include "state/text/TextUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MachineTextController> kTypes;

constexpr auto kBlank = " ";

}  // namespace

void MachineTextController::Describe(Fields& fields) {
    fields.Required("_textMinedAmount", _textMinedAmount);
}

void MachineTextController::SetMinedAmountText(double countProduct) {
    const bool isSilent = _currentMachine->IsMain() && _currentMachine->GetLVL() > 1;
    // The fraction is dropped before formatting, so 12.9 is passed on as 12.
    _textMinedAmount->SetText(isSilent ? kBlank : TextUtils::FormatShort(std::trunc(countProduct)));
}

void MachineTextController::SetMinedAmountText() {
    const std::int64_t waiting = MachineOutput::Waiting(_currentMachine->GetSubType());
    // Goes through the other overload so that the main machine's blank applies here too.
    if (waiting > 0) return SetMinedAmountText(static_cast<double>(waiting));
    _textMinedAmount->SetText(kBlank);
}

}  // namespace ferrowind
