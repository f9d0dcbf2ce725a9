/*
 * Keeps the money, diamond and product counters in step with the totals held by `GameUtils`. Bus
 * messages make a counter jump to the stored total, while animation calls roll it there through
 * the shared base, which moves `_currentValue` towards `_futureValue`. The product counter also
 * changes the totals: once a second it adds what machines in other locations have collected.
 */
#include "ui/counters/ValueControllers.h"

#include <algorithm>

#include "core/audio/PlaySound.h"
#include "core/bus/Messenger.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/balance/GameBalance.h"
#include "state/boosts/BonusesUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<MoneyValueController, DiamondValueController, ProductValueController> kTypes;

constexpr int kRollSteps = 5;
constexpr float kCollectInterval = 1;

struct Field {
    LOCATION_TYPE location;
    PRODUCT_TYPE product;
};

/// The products that only one location makes.
constexpr Field kSingleFields[] = {
    {LOCATION_TYPE::JUNGLE, PRODUCT_TYPE::PRODUCT_B},
    {LOCATION_TYPE::SWAMP, PRODUCT_TYPE::PRODUCT_C},
    {LOCATION_TYPE::WINTER, PRODUCT_TYPE::PRODUCT_D},
};

bool HasNoMachines(LOCATION_TYPE location) {
    using enum LOCATION_TYPE;
    return location == MAP || location == MINE || location == NUCLEAR || location == TOWNCITY || location == LABORATORY;
}

// Zero for the location on screen, which this timer does not pay, and for one without an automatic
// collector.
double OffScreenRate(LOCATION_TYPE location) {
    if (location == GameUtils::CurrentLocation || !MachineUtils::IsAutoCollectMachineFind(location)) return 0;
    return MachineUtils::GetMachineAutoCollectInSecond(location);
}

double OffScreenExtraMachineRate() {
    if (GameUtils::CurrentLocation == LOCATION_TYPE::DESERT) return 0;
    if (!BonusesUtils::IsBonusActive(BONUSES::EXTRA_MACHINE_IN_CONTROLLER)) return 0;
    // The cast keeps the fraction even if both are whole numbers: 5 over 2 gives 2.5, not 2.
    return static_cast<float>(GameBalance::GetExtraMachineExtraction()) / GameBalance::GetExtraMachineFillingSpeed();
}

// Adds per-second rates unscaled, which is right only while `kCollectInterval` is 1. Another
// interval would need the amounts multiplied by it.
void CollectOffScreenSecond() {
    const double productA =
        OffScreenRate(LOCATION_TYPE::DESERT) + OffScreenRate(LOCATION_TYPE::VOLCANO) + OffScreenExtraMachineRate();
    GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, productA, false);
    for (const auto& [location, product] : kSingleFields) {
        if (location != GameUtils::CurrentLocation) GameUtils::AppendProduct(product, OffScreenRate(location), false);
    }
}

}  // namespace

void ValueController::OnCreate() {
    _textValue = Require<Label>();
}

void ValueController::Show(double value) {
    if (_textValue) _textValue->SetText(TextUtils::FormatShort(value));
}

// Making both values equal also ends a running roll, which finds its target reached at its next
// step.
void ValueController::Jump(double value) {
    _currentValue = _futureValue = value;
    Show(value);
}

void ValueController::Roll(double currentValue, double futureValue, float duration, bool plus) {
    _currentValue = currentValue;
    _futureValue = futureValue;
    StartRoutine(RollBy((futureValue - currentValue) / kRollSteps, duration / kRollSteps, plus));
}

Routine ValueController::RollBy(double step, float wait, bool plus) {
    for (int stepsLeft = kRollSteps; stepsLeft > 0; --stepsLeft) {
        // A target that is already reached, or lies against the direction of `plus`, ends the roll
        // without showing anything.
        if (plus ? _currentValue >= _futureValue : _currentValue <= _futureValue) break;
        // Beside a huge value the step may be too small to count, so the last one lands on the target.
        const double next = stepsLeft == 1 ? _futureValue : _currentValue + step;
        _currentValue = plus ? std::min(next, _futureValue) : std::max(next, _futureValue);
        // Only the text is rounded; `_currentValue` keeps its fraction, so rounding errors do not
        // add up.
        Show(RoundHalfEven(_currentValue));
        co_await Seconds(wait);
    }
    // Runs after an early end too.
    OnRollEnded();
}

void MoneyValueController::OnEnable() {
    for (const auto key : {MessengerKeys::MONEY_CHANGED_WITHOUT_ANIMATION, MessengerKeys::MONEY_CHANGED}) {
        Messenger::AddListener(key, WhileEnabled(), [this] { RefreshMoneyWithoutAnimation(); });
    }
}

void MoneyValueController::Start() {
    Show(RoundHalfEven(GameUtils::GetMoney()));
}

void MoneyValueController::OnAnimationAppendMoney(double currentValue, double futureValue, float duration,
                                                  bool animated) {
    if (!animated) return Jump(RoundHalfEven(futureValue));
    PlaySound::AppendMoney();
    Roll(currentValue, futureValue, duration, true);
}

void MoneyValueController::RefreshMoneyWithoutAnimation() {
    Jump(GameUtils::GetMoney());
}

void MoneyValueController::OnRollEnded() {
    // This counter listens to the same key, so after a roll it jumps to the money really held,
    // even if that changed meanwhile.
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
}

void DiamondValueController::OnEnable() {
    Messenger::AddListener(MessengerKeys::DIAMOND_CHANGE, WhileEnabled(), [this] { RefreshDiamondWithoutAnimation(); });
}

void DiamondValueController::Start() {
    RefreshDiamondWithoutAnimation();
}

void DiamondValueController::OnAnimationAppendDiamond(double currentValue, double futureValue, float duration,
                                                      bool animated) {
    // Reads the stored total and ignores `futureValue`, unlike the money and product counters.
    if (!animated) return RefreshDiamondWithoutAnimation();
    Roll(currentValue, futureValue, duration, true);
}

void DiamondValueController::RefreshDiamondWithoutAnimation() {
    Jump(static_cast<double>(GameUtils::GetDiamond()));
}

PRODUCT_TYPE ProductValueController::ShownProduct() {
    const LOCATION_TYPE location = GameUtils::CurrentLocation;
    switch (location) {
        case LOCATION_TYPE::DESERT:
        case LOCATION_TYPE::VOLCANO: return PRODUCT_TYPE::PRODUCT_A;
        case LOCATION_TYPE::JUNGLE: return PRODUCT_TYPE::PRODUCT_B;
        case LOCATION_TYPE::SWAMP: return PRODUCT_TYPE::PRODUCT_C;
        case LOCATION_TYPE::WINTER: return PRODUCT_TYPE::PRODUCT_D;
        case LOCATION_TYPE::OCEAN: return PRODUCT_TYPE::PRODUCT_EVENT;
        case LOCATION_TYPE::ASTEROID: return PRODUCT_TYPE::PRODUCT_UNIQ;
        // Places without machines show product A. Any other location gives `NONE`, for which
        // `RefreshText` leaves the text as it is.
        default: return HasNoMachines(location) ? PRODUCT_TYPE::PRODUCT_A : PRODUCT_TYPE::NONE;
    }
}

void ProductValueController::OnEnable() {
    Messenger::AddListener(MessengerKeys::PRODUCT_CHANGED, WhileEnabled(), [this] { RefreshText(); });
}

void ProductValueController::Start() {
    Every(kCollectInterval, kCollectInterval, [this] { UpdateTextAutomaticCollectProduct(); });
}

void ProductValueController::OnAnimationAppendProduct(double currentValue, double futureValue, float duration,
                                                      bool animated, bool plus) {
    if (!animated) return Jump(RoundHalfEven(futureValue));
    Roll(currentValue, futureValue, duration, plus);
}

void ProductValueController::RefreshText() {
    const PRODUCT_TYPE product = ShownProduct();
    if (product != PRODUCT_TYPE::NONE) Jump(RoundHalfEven(GameUtils::GetProduct(product)));
}

void ProductValueController::UpdateTextAutomaticCollectProduct() {
    // Must be read before collecting, as the roll starts from this amount.
    const double before = GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A);
    CollectOffScreenSecond();
    // Off-screen income is rolled only where no machines stand; elsewhere it is added without an
    // animation from here.
    if (HasNoMachines(GameUtils::CurrentLocation)) {
        OnAnimationAppendProduct(before, GameUtils::GetProduct(PRODUCT_TYPE::PRODUCT_A));
    }
}

}  // namespace ferrowind
