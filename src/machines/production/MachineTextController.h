#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;
class SecondaryMachine;

/// The amount written on a machine's bar. The main machine's is blank from level 2.
class MachineTextController final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMachine(const SecondaryMachine& currentMachine) { _currentMachine = &currentMachine; }
    void SetMinedAmountText(double countProduct);
    /// The slot's waiting amount, or a blank for none.
    void SetMinedAmountText();

private:
    Ref<Label> _textMinedAmount;
    const SecondaryMachine* _currentMachine = nullptr;
};

}  // namespace ferrowind
