#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class Skeleton;

/// Dresses the rig for its level, and hurries it while energy is high. It never stops or greys.
class MainMachineAnimationController final : public Component {
public:
    /// Dresses a rig in the skin that follows this number, as far as there are skins, and gives the new number.
    static int WearSkinAfter(int number, Skeleton& skeleton, Node& drillEffect);

    void Describe(Fields& fields) override;

    void RefreshSpeedUpEffects();
    void RefreshViewMainMachine();

private:
    void OnEnable() override;
    void Start() override;

    Ref<Node> _highEnergyEffect;
    /// Has the skins "2" to "50".
    Ref<Skeleton> _skeletonAnimationMachine;
    /// Its parent's unit is that of the band table, a fraction of a pixel.
    Ref<Node> _mainDrillEffect;
};

}  // namespace ferrowind
