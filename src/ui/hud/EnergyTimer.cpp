/*
 * Keeps the energy bar, its countdown and its icon in step with the stored energy. Messages about
 * the energy or the energy machine rerun `UpdateTimerEnergy`, which picks one of three looks:
 * endless, not yet started, or counting down. A state message reruns `CheckEnergyState` for the
 * colours, and a value change of the countdown refreshes the filling and has `EnergyUtils` check
 * for a new state. `Start` draws the first picture, before any message has come.
 */
#include "ui/hud/EnergyTimer.h"

#include "core/bus/Messenger.h"
#include "engine/base/Clock.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/boosts/BonusesUtils.h"
#include "state/energy/EnergyUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<EnergyTimer> kTypes;

/// A lower filling shows as a stub that still reaches out from behind the icon.
constexpr float kLeastFilling = 0.15f;
constexpr float kStub = 0.14f;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseLegSeconds = 0.5f;
constexpr int kPulses = 5;
constexpr float kPulsePauseSeconds = 5;

/// Once the first machine runs, the lesson that asks for it has nothing left to wait for.
void FinishFirstMachineLesson() {
    if (!TutorialUtils::GetCompleteTutorStep(TUTOR_MAIN::MAIN_DIALOG_PURCHASE_MACHINE_1)) return;
    // The caller runs this on each ordinary timer update, so this test is what stops the messages
    // below from repeating once the warning step is complete.
    if (TutorialUtils::GetCompleteTutorStep(TUTOR_MAIN::ENERGY_DIALOG_WARNING_1)) return;
    TutorialUtils::SetFinish(TUTOR_MAIN::MAIN_POINTER_PURCHASE_MACHINE_1);
    TutorialUtils::SetFinish(TUTOR_MAIN::MAIN_WAITING_PURCHASE_MACHINE_1);
    Messenger::Broadcast(MessengerKeys::BUY_MACHINE);
    Messenger::Broadcast(MessengerKeys::DIALOG_BUY_OPEN);
}

}  // namespace

void EnergyTimer::Describe(Fields& fields) {
    fields.Required("_countdownTimer", _countdownTimer);
    fields.Required("_slider_green", _slider_green);
    fields.Required("_spriteRendererFill", _spriteRendererFill);
    fields.Required("_iconEnergy", _iconEnergy);
    fields.Required("_infinityIcon", _infinityIcon);
    fields.Required("_colorsSliderLowEnergy", _colorsSliderLowEnergy);
}

void EnergyTimer::AnimationLowEnergy() {
    // A pulse is two legs, out and back, so ten legs of 0.5 seconds take 5 seconds and end at the
    // starting scale. After a pause of 5 more seconds the method calls itself again, so one call
    // keeps the pulsing going.
    Tweens::Scale(_iconEnergy->GetNode(), kPulseScale, kPulseLegSeconds)
        .SetLoops(2 * kPulses, Loop::Yoyo)
        .SetOwner(this)
        .OnComplete([this] { After(kPulsePauseSeconds, [this] { AnimationLowEnergy(); }); });
}

void EnergyTimer::OnEnable() {
    for (const MessengerKeys key : {MessengerKeys::ENERGY_CHANGED, MessengerKeys::ENERGY_MACHINE_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { UpdateTimerEnergy(); });
    }
    Messenger::AddListener(MessengerKeys::ENERGY_STATE_CHANGE, WhileEnabled(), [this] { CheckEnergyState(); });
    _countdownTimer->OnValueChanged.Add(WhileEnabled(), [this] {
        UpdateSliderEnergy();
        EnergyUtils::CheckChangeEnergyState();
    });
    _countdownTimer->OnCountdownFinish.Add(WhileEnabled(), EnergyUtils::CheckChangeEnergyState);
}

void EnergyTimer::Start() {
    // The order matters: `CheckEnergyState` writes the real filling to the slider, and
    // `UpdateTimerEnergy` may then replace it with 1 or 0.
    CheckEnergyState();
    UpdateTimerEnergy();
}

void EnergyTimer::CheckEnergyState() {
    UpdateSliderEnergy();
    const auto& [lowColor, normalColor, highColor] = _colorsSliderLowEnergy;
    const ENERGY_STATE state = EnergyUtils::GetEnergyState();
    const bool isLow = state == ENERGY_STATE::LOW_ENERGY;
    if (isLow) {
        _countdownTimer->StopCountdown();
        _countdownTimer->GetTextAdapter().SetText("00:00:00");
    }
    _spriteRendererFill->SetColor(isLow ? lowColor : state == ENERGY_STATE::NORM ? normalColor : highColor);
    // Only the low state tints the icon and the text; the other two give them the default colour,
    // while the bar has a colour for each state.
    const Color accent = isLow ? lowColor : Color{};
    _iconEnergy->SetColor(accent);
    _countdownTimer->GetTextAdapter().SetColorText(accent);
}

void EnergyTimer::UpdateSliderEnergy() {
    const auto filling = static_cast<float>(EnergyUtils::GetPercentEnergyStorageFilling());
    // A filling of 0.15 is shown as it is, but 0.149 and 0 both show as 0.14.
    _slider_green->SetValue(filling < kLeastFilling ? kStub : filling);
}

void EnergyTimer::UpdateTimerEnergy() {
    // The bonus is tested first, so it shows the endless look even while the first machine has no
    // level.
    if (BonusesUtils::IsBonusActive(BONUSES::ENEGY_MACHINE)) return UpdateByEnergyMachine();
    if (MachineUtils::GetSecondaryMachine(MACHINE_TYPE::MACHINE_DESERT_1a).GetLVL() <= 0) {
        return UpdateAtGameBeginning();
    }
    ShowInfinity(false);
    StartTimer();
    FinishFirstMachineLesson();
}

void EnergyTimer::UpdateByEnergyMachine() {
    _slider_green->SetValue(1);
    _countdownTimer->StopCountdown();
    ShowInfinity(true);
}

void EnergyTimer::UpdateAtGameBeginning() {
    _slider_green->SetValue(0);
    ShowInfinity(false);
    _countdownTimer->GetTextAdapter().SetText("--:--:--");
}

void EnergyTimer::StartTimer() {
    const double consumption = MachineUtils::GetEnergyConsumption();
    // Without consumption there is no end to count to, and the division below would be by zero. A
    // countdown that already runs is left alone.
    if (consumption == 0) return;
    // With 600 energy and a consumption of 2 this gives 300 seconds. Saturating here and in the
    // conversion to ticks keeps a huge stock at the limit of the integer instead of overflowing.
    const auto seconds = Saturate<std::int64_t>(EnergyUtils::GetEnergy() / consumption);
    _countdownTimer->StopCountdown();
    _countdownTimer->StartCountdown(Clock::UtcNow(), SaturatingMultiply(seconds, kTicksPerSecond), false);
}

void EnergyTimer::ShowInfinity(bool infinite) {
    _infinityIcon->SetActive(infinite);
    _countdownTimer->GetNode().SetActive(!infinite);
}

}  // namespace ferrowind
