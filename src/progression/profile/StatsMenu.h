#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "progression/character/LevelUps.h"
#include "progression/profile/PortraitFrame.h"

namespace ferrowind {

class Label;
class Slider;
class TasksStatsDialog;

/// The profile's first tab: the character, the level bar and the lifetime counters. While it shows, it runs the
/// level-up loop in place of the HUD.
class StatsMenu final : public Component {
public:
    void Describe(Fields& fields) override;

    /// One step of the loop, unless one is still being played.
    void UpdateCurrentAccumulatedExperience();
    /// Ends the step that is being played. Gives the level that it completed, which is paid but has had no dialog.
    std::optional<int> TakeUnshownLevelUp();
    void ChangeName();

private:
    void OnEnable() override;

    TasksStatsDialog& Profile() const;
    void ShowParameters();
    void ShowLevel();
    void FlyExperience();
    void FillBar();
    void FinishStep();

    PortraitFrame _frame;
    Ref<Node> _characterIconHolder;
    Ref<Label> _namePlayer;
    Ref<Slider> _sliderCurrentExp;
    Ref<Label> _currentExp;
    Ref<Label> _currentLvl;
    Ref<Label> _futureLvl;
    Ref<Label> _completeTask;
    Ref<Label> _productA;
    Ref<Label> _productB;
    Ref<Label> _productC;
    Ref<Label> _productD;
    Ref<Label> _collectDrawing;
    Ref<Label> _allMoney;
    Ref<Label> _countUpgradeMachine;

    /// The store is already past it; the bar catches up.
    std::optional<ExperienceStep> _playing;
};

}  // namespace ferrowind
