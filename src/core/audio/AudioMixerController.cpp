/*
 * Turns the saved volume settings into decibels for the mixer. The music and effects groups are
 * set at start, and a group can later be faded back to its saved level. Settings are read from
 * preferences at each use, so no copy here can go stale.
 */
#include "core/audio/AudioMixerController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Preferences.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<AudioMixerController> kTypes;

using enum MasterMixerGroup;

constexpr float kQuietestSetting = 0.0001f;
constexpr float kDecibelsPerDecade = 25;

float SavedSetting(MasterMixerGroup group) {
    if (group == MUSIC) return Preferences::GetFloat(AudioMixerController::kMusicVolumeKey, 1);
    // Both effects groups follow one setting. Groups without a setting get 1, which is 0 decibels.
    if (group == SFX || group == SFXCONST) return Preferences::GetFloat(AudioMixerController::kEffectsVolumeKey, 1);
    return 1;
}

}  // namespace

MasterMixerGroup AudioMixerController::GetMixerGroup(MasterMixerGroup masterMixerGroup) {
    return masterMixerGroup == NONE ? MASTER : masterMixerGroup;
}

float AudioMixerController::ValueToVolume(float value) {
    // The lower bound keeps the logarithm finite at 0. Each tenfold drop costs 25 decibels, so 0.1
    // gives -25.
    return std::log10(std::clamp(value, kQuietestSetting, 1.0f)) * kDecibelsPerDecade;
}

void AudioMixerController::SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume) {
    AudioMixer::SetLevel(audioMixerGroup, volume);
}

void AudioMixerController::SetSlowUnMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time) {
    // The fade runs over decibels and begins at the group's present level, so there is no jump at
    // the start. Its target is read once, here, and a setting changed during the fade does not
    // alter it.
    Tweens::Float(this, AudioMixer::Level(audioMixerGroup), ValueToVolume(SavedSetting(audioMixerGroup)), time,
                  [audioMixerGroup](float volume) { SetMixerGroupVolume(audioMixerGroup, volume); });
}

void AudioMixerController::SoundPlayerInitialize() {
    for (const auto group : {MUSIC, SFX, SFXCONST}) SetMixerGroupVolume(group, ValueToVolume(SavedSetting(group)));
}

}  // namespace ferrowind
