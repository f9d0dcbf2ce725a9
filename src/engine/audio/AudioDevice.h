#pragma once

#include <filesystem>
#include <memory>

namespace ferrowind {

/// The rate at which every sound is rendered, in mono and 16 bits.
inline constexpr int kSampleRate = 32000;

/// One playing of a sound. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    /// From 0 to 1.
    virtual void SetGain(float gain) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Makes sounds heard. The game never asks it anything, so it plays the same with a device and without one.
class AudioDevice {
public:
    /// Sound goes to a device for as long as it exists.
    AudioDevice() { _current = this; }
    virtual ~AudioDevice() { _current = nullptr; }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice* Current() { return _current; }

    /// Null when the sound cannot be played.
    virtual std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, float gain) = 0;

private:
    static inline AudioDevice* _current = nullptr;
};

}  // namespace ferrowind
