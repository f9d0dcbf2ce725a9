/*
 * Gives the guided flows their shared means of speaking, pointing, blacking out the screen and
 * moving rewards along. The helpers build their views through the scene container that Stage
 * returns, so a flow must be initialized with its container before it runs. A state awaits the
 * helpers that return a Wait, and keeps the pointer from PointAt or a highlight so that it can
 * hide it later.
 */
#include "tutorials/runtime/BaseTutorial.h"

#include <algorithm>

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Signals.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/runtime/TutorialSceneContainer.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {
namespace {

constexpr float kLeadInSeconds = 0.3f;

// Looks the reward up by its id and leaves it alone once it is Complete. In any other state, or
// when the list has no such reward, the two-argument setter runs, which also fires its signal.
void SetUnlessTaken(TUTOR_MAIN id, TutorialRewardState state) {
    const bool isTaken = std::ranges::any_of(TutorialUtils::GetRewardsTutorials(), [id](const RewardsTutorial& reward) {
        return reward.TutorMain == id && reward.State == TutorialRewardState::Complete;
    });
    if (!isTaken) TutorialUtils::SetStateTutorialReward(id, state);
}

}  // namespace

Routine BaseTutorial::RunAsync(int state) {
    // The block and the wait have the same length, so the first state begins at about the moment
    // taps work again.
    Stage().BlockTaps(kLeadInSeconds);
    co_await Seconds(kLeadInSeconds);
    co_await TutorialStateMachine::RunAsync(state);
}

TutorialSceneContainer& BaseTutorial::Stage() const {
    return *TutorialContainer;
}

Wait BaseTutorial::Park() {
    return Until([] { return false; });
}

Wait BaseTutorial::Say(const TutorLine& line) {
    StartSaying(line);
    return Await<CloseSkinnedDialogSignal>();
}

void BaseTutorial::StartSaying(const TutorLine& line) {
    // The text and task are copied out of their string views, and the flow holds the FAQ together
    // with the dialog it is handed to.
    _currentFaq = std::make_shared<FAQ>(line.type, line.id, line.branch);
    _currentFaq->SetWorkingLocation(line.location)
        .SetSkin(line.skin, line.position, std::string(line.text))
        .SetTaskKey(std::string(line.task), line.taskCount);
    Stage().InstantiateSkinnedTutor().Setup(_currentFaq);
}

Ref<Pointer> BaseTutorial::PointAt(const Ref<Node>& anchor, bool fromBelow) const {
    Pointer& pointer = Stage().GetPointer();
    pointer.ActivatePointer(anchor->Position(), fromBelow);
    pointer.Follow(*anchor);
    return pointer;
}

void BaseTutorial::PointAtMap() const {
    PointAt(Stage().mapButtonPosition)->SetParentPointer(*Stage().mapButtonPosition);
}

Ref<Pointer> BaseTutorial::Highlight(const TutorSpot& spot) const {
    Pointer& pointer = Stage().GetPointer();
    pointer.ActivateBlackOut(spot.centre, spot.scale);
    pointer.ActivateFinger(spot.finger, kFingerScale);
    return pointer;
}

TutorSpot TutorSpot::InDialog(const Node& dialog) const {
    // The centre and the finger go from units to pixels and then through the dialog's transform to
    // the world. The scale is passed on as it was given.
    const Affine toWorld = dialog.LocalToWorld();
    return {toWorld.Point(centre * kPixelsPerUnit), scale, toWorld.Point(finger * kPixelsPerUnit)};
}

Ref<Pointer> BaseTutorial::HighlightInDialog(const TutorSpot& spot) const {
    const std::vector<Dialog*> dialogs = Scene::FindAll<Dialog>();
    // With no dialog open there is no transform to apply, so the spot's numbers are used as world
    // coordinates.
    if (dialogs.empty()) return Highlight(spot);
    Node& dialog = dialogs.back()->GetNode();
    const Ref<Pointer> pointer = Highlight(spot.InDialog(dialog));
    pointer->GetNode().SetParent(&dialog);
    return pointer;
}

void BaseTutorial::Hide(const Ref<Pointer>& pointer) {
    if (!pointer) return;
    pointer->DeactivatePointer();
    pointer->DeactivateFinger();
    pointer->DeactivateBlackOut();
}

void BaseTutorial::SetShown(const Ref<Node>& button, bool isShown) {
    if (button) button->SetActive(isShown);
}

void BaseTutorial::SetMapButtonShown(bool isShown) const {
    SetShown(Stage().buttonOpenMap, isShown);
}

void BaseTutorial::OpenTask(TUTOR_MAIN reward) {
    SetUnlessTaken(reward, TutorialRewardState::Open);
}

void BaseTutorial::FinishTask(TUTOR_MAIN reward) {
    SetUnlessTaken(reward, TutorialRewardState::Waiting);
}

void BaseTutorial::Report(std::string_view event) {
    AnalyticsUtils::SendEvent(event);
}

}  // namespace ferrowind
