/*
 * Raises the extra machine while its bonus runs and pays out product A in cycles. ExtraMachine
 * handles the look and ExtraMachineController the work; both listen to EXTRA_MACHINE_CHANGED and
 * read the bonus afresh, so neither depends on the other. The controller also watches for the end
 * of the bonus and broadcasts that same message, which sinks the machine and lets the last cycle
 * run out.
 */
#include "machines/bonus/ExtraMachine.h"

#include "core/Context.h"
#include "core/audio/PlaySound.h"
#include "core/audio/SoundPlayer.h"
#include "core/bus/Messenger.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "machines/places/InfoPanelOnPlace.h"
#include "machines/production/MachineSliderController.h"
#include "machines/production/ProductMoveEffect.h"
#include "machines/production/TakeProductButton.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<ExtraMachine, ExtraMachineController> kTypes;

constexpr float kRiseSeconds = 1;
constexpr float kButtonRise = 0.1f;
constexpr float kButtonSeconds = 0.5f;
constexpr int kSteps = MachineSliderController::CountTile;

bool IsRunning() {
    return BonusesUtils::IsBonusActive(BONUSES::EXTRA_MACHINE_IN_CONTROLLER);
}

double Extraction() {
    return static_cast<double>(GameBalance::GetExtraMachineExtraction());
}

Routine AnnounceEnd() {
    // Polls the bonus itself, then sends the message that both components answer by reading the
    // bonus again.
    co_await Until([] { return !IsRunning(); });
    Messenger::Broadcast(MessengerKeys::EXTRA_MACHINE_CHANGED);
}

}  // namespace

void ExtraMachine::Describe(Fields& fields) {
    fields.Required("_graphic", _graphic);
    fields.Required("_button", _button);
    fields.Optional("_littlePipeRibs", _littlePipeRibs);
    fields.Required("_animator", _animator);
    fields.Required("_infoPanelOnPlace", _infoPanelOnPlace);
}

void ExtraMachine::OnEnable() {
    Messenger::AddListener(MessengerKeys::EXTRA_MACHINE_CHANGED, WhileEnabled(),
                           [this] { ExtraMachineChangedHandler(); });
}

void ExtraMachine::Start() {
    // Both resting positions must be stored before the handler starts the first move, as later
    // moves are measured from them.
    _deactivatedPosition = _graphic->LocalPosition();
    _buttonInitialPosition = _button->LocalPosition();
    ExtraMachineChangedHandler();
}

void ExtraMachine::OnPointerUp(const PointerEvent& /*event*/) {
    _infoPanelOnPlace->Play();
}

void ExtraMachine::ExtraMachineChangedHandler() {
    SetActiv(IsRunning());
}

void ExtraMachine::SetActiv(bool value) {
    Context::SoundPlayer->PlaySound("activation_equipment", MasterMixerGroup::SFX);
    Tweens::LocalMoveY(*_graphic, value ? 0 : _deactivatedPosition.y, kRiseSeconds);
    // The button rides on the rising graphic, so its lift is measured against the graphic, not the world.
    Tweens::LocalMoveY(*_button, _buttonInitialPosition.y + (value ? kButtonRise : 0), kButtonSeconds);
    // Animator and ribs stop together with the descent, so a sunk machine does not keep moving.
    _animator->SetEnabled(value);
    for (Component* rib : _littlePipeRibs) rib->SetEnabled(value);
}

void ExtraMachineController::Describe(Fields& fields) {
    fields.Required("_productEffect", _productEffect);
    fields.Required("_takeButton", _takeButton);
    fields.Required("_textMinedVolume", _textMinedVolume);
    fields.Required("_timer", _timer);
    fields.Required("_slider", _slider);
    fields.Required("slider_type_2_fill", slider_type_2_fill);
    fields.Required("_takeProductButton", _takeProductButton);
}

void ExtraMachineController::OnEnable() {
    Messenger::AddListener(MessengerKeys::EXTRA_MACHINE_CHANGED, WhileEnabled(), [this] { ExtraMachineState(); });
}

void ExtraMachineController::Start() {
    // Hiding the UI stops the component's routines, so it has to come before the state check,
    // which may start mining.
    ShowUI(false);
    ExtraMachineState();
}

void ExtraMachineController::ExtraMachineState() {
    // This only lowers the flag. The cycle under way runs to its payment, and Take then hides the
    // UI.
    if (!IsRunning()) return StopMining();
    StartMining();
    // Not one of the component's routines: the last payment stops those, and may come first within a frame.
    _endWatch.Stop();
    // The old watch is stopped first, so that several messages during one bonus still lead to a
    // single announcement of its end.
    _endWatch = Routines::Start(WhileEnabled(), AnnounceEnd());
}

void ExtraMachineController::StartMining() {
    // A new message during the bonus starts the cycle over, with the rise delay included; without
    // the stop, two cycles would pay side by side.
    _cycle.Stop();
    _cycle = StartRoutine(Mine());
}

void ExtraMachineController::UpdateTimer() {
    _countdown.Stop();
    _countdown = StartRoutine(ShowSecondsLeft());
}

void ExtraMachineController::ShowUI(bool value) {
    _slider->SetActive(value);
    _timer->GetNode().SetActive(false);
    // Hiding also ends Mine and the countdown. When Take calls this after the bonus has ended, it
    // stops the very routine that called it.
    if (!value) StopAllRoutines();
    _textMinedVolume->SetText(TextUtils::FormatShort(Extraction()));
}

Routine ExtraMachineController::Mine() {
    ShowUI(true);
    UpdateTimer();
    ShowSteps(0);
    // Filling waits until the graphic has finished its rise, which takes the same time.
    co_await Seconds(kRiseSeconds);

    // Read once per start of Mine, so a changed speed applies from the next start.
    const float fillingTime = GameBalance::GetExtraMachineFillingSpeed();
    _isActive = true;
    while (_isActive) {
        _takeProductButton->FillingProduct(0, fillingTime);
        // Both ends are shown, the empty bar and the full one, so there is one wait more than
        // there are steps. With 10 steps and a filling time of 1 second, 11 waits of 0.1 make the
        // cycle 1.1 seconds long.
        for (int step = 0; step <= kSteps; ++step) {
            ShowSteps(step);
            co_await Seconds(fillingTime / kSteps);
        }
        Take();
    }
}

Routine ExtraMachineController::ShowSecondsLeft() {
    // The countdown ends by itself once the bonus is over.
    while (IsRunning()) {
        _timer->SetText(std::to_string(BonusesUtils::GetBonusSecondsLeft(BONUSES::EXTRA_MACHINE_IN_CONTROLLER)));
        co_await Seconds(1);
    }
}

void ExtraMachineController::ShowSteps(int steps) {
    const float width = static_cast<float>(steps) * MachineSliderController::OneTileWidth;
    slider_type_2_fill->SetSize({width, slider_type_2_fill->Size().y});
}

void ExtraMachineController::Take() {
    // Read once, so the flight shows the same amount that the wallet receives.
    const double amount = Extraction();
    PlaySound::ClickProduct();
    Instantiate<ProductMoveEffect>(_productEffect, nullptr, _takeButton->Position())
        .MoveProduct(PRODUCT_TYPE::PRODUCT_A, amount, _takeProductButton->GetProductIconScale());
    // Credited as the flight starts, so the payment does not depend on the flight arriving.
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, amount, false);
    // The flag can only fall here: a stop requested during the cycle holds even if the bonus is
    // running.
    _isActive = _isActive && IsRunning();
    ShowUI(IsRunning());
}

}  // namespace ferrowind
