/*
 * Runs the diamond machine from the start time kept in BonusesUtils, shows its progress, and pays
 * out what it has made. A check each second turns a finished run into a waiting diamond and
 * redraws the view. TakeProduct credits the wallet first and only then launches a
 * DiamondMoveEffect, which flies to the HUD and rolls the counter there. The machine stores no
 * progress itself, so the view can be rebuilt from BonusesUtils at any moment.
 */
#include "machines/bonus/DiamondMachine.h"

#include <algorithm>

#include "core/config/Constants.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "machines/places/InfoPanelOnPlace.h"
#include "state/boosts/BonusesUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/counters/ValueControllers.h"
#include "ui/widgets/IconEffects.h"

namespace ferrowind {
namespace {

const ComponentTypes<DiamondMachine, TakeDiamondButton, DiamondMoveEffect> kTypes;

constexpr std::int64_t kIterationSeconds = Constants::OneIterationsDiamondMachineMiningSeconds;
constexpr float kBarSteps = 16;
constexpr float kFullBarWidth = 1.75f;

constexpr std::string_view kTargetTag = "diamondTarget";
/// A flight swings out by its length divided by a whole number between these.
constexpr int kWidestSwing = 5;
constexpr int kNarrowestSwing = 14;
constexpr float kSwell = 1.5f;
constexpr float kLingerSeconds = 0.1f;

bool IsWorking() {
    // A start time of 0 is the mark for an idle machine.
    return BonusesUtils::GetStartMiningIterationsDiamondMachine() != 0;
}

std::int64_t SecondsWorked() {
    // A start that lies ahead of the clock counts as no time worked, which keeps the progress from
    // going negative.
    return std::max<std::int64_t>(Clock::SecondsSince(BonusesUtils::GetStartMiningIterationsDiamondMachine()), 0);
}

}  // namespace

void DiamondMachine::Describe(Fields& fields) {
    fields.Required("_stateDiamondMachine", _stateDiamondMachine);
    fields.Required("backgroundProgressBar", backgroundProgressBar);
    fields.Required("_diamondMoveEffect", _diamondMoveEffect);
    fields.Required("_infoPanelOnPlace", _infoPanelOnPlace);
    fields.Required("_sliderFill", _sliderFill);
    fields.Required("_takeDiamondButton", _takeDiamondButton);
    fields.Required("_textContDiamond", _textContDiamond);
    fields.Required("_diamondIcon", _diamondIcon);
    fields.Required("_lightDiamond", _lightDiamond);
    fields.Required("_animatorMachine", _animatorMachine);
    fields.Optional("_oneStepSlider", _oneStepSlider);
}

void DiamondMachine::Start() {
    // The first check runs at once, so a diamond that came due while the scene was closed is
    // credited without waiting for the timer.
    CheckWorkDiamondMachine();
    Every(1, 1, [this] { CheckWorkDiamondMachine(); });
}

void DiamondMachine::OnPointerUp(const PointerEvent& /*event*/) {
    _infoPanelOnPlace->Play();
}

void DiamondMachine::ResetParametersDiamondMachine() {
    BonusesUtils::ResetIterations();
}

void DiamondMachine::CheckWorkDiamondMachine() {
    // One run yields one diamond however late the check comes: a start three runs ago still adds
    // 1. The reset makes the machine idle, so the next check cannot credit the same run again.
    if (IsWorking() && SecondsWorked() >= kIterationSeconds) {
        BonusesUtils::SetBonusesDiamond(1);
        BonusesUtils::ResetIterations();
    }
    // The idle view is cheap, so it is drawn every second too: it then also follows diamonds credited elsewhere.
    UpdateView();
}

void DiamondMachine::UpdateView() {
    const bool works = IsWorking();
    backgroundProgressBar->SetActive(works);
    _stateDiamondMachine[0]->SetActive(works);
    _stateDiamondMachine[1]->SetActive(!works);
    // The trigger is set only while the animator still plays the opposite clip. As this method
    // runs every second, an unconditional trigger would be set over and over.
    if (_animatorMachine->CurrentClip() == (works ? "Idle" : "Work")) {
        _animatorMachine->SetTrigger(works ? "Start" : "End");
    }

    const std::int64_t count = BonusesUtils::GetBonusesDiamond();
    const bool waits = count > 0;
    _lightDiamond->SetActive(waits);
    // With nothing to take, the button's collider is off and a press can reach the machine behind
    // it.
    _takeDiamondButton->Require<BoxCollider>().SetEnabled(waits);
    _textContDiamond->SetText(waits ? std::to_string(count) : " ");

    if (!works) return ShowProgress(waits ? 1 : 0, waits ? kFullBarWidth : 0);
    const float done = static_cast<float>(SecondsWorked()) / kIterationSeconds;
    // The bar grows in whole steps, and the added 1 shows the first step from the beginning.
    // Halfway through, floor(16 * 0.5) + 1 is 9 steps, or 0.981 wide at the default step of 0.109.
    // The ring stays full while a diamond waits, even if another is under way.
    ShowProgress(waits ? 1 : done, (std::floor(kBarSteps * done) + 1) * _oneStepSlider);
}

void DiamondMachine::ShowProgress(float ring, float barWidth) {
    _diamondIcon->SetFillAmount(ring);
    _sliderFill->SetSize({barWidth, _sliderFill->Size().y});
}

void DiamondMachine::TakeProduct() {
    const std::int64_t count = BonusesUtils::GetBonusesDiamond();
    // The count is cleared below, so a second touch during the flight finds 0 and stops here.
    if (count <= 0) return;
    // Read before the credit, because the counter later rolls from this amount to the new one.
    const auto before = static_cast<double>(GameUtils::GetDiamond());
    GameUtils::AppendDiamond(count, false);
    BonusesUtils::RemoveBonusesDiamond();
    // Taking is what starts the next run, and only while the bonus lasts; otherwise the machine
    // goes idle.
    if (BonusesUtils::IsBonusActive(BONUSES::DIAMOND_MACHINE)) {
        BonusesUtils::SetStartMiningIterationsDiamondMachine();
    } else {
        BonusesUtils::ResetIterations();
    }
    UpdateView();
    Instantiate<DiamondMoveEffect>(_diamondMoveEffect, nullptr, _diamondIcon->GetNode().Position())
        .Move(before, static_cast<double>(GameUtils::GetDiamond()));
}

void DiamondMoveEffect::Move(double oldMoney, double newMoney) {
    const Node* target = Scene::FindByTag(kTargetTag);
    // Without a target there is no flight, but the counter must still be brought up to date.
    if (!target) return Arrive(oldMoney, newMoney);

    Node& icon = GetNode();
    const Vec2 goal = target->Position();
    const auto narrowness = static_cast<float>(Random::Range(kWidestSwing, kNarrowestSwing + 1));
    // Over a distance of 7 the swing lies between 7 / 14 = 0.5 and 7 / 5 = 1.4.
    const float swing = glm::distance(icon.Position(), goal) / narrowness;
    const float half = _time / 2;
    // Height changes evenly for the whole flight while x overshoots the goal to the right by the
    // swing and returns in the second half, which bends the path. The icon swells in the first
    // half and takes the target's scale in the second.
    Sequence(this)
        .Insert(0, Tweens::MoveY(icon, goal.y, _time).SetEase(Ease::Linear))
        .Insert(0, Tweens::MoveX(icon, goal.x + swing, half).SetEase(Ease::OutCubic))
        .Insert(half, Tweens::MoveX(icon, goal.x, half).SetEase(Ease::InCubic))
        .Insert(0, Tweens::Scale(icon, icon.Scale() * kSwell, half).SetEase(Ease::InSine))
        .Insert(half, Tweens::Scale(icon, target->Scale(), half).SetEase(Ease::OutSine))
        .OnComplete([this, oldMoney, newMoney] { Arrive(oldMoney, newMoney); });
}

void DiamondMoveEffect::Arrive(double oldMoney, double newMoney) {
    // The counter may be absent; the pulse and the removal of the icon happen regardless.
    if (auto* counter = Scene::FindByTag<DiamondValueController>("diamondCounter")) {
        counter->OnAnimationAppendDiamond(oldMoney, newMoney);
    }
    ScaleIconEffect::PulseTagged(kTargetTag);
    GetNode().Destroy(kLingerSeconds);
}

}  // namespace ferrowind
