#pragma once

#include "core/Context.h"

namespace ferrowind {

class LogoController;

/// The game's context. It starts the outside services and the first location, but only once the player has consented.
class TycoonContext final : public Context {
public:
    void Describe(Fields& fields) override;

    static void ActivateCollectStats();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void CheckOnGDPR();
    void OnGdprAccepted();
    void OnGdprDecline();

    Ref<Node> GDPRTransform;
    Ref<LogoController> _logoController;
};

}  // namespace ferrowind
