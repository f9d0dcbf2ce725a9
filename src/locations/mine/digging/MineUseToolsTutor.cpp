/*
 * Leads the player through the tools as a chain: using one tool starts the lesson of the next, and
 * a lesson whose tool is out of stock passes straight on. Teach decides whether a lesson can run,
 * shows its finger and locks the other tools, while Demonstrate loops the finger's drag. The
 * tutorial step advances when the bomb's turn comes, and Stop ends the chain.
 */
#include "locations/mine/digging/MineUseToolsTutor.h"

#include "core/analytics/AnalyticsUtils.h"
#include "core/analytics/AnalyticsVocabulary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/digging/MineBoard.h"
#include "locations/mine/digging/MineGameController.h"
#include "locations/mine/digging/MineGameTool.h"
#include "tutorials/flows/LessonSpots.h"
#include "tutorials/progress/TutorialUtils.h"

namespace ferrowind {
namespace {

using enum MineGameToolType;

const ComponentTypes<MineUseToolsTutor> kTypes;

constexpr int kLessonsDueStep = 1;
constexpr int kLessonsGivenStep = 2;

constexpr Vec2 kPickTarget = LessonSpots::Of(LessonSpot::PickDrag).finger;
constexpr Vec2 kDynamiteTarget = LessonSpots::Of(LessonSpot::DynamiteDrag).finger;
constexpr Vec2 kBombTarget = LessonSpots::Of(LessonSpot::BombDrag).finger;
constexpr float kPauseSeconds = 0.25f;
constexpr float kDragSeconds = 1.5f;

}  // namespace

void MineUseToolsTutor::Describe(Fields& fields) {
    fields.Required("fingerPick", fingerPick);
    fields.Required("fingerDynamite", fingerDynamite);
    fields.Required("fingerBomb", fingerBomb);
    fields.Required("fingerUp", fingerUp);
    fields.Required("fingerDown", fingerDown);
    fields.Required("mineGameController", mineGameController);
    fields.Required("_board", _board);
    fields.Optional("mineTools", mineTools);
}

void MineUseToolsTutor::Begin() {
    if (TutorialUtils::GetStepIndexTutor(TutorStep::Mine) != kLessonsDueStep) return Stop();
    MoveFingerPick();
}

// No current lesson is recorded; the tool just used decides what follows. That fits the lessons
// because Teach activates only the tool being taught.
void MineUseToolsTutor::OnToolUsed(MineGameToolType tool) {
    switch (tool) {
        case PICK: return MoveFingerDynamite();
        case DYNAMITE: return MoveFingerBomb();
        default: return Stop();
    }
}

void MineUseToolsTutor::Stop() {
    for (MineGameTool* tool : mineTools) tool->SetActivate(true);
    _sequence.Kill();
    // Comes last because OnDisable calls Stop again: by then the tools are free and the sequence
    // is killed, so a second pass has nothing left to undo.
    GetNode().SetActive(false);
}

void MineUseToolsTutor::MoveFingerPick() {
    // With neither picks nor dynamite in stock, the calls below run straight through to
    // MoveFingerBomb, which sets this back to true.
    mineGameController->IsClose = false;
    if (!Teach(PICK, *fingerPick, kPickTarget, FirebaseEvents::TutorPickUse)) MoveFingerDynamite();
}

void MineUseToolsTutor::MoveFingerDynamite() {
    if (!Teach(DYNAMITE, *fingerDynamite, kDynamiteTarget, FirebaseEvents::TutorDinomiteUse)) MoveFingerBomb();
}

void MineUseToolsTutor::MoveFingerBomb() {
    mineGameController->IsClose = true;
    // Set before the bomb is taught, not after it is used, so leaving during that lesson does not
    // bring the lessons back. It also advances when there is no bomb to teach with.
    TutorialUtils::SetStepIndexTutor(TutorStep::Mine, kLessonsGivenStep);
    if (!Teach(BOMB, *fingerBomb, kBombTarget, FirebaseEvents::TutorBombUse)) Stop();
}

bool MineUseToolsTutor::Teach(MineGameToolType tool, SpriteRenderer& finger, Vec2 target,
                              std::string_view analyticsEvent) {
    // Tested before anything changes, so a skipped lesson sends no event and leaves fingers and
    // tools as they were.
    if (MineUtils::GetCountTools(tool) <= 0) return false;
    AnalyticsUtils::SendEvent(analyticsEvent);
    for (SpriteRenderer* each : {fingerPick, fingerDynamite, fingerBomb}) each->GetNode().SetActive(each == &finger);
    for (MineGameTool* each : mineTools) each->SetActivate(each->ToolType() == tool);
    Demonstrate(tool, finger, target);
    return true;
}

void MineUseToolsTutor::Demonstrate(MineGameToolType tool, SpriteRenderer& finger, Vec2 target) {
    Node& node = finger.GetNode();
    // The drag works in world positions, but `target` is local to the finger's parent, so `usual`
    // adds the difference between the two. With the finger at world 5 and local 1, a target of 3
    // becomes 7. This holds only while the parent is neither rotated nor scaled.
    const Vec2 start = node.Position();
    // Aimed anew at every step, since the board may sink during the lesson.
    const auto drag = [this, &node, tool, start, usual = start + target - node.LocalPosition()](float share) {
        node.SetPosition(Lerp(start, _board->NearestUse(tool, usual), share));
    };
    // Otherwise the previous lesson's endless loop would go on moving its hidden finger.
    _sequence.Kill();
    _sequence = Sequence(this)
                    .AppendCallback([&node, start] { node.SetPosition(start); })
                    .AppendInterval(kPauseSeconds)
                    .AppendCallback([this, &finger] { finger.SetSprite(fingerDown); })
                    .AppendInterval(kPauseSeconds)
                    .Append(Tweens::Float(&node, 0, 1, kDragSeconds, drag))
                    .AppendInterval(kPauseSeconds)
                    .AppendCallback([this, &finger] { finger.SetSprite(fingerUp); });
    // The sequence opens by putting the finger back at its start, so each repeat begins there and
    // not at the target.
    _sequence.SetLoops(kForever);
}

}  // namespace ferrowind
