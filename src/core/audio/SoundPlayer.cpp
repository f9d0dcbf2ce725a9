/*
 * Plays named effects on a small fixed set of sources kept in order of use. A request takes a
 * source, moves it to the front, then sets its clip, group and volume before playing. The switch
 * for effects is loaded on creation, and while it is off no source is taken.
 */
#include "core/audio/SoundPlayer.h"

#include <algorithm>

#include "core/audio/AudioMixerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/Preferences.h"

namespace ferrowind {
namespace {

const ComponentTypes<SoundPlayer> kTypes;

constexpr char kEnabledKey[] = "SoundPlayer_enabled";

}  // namespace

void SoundPlayer::OnCreate() {
    _enabled = Preferences::GetInt(kEnabledKey, 1) == 1;
    for (auto& source : _sources) source = GetNode().Add<AudioSource>();
}

AudioSource* SoundPlayer::PlaySound(std::string_view soundName, MasterMixerGroup masterMixerGroup, float volume) {
    if (!_enabled) return nullptr;
    AudioSource& source = TakeSource();
    source.clip = Sound::Find(soundName);
    if (!source.clip) Log::Warning("There is no sound called \"{}\"", soundName);
    source.group = AudioMixerController::GetMixerGroup(masterMixerGroup);
    source.volume = volume;
    source.Play();
    return &source;
}

AudioSource& SoundPlayer::TakeSource() {
    // A source set to loop counts as busy even when it is not playing.
    const auto idle = [](const AudioSource* source) { return !source->IsPlaying() && !source->loop; };
    // The search leaves out the last source, so when the others are all busy the result is that
    // last one, the least recently used, whether idle or not.
    const auto chosen = std::find_if(_sources.begin(), _sources.end() - 1, idle);
    // Moves the chosen source to the front and shifts those before it back by one: A B C D E with
    // C chosen becomes C A B D E.
    std::rotate(_sources.begin(), chosen, chosen + 1);
    AudioSource& source = *_sources.front();
    source.Stop();
    // Clears a loop left by the previous use, which would otherwise make a short sound repeat.
    source.loop = false;
    return source;
}

void SoundPlayer::SetEnabled(bool enabled) {
    _enabled = enabled;
    Preferences::SetInt(kEnabledKey, enabled ? 1 : 0);
    Preferences::Save();
    if (!enabled) StopPlayingSounds();
}

void SoundPlayer::StopPlayingSounds() {
    for (const auto& source : _sources) source->Stop();
}

void SoundPlayer::StopLoops() {
    for (const auto& source : _sources) {
        // The exchange clears the flag and tells whether it was set, so sounds that do not loop
        // play on.
        if (std::exchange(source->loop, false)) source->Stop();
    }
}

}  // namespace ferrowind
