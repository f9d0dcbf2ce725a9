/*
 * Plays a sound through the current device, if there is one, while keeping its own account of when
 * the sound ends. Whether it is playing follows from that end time and the unscaled clock alone,
 * so a missing device changes nothing. The voice is only told about pauses and gain.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"

namespace ferrowind {
namespace {

const ComponentTypes<AudioSource> kTypes;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("group", group);
    fields.Optional("playOnEnable", _playOnEnable);
}

void AudioSource::Play() {
    if (const auto secondsLeft = std::exchange(_secondsLeftAtPause, std::nullopt)) {
        _endTime = Time::UnscaledNow() + *secondsLeft;
        if (_voice) _voice->SetPaused(false);
        return;
    }
    Stop();
    if (!clip || !Running()) return;
    _endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.Duration();
    if (AudioDevice* device = AudioDevice::Current()) _voice = device->Play(clip.File(), loop, Gain());
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // A 10 second sound paused after 4 keeps 6, which `Play` adds to the time at which it goes on.
    // A loop keeps infinity.
    _secondsLeftAtPause = std::exchange(_endTime, 0) - Time::UnscaledNow();
    if (_voice) _voice->SetPaused(true);
}

void AudioSource::Stop() {
    _endTime = 0;
    _secondsLeftAtPause.reset();
    _voice.reset();
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < _endTime;
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnPause(bool paused) {
    _gamePaused = paused;
    UpdateGain();
}

void AudioSource::LateUpdate() {
    // A paused sound also counts as not playing, but needs its voice to go on.
    if (!IsPlaying() && !_secondsLeftAtPause) _voice.reset();
    UpdateGain();
}

float AudioSource::Gain() const {
    return _gamePaused ? 0 : Clamp01(volume * AudioMixer::Gain(group));
}

void AudioSource::UpdateGain() {
    if (_voice) _voice->SetGain(Gain());
}

}  // namespace ferrowind
