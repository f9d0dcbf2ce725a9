#include "core/bus/SignalBus.h"
