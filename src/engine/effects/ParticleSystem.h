#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace ferrowind {

/// Where in an emitter's area particles are born: anywhere in the ellipse, on its rim, or anywhere in the rectangle.
NAMED_ENUM(EmitterShape, circle, ring, box)
/// Particles in `local` space move with their node; those in `world` space are left behind by it.
NAMED_ENUM(ParticleSpace, local, world)

/// Each particle draws its own value between the two. Written as both, or as one number.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

void ReadField(ParticleRange& member, const FieldValue& value);

/// Emits and draws short-lived sprites. Lengths are pixels, in the world too, so one effect serves there and under a
/// canvas; angles are degrees. Its colour tints every particle.
class ParticleSystem final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// These three also reach the systems on the nodes below. `Play` starts a one-shot afresh and leaves a running
    /// loop alone; `Stop` lets the particles that are out live on, and `Clear` removes them.
    void Play();
    void Stop();
    void Clear();
    /// Releases particles at once, playing or not.
    void Emit(int count);

    bool Emitting() const { return _emitting; }
    /// Emitting, or with particles still out.
    bool Playing() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Particles a second.
    float Rate() const { return _rate; }
    void SetRate(float rate) { _rate = rate; }
    Vec2 ShapePosition() const { return _shapePosition; }
    void SetShapePosition(Vec2 pixels) { _shapePosition = pixels; }
    void SetSprite(Sprite sprite) { _sprites = {sprite}; }
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    /// Position and velocity are in the system's space, of which `pixel` is one pixel's length.
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float pixel = 1;
        float age = 0;
        float life = 1;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float flutterPhase = 0;
        Color color;
        Sprite sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void DescribeEmission(Fields& fields);
    void DescribeMotion(Fields& fields);
    void DescribeLook(Fields& fields);

    /// This system and those on the active nodes below.
    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void Prewarm();
    void Simulate(float seconds);
    void Move(float seconds);
    int TakeBirths(float seconds);
    Affine PixelsToWorld() const;
    /// `turn`, from 0 to 1, is its place round the shape and across the fan.
    Particle NewParticle(const Affine& emitter, float turn) const;
    Vec2 PointInShape(float turn) const;
    /// From the unit square about the origin.
    Affine PlacementOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    float _rate = 0;
    /// Released at the start of each `_duration`.
    int _burst = 0;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    bool _prewarm = false;
    bool _autoplay = true;
    bool _destroyWhenDone = false;
    int _maxParticles = 256;
    EmitterShape _shape = EmitterShape::circle;
    Vec2 _area{};
    Vec2 _shapePosition{};

    ParticleSpace _space = ParticleSpace::local;
    ParticleRange _life{1, 1};
    /// At the end of its life a particle begins it again, where it is.
    bool _everlasting = false;
    ParticleRange _speed;
    float _direction = 90;
    /// The whole width of the fan around `_direction`.
    float _spread = 360;
    /// Flies away from the shape's centre, in place of the fan.
    bool _outward = false;
    Vec2 _gravity{};
    float _drag = 0;
    ParticleRange _rotation;
    ParticleRange _spin;
    bool _faceMotion = false;
    /// Turns a second of a flat thing that flips as it falls.
    float _flutter = 0;

    std::vector<Sprite> _sprites;
    std::vector<Color> _colors;
    /// A particle's width; its height follows the sprite's shape.
    ParticleRange _size{32, 32};
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;
    std::vector<Color> _colorOverLife;
    bool _additive = false;
    int _order = 0;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false;
    bool _burstDue = false;
    bool _prewarmDue = false;
    /// Into the current cycle; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
};

}  // namespace ferrowind
