#pragma once

#include "engine/base/NamedEnum.h"

namespace ferrowind {

/// `SFX` and `SFXCONST` both follow the effects volume; only `SFX` is restored by a closing dialog.
NAMED_ENUM(MasterMixerGroup, NONE = 0, MASTER = 1, SFX = 2, SFXCONST = 3, MUSIC = 4)

/// Every group feeds the master group, for which `NONE` also stands.
namespace AudioMixer {

/// In decibels; every group begins at 0.
float Level(MasterMixerGroup group);
void SetLevel(MasterMixerGroup group, float decibels);

/// Scales everything that is heard, from 0 to 1.
inline float listenerVolume = 1;

/// The factor by which a sound in the group is heard.
float Gain(MasterMixerGroup group);

/// Every group back at 0 dB and the listener at full volume, as a run begins.
void Reset();

}  // namespace AudioMixer
}  // namespace ferrowind
