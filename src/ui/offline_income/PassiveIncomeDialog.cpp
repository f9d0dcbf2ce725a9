/*
 * Shows what was earned during an absence and credits it, with a roulette that can multiply it.
 * Start takes the figures and sets the roulette moving; the first press of the ad button stops it,
 * and the next one plays a video. The action made by Collector then pays, at most once for a
 * dialog, and hides the dialog if it is still open, which hands over to whoever listens for its
 * closing.
 */
#include "ui/offline_income/PassiveIncomeDialog.h"

#include <fmt/format.h>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/save/DataHelper.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "progression/roulette/AdsRoulette.h"
#include "state/absence/PassiveIncomeUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<PassiveIncomeDialog> kTypes;

/// 1 once the roulette of the open dialog has been stopped.
constexpr std::string_view kRouletteStageKey = "ADSROULETTE_PASSIVE_ICOME_";

constexpr Ticks kReminderDelay = 480 * kTicksPerMinute;
constexpr float kCountSeconds = 1;
constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.2f;

std::string Plus(double amount) {
    return "+" + TextUtils::FormatShort(std::floor(amount));
}

double CollectIncome(float coefficient, bool announce) {
    Context::CreateNotification(Localization::Translate("OFFLINE_REMINDER_TITLE"),
                                Localization::Translate("OFFLINE_REMINDER_BODY"), Clock::LocalNow() + kReminderDelay);
    // Read before the absence is set to zero, so that the reset cannot affect it.
    const double amount = PassiveIncomeUtils::GetPruductCount() * coefficient;
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, amount, announce);
    PassiveIncomeUtils::SetTimeOutSecondsZero();
    return amount;
}

}  // namespace

// 93,784 seconds are one day and 7,384 seconds, so the text has a 1, the word for days and
// 02:03:04. Below a full day the clock stands alone.
std::string PassiveIncomeDialog::FormatTimeAway(std::int64_t seconds) {
    const Ticks away = SaturatingMultiply(seconds, kTicksPerSecond);
    const DateTime time = DateTime::FromTicks(away);
    std::string clock = fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
    if (away < kTicksPerDay) return clock;
    return fmt::format("{} {} {}", away / kTicksPerDay, Localization::Translate("DAYS"), clock);
}

void PassiveIncomeDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_txtOffTimeValue", _txtOffTimeValue);
    fields.Required("_txtProductValue", _txtProductValue);
    fields.Required("_txtButtonValue", _txtButtonValue);
    fields.Required("_txtButtonAdsValue", _txtButtonAdsValue);
    fields.Required("_adsIcon", _adsIcon);
    fields.Required("_buttonTake", _buttonTake);
    fields.Required("_buttonTakeAds", _buttonTakeAds);
    fields.Required("_adsRoulette", _adsRoulette);
}

void PassiveIncomeDialog::OnEnable() {
    _buttonTake->OnClick.Add(WhileEnabled(), [this] { Take(); });
    _buttonTakeAds->OnClick.Add(WhileEnabled(), [this] { ShowAdX2(); });
}

void PassiveIncomeDialog::Start() {
    Dialog::Start();
    const auto secondsAway = Saturate<std::int64_t>(PassiveIncomeUtils::GetAllTimeOutSeconds());
    _txtOffTimeValue->Bind([secondsAway] { return FormatTimeAway(secondsAway); });

    // The key is kept outside the dialog, so a 1 left by an earlier one would make the first press
    // play a video instead of stopping the roulette.
    Context::DataHelper->SetLong(kRouletteStageKey, 0);
    _adsRoulette->MoveSlider();
    _adsIcon->SetActive(false);
    _txtButtonAdsValue->SetTerm("STOP");

    _productTargetValue = PassiveIncomeUtils::GetPruductCount();
    _txtButtonValue->SetText(Plus(_productTargetValue));
    CountUp();
}

void PassiveIncomeDialog::CountUp() {
    const auto show = [this](float share) { _txtProductValue->SetText(Plus(_productTargetValue * share)); };
    Node& amount = _txtProductValue->GetNode();
    // After a second of counting, two loops of 0.2 seconds swell the label to 1.1 times its scale
    // and bring it back.
    Sequence(this)
        .Append(Tweens::Float(this, 0, 1, kCountSeconds, show))
        .Append(Tweens::Scale(amount, amount.Scale() * kSwell, kSwellSeconds).SetLoops(2, Loop::Yoyo));
}

void PassiveIncomeDialog::ShowAdX2() {
    if (Context::DataHelper->GetLong(kRouletteStageKey) != 0) {
        return Context::AdsHelper->PlayVideo(Collector(_adsRoulette->Coefficient()), VideoPlace::PASSIVE_INCOME);
    }
    _adsIcon->SetActive(true);
    _adsRoulette->SetPositionSlider(_adsRoulette->GetValueSlider());
    UpdateAdsProductValue();
    Context::DataHelper->SetLong(kRouletteStageKey, 1);
}

void PassiveIncomeDialog::UpdateAdsProductValue() {
    _txtButtonAdsValue->SetText(Plus(_productTargetValue * _adsRoulette->Coefficient()));
}

Action PassiveIncomeDialog::Collector(float coefficient) {
    return [coefficient, credited = _credited, dialog = Ref(this)] {
        // Collectors of one dialog share this result, so the first to run pays and later ones
        // return.
        if (*credited) return;
        // If the dialog is still on view, the credit stays quiet here, because hiding the dialog
        // starts the flight that announces it. If the dialog has closed meanwhile, the credit is
        // announced at once. The result is stored before Hide, since it is read when the dialog
        // closes.
        const bool flightFollows = dialog && dialog->Visible();
        *credited = CollectIncome(coefficient, !flightFollows);
        if (flightFollows) dialog->Hide();
    };
}

}  // namespace ferrowind
