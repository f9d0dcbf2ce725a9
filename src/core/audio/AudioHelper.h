#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/audio/AudioTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Sound.h"
#include "engine/content/Setup.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class AudioSource;

struct SoundsSetup {
    struct Entry {
        void Describe(Fields& fields);

        SOUND sound{};
        Sound clip;
    };

    static constexpr std::string_view kFile = "sounds";

    void Describe(Fields& fields) { fields.Required("_sounds", _sounds); }

    /// Empty for a sound that has no entry.
    Sound GetClip(SOUND sound) const;

    std::vector<Entry> _sounds;
};

/// Plays sounds by identifier. A held sound has a source of its own, until it is dropped or the scene changes.
class AudioHelper final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_soundsMixerGroup", _soundsMixerGroup); }

    /// Does nothing when the sound is already held.
    void PlayAndSave(SOUND sound, float volume, bool loop);
    void DestroySound(SOUND sound);

    /// Once, on a source that all such sounds share.
    void PlaySound(SOUND sound, float volume);

    /// Drops every held sound.
    void Initialize();

private:
    void OnCreate() override;
    void Start() override;
    void Play(AudioSource& source, SOUND sound, float volume) const;

    Setup<SoundsSetup> _soundsSetup;
    MasterMixerGroup _soundsMixerGroup = MasterMixerGroup::MUSIC;
    Ref<AudioSource> _soundsSource;
    std::map<SOUND, Ref<AudioSource>> _savedSounds;
};

}  // namespace ferrowind
