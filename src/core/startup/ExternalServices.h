#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class GameServicesHandler;

/// Keeps the game services on its node across scenes. A second one destroys its own node.
class ExternalServices final : public Component {
public:
    static inline Ref<ExternalServices> instance;
    static inline Ref<ferrowind::GameServicesHandler> GameServicesHandler;

    bool Redundant = false;

private:
    void OnCreate() override;
};

}  // namespace ferrowind
