#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace ferrowind {
namespace {

constexpr int kChannels = 32;
constexpr int kBufferSamples = 512;
/// Cutting a wave off in mid-swing would click.
constexpr int kStopFadeMilliseconds = 80;

/// Holds a mixer channel from its start until it is destroyed, also after its sound has ended.
class SdlVoice final : public Voice {
public:
    SdlVoice(int channel, bool& held) : _channel(channel), _held(held) { _held = true; }

    ~SdlVoice() override {
        if (Mix_Paused(_channel) || !Mix_FadeOutChannel(_channel, kStopFadeMilliseconds)) Mix_HaltChannel(_channel);
        _held = false;
    }

    void SetGain(float gain) override { Mix_Volume(_channel, Saturate<int>(std::round(gain * MIX_MAX_VOLUME))); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

private:
    int _channel;
    bool& _held;
};

class SdlAudio final : public AudioDevice {
public:
    SdlAudio() { Mix_AllocateChannels(kChannels); }

    ~SdlAudio() override {
        _chunks.clear();
        Mix_CloseAudio();
    }

    std::unique_ptr<Voice> Play(const std::filesystem::path& file, bool loop, float gain) override {
        Mix_Chunk* chunk = Load(file);
        if (!chunk) return nullptr;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (_held[channel] || Mix_Playing(channel)) continue;
            auto voice = std::make_unique<SdlVoice>(channel, _held[channel]);
            voice->SetGain(gain);
            Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
            return voice;
        }
        return nullptr;
    }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    /// A file is read when it is first played.
    Mix_Chunk* Load(const std::filesystem::path& file) {
        const auto [entry, added] = _chunks.try_emplace(file);
        if (added) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) Log::Warning("Cannot load {}: {}", file.string(), Mix_GetError());
        }
        return entry->second.get();
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, FreeChunk>> _chunks;
    std::array<bool, kChannels> _held{};
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
    // The mixer runs in the files' own format, so that loading one converts nothing.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning("The game will be silent: {}", Mix_GetError());
        return nullptr;
    }
    return std::make_unique<SdlAudio>();
}

}  // namespace ferrowind
