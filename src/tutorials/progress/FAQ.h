#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "state/map/LocationTypes.h"
#include "tutorials/progress/TutorialTypes.h"

namespace ferrowind {

/// An answer button of a character dialog.
class Answer {
public:
    explicit Answer(std::string term, std::function<void()> action = {})
        : _answer(std::move(term)), _action(std::move(action)) {}

    /// Translated.
    std::string GetTextAnswer() const;
    void DoAction() const;

private:
    std::string _answer;
    std::function<void()> _action;
};

/// The rarer ways of a pointer.
struct PointerOptions {
    /// It shows no task, and goes by its own goal or time.
    bool NoTaskBoard = false;
    /// It is drawn over the dialogs.
    bool UpperUI = false;
    /// The opening of a dialog completes its step.
    bool CompleteWithDialog = false;
    /// The dialog whose opening removes it.
    std::string TargetDialogClassName;
};

/// Describes one step of the tutorial: a character dialog, a pointer, or a goal to wait for. Texts are terms.
/// The setters chain.
class FAQ {
public:
    /// The description count of a task text that takes no number.
    static constexpr double kNoCount = -100;
    /// The time of a pointer that stays until it is closed.
    static constexpr float kUntilClosed = -1;

    /// The empty step, which stands for "none".
    FAQ() = default;
    FAQ(FAQ_TYPE type, TUTOR_MAIN id, TUTOR_SUBBRANCH subBranch, TaskProductType productType = TaskProductType::NONE)
        : _faqType(type), _id(id), _subBranch(subBranch), _productType(productType) {}

    /// The number of `TutorNumber`, for the rules that compare steps by their order.
    int Id() const { return EnumValue(_id); }
    TUTOR_MAIN TutorNumber() const { return _id; }
    FAQ_TYPE GetFAQType() const { return _faqType; }
    TUTOR_SUBBRANCH Subbranch() const { return _subBranch; }

    /// Where the step is shown; NONE is anywhere.
    FAQ& SetWorkingLocation(LOCATION_TYPE location);
    LOCATION_TYPE GetWorkingLocation() const { return _workingLocation; }
    LOCATION_TYPE WorkingLocation() const { return _workingLocation; }

    FAQ_VIEW_STATE GetViewState() const { return _viewState; }
    void SetViewState(FAQ_VIEW_STATE state) { _viewState = state; }
    bool GetComplitedState() const { return _isComplited; }
    void SetComplitedState(bool isComplited) { _isComplited = isComplited; }

    // The goal.

    FAQ& SetTaskKey(std::string taskKey, double count = kNoCount);
    FAQ& SetFinishCount(double finishCount);

    TaskProductType ProductType() const { return _productType; }
    const std::string& TaskKey() const { return _taskKey; }
    double GetDescriptionCount() const { return _descriptionCount; }
    double DescriptionCount() const { return _descriptionCount; }
    double GetFinishCount() const { return _finishCount; }
    double FinishCount() const { return _finishCount; }
    /// Translated, with the count filled in.
    std::string GetTaskText() const;

    // The dialog.

    FAQ& SetSkin(SkinType skin, SkinPosition position, std::string messageKey);
    FAQ& SetTextsDialog(std::vector<std::string> texts);
    FAQ& SetAnswers(std::vector<Answer> answers);
    FAQ& SetDialogWithBtn(std::function<void()> action, std::string buttonKey);

    /// PLAYER becomes the skin of the costume that is worn, and stays that.
    SkinType GetSkinType();
    SkinPosition GetSkinPosition() const { return _skinPosition; }
    const std::string& SkinMessageKey() const { return _skinMessageKey; }

    /// The pages. A step that sets none has a single empty one.
    const std::vector<std::string>& TextsDialog() const { return _textsDialog; }
    int GetCountsTextInDialog() const { return static_cast<int>(_textsDialog.size()); }
    /// Empty past the last page.
    std::string GetTextsDialog(int page) const;

    const std::vector<Answer>& Answers() const { return _answers; }
    bool IsNeedShowAnswers() const { return !_answers.empty(); }
    /// Translated; empty past the last answer.
    std::string GetTextAnswer(int index) const;

    bool IsDialogWithBtn() const { return _isDialogWithBtn; }
    const std::string& TxtBtnDialog() const { return _txtBtnDialog; }
    /// Runs the button's action, despite the name.
    void GetActionForDialogBtn() const;

    // The pointer. Positions are in the world, rotations in degrees, times in seconds.

    FAQ& SetPointer(PointerType type, GameTag target, Vec2 scale = {1, 1}, float rotation = 0,
                    float time = kUntilClosed);
    FAQ& SetPointer(PointerType type, Vec2 position, Vec2 scale = {1, 1}, float rotation = 0,
                    float time = kUntilClosed);
    /// The same as the positional `SetPointer`.
    FAQ& SetPointerBlackOutShow(PointerType type, Vec2 position, Vec2 scale = {1, 1}, float rotation = 0,
                                float time = kUntilClosed);
    FAQ& SetPointerOffsetPosition(Vec2 offset);

    PointerType GetPointerType() const { return _pointerType; }
    /// NONE for a pointer that goes by its position.
    GameTag GetGameTag() const { return _pointerTargetTag; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    Vec2 PointerOffsetPosition() const { return _pointerOffsetPosition; }
    Vec2 PointerScale() const { return _pointerScale; }
    float PointerRotation() const { return _pointerRotation; }
    float PointerTime() const { return _pointerTime; }

    PointerOptions Options;

private:
    FAQ& SetPointerLook(PointerType type, Vec2 scale, float rotation, float time);

    FAQ_TYPE _faqType = FAQ_TYPE::NONE;
    TUTOR_MAIN _id = TUTOR_MAIN::UNKNOWN;
    TUTOR_SUBBRANCH _subBranch = TUTOR_SUBBRANCH::NONE;
    TaskProductType _productType = TaskProductType::NONE;
    LOCATION_TYPE _workingLocation = LOCATION_TYPE::NONE;
    FAQ_VIEW_STATE _viewState = FAQ_VIEW_STATE::IS_NOT_SHOWNED;
    bool _isComplited = false;

    std::string _taskKey;
    double _descriptionCount = kNoCount;
    double _finishCount = 0;

    SkinType _skinType = SkinType::NONE;
    SkinPosition _skinPosition = SkinPosition::Left;
    std::string _skinMessageKey;
    std::vector<std::string> _textsDialog{std::string()};
    std::vector<Answer> _answers;
    bool _isDialogWithBtn = false;
    std::string _txtBtnDialog;
    std::function<void()> _actionForBtn;

    PointerType _pointerType = PointerType::None;
    GameTag _pointerTargetTag = GameTag::NONE;
    Vec2 _pointerPosition{};
    Vec2 _pointerOffsetPosition{};
    Vec2 _pointerScale{};
    float _pointerRotation = 0;
    float _pointerTime = 3;
};

}  // namespace ferrowind
