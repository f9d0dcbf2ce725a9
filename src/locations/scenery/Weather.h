#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class ParticleSystem;
class SpriteRenderer;

/// A cloud that crosses the sky again and again, and darkens in a storm.
class CloudInSky final : public Component {
public:
    void Describe(Fields& fields) override;

    void StartLighting();
    void StopLighting();

private:
    void OnEnable() override { _startPosition = GetNode().Position(); }
    void Start() override;
    void OnDisable() override;
    void MoveCloud();

    Ref<SpriteRenderer> _spriteObject;
    std::array<Ref<ParticleSystem>, 2> _particleSystem;
    /// Where a pass ends, in the world.
    float _positionX = 0;
    float _timeFly = 0;
    Color _stormCloud;
    Vec2 _startPosition{};
};

class Puddle final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `isActivate` tells whether it has been raining. When that is no change, the puddle fills or drains at once.
    void StartPuddle(bool isActivate);
    void StopPuddle(bool isActivate);

private:
    void OnDisable() override { _sequenceStopRain.Kill(); }
    void ScaleTo(float scale, bool gradually);

    Ref<Node> _puddleObject;
    Ref<ParticleSystem> _effectRipples;
    Tween _sequenceStopRain;
};

/// Alternates dry spells and storms. A storm is noted in the preferences, so it is still on at the next visit.
class CloudsController final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsRain() const { return _isRain; }

private:
    void Start() override { CheckRain(); }
    void OnDisable() override;

    void CheckRain();
    Routine Spell();
    void StartStorm();
    void StopStorm();

    Ref<SpriteRenderer> _sky;
    Color _stormColor;
    std::vector<Ref<ParticleSystem>> _rainEffects;
    std::vector<Ref<CloudInSky>> _cloudInSky;
    std::vector<Ref<Puddle>> _puddles;
    bool _isRain = false;
};

}  // namespace ferrowind
