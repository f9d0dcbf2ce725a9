#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

class SpriteRenderer;

/// The collector drone. It starts by leaving, and takes every product flight of the scene with it. No scene places
/// it, so only tests run it: in the game a machine that collects itself takes its own product (`CollectsItself`).
class Collector final : public Component {
public:
    void Describe(Fields& fields) override;

    void Activate();
    void Deactivate();
    bool IsActive() const { return _isActive; }

    /// Flashes the lights of the wings.
    void ActivateEffect() const;
    /// Flashes the light on top.
    void ProductOutEffect() const;

private:
    void OnCreate() override { _graphic->SetActive(false); }
    void Start() override;

    void FinishLeaving();

    Ref<Node> _graphic;
    Ref<SpriteRenderer> _upperLight;
    std::vector<Ref<SpriteRenderer>> _wingLights;
    Ref<Node> _particle;
    bool _isActive = false;
};

}  // namespace ferrowind
