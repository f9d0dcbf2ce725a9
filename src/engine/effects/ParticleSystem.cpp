/*
 * Runs particles from birth to death as plain records, without nodes of their own. Starting only
 * sets flags and a clock; each late update then moves and ages what is out, asks the clock how
 * many births are due and adds them, and drawing turns each particle into one quad. Local
 * particles stay in pixels and take the node's transform when drawn, while world ones take the
 * emitter's once, at birth. Whether the system has played since it was enabled decides both
 * prewarming and whether the node may destroy itself.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/base/Time.h"
#include "engine/effects/Ramp.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace ferrowind {
namespace {

const ComponentTypes<ParticleSystem> kTypes;

constexpr float kFullTurn = 360;
constexpr float kPrewarmStep = 0.05f;

/// From 0 to 1. Effects have a generator of their own, so that what is on screen never changes the game's rolls.
float Chance() {
    static std::minstd_rand generator;
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
}

float Pick(const ParticleRange& range) {
    return Lerp(range.min, range.max, Chance());
}

template <class T>
T Pick(const std::vector<T>& choices) {
    if (choices.empty()) return {};
    // `Chance` can give exactly 1, which would index one past the end; the remainder brings it
    // back to the first choice.
    return choices[Saturate<std::size_t>(Chance() * static_cast<float>(choices.size())) % choices.size()];
}

}  // namespace

void ReadField(ParticleRange& member, const FieldValue& value) {
    Vec2 ends{};
    ReadField(ends, value);
    member = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeEmission(fields);
    DescribeMotion(fields);
    DescribeLook(fields);
}

void ParticleSystem::DescribeEmission(Fields& fields) {
    fields.Optional("rate", _rate);
    fields.Optional("burst", _burst);
    fields.Optional("duration", _duration);
    fields.Optional("delay", _delay);
    fields.Optional("loop", _loop);
    fields.Optional("prewarm", _prewarm);
    fields.Optional("autoplay", _autoplay);
    fields.Optional("destroyWhenDone", _destroyWhenDone);
    fields.Optional("maxParticles", _maxParticles);
    fields.Optional("shape", _shape);
    fields.Optional("area", _area);
    fields.Optional("shapePosition", _shapePosition);
}

void ParticleSystem::DescribeMotion(Fields& fields) {
    fields.Optional("space", _space);
    fields.Optional("life", _life);
    fields.Optional("everlasting", _everlasting);
    fields.Optional("speed", _speed);
    fields.Optional("direction", _direction);
    fields.Optional("spread", _spread);
    fields.Optional("outward", _outward);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("rotation", _rotation);
    fields.Optional("spin", _spin);
    fields.Optional("faceMotion", _faceMotion);
    fields.Optional("flutter", _flutter);
}

void ParticleSystem::DescribeLook(Fields& fields) {
    fields.Optional("sprites", _sprites);
    fields.Optional("colors", _colors);
    fields.Optional("size", _size);
    fields.Optional("sizeOverLife", _sizeOverLife);
    fields.Optional("alphaOverLife", _alphaOverLife);
    fields.Optional("colorOverLife", _colorOverLife);
    fields.Optional("additive", _additive);
    fields.Optional("order", _order);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // What does not fit is dropped, not owed: with 250 out and a limit of 256, a call for 20
    // releases 6.
    count = std::min(count, _maxParticles - ParticleCount());
    if (count <= 0) return;
    _played = true;
    const Affine emitter = _space == ParticleSpace::world ? PixelsToWorld() : Affine{};
    for (int index = 0; index < count; ++index) {
        // A sector each, so that a burst is never lopsided.
        const float turn = (static_cast<float>(index) + Chance()) / static_cast<float>(count);
        _particles.push_back(NewParticle(emitter, turn));
    }
}

void ParticleSystem::OnEnable() {
    if (_autoplay) Begin();
}

void ParticleSystem::OnDisable() {
    // Forgetting that it played lets the next enabling prewarm again.
    _emitting = _played = false;
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (Playing()) {
        if (std::exchange(_prewarmDue, false)) Prewarm();
        Simulate(Time::Delta());
    } else if (_destroyWhenDone && _played && std::ranges::none_of(Family(), &ParticleSystem::Playing)) {
        GetNode().Destroy();
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetNode().GetAllInChildren<ParticleSystem>();
}

// Nothing is born before the late update, by when the caller has put the node in its place.
void ParticleSystem::Begin() {
    if (_emitting && _loop) return;
    // Only the first start prewarms; a later one would age the particles still out by a whole
    // lifetime in one frame.
    _prewarmDue = _prewarm && !_played;
    _emitting = _played = _burstDue = true;
    _time = -_delay;
    _owed = 0;
}

void ParticleSystem::Prewarm() {
    // Running through the delay and the longest life brings a loop to its steady state. Short
    // steps matter because all births of one step share an age: a life of 1 takes about 20 steps.
    for (float left = _delay + _life.max; left > 0; left -= kPrewarmStep) Simulate(kPrewarmStep);
}

void ParticleSystem::Simulate(float seconds) {
    Move(seconds);
    // Births come after the move, so a new particle is first drawn at its birthplace with age 0.
    // `_emitting` is read before `TakeBirths` may clear it, so the last births of a one-shot still
    // come out.
    if (_emitting) Emit(TakeBirths(seconds));
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay gives the same drag however the time is cut into steps; a drag of 1 keeps
    // 37% of the speed after a second.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * kept + _gravity * (particle.pixel * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation = std::fmod(particle.rotation + particle.spin * seconds, kFullTurn);
        particle.age += seconds;
        if (_everlasting) particle.age = std::fmod(particle.age, particle.life);
    }
    // Negated so that an age that is not a number, as `fmod` gives for an everlasting particle of
    // life 0, also counts as dead.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
}

int ParticleSystem::TakeBirths(float seconds) {
    // The part of a step that falls in the delay gives no births: from -0.02, a step of 0.05 flows
    // for 0.03 seconds.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return 0;

    // A one-shot stops flowing at its duration, while a loop flows on across the wrap. With a
    // duration of 1, a step from 0.98 to 1.03 counts 0.02 seconds for the first and 0.05 for the
    // second.
    const float flowed = (_loop ? _time : std::min(_time, _duration)) - from;
    // Whole particles are born and the fraction is carried over: at a rate of 10, steps of 0.05
    // seconds give a birth every second step. The clamp bounds what a long frame can ask for.
    const float due = _owed + std::clamp(_rate * flowed, 0.0f, static_cast<float>(_maxParticles));
    const int births = Saturate<int>(due) + (std::exchange(_burstDue, false) ? _burst : 0);
    _owed = std::isfinite(due) ? due - std::floor(due) : 0;

    if (_time >= _duration) {
        _time = _duration > 0 ? std::fmod(_time, _duration) : 0;
        // A loop has its burst made due again for the next step; a one-shot ends here.
        _emitting = _burstDue = _loop;
    } else if (!_loop && _rate <= 0) {
        // With no rate, nothing can follow the burst, so a one-shot ends without waiting out its
        // duration.
        _emitting = false;
    }
    return births;
}

Affine ParticleSystem::PixelsToWorld() const {
    const float unit = Canvas::UnitsPerPixel(GetNode());
    return GetNode().LocalToWorld() * Affine{{unit, 0}, {0, unit}};
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Affine& emitter, float turn) const {
    const Vec2 point = PointInShape(turn);
    const Vec2 fan = Direction(_direction + (turn - 0.5f) * _spread);
    // A point at the very centre has no direction to normalise, so it takes the fan's; with an
    // area of zero that is every particle.
    const Vec2 heading = _outward && point != Vec2{} ? glm::normalize(point) : fan;
    return {.position = emitter.Point(_shapePosition + point),
            .velocity = emitter.Vector(heading * Pick(_speed)),
            .pixel = glm::length(emitter.y),
            .life = Pick(_life),
            .size = Pick(_size),
            .rotation = Pick(_rotation),
            .spin = Pick(_spin),
            .flutterPhase = Chance(),
            .color = Pick(_colors),
            .sprite = Pick(_sprites)};
}

Vec2 ParticleSystem::PointInShape(float turn) const {
    if (_shape == EmitterShape::box) return _area * (Vec2{Chance(), Chance()} - 0.5f);
    // The square root spreads points evenly over the area; a plain random radius would crowd them
    // at the centre.
    const float radius = _shape == EmitterShape::ring ? 1 : std::sqrt(Chance());
    return _area / 2.0f * radius * Direction(turn * kFullTurn);
}

void ParticleSystem::Draw(Painter& painter) {
    if (_particles.empty()) return;
    painter.SetOrder(_order);
    const float unit = painter.UnitsPerPixel();
    const Affine toWorld =
        _space == ParticleSpace::world ? Affine{} : painter.Transform() * Affine{{unit, 0}, {0, unit}};
    for (const Particle& particle : _particles) {
        const Affine placed = toWorld * PlacementOf(particle);
        const auto corner = [&placed](Vec2 uv) { return FreeCorner{placed.Point(uv - 0.5f), uv}; };
        painter.AddWorldQuad({particle.sprite, ColorOf(particle), Greyscale(), _additive},
                             {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

Affine ParticleSystem::PlacementOf(const Particle& particle) const {
    const float width = particle.size * particle.pixel * SampleRamp(_sizeOverLife, particle.age / particle.life, 1.0f);
    const Vec2 shape = particle.sprite ? particle.sprite.Size() : Vec2{1, 1};
    // The cosine of a turning angle, from 1 through 0 (edge on) to -1 (mirrored). The random phase
    // keeps particles from flipping together.
    const float flip = _flutter > 0 ? Direction((particle.flutterPhase + particle.age * _flutter) * kFullTurn).x : 1;
    // A particle at rest has no heading to normalise, so its own rotation is used.
    const bool aimed = _faceMotion && particle.velocity != Vec2{};
    const Vec2 right = width * (aimed ? glm::normalize(particle.velocity) : Direction(particle.rotation));
    // The second axis is the first turned by 90 degrees and scaled by height over width: a 64 by
    // 32 sprite of size 32 is drawn 32 wide and 16 high.
    return {right, Vec2{-right.y, right.x} * (flip * shape.y / shape.x), particle.position};
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float t = particle.age / particle.life;
    const Color color = GetColor() * particle.color * SampleRamp(_colorOverLife, t, Color{});
    // The alpha ramp multiplies the alpha that the tint, the particle's colour and the colour ramp
    // have already given.
    return color.WithAlpha(color.a * SampleRamp(_alphaOverLife, t, 1.0f));
}

}  // namespace ferrowind
