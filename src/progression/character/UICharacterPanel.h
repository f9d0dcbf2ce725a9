#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class Button;
class Image;
class Label;
class Slider;
struct ExperienceStep;
struct RewardsTutorial;

/// The HUD's portrait, level and experience bar, and the board that slides out from behind them.
///
/// During the tutorial the board shows the tutorial's task and pays its reward. Afterwards the task controller fills
/// it; the panel asks for that with `TASKS_REWARD_GET`.
class UICharacterPanel final : public Component {
public:
    /// For `SetTaskView`: a task whose progress has no figure.
    static constexpr float kNoPercentage = -1;

    void Describe(Fields& fields) override;

    /// One step of the level-up loop. The panel's buttons rest until the loop has run out.
    void UpdateCurrentAccumulatedExperience();

    // The board, in CharacterPanelBoard.cpp.

    void Open();
    void Close();
    /// Ducks behind the portrait and comes out again.
    void Reopen();

    void ShowTaskBoardPanel(bool showIcon);
    void SetIconTask(Sprite icon);
    /// `text` is translated already. From 100 per cent on the task shows as completed.
    void SetTaskView(std::string_view text, float percentage, bool animate);
    void SetText(std::string_view text);

    /// These two show the current row of the tutorial's step table: its text, and its icon.
    void RefreshUICharacterPanel();
    void RefreshPercentageIcon();

private:
    void OnEnable() override;
    void Start() override;

    void ShowLevel(int level);
    void UpdateViewSliderExperience();
    void RefreshCharacterLvlAndExp();
    void PlayLevelUp(const ExperienceStep& step);
    void SetButtonsInteractable(bool interactable);
    void CharacterUpdateSprite();
    void SetCharacterFrame();

    Tween SlideTo(const Node& position, float seconds);
    void SetPercentage(float percentage, bool animate);
    void UpdatePercentage(float percentage);
    void SetCompleted();
    void RefreshEnergyPercentInTaskBoard();

    /// False when the row has no task.
    bool ShowStepTableTask();
    void RefreshTextsAfterClosingTutor();
    void RefreshTextsAfterTasks();
    void TasksRecheck();
    void TutorCompletedMessenger();

    void UpdateTaskTutorSignal();
    void ShowNextOnBoard();
    void ShowTutorialReward(const RewardsTutorial& reward);
    void TakeRewardTutor();

    Ref<Button> _buttonPlayer;
    Ref<Image> _characterImage;
    Ref<Image> _characterFrame;
    Sprite _characterFrameDefault;
    Sprite _characterFrameVIP;
    Ref<Label> _txtLvlSmall;
    Ref<Slider> _sliderExp;

    Ref<Node> panel;
    /// Siblings of `panel`.
    Ref<Node> openedPosition;
    Ref<Node> closedPosition;
    Ref<Button> _btnTaskBoard;

    Ref<Node> _taskBoard;
    Ref<Label> message;
    Ref<Slider> objCharacterProgress;
    Ref<Label> percentageText;
    Ref<Image> _imgTaskIcon;
    Ref<Node> _imgCheckMarkCompleted;

    Ref<Node> _tutorialRewardBoard;
    Ref<Label> _tutorialTask;
    /// Holds the three below.
    Ref<Node> backgroundCompleteTaskTutor;
    Ref<Button> _tutorialRewardComplete;
    Ref<Image> _tutorialRewardIcon;
    Ref<Label> _tutorialRewardCount;

    const RewardsTutorial* _currentRewardTutorial = nullptr;
    std::string _keyDescription;
    bool needToReopen = false;
    float _percentage = 0;
    Tween _levelUp;
    Tween _closing;
    Tween _counting;
};

}  // namespace ferrowind
