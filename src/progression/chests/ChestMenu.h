#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class ButtonsViewController;

/// The chests tab of the profile.
class ChestMenu final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide() { GetNode().SetActive(false); }

private:
    /// Its button stays grey, since each card opens its own chest.
    Ref<ButtonsViewController> _buttonsViewController;
};

}  // namespace ferrowind
