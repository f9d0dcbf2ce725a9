#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class AudioSource;

/// Plays short sounds by name on a few reused sources. When all are busy, the oldest sound is cut off.
class SoundPlayer final : public Component {
public:
    /// Gives the source used, or null while effects are off. An unknown name plays silence.
    AudioSource* PlaySound(std::string_view soundName, MasterMixerGroup masterMixerGroup = MasterMixerGroup::SFXCONST,
                           float volume = 1);

    /// The player's saved switch for effects, which is not the component's own.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    void StopPlayingSounds();
    void StopLoops();

private:
    static constexpr std::size_t kSourceCount = 5;

    void OnCreate() override;
    AudioSource& TakeSource();

    /// The most recently used first.
    std::array<Ref<AudioSource>, kSourceCount> _sources;
    bool _enabled = false;
};

}  // namespace ferrowind
