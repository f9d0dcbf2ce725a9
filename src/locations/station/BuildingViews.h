#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "state/buildings/BuildingTypes.h"

namespace ferrowind {

class ParticleSystem;
class SpriteRenderer;

/// One of the station's buildings in the scene. It is invisible until it is bought, and fades in on `SCENE_UPGRADE`.
class LocationBuildingView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool IsPurchased() const;
    void UpdateBuildingView();
    void EnableSpriteBuildings(float value, float duration);

    BUILDING_TYPE _buildingType{};
    std::vector<Ref<SpriteRenderer>> _spriteBuildings;
    std::vector<Ref<ParticleSystem>> _particleSystem;
    /// Marks the empty ground until then.
    Ref<Node> _plot;
};

/// The burst that greets a new building.
class EffectUpgradeNuclearBuildings final : public Component {
public:
    void Describe(Fields& fields) override;
    void PlayParticle();

private:
    std::vector<Ref<ParticleSystem>> _particleSystem;
};

/// The energy storage in the scene. It follows its sprite on the same node, and draws the shine over it.
class NuclearWarehouse final : public Component {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Squashes and shines.
    void Play();

private:
    Routine Shine();

    Ref<SpriteRenderer> _spriteNuclearStation;
    /// Runs down to 0 as the shine crosses the sprite; at 1 there is none.
    float _ShineLocation = 1;
};

/// Six pistons, each at a pace of its own.
class NuclearEngineMove final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    std::array<Ref<Node>, 6> _pistols;
};

}  // namespace ferrowind
