/*
 * Shows what is left of a bonus as text, a fill and icons, looking it up once a second. A tap pops
 * up a description that bounces, stays to be read and fades. Each frame keeps one sequence for
 * this, killed before a new one starts, and opening a description closes those of the other
 * machine frames.
 */
#include "progression/bonuses/BonusInfoFrame.h"

#include "core/config/Constants.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<BonusInfoFrame> kTypes;

constexpr float kPanelHeight = 89;
// Swings 5 above and 5 below the resting height of 89, and must end on it, since the panel stays
// there to be read.
constexpr float kBounceHeights[] = {94, 84, 94, 84, kPanelHeight};
constexpr float kBounceSeconds = 0.15f;
constexpr float kAppearSeconds = 0.01f;
constexpr float kReadSeconds = 1;
constexpr float kFadeSeconds = 1;

bool IsMachine(BONUSES bonus) {
    using enum BONUSES;
    return bonus == EXTRA_MACHINE_IN_CONTROLLER || bonus == ENEGY_MACHINE || bonus == DIAMOND_MACHINE;
}

// A kind that is not timed keeps a full fill. For the others, 30 seconds left of 120 give 0.25;
// the casts keep whole-number division from making that 0.
float ShareLeft(BONUSES bonus) {
    if (!IsMachine(bonus) && bonus != BONUSES::MONEY_BONUS) return 1;
    return static_cast<float>(BonusesUtils::GetBonusSecondsLeft(bonus)) /
           static_cast<float>(GameBalance::GetBonusTime(bonus));
}

}  // namespace

std::string BonusInfoFrame::TimerText(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return "--:--";
    // For 3909 seconds this gives 1 hour, then 309 left over make 5 minutes, and 9 seconds remain:
    // "1:05:09".
    const std::int64_t hours = secondsLeft / Constants::SecondsPerHour;
    const std::int64_t minutes = secondsLeft % Constants::SecondsPerHour / Constants::SecondsPerMinute;
    const std::string text = fmt::format("{:02}:{:02}", minutes, secondsLeft % Constants::SecondsPerMinute);
    return hours > 0 ? fmt::format("{}:{}", hours, text) : text;
}

void BonusInfoFrame::Describe(Fields& fields) {
    fields.Required("_bonusType", _bonusType);
    fields.Optional("_buttonInfo", _buttonInfo);
    fields.Required("_fillImage", _fillImage);
    fields.Optional("_iconActivBonus", _iconActivBonus);
    fields.Required("_timerText", _timerText);
    fields.Required("_infoPanel", _infoPanel);
    fields.Required("_icons", _icons);
    fields.Required("texts", texts);
}

void BonusInfoFrame::Start() {
    if (_buttonInfo) _buttonInfo->OnClick.Add(this, [this] { ShowInfoBonus(); });
    Every(1, 1, [this] { CheckBonus(); });
    // Fills the frame in at once instead of leaving the scene's placeholders up until the timer's
    // first look.
    CheckBonus();
}

void BonusInfoFrame::CheckBonus() {
    // The money bonus is no machine, so its text stays "--:--" and its icons stay off, though its
    // fill still follows the time.
    const std::int64_t secondsLeft = IsMachine(_bonusType) ? BonusesUtils::GetBonusSecondsLeft(_bonusType) : 0;
    _timerText->SetText(TimerText(secondsLeft));
    _fillImage->SetFillAmount(ShareLeft(_bonusType));
    for (Node* icon : _iconActivBonus) icon->SetActive(secondsLeft > 0);
}

void BonusInfoFrame::ShowInfoBonus() {
    for (BonusInfoFrame* frame : Scene::FindAll<BonusInfoFrame>()) {
        if (frame != this && IsMachine(frame->_bonusType)) frame->OffDescription();
    }
    _sequence.Kill();
    _infoPanel->SetActive(true);

    _sequence = Sequence(this);
    const auto fade = [this](float alpha, float seconds) {
        // Icons and texts fade side by side, as one step of the sequence.
        _sequence.Append(Tweens::Fade(*_icons, alpha, seconds)).Join(Tweens::Fade(*texts, alpha, seconds));
    };
    fade(1, kAppearSeconds);
    for (const float height : kBounceHeights) _sequence.Append(Tweens::LocalMoveY(*_infoPanel, height, kBounceSeconds));
    _sequence.AppendInterval(kReadSeconds);
    fade(0, kFadeSeconds);
    // By then 0.01 + 5 * 0.15 + 1 + 1 = 2.76 seconds have passed, and the panel is hidden until
    // the next tap.
    _sequence.OnComplete([this] { _infoPanel->SetActive(false); });
}

void BonusInfoFrame::OffDescription() {
    _sequence.Kill();
    _icons->SetAlpha(0);
    texts->SetAlpha(0);
    // A bounce that is cut off can leave the panel anywhere between 84 and 94, so it is put back
    // at its resting height.
    _infoPanel->SetLocalPosition({0, kPanelHeight});
    _infoPanel->SetActive(false);
}

}  // namespace ferrowind
