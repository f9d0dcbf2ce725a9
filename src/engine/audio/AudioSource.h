#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Plays one sound at a time, on unscaled time. It stops when it is disabled, and is mute while the game is paused.
///
///     <AudioSource clip="mine_machinery" loop="true" playOnEnable="true"/>
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, or goes on after `Pause`. Without a clip nothing plays.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// These two are read by `Play`.
    Sound clip;
    bool loop = false;

    /// From 0 to 1. A change to these two is heard from the end of the frame.
    float volume = 1;
    MasterMixerGroup group = MasterMixerGroup::SFX;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;
    void LateUpdate() override;

    float Gain() const;
    void UpdateGain();

    bool _playOnEnable = false;
    bool _gamePaused = false;
    double _endTime = 0;
    std::optional<double> _secondsLeftAtPause;
    std::unique_ptr<Voice> _voice;
};

}  // namespace ferrowind
