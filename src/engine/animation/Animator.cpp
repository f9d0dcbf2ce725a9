/*
 * Plays keyframed clips by posing their tracks at a time from 0 to 1. Starting a clip by name or
 * by trigger goes through one lookup, which binds the tracks, puts back what the last clip moved
 * and poses the new one at its start; each frame then moves the time on and poses again. Binding
 * has to come before the first pose, since it notes the rest values. The current clip is a pointer
 * into the clip list, which must not change while it plays.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"

namespace ferrowind {

const ComponentTypes<Animator, Skeleton> kTypes;

void Animator::Describe(Fields& fields) {
    fields.Repeated("clip", _clips);
    fields.Optional("autoplay", _autoplay);
    fields.Optional("randomPhase", _randomPhase);
    fields.Optional("speed", _speed);
}

// A clip that was started before creation is kept; autoplay does not replace it.
void Animator::OnCreate() {
    BindOnce();
    if (_current || !_autoplay || _clips.empty()) return;
    _current = &_clips.front();
    SetNormalizedTime(_randomPhase ? Random::Value() : 0);
}

void Animator::Play(std::string_view clip) {
    PlayWhere(&Clip::name, clip);
}

void Animator::SetTrigger(std::string_view trigger) {
    PlayWhere(&Clip::trigger, trigger);
}

void Animator::PlayWhere(std::string Clip::*key, std::string_view value) {
    const auto clip = std::ranges::find(_clips, value, key);
    if (clip == _clips.end()) return Log::Error("{} has no clip for \"{}\"", GetNode().Path(), value);
    BindOnce();
    Stop();
    _current = &*clip;
    SetNormalizedTime(0);
}

void Animator::Stop() {
    if (!_current) return;
    for (const Track& track : std::exchange(_current, nullptr)->tracks) track.Reset();
}

std::string_view Animator::CurrentClip() const {
    return _current ? std::string_view(_current->name) : std::string_view();
}

void Animator::SetNormalizedTime(float time) {
    _time = time;
    _finished = false;
    Pose();
}

void Animator::Update() {
    if (!_current || _finished || _speed == 0) return;
    // With a length of 2, a speed of 1 and a frame of 0.5 seconds, this adds 0.25.
    const float time = _time + Time::Delta() * _speed / _current->length;
    SetNormalizedTime(_current->loop ? glm::fract(time) : std::min(time, 1.0f));
    if (_current->loop || time < 1) return;
    // Set before the next clip starts, because `Play` clears it again. `OnFinished` comes last, so
    // its listeners already see the next clip as the current one.
    _finished = true;
    if (!_current->next.empty()) Play(_current->next);
    OnFinished();
}

void Animator::BindOnce() {
    if (std::exchange(_bound, true)) return;
    for (Clip& clip : _clips) {
        for (Track& track : clip.tracks) track.Bind(GetNode());
    }
}

void Animator::Pose() const {
    if (!_current) return;
    for (const Track& track : _current->tracks) track.Apply(_time);
}

void Skeleton::SkinParts::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("show", show);
}

void Skeleton::Describe(Fields& fields) {
    Animator::Describe(fields);
    fields.Repeated("skin", _skins);
    fields.Optional("startSkin", _skin);
}

void Skeleton::OnCreate() {
    Animator::OnCreate();
    if (!_skin.empty()) SetSkin(_skin);
}

void Skeleton::SetSkin(std::string_view name) {
    const auto worn = std::ranges::find(_skins, name, &SkinParts::name);
    if (worn == _skins.end()) return Log::Error("{} has no skin \"{}\"", GetNode().Path(), name);
    _skin = worn->name;
    // If skin A lists a hat and a cape, and B the cape and a sword, wearing B hides the hat and
    // shows the other two.
    for (const SkinParts& skin : _skins) {
        for (Node* part : skin.show) part->SetActive(std::ranges::count(worn->show, part, &Ref<Node>::Get) > 0);
    }
}

CanvasGroup& Skeleton::Fader() const {
    auto* group = Get<CanvasGroup>();
    return group ? *group : GetNode().Add<CanvasGroup>();
}

}  // namespace ferrowind
