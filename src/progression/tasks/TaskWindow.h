#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "progression/tasks/TaskTypes.h"

namespace ferrowind {

class Button;
class ButtonsViewController;
class Image;
class IndicatorsController;
class Label;
class ScrollView;
class Slider;
struct TaskPrize;

/// One task in the list. Only its own buttons refresh it, so it keeps its place while the player claims.
class TaskElementController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(TASK_TYPE type);

private:
    void Start() override;

    void RefreshView();
    void ShowRewards();
    std::string GetProgress() const;

    void CompleteTask();
    void GetRewardEffect(const TaskPrize& prize, Vec2 spawnPosition) const;
    void X2AdsBonus();

    TASK_TYPE _taskType = TASK_TYPE::NONE;

    Ref<Image> _imgTaskIcon;
    Ref<Label> _txtDescription;
    Ref<IndicatorsController> _lvlIndicatorsController;
    Ref<Slider> _sliderProgress;
    Ref<Label> _txtProgress;
    Ref<Node> _imgCompleteTask;
    /// Holds the rewards and the buttons, none of which a completed task has.
    Ref<Node> _offer;
    Ref<Image> _imgReward1;
    Ref<Image> _imgReward2;
    Ref<Image> _imgRewardVIP;
    Ref<Label> _txtReward1Count;
    Ref<Label> _txtReward2Count;
    Ref<Label> _txtRewardCountVIP;
    Ref<Button> _buttonOpenPremiumShop;
    Ref<Button> _btnGetReward;
    Ref<Button> _x2BonusTask;
    Ref<ButtonsViewController> _buttonsViewController;
    Template _claimEffect;
};

/// The list of all tasks: those to claim first, the completed ones last.
class TasksWindowController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Template _taskElement;
    Ref<Node> _transformContent;
    Ref<ScrollView> _scrollRect;
};

}  // namespace ferrowind
