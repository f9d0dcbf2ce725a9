/*
 * Runs one looping source for each channel and remembers the channel's last request, so that an
 * identical one leaves the track alone. The sources are made in OnCreate, which has to run before
 * a channel is started or stopped, and the on/off setting is read there once.
 */
#include "core/audio/MusicPlayer.h"

#include <cmath>

#include "core/audio/AudioMixerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Preferences.h"

namespace ferrowind {
namespace {

const ComponentTypes<MusicPlayer> kTypes;

constexpr float kVolumeTolerance = 0.0001f;

}  // namespace

void MusicPlayer::OnCreate() {
    _enabled = Preferences::GetInt("MusicPlayer_enabled", 1) == 1;
    for (const Channel channel : {Channel::Music, Channel::Ambient}) _sources[channel] = GetNode().Add<AudioSource>();
}

void MusicPlayer::PlayMusic(std::string_view musicName, MasterMixerGroup masterMixerGroup, Channel channel,
                            float volume) {
    const ChannelData request{std::string(musicName), volume};
    if (_enabled && !WasAskedFor(channel, request)) {
        // This also erases the channel's remembered request, so the new one is stored only at the
        // end.
        StopChannel(channel);
        AudioSource& source = *_sources.at(channel);
        source.clip = Sound::Find(musicName);
        // An unknown track is still remembered, so the same request repeated neither searches nor
        // logs again.
        if (!source.clip) Log::Error("There is no track called \"{}\"", musicName);
        source.group = AudioMixerController::GetMixerGroup(masterMixerGroup);
        source.loop = true;
        source.volume = Clamp01(volume);
        source.Play();
    }
    // The volume is remembered as asked, before clamping: a request for 1.5 plays at 1, and a
    // second one for 1.5 still matches.
    _chanelDatas[channel] = request;
}

// A change of volume counts as a new request, so going from 0.5 to 0.4 starts the track again.
bool MusicPlayer::WasAskedFor(Channel channel, const ChannelData& request) const {
    const auto last = _chanelDatas.find(channel);
    return last != _chanelDatas.end() && last->second.MusicName == request.MusicName &&
           std::abs(last->second.Volume - request.Volume) <= kVolumeTolerance;
}

void MusicPlayer::StopChannel(Channel channel) {
    _sources.at(channel)->Stop();
    _chanelDatas.erase(channel);
}

void MusicPlayer::StopMusic() {
    // The loop walks the sources and not the requests, because StopChannel erases from the
    // requests.
    for (const auto& [channel, source] : _sources) StopChannel(channel);
}

}  // namespace ferrowind
