#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Sets the mixer's groups from the player's volume settings, which run from 0 to 1.
class AudioMixerController final : public Component {
public:
    using MasterMixerGroup = ferrowind::MasterMixerGroup;

    static constexpr char kEffectsVolumeKey[] = "sfx_volume";
    static constexpr char kMusicVolumeKey[] = "music_volume";

    static MasterMixerGroup GetMixerGroup(MasterMixerGroup masterMixerGroup);

    /// From a setting to decibels: 1 gives 0, and 0 gives -100.
    static float ValueToVolume(float value);

    /// `volume` is in decibels.
    static void SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume);

    /// Brings the group back to its saved volume over `time` seconds.
    void SetSlowUnMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time);

    /// Applies the saved volumes.
    static void SoundPlayerInitialize();

private:
    void Start() override { SoundPlayerInitialize(); }
};

}  // namespace ferrowind
