/*
 * Shows the current step of TimeEvent::Rewards and pays it when the player claims it. Start hooks
 * up the button and then repeats RefreshView every second, which only reads the ladder. GetReward
 * is where the dialog changes the ladder: effect first, then payment, then the move to the next
 * step.
 */
#include "progression/events/EventDialogController.h"

#include <algorithm>

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/events/EventUtils.h"
#include "progression/events/TimeEvent.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/text/TextUtils.h"
#include "ui/flights/FlyReward.h"
#include "ui/hud/ButtonsViewController.h"

namespace ferrowind {
namespace {

const ComponentTypes<EventDialogController> kTypes;

constexpr double kFullPercent = 100;
constexpr float kBarSwell = 1.2f;
constexpr float kBarSwellSeconds = 0.2f;

constexpr auto kFlightTarget = "CharacterPanel";
// Limits the icons in flight, not the amount paid.
constexpr double kMostIcons = 10;
constexpr float kFlightSeconds = 0.45f;
constexpr float kIconScale = 0.5f;

// The percentage is capped at 100, so it equals kFullPercent from the step's threshold upward. A
// finished ladder is ruled out first, because it has no step left to pay.
bool IsStepReached() {
    const EventRewards& ladder = TimeEvent::Rewards;
    return !ladder.IsFinishEvent() && ladder.GetCurrentEventValuePercentForSlider() >= kFullPercent;
}

}  // namespace

void EventDialogController::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_txtPercent", _txtPercent);
    fields.Required("_txtCounterEventProduct", _txtCounterEventProduct);
    fields.Required("_txtstartLvlCounter", _txtstartLvlCounter);
    fields.Required("_txtFinishtLvlCounter", _txtFinishtLvlCounter);
    fields.Required("_txtFinishCountdownTimer", _txtFinishCountdownTimer);
    fields.Required("_txtCounterPrize", _txtCounterPrize);
    fields.Required("_slider", _slider);
    fields.Required("_btnGetReward", _btnGetReward);
    fields.Required("_btnGet", _btnGet);
    fields.Required("_imgIconReward", _imgIconReward);
    fields.Required("startFlyingReward", startFlyingReward);
}

void EventDialogController::Start() {
    Dialog::Start();
    _btnGetReward->OnClick.Add(this, [this] { GetReward(); });
    RefreshView();
    // The product total can change while the dialog is open, so the whole view is repeated, not
    // just the countdown.
    Every(0, 1, [this] {
        RefreshView();
        _txtFinishCountdownTimer->SetText(TimeEvent::GetTimeString());
    });
}

void EventDialogController::RefreshView() {
    const EventRewards& ladder = TimeEvent::Rewards;
    _btnGet->SetCenterStateBtn(IsStepReached());
    // The button state is already updated above, so it goes back to unreached after the last
    // claim. The other widgets keep their last values, since a finished ladder would give the
    // largest double as its threshold and NONE as its prize.
    if (ladder.IsFinishEvent()) return;

    const auto percent = static_cast<float>(ladder.GetCurrentEventValuePercentForSlider());
    _slider->SetValue(percent);
    _txtPercent->SetText(TextUtils::FormatFixed(static_cast<double>(percent), 2) + "%");
    _txtstartLvlCounter->SetText(TextUtils::FormatShort(ladder.GetStartEventValueForLvl()));
    _txtFinishtLvlCounter->SetText(TextUtils::FormatShort(ladder.GetMaxEventValueForReward()));
    _txtCounterEventProduct->SetText(TextUtils::FormatShort(ladder.GetCurrentEventValue()));
    _txtCounterPrize->SetText("x" + TextUtils::FormatShort(ladder.GetCurrentRewardCount()));
    _imgIconReward->SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(ladder.GetCurrentRewardType()));
}

void EventDialogController::GetReward() {
    EventRewards& ladder = TimeEvent::Rewards;
    // Asked again at the tap, because the state set by RefreshView goes to _btnGet while this
    // handler hangs on _btnGetReward.
    if (IsStepReached()) {
        // The effect and the payment both read the current step from the ladder, so they must come
        // before the step is advanced. Otherwise the next step's prize would be shown and paid.
        ActivateEffectGettingReward();
        EventUtils::AppendReward(ladder.GetCurrentRewardType(), ladder.GetCurrentRewardCount());
        ladder.AppendCurrentRewardLvl();
    }
    RefreshView();
}

void EventDialogController::ActivateEffectGettingReward() {
    Context::SoundPlayer->PlaySound("click_bonus");
    Node& bar = _slider->GetNode();
    // A second claim can arrive while the bar is still swelling. The old tween is stopped and the
    // height put back to 1, so that the new swell starts from the normal size; the width is left
    // as it is.
    Tweens::Kill(&bar);
    bar.SetScale({bar.Scale().x, 1});
    Tweens::ScaleY(bar, kBarSwell, kBarSwellSeconds).SetEase(Ease::Linear).OnComplete([&bar] {
        Tweens::ScaleY(bar, 1, kBarSwellSeconds);
    });
    ShowFlyAnimation();
}

void EventDialogController::ShowFlyAnimation() const {
    // Without a flight target only the animation is dropped. GetReward carries on and still pays
    // the step.
    if (!Scene::FindByTag(kFlightTarget)) return Log::Info("IndexOutOfRangeException Event Prize");
    const EventRewards& ladder = TimeEvent::Rewards;
    // Flies one icon per unit up to kMostIcons: 3 diamonds give 3 icons, 500,000,000 money gives
    // 10.
    FlyReward({.objectName = ladder.GetCurrentRewardType(),
               .startPos = startFlyingReward->Position(),
               .time = kFlightSeconds,
               .amount = Saturate<int>(std::min(ladder.GetCurrentRewardCount(), kMostIcons)),
               .flyOutOfDialog = true,
               .resizer = kIconScale},
              {.target = kFlightTarget, .sound = "reward_1", .pulse = false});
}

}  // namespace ferrowind
