// Only tests run these: no scene places them (see README.md beside them). The running game's bar is
// `MachineSliderController` (machines/production/), and its machines' looks are `MainMachineAnimationController` and
// `MachineAnimationController` (machines/models/).

#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

class Animator;
class BezierAnimation;
class Skeleton;
class SpriteRenderer;

/// The older bar of a machine. The lower it stands on the screen, the larger it is.
class ProductSlider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces a running cycle. One from 0 takes eleven tenths of `fillingTime`.
    void Animate(float normalizedStartValue, float fillingTime, Action callback);
    /// These two only draw: a running cycle goes on.
    void ResetSlided() { ShowTiles(0); }
    void SetFullSlided();

    void UpdateIconFullEnergy();
    /// Only places the icons.
    void UpdateIconAutoCollect();

private:
    void OnEnable() override;
    void Start() override;

    Routine Fill(int firstTile, float fillingTime, Action callback);
    void ShowTiles(int count);

    Ref<SpriteRenderer> _sliderFill;
    Ref<Node> _fullEnergyIcon;
    Ref<Node> _autoCollectIcon;
};

/// The older view of the main machine. It reads the level once, and takes the next skin at every refresh.
class MainMachineViewController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;

    void RefreshViewMainMachine();
    void SetTouchPosition(int skin) const;

    Ref<Skeleton> _objSkeletonAnim;
    Ref<Node> _mainDrillEffect;
    Ref<Node> _touchCollider;
    int numberSkin = 0;
};

/// The switch for all that moves on an older machine's picture.
class AnimationPassiveMachine final : public Component {
public:
    void Describe(Fields& fields) override;

    void AnimationActiv(bool isActiv) const;
    Node* GetGraphic() const { return GetNode().Find("graphic"); }

private:
    Ref<BezierAnimation> _bezierAnimation;
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Node>> _effects;
};

}  // namespace ferrowind
