#pragma once

#include "core/ads/VideoPlace.h"
#include "engine/base/Clock.h"
#include "engine/content/Template.h"
#include "locations/mine/MineToolsSetup.h"
#include "ui/widgets/PressButtons.h"

namespace ferrowind {

class ButtonMine;
class CountdownTimer;
class Label;
class SpriteRenderer;

/// A plant at work. It makes one batch of its tool on the wall clock, and starts the next when that one is taken.
class MineToolCreator final : public Component {
public:
    void Describe(Fields& fields) override;

    MineGameToolType MineToolType() const { return _mineToolType; }
    bool IsBatchReady() const;

    /// Brings the plant in line with the store and the clock.
    void InitializeMine();
    /// Finishes the running batch at once.
    void ADSUpdateTime();
    /// Only for a batch that is ready.
    void TakeMineTool();

private:
    void OnEnable() override;
    void Start() override;
    void OnPause(bool paused) override;

    Ticks BatchTime() const;
    Ticks Elapsed() const;
    void StartCreateTool();
    Routine MoveSlider();
    void UpdateViewSlider();
    void ShowSteps(float steps);
    void CreateMineTool();
    void UpdateViewStartCreateTool();
    void UpdateViewEndTool();
    void MoveDoor(float height);

    MineGameToolType _mineToolType{};
    MINE_BUILDING_TYPE _mineBuildingType{};
    Setup<MineToolsSetup> _mineToolsSetup;
    Template _toolMoveEffect;
    /// Its node is shown while a batch is ready.
    Ref<SpriteRenderer> _spriteTool;
    Ref<SpriteRenderer> _spriteSlider;
    Ref<CountdownTimer> _countdownTimer;
    Ref<Label> _countTool;
    /// Closed at a local height of 0.
    Ref<Node> _door;
    Ref<ButtonMine> _buttonMine;

    /// From 0; the batch is ready when it passes 1. Ten steps of 0.1f do that; in double it would take eleven.
    float sliderFillingNormolized = 0;
    RoutineHandle _sliderRoutine;
};

/// Takes a plant's ready batch when a finger lands on it or slides over it.
class TakeToolButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("_mineToolCreator", _mineToolCreator); }

    void Take();

private:
    void OnPointerEnter(const PointerEvent&) override { Take(); }

    Ref<MineToolCreator> _mineToolCreator;
};

NAMED_ENUM(MINE_BUTTON_TYPE, NONE = 0, ADS_BUTTON = 5)

/// Finishes a plant's batch for a video.
class ButtonMine final : public ScaleTouuchBtnObj {
public:
    static void WatchAndGetEquipment(MineGameToolType tool, VideoPlace place);

    void Describe(Fields& fields) override;

    void ActivButton(bool state) { GetNode().SetActive(state); }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    MINE_BUTTON_TYPE _mineButtonType{};
    MineGameToolType _mineToolType{};
};

}  // namespace ferrowind
