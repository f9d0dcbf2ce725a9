/*
 * Plays the clips that a setup table assigns to sound identifiers. One-off sounds share a single
 * source on this node, while a held sound gets a child node with its own source, kept in a map
 * under its identifier.
 */
#include "core/audio/AudioHelper.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace ferrowind {
namespace {

const ComponentTypes<AudioHelper> kTypes;

}  // namespace

void SoundsSetup::Entry::Describe(Fields& fields) {
    fields.Required("sound", sound);
    fields.Required("clip", clip);
}

Sound SoundsSetup::GetClip(SOUND sound) const {
    // If an identifier has two entries, the first one wins.
    const auto entry = std::ranges::find(_sounds, sound, &Entry::sound);
    return entry != _sounds.end() ? entry->clip : Sound{};
}

void AudioHelper::OnCreate() {
    _soundsSource = GetNode().Add<AudioSource>();
}

void AudioHelper::Start() {
    Scene::OnChanged.Add(this, [this] { Initialize(); });
}

void AudioHelper::PlayAndSave(SOUND sound, float volume, bool loop) {
    // A repeated request cannot change the volume or looping of a held sound; DestroySound has to
    // come first.
    if (_savedSounds.contains(sound)) return;
    auto& source = Node::Create(EnumName(sound), &GetNode()).Add<AudioSource>();
    _savedSounds[sound] = source;
    source.loop = loop;
    source.group = _soundsMixerGroup;
    Play(source, sound, volume);
}

void AudioHelper::DestroySound(SOUND sound) {
    // The entry leaves the map before its node is destroyed, which is also what brings the loop in
    // Initialize to an end. An identifier that is not held is ignored.
    if (const auto held = _savedSounds.extract(sound)) held.mapped()->GetNode().Destroy();
}

void AudioHelper::PlaySound(SOUND sound, float volume) {
    Play(*_soundsSource, sound, volume);
}

void AudioHelper::Initialize() {
    while (!_savedSounds.empty()) DestroySound(_savedSounds.begin()->first);
}

void AudioHelper::Play(AudioSource& source, SOUND sound, float volume) const {
    source.clip = _soundsSetup->GetClip(sound);
    source.volume = volume;
    source.Play();
}

}  // namespace ferrowind
