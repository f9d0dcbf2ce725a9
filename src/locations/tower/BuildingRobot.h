#pragma once

#include <array>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "state/tower/TowerTypes.h"

namespace ferrowind {

class SpriteRenderer;
class Tile;

/// A builder that hovers at one tile after another, and waits out of sight between builds. A tap offers its upgrade.
class BuildingRobot final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    SIDE RobotSide() const { return _robotSide; }
    bool IsWork() const { return _duty == Duty::Working; }
    bool IsHome() const { return _duty == Duty::Home; }

    void SetRobotType(ROBOT_TYPE value);

    void FlyToTile(const Tile& tile, float duration);
    /// Its tile is gone: it stays where it is, free for another.
    void StopWork();
    /// Does nothing if it is at home or already on its way.
    void GoBack();
    /// Home at once.
    void ResetPosition();

private:
    enum class Duty { Home, Working, Free, Returning };

    void OnCreate() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& event) override;

    /// Ends whatever it was doing.
    void TakeUp(Duty duty);
    void ActivSpark(bool state) const { _sparklesEffect->SetActive(state); }
    void MoveRobotY(float positionY) const;
    /// Shows the picture and the flames of its type.
    void ActivEffect(bool state) const;
    void UpdateLevelRobot() const { ActivEffect(true); }

    SIDE _robotSide = SIDE::FRONT;
    Ref<SpriteRenderer> _robotSpriteFont;
    /// The normal flame, the two fast ones, and the premium one.
    std::array<Ref<Node>, 4> _flameEffect;
    Ref<Node> _sparklesEffect;

    ROBOT_TYPE _robotType = ROBOT_TYPE::NORMAL;
    Duty _duty = Duty::Home;
    Vec2 _startPosition{};
    /// Half a period of its hovering.
    float _duration = 1;
};

}  // namespace ferrowind
