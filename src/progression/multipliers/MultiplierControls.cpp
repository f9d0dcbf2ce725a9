/*
 * Runs the controls that start income multipliers and show how long they last. The running state
 * and the stock live in MultipliersUtils; the views keep no copy, and redraw from there when the
 * MULTIPLIERS_ACTIVATE message arrives. A start and the end of a countdown both send that message,
 * which is how the x2 button and the drawer's buttons stay in step. One multiplier may run at a
 * time, so both ways of starting one check for that first.
 */
#include "progression/multipliers/MultiplierControls.h"

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/analytics/AnalyticsUtils.h"
#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "core/bus/Signals.h"
#include "core/config/Constants.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/boosts/MultipliersUtils.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<MultiplierMainController, DropdownController, MultiplierController> kTypes;

using enum MULTIPLIERS_TYPE;

constexpr float kFadeSeconds = 0.25f;

void BroadcastUpdate() {
    Messenger::Broadcast(MessengerKeys::MULTIPLIERS_ACTIVATE);
}

/// Takes `spent` from the stock.
void StartMultiplier(MULTIPLIERS_TYPE type, int spent) {
    // A change to the stock, not a new total: with 3 owned and 1 spent, 2 are left. Both writes
    // come before the message, because its listeners read the stock and the start time at once.
    MultipliersUtils::SetAmountMultiplier(type, -spent);
    MultipliersUtils::SetTimeActivateMultiplier(type, Clock::UtcNow());
    BroadcastUpdate();
}

/// For when no multiplier runs. The start must go with the free run, or it would count towards a long one.
void RetireEndedX2() {
    if (!MultipliersUtils::IsNullTimeStart(MULTIPLIER_X2)) return;
    MultipliersUtils::SetFirstActivateX2Mining();
    MultipliersUtils::ResetTimeActivateMultiplier(MULTIPLIER_X2);
}

/// Drains `fill` with the timer and announces its end. `refresh` runs when the run changes, as a costume can make it.
void FollowRuns(Lifetime owner, CountdownTimer& timer, Ref<Image> fill, const Action& refresh) {
    // The timer is held by reference, so it has to live as long as `owner` keeps the subscription.
    timer.OnValueChanged.Add(owner, [&timer, fill] {
        const auto elapsed = static_cast<float>(Clock::SecondsSince(timer.GetStartTimeTicks()));
        // The share of time left: 30 seconds into a run of 120 gives 1 - 30 / 120 = 0.75. The
        // ticks become a double before the division, so parts of a second are kept.
        fill->SetFillAmount(
            1 - elapsed / static_cast<float>(static_cast<double>(timer.GetDurationTicks()) / kTicksPerSecond));
    });
    // Goes to every listener, not just this view, so that buttons blocked by the run are freed as
    // well.
    timer.OnCountdownFinish.Add(owner, BroadcastUpdate);
    Messenger::AddListener(MessengerKeys::MULTIPLIERS_ACTIVATE, owner, refresh);
    Messenger::AddListener(MessengerKeys::CHARACTER_COSTUME_CHANGED, owner, refresh);
}

void CountDown(CountdownTimer& timer, MULTIPLIERS_TYPE type) {
    // Counts from the stored start instead of from now, so a view that opens 45 seconds into a run
    // of 120 has 75 left to show.
    timer.StartCountdown(MultipliersUtils::GetTimeStartMultiplier(type),
                         MultipliersUtils::GetTimeWorkMultiplier(type) * kTicksPerSecond);
}

void ShowIdle(CountdownTimer& timer, Image& fill, std::string_view text) {
    // Stopping comes first, or the timer could write over the text.
    timer.StopCountdown();
    timer.GetTextAdapter().SetText(text);
    fill.SetFillAmount(0);
}

}  // namespace

void MultiplierMainController::Describe(Fields& fields) {
    fields.Optional("_buttonActivateX2Multiplier", _buttonActivateX2Multiplier);
    fields.Required("_textTimer", _textTimer);
    fields.Required("_imageFill", _imageFill);
    fields.Required("_iconActivBonus", _iconActivBonus);
    fields.Optional("_objAdsIcon", _objAdsIcon);
    fields.Required("_runningView", _runningView);
    fields.Required("_runningFactor", _runningFactor);
}

void MultiplierMainController::X2MiningActivate() {
    // Fired on every press, even one that starts nothing.
    Context::Instance->SignalBus.Fire<WaitActivateBusterX2Signal>();
    // Checked before the video, so that nobody watches one while a multiplier is already running.
    if (MultipliersUtils::IsMultiplierActiveAtLeastOne()) return;
    if (!MultipliersUtils::GetFirstActivateX2Mining()) return MultiplierActive();
    Context::AdsHelper->PlayVideo(MultiplierActive, VideoPlace::X2_MINIGN);
}

void MultiplierMainController::MultiplierActive() {
    // Spends 0, as x2 started this way does not come from the stock.
    StartMultiplier(MULTIPLIER_X2, 0);
}

void MultiplierMainController::OnEnable() {
    FollowRuns(WhileEnabled(), *_textTimer, _imageFill, [this] { CheckX2Button(); });
}

void MultiplierMainController::Start() {
    CheckX2Button();
    if (_buttonActivateX2Multiplier) _buttonActivateX2Multiplier->OnClick.Add(this, X2MiningActivate);
}

void MultiplierMainController::CheckX2Button() {
    const MULTIPLIERS_TYPE running = MultipliersUtils::IsActiveMultiplierType();
    const bool idle = running == NONE;
    if (idle) RetireEndedX2();

    // Read after RetireEndedX2, which can change it.
    const bool needsVideo = MultipliersUtils::GetFirstActivateX2Mining();
    for (Node* icon : _iconActivBonus) icon->SetActive(idle);
    if (_objAdsIcon) _objAdsIcon->SetActive(idle && needsVideo);
    _runningView->SetActive(!idle);
    // Fixed texts that are not taken from GetTimeWorkMultiplier, so a change to the lengths of the
    // x2 runs has to be repeated here.
    if (idle) return ShowIdle(*_textTimer, *_imageFill, needsVideo ? "20:00" : "02:00");

    // The label prints the enumerator's number, so renumbering the enum would change what the
    // player reads.
    _runningFactor->SetText("x" + std::to_string(EnumValue(running)));
    CountDown(*_textTimer, running);
}

void DropdownController::Describe(Fields& fields) {
    fields.Required("_switchDropdown", _switchDropdown);
    fields.Required("_canvasGroupDropdown", _canvasGroupDropdown);
}

void DropdownController::OnEnable() {
    Messenger::AddListener(MessengerKeys::CLICK_ON_SCREEN, WhileEnabled(), [this] { CloseDropdown(); });
}

void DropdownController::Start() {
    // The flag starts out true, so this first toggle closes the drawer. ShowPanel follows when the
    // fade is over, by which time the upgrade button below has been looked up.
    EnabledDropdown();
    _switchDropdown->OnClick.Add(this, [this] { EnabledDropdown(); });
    _buttonUpgradeCheapMachine = Scene::FindByTag(Constants::TAG_UPGRADE_CHEAP_MACHINE);
}

void DropdownController::EnabledDropdown() {
    PlaySound::CommonClick();
    _isActivateDropdown = !_isActivateDropdown;
    // Without this, a closing fade that is still under way could finish after a quick reopening
    // and hide the panel again.
    Tweens::Kill(_canvasGroupDropdown);
    if (!_isActivateDropdown) {
        // The panel stays active until the fade ends, since an inactive one could not be seen
        // fading.
        Tweens::Fade(*_canvasGroupDropdown, 0, kFadeSeconds).OnComplete([this] { ShowPanel(false); });
        return;
    }
    AnalyticsUtils::SendEvent(FirebaseEvents::UiXBonusExpand);
    ShowPanel(true);
    Tweens::Fade(*_canvasGroupDropdown, 1, kFadeSeconds);
}

void DropdownController::CloseDropdown() {
    // True while the pointer is over this component, so a tap on the drawer's own controls does
    // not close it under the finger.
    if (IsClickButton) return;
    _isActivateDropdown = false;
    ShowPanel(false);
}

void DropdownController::ShowPanel(bool shown) {
    _canvasGroupDropdown->GetNode().SetActive(shown);
    // Stays null when the scene has no node with the tag; the drawer then works alone.
    if (_buttonUpgradeCheapMachine) _buttonUpgradeCheapMachine->SetActive(!shown);
}

void DropdownController::AddX4() {
    MultipliersUtils::SetAmountMultiplier(MULTIPLIER_X4, 1);
}

void DropdownController::AddX6() {
    MultipliersUtils::SetAmountMultiplier(MULTIPLIER_X6, 1);
}

void DropdownController::AddX10() {
    MultipliersUtils::SetAmountMultiplier(MULTIPLIER_X10, 1);
}

void MultiplierController::Describe(Fields& fields) {
    fields.Required("_multipliersType", _multipliersType);
    fields.Required("_buttonActivateMultiplier", _buttonActivateMultiplier);
    fields.Required("_textAmountMultiplier", _textAmountMultiplier);
    fields.Required("_textTimerMultiplier", _textTimerMultiplier);
    fields.Required("_imageBlueBackground", _imageBlueBackground);
    fields.Required("_imageRedBackground", _imageRedBackground);
    fields.Required("_imageGrayBackground", _imageGrayBackground);
}

void MultiplierController::OnEnable() {
    FollowRuns(WhileEnabled(), *_textTimerMultiplier, _imageRedBackground, [this] { CheckBlockPanel(); });
    // Messages are heard just while enabled, so this catches up with whatever changed in the
    // meantime.
    CheckBlockPanel();
}

void MultiplierController::Start() {
    _buttonActivateMultiplier->OnClick.Add(this, [this] { ActivateMultiplier(); });
}

void MultiplierController::ActivateMultiplier() {
    if (!MultipliersUtils::IsAmountMultipliersGreaterZero(_multipliersType)) return;
    if (MultipliersUtils::IsMultiplierActiveAtLeastOne()) return;
    StartMultiplier(_multipliersType, 1);
    // An x2 from the stock starts like the others but sends no analytics event.
    if (_multipliersType == MULTIPLIER_X2) return;
    AnalyticsUtils::SendEvent(FirebaseEvents::XBonusUse, {{EventParameters::Bonus, _multipliersType}});
}

void MultiplierController::CheckBlockPanel() {
    const std::int64_t stock = MultipliersUtils::GetAmountMultiplier(_multipliersType);
    const bool runs = MultipliersUtils::IsMultiplierActive(_multipliersType);
    // With 2 in stock and nothing running, the blue background shows. If another type runs, or the
    // stock is 0, the gray one does. While this type runs neither shows, and the red fill drains.
    const bool usable = stock > 0 && !MultipliersUtils::IsMultiplierActiveAtLeastOne();

    _textAmountMultiplier->SetText(std::to_string(stock));
    _imageBlueBackground->SetActive(usable);
    _imageGrayBackground->SetActive(!usable && !runs);
    if (runs) return CountDown(*_textTimerMultiplier, _multipliersType);
    ShowIdle(*_textTimerMultiplier, *_imageRedBackground, "--:--");
}

}  // namespace ferrowind
