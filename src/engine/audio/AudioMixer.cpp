/*
 * Holds one level in decibels per group, and turns a group's level, the master level and the
 * listener volume into a single factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace ferrowind::AudioMixer {
namespace {

float masterLvl = 0;
float sfxLvl = 0;
float sfxconstLvl = 0;
float musicLvl = 0;

float& LevelOf(MasterMixerGroup group) {
    switch (group) {
        case MasterMixerGroup::SFX: return sfxLvl;
        case MasterMixerGroup::SFXCONST: return sfxconstLvl;
        case MasterMixerGroup::MUSIC: return musicLvl;
        default: return masterLvl;
    }
}

}  // namespace

float Level(MasterMixerGroup group) {
    return LevelOf(group);
}

void SetLevel(MasterMixerGroup group, float decibels) {
    LevelOf(group) = decibels;
}

void Reset() {
    masterLvl = sfxLvl = sfxconstLvl = musicLvl = 0;
    listenerVolume = 1;
}

float Gain(MasterMixerGroup group) {
    constexpr float kDecibelsPerDecade = 20;
    const float& level = LevelOf(group);
    // The master level is not added to itself. Music at -20 dB under a master at -20 dB gives -40
    // dB, a factor of 0.01 at full listener volume.
    const float decibels = &level == &masterLvl ? level : level + masterLvl;
    return listenerVolume * std::pow(10.0f, decibels / kDecibelsPerDecade);
}

}  // namespace ferrowind::AudioMixer
