#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace ferrowind {

/// The system's sound output; null when there is none. It must outlive the engine, and go before SDL quits.
std::unique_ptr<AudioDevice> OpenSdlAudio();

}  // namespace ferrowind
