#pragma once

#include <memory>
#include <vector>

#include "tutorials/progress/FAQ.h"

namespace ferrowind {

/// The rows of all six branches, none finished, in the order of play. Each branch ends in a closing row that is
/// never finished: the branch is done when only that one is left.
std::vector<std::shared_ptr<FAQ>> MakeStepTable();

}  // namespace ferrowind
