#pragma once

#include "engine/input/Input.h"

namespace ferrowind {

class InputUtils {
public:
    /// Switches every tap and drag of the interface on or off.
    static void EnableInput(bool enable) { Input::SetEnabled(enable); }
};

}  // namespace ferrowind
