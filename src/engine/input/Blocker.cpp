#include "engine/input/Blocker.h"

namespace ferrowind {

const ComponentTypes<Blocker> kTypes;

}  // namespace ferrowind
