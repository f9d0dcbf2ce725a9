#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class MiningMachine;
class SecondaryMachine;
class SpriteRenderer;

/// The bar of tiles under a machine. When it runs full, the cycle's output is added to the slot's waiting amount.
class MachineSliderController final : public Component {
public:
    static constexpr int CountTile = 10;
    static constexpr float OneTileWidth = 0.17f;

    /// Centres the badges that are shown over a bar. Either may be null.
    static void PlaceIcons(Node* fullEnergy, Node* autoCollect, float height);

    void Describe(Fields& fields) override;

    void InitializeSlider(MiningMachine& machineController, const SecondaryMachine& currentMachine);
    /// Follows a change of generation, in the middle of a cycle too.
    void SetMachine(const SecondaryMachine& currentMachine);

    /// Replaces a running cycle. Both are seconds.
    void StartSlider(float elapsed, float fullTime);
    /// Stops, and tells the machine that its product is ready without adding any.
    void SetFullSlided();
    void ResetSlided();

    void UpdateIconAutoCollect();
    void UpdateIconFullEnergy();

private:
    void OnEnable() override;
    void OnDisable() override { _tweenMoveSlider.Kill(); }

    void UpdateSlider(float fraction);
    void FinishMiningProduct();
    void UpdatePositionIcons();

    Ref<SpriteRenderer> _sliderFill;
    Ref<Node> _iconFullEnergy;
    Ref<Node> _iconAutoCollect;
    const SecondaryMachine* _currentMachine = nullptr;
    Ref<MiningMachine> _machineController;
    Tween _tweenMoveSlider;
};

}  // namespace ferrowind
