/*
 * Drives two kinds of button that give a bonus for a video. An offer hides itself at the start, is
 * slid in by `MoveInSceneButton`, drains its fill, slides back and then rests with a fresh
 * cool-down. The scene's button stays put and shows its tap target only when its countdown has
 * finished. Taps on both go through `ActivateBonus` to `BottomInfoPanel`, which plays the video.
 */
#include "progression/bonuses/BonusButtonActivate.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/bus/Messenger.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "progression/bonuses/BottomInfoPanel.h"
#include "progression/shop/PremiumPurchaseUtils.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/map/LocationUtils.h"
#include "state/text/TextUtils.h"
#include "ui/timers/CountdownTimer.h"

namespace ferrowind {
namespace {

const ComponentTypes<BonusButtonActivate> kTypes;

// A kind without a row here cannot slide in. The seconds cover the draining of the fill, not the
// two slides.
struct Offer {
    BONUSES bonus;
    float secondsOnScreen;
};

constexpr Offer kOffers[] = {
    {BONUSES::EXTRA_MACHINE_IN_CONTROLLER, 6},
    {BONUSES::ENEGY_MACHINE, 5},
    {BONUSES::DIAMOND_MACHINE, 10},
    {BONUSES::MONEY_BONUS, 9},
};

constexpr float kSlideSeconds = 0.4f;
/// Game time stands still in a video, so this much has passed only once it is over.
constexpr float kAfterVideoSeconds = 0.5f;

/// The money bonus is worth so many spells of the desert's mining.
constexpr int kFewestSpells = 10;
constexpr int kMostSpells = 14;
constexpr int kSpellSeconds = 120;

// The cool-down begins when the bonus ends, but both are measured from its start: 60 seconds of
// running and 300 of cooling make it busy for 360.
std::int64_t BusySeconds(BONUSES bonus) {
    return GameBalance::GetCoolDownBonusTime(bonus) + GameBalance::GetBonusTime(bonus);
}

}  // namespace

bool BonusButtonActivate::IsActivateBonus(BONUSES bonus) {
    const Ticks start = BonusesUtils::GetStartActivateBonus(bonus);
    // A start of 0 stands for no activation at all, and must not be taken for a very old one.
    return start != 0 && Clock::SecondsSince(start) < BusySeconds(bonus);
}

void BonusButtonActivate::RefreshSceneButton() {
    // Offers return from the check at once, so only the scene's kind reacts.
    for (BonusButtonActivate* button : Scene::FindAll<BonusButtonActivate>()) button->CheckCoolDown();
}

void BonusButtonActivate::Describe(Fields& fields) {
    fields.Required("_bonusType", _bonusType);
    fields.Optional("_buttonActivate", _buttonActivate);
    fields.Optional("_fillImage", _fillImage);
    fields.Optional("_iconBonus", _iconBonus);
    fields.Optional("_icoAds", _icoAds);
    fields.Optional("_spriteAds", _spriteAds);
    fields.Optional("_spriteTicket", _spriteTicket);
    fields.Optional("_nameBonus", _nameBonus);
}

void BonusButtonActivate::OnEnable() {
    Messenger::AddListener(MessengerKeys::MACHINE_REFRESH_LVL, WhileEnabled(), [this] { CheckCoolDown(); });
    if (_iconBonus) _icoAds->SetSprite(PremiumPurchaseUtils::GetSkippedRewardsState() ? _spriteTicket : _spriteAds);
}

void BonusButtonActivate::Start() {
    // Taken before the first slide, since this is the home that the button returns to.
    _startPosition = GetNode().AnchoredPosition();
    for (Button* button : {_buttonActivate.Get(), Get<Button>()}) {
        if (button) button->OnClick.Add(this, [this] { ActivateBonus(); });
    }
    CheckCoolDown();
    CheckTypeAndStateButton();
    if (!StaysInScene()) GetNode().SetActive(false);
}

void BonusButtonActivate::MoveInSceneButton() {
    const auto* offer = std::ranges::find(kOffers, _bonusType, &Offer::bonus);
    const Node* target = Scene::FindByTag("targetBonuses");
    // The sequence also covers the slide back, so an offer cannot be started again until it is
    // home.
    if (offer == std::end(kOffers) || !target || _stay.Active()) return;
    if (_bonusType == BONUSES::EXTRA_MACHINE_IN_CONTROLLER) RefreshSceneButton();
    if (_bonusType == BONUSES::MONEY_BONUS) DrawMoneyBonus();

    GetNode().SetActive(true);
    // A tap stops the slide alone, so that the offer still leaves in its time.
    _slide = Tweens::Move(GetNode(), target->Position(), kSlideSeconds);
    const auto drain = [this](float left) { _fillImage->SetFillAmount(left); };
    // The first interval waits for the slide in, and the last one for the slide back that the
    // callback starts. For MONEY_BONUS that makes 0.4 + 9 + 0.4 = 9.8 seconds until it rests.
    _stay = Sequence(this)
                .AppendInterval(kSlideSeconds)
                .Append(Tweens::Float(this, 1, 0, offer->secondsOnScreen, drain).SetEase(Ease::Linear))
                .AppendCallback([this] { MoveBackButton(); })
                .AppendInterval(kSlideSeconds)
                .OnComplete([this] { Rest(); });
}

void BonusButtonActivate::DrawMoneyBonus() {
    // The upper bound is not itself rolled, hence the 1 added to it.
    const int spells = Random::Range(kFewestSpells, kMostSpells + 1);
    // At 2 a second, 12 spells give 2 * 12 * 120 = 2880. The sum is stored because the reward is
    // paid later, by a function that knows nothing of this button.
    const double money = LocationUtils::GetMiningInSecond(LOCATION_TYPE::DESERT) * spells * kSpellSeconds;
    BonusesUtils::SetBonusesMoney(money);
    _nameBonus->SetText(TextUtils::FormatShort(RoundHalfEven(money)));
}

void BonusButtonActivate::MoveBackButton() {
    _slide = Tweens::AnchoredMove(GetNode(), _startPosition, kSlideSeconds);
}

void BonusButtonActivate::Rest() {
    // The cool-down of the offer counts from its leaving the screen, whether or not it was tapped.
    BonusesUtils::SetCoolDownViewTimer(_bonusType, Clock::UtcNow());
    GetNode().SetActive(false);
    GetNode().SetAnchoredPosition(_startPosition);
    _fillImage->SetFillAmount(1);
}

void BonusButtonActivate::ActivateBonus() {
    _slide.Kill();
    if (StaysInScene()) {
        // The controller's bonus is asked about because both extra machine kinds are started
        // together, under one reward.
        if (BonusesUtils::IsBonusActive(BONUSES::EXTRA_MACHINE_IN_CONTROLLER)) return;
        _buttonActivate->GetNode().SetActive(false);
        // Brings the button back if the video is cancelled.
        After(kAfterVideoSeconds, [this] { CheckCoolDown(); });
    }
    BottomInfoPanel::ActivateBonus(_bonusType);
    CheckTypeAndStateButton();
}

void BonusButtonActivate::CheckTypeAndStateButton() {
    if (!StaysInScene() && _buttonActivate) _buttonActivate->GetNode().SetActive(false);
}

void BonusButtonActivate::CheckCoolDown() {
    if (!StaysInScene()) return;
    _buttonActivate->GetNode().SetActive(false);
    auto* timer = Get<CountdownTimer>();
    if (!timer) return;
    // This runs again on each level change, activation and refresh, so the old handler goes first
    // to leave just one.
    timer->OnCountdownFinish.Remove(this);
    timer->OnCountdownFinish.Add(this, [this] { UpdateViewButton(); });
    // The length is in ticks, and covers the bonus's own time as well as its cool-down.
    timer->StartCountdown(BonusesUtils::GetStartActivateBonus(_bonusType), BusySeconds(_bonusType) * kTicksPerSecond);
}

void BonusButtonActivate::UpdateViewButton() {
    // The end of the countdown is not enough: the desert's first machine must be past level 1, and
    // a video must be ready.
    const bool isUpgraded = MachineUtils::GetMachineLVL(MACHINE_TYPE::MAIN_MACHINE_DESERT_001) > 1;
    _buttonActivate->GetNode().SetActive(isUpgraded && Context::AdsHelper->HasVideo());
}

}  // namespace ferrowind
