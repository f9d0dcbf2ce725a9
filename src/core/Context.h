#pragma once

#include "core/bus/SignalBus.h"

namespace ferrowind {

class DataHelper;

/// The service locator.
class Context {
public:
    static inline ferrowind::DataHelper* DataHelper = nullptr;

    /// Whether the offline income has been looked at since the process began.
    static inline bool IsTakePassiveMining = false;
};

}  // namespace ferrowind
