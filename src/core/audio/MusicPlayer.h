#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class AudioSource;

/// Plays looping tracks, one to a channel.
class MusicPlayer final : public Component {
public:
    enum class Channel { Music, Ambient };

    /// Asking again for what the channel already plays does not restart it.
    void PlayMusic(std::string_view musicName, MasterMixerGroup masterMixerGroup, Channel channel, float volume);
    void StopChannel(Channel channel);
    void StopMusic();
    bool IsEnabled() const { return _enabled; }

private:
    /// What a channel was last asked to play, even while music is off.
    struct ChannelData {
        std::string MusicName;
        float Volume = 0;
    };

    void OnCreate() override;
    bool WasAskedFor(Channel channel, const ChannelData& request) const;

    std::map<Channel, Ref<AudioSource>> _sources;
    std::map<Channel, ChannelData> _chanelDatas;
    bool _enabled = false;
};

}  // namespace ferrowind
