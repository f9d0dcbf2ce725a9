#pragma once

#include "ui/dialogs/Dialog.h"

namespace ferrowind {

/// Asks before the game quits.
class ExitDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Button> _exitButton;
};

}  // namespace ferrowind
