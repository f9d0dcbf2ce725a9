#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// Looks once a second for an analytics service to have started, and then offers it the built-in configuration.
class RemoteController final : public Component {
public:
    bool Waiting() const { return _check.Running(); }

private:
    void Start() override;
    void CheckService();

    RoutineHandle _check;
};

}  // namespace ferrowind
