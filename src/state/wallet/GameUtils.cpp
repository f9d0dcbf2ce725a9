/*
 * Keeps the player's balances in one file-local memory and passes their changes on to the store,
 * the statistics, the tasks and the listeners. InitializeResources loads everything and repairs
 * damaged balances, so it comes before the other calls. Income goes through the append methods. A
 * purchase goes through TrySpend, which packs the matching decrease into a callback and lets
 * Spending::Pay check the balance, deliver and then take. Money is kept apart from the products,
 * since its value in memory may hold a fraction that the saved one lacks.
 */
#include "state/wallet/GameUtils.h"

#include <cmath>
#include <optional>

#include "core/PlayerState.h"
#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "progression/events/TimeEvent.h"
#include "progression/events/TimeEventMachines.h"
#include "progression/tasks/TasksUtils.h"
#include "state/SavedField.h"
#include "state/Tables.h"
#include "state/character/CharacterUtils.h"
#include "state/statistics/StatisticUtils.h"
#include "state/wallet/Spending.h"

namespace ferrowind {
namespace {

constexpr std::string_view STR_MONEY = PlayerState::MONEY_COUNT_PREF;
constexpr std::string_view STR_DIAMOND = "PlayerState.DIAMOND";
constexpr std::string_view STR_PRODUCT_A = "PlayerState.PRODUCT_A";
constexpr std::string_view STR_PRODUCT_B = "PlayerState.PRODUCT_B";
constexpr std::string_view STR_PRODUCT_C = "PlayerState.PRODUCT_C";
constexpr std::string_view STR_PRODUCT_D = "PlayerState.PRODUCT_D";
constexpr std::string_view STR_PRODUCT_EVENT = "PlayerState.PRODUCT_EVENT";
constexpr std::string_view STR_PRODUCT_UNIQ = "PlayerState.PRODUCT_UNIQ";
constexpr std::string_view STR_PREMIUM_MONEY = "PlayerState.PREMIUM_MONEY";
constexpr std::string_view STR_RATE_US_SHOWN = "RATE_US_SHOWN";
constexpr std::string_view STR_LAST_COST_SELL_PRODUCT = "LAST_COST_SELL_PRODUCT";
constexpr std::string_view STR_LAST_TIME_ONLINE = "LAST_TIME_ONLINE";
constexpr std::string_view STR_IS_TUTOR_ACTIVE = "TUTOR_IS_ACTIVE";

constexpr double kFirstLastCost = 10'000;
/// With fewer diamonds than this the marker that offers the first chest goes out.
constexpr std::int64_t kFirstChestPrice = 5;

// One row ties a product to its balance, its analytics name, its statistics function and its
// tasks, so the product methods need no switch over the types. The statistics function is called
// without a null test, so each row must name one. A task left at NONE is skipped.
struct ProductSlot {
    PRODUCT_TYPE type;
    SavedDouble balance;
    std::string_view analyticsName;
    void (*countInStatistics)(double);
    TASK_TYPE getTask = TASK_TYPE::NONE;
    TASK_TYPE sellTask = TASK_TYPE::NONE;
};

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    // The size is written out, so a seventh product needs it raised as well. PRODUCT_E and NONE
    // have no row, and the event and unique products leave both tasks at NONE.
    ProductSlot products[6] = {
        {PRODUCT_TYPE::PRODUCT_A, SavedDouble(STR_PRODUCT_A), "uran", StatisticUtils::SetProductA,
         TASK_TYPE::GET_PRODUCT_A, TASK_TYPE::SELL_PRODUCT_A},
        {PRODUCT_TYPE::PRODUCT_B, SavedDouble(STR_PRODUCT_B), "radiy", StatisticUtils::SetProductB,
         TASK_TYPE::GET_PRODUCT_B, TASK_TYPE::SELL_PRODUCT_B},
        {PRODUCT_TYPE::PRODUCT_C, SavedDouble(STR_PRODUCT_C), "kadmiy", StatisticUtils::SetProductC,
         TASK_TYPE::GET_PRODUCT_C, TASK_TYPE::SELL_PRODUCT_C},
        {PRODUCT_TYPE::PRODUCT_D, SavedDouble(STR_PRODUCT_D), "ceziy", StatisticUtils::SetProductD,
         TASK_TYPE::GET_PRODUCT_D, TASK_TYPE::SELL_PRODUCT_D},
        {PRODUCT_TYPE::PRODUCT_EVENT, SavedDouble(STR_PRODUCT_EVENT), "event", StatisticUtils::AppendProductEvent},
        {PRODUCT_TYPE::PRODUCT_UNIQ, SavedDouble(STR_PRODUCT_UNIQ), "uniq", StatisticUtils::AppendProductUniq},
    };

    // A plain number, not a SavedDouble, because what is saved differs from what is held: 10.4
    // here is stored as 10.
    double money = 0;
    SavedLong diamond{STR_DIAMOND};
    SavedDouble lastCostSellProduct{STR_LAST_COST_SELL_PRODUCT};
    SavedLong lastTimeOnline{STR_LAST_TIME_ONLINE};
    /// 1 or -1, so that a key never written can mean yes.
    SavedLong tutorIsActive{STR_IS_TUTOR_ACTIVE, 1};
    SavedLong rateUSCountShown{STR_RATE_US_SHOWN};
};

Memory _memory;

// Gives null for a type without a row, so a caller has to test the result before using it.
ProductSlot* FindSlot(PRODUCT_TYPE type) {
    return FindRow(_memory.products, &ProductSlot::type, type);
}

/// A balance that a damaged save holds below 0, or as no number at all, starts again from 0.
double SoundBalance(std::string_view name, double balance) {
    // NaN fails this comparison just as a negative number does, so both reach the warning and
    // become 0. Infinity passes and is cut to the largest finite double; 12.5 stays 12.5.
    if (balance >= 0) return std::min(balance, std::numeric_limits<double>::max());
    Log::Warning("The saved balance of {} ({}) is not a count, and starts again from 0", name, balance);
    return 0;
}

/// The fewest whole diamonds that cover the price; none for a price that no balance covers.
std::optional<std::int64_t> CoveringDiamonds(double price) {
    // This is 2^63, one more than the largest 64-bit signed integer. A double holds it exactly,
    // which it cannot do for that largest integer itself.
    constexpr double kPastTheLargest = 0x1p63;
    const double whole = std::ceil(price);
    // The comparison is negated so that a NaN price, which is less than nothing, also gives no
    // answer. A price of 2.1 is rounded up to 3 and passes.
    if (!(whole < kPastTheLargest)) return std::nullopt;
    return Saturate<std::int64_t>(whole);
}

// The assignment has to come first, since GetMoney reads the memory. The store then receives the
// rounded amount, while the fraction stays in memory.
void StoreMoney(double money) {
    _memory.money = money;
    Context::DataHelper->SetDouble(STR_MONEY, GameUtils::GetMoney());
}

}  // namespace

void GameUtils::InitializeResources() {
    ReinitializeBDFromCash();
    _memory.lastTimeOnline.Load();
    _memory.tutorIsActive.Load();
    // A save without this key gets 10'000 here, so the last sale has a price before the first sale
    // is made.
    _memory.lastCostSellProduct.LoadOrSet(kFirstLastCost);
    _memory.rateUSCountShown.Load();
}

// Each balance is read and checked, and written back only if the check changed it. Money loses its
// fraction on the way: 10.4 in memory was saved as 10 and comes back as 10.
void GameUtils::ReinitializeBDFromCash() {
    const double savedMoney = Context::DataHelper->GetDouble(STR_MONEY);
    _memory.money = SoundBalance("money", savedMoney);
    // A saved NaN is unequal to everything, itself included, so its replacement 0 is written back
    // too. The products below rely on the same comparison.
    if (_memory.money != savedMoney) StoreMoney(_memory.money);
    _memory.diamond.Load();
    if (_memory.diamond.Get() < 0) {
        Log::Warning("The saved diamonds ({}) are below 0, and start again from 0", _memory.diamond.Get());
        _memory.diamond.Set(0);
    }
    for (ProductSlot& slot : _memory.products) {
        slot.balance.Load();
        if (const double sound = SoundBalance(EnumName(slot.type), slot.balance.Get()); sound != slot.balance.Get())
            slot.balance.Set(sound);
    }
}

void GameUtils::ResetRun() {
    CurrentLocation = LOCATION_TYPE::NONE;
}

// CurrentLocation is not part of Memory and survives this call; ResetRun is what clears it.
void GameUtils::Forget() {
    _memory = {};
}

void GameUtils::ClearProgress() {
    StoreMoney(0);
    // This key has no field in Memory, so it is zeroed in the store directly.
    Context::DataHelper->SetDouble(STR_PREMIUM_MONEY, 0);
    _memory.diamond.Reset();
    for (ProductSlot& slot : _memory.products) slot.balance.Reset();
    _memory.lastCostSellProduct.Reset();
    _memory.tutorIsActive.Reset();
    _memory.lastTimeOnline.Reset();
    _memory.rateUSCountShown.Reset();
}

double GameUtils::GetMoney() {
    return RoundHalfEven(_memory.money);
}

// The amount added, not the new balance, goes to the statistics and to the task. The task's own
// update is broadcast even when isAnimate is off; that flag only governs the money message.
void GameUtils::AppendMoney(double money, bool isAnimate, EVENT_PLACE, LOCATION_TYPE) {
    StoreMoney(_memory.money + money);
    StatisticUtils::SetAllMoney(money);
    // Progress that has reached the largest double cannot grow any more, so both the addition and
    // its broadcast are skipped.
    if (TasksUtils::GetTaskProgress(TASK_TYPE::GET_MONEY) < std::numeric_limits<double>::max()) {
        TasksUtils::AppendProgress(TASK_TYPE::GET_MONEY, money);
        TasksUtils::BroadcastUpdate(TASK_TYPE::GET_MONEY);
    }
    if (isAnimate) Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
}

// Subtracts from the exact amount, so a fraction survives a purchase: 100.4 less 100 leaves 0.4.
// Nothing stops the result at 0, and going through SetMoney means the change is always announced.
void GameUtils::DecreaseMoney(double money, EVENT_PLACE, LOCATION_TYPE) {
    SetMoney(_memory.money - money);
}

void GameUtils::SetMoney(double money) {
    StoreMoney(money);
    Messenger::Broadcast(MessengerKeys::MONEY_CHANGED);
}

std::int64_t GameUtils::GetDiamond() {
    return _memory.diamond.Get();
}

void GameUtils::AppendDiamond(std::int64_t diamond, bool isAnimate, EVENT_PLACE, LOCATION_TYPE) {
    _memory.diamond.Add(diamond);
    if (isAnimate) Messenger::Broadcast(MessengerKeys::DIAMOND_CHANGE);
}

// The subtraction saturates at the limits of the integer, not at 0, so keeping the balance from
// going negative rests on the check made before this call.
void GameUtils::DecreaseDiamond(std::int64_t diamond, EVENT_PLACE, LOCATION_TYPE) {
    _memory.diamond.Set(SaturatingSubtract(_memory.diamond.Get(), diamond));
    // Tested after the price is taken: 7 less 3 leaves 4 and sends the message, while 7 less 2
    // leaves 5 and does not.
    if (_memory.diamond.Get() < kFirstChestPrice) Messenger::Broadcast(MessengerKeys::NOTIFICATION_FIRST_BUY_CHEST_OFF);
    Messenger::Broadcast(MessengerKeys::DIAMOND_CHANGE);
}

double GameUtils::GetProduct(PRODUCT_TYPE type) {
    const ProductSlot* slot = FindSlot(type);
    return slot ? slot->balance.Get() : 0;
}

// The statistics and the task hear of the count before the balance grows, so a listener they call
// would still read the old balance.
void GameUtils::AppendProduct(PRODUCT_TYPE type, double count, bool isAnimate, EVENT_PLACE, LOCATION_TYPE) {
    if (ProductSlot* slot = FindSlot(type)) {
        slot->countInStatistics(count);
        if (slot->getTask != TASK_TYPE::NONE) TasksUtils::AppendProgress(slot->getTask, count);
        slot->balance.Add(count);
    }
    if (isAnimate) Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

// The task is credited with the whole count even where the balance stops at 0: with 3 held and a
// count of 5, the task gains 5 and the balance loses 3.
void GameUtils::DecreaseProduct(PRODUCT_TYPE type, double count, bool isAnimate) {
    if (ProductSlot* slot = FindSlot(type)) {
        if (slot->sellTask != TASK_TYPE::NONE) TasksUtils::AppendProgress(slot->sellTask, count);
        slot->balance.Set(std::max(0.0, slot->balance.Get() - count));
    }
    if (isAnimate) Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

// NONE reads as 0, so it covers a price of 0 but no positive one. Diamonds become a double here,
// which is exact only up to 2^53; CanSpend and TrySpend therefore compare them without this
// method.
double GameUtils::GetBalance(MONEY_TYPE currency) {
    switch (currency) {
        case MONEY_TYPE::MONEY: return GetMoney();
        case MONEY_TYPE::DIAMOND: return static_cast<double>(GetDiamond());
        case MONEY_TYPE::PRODUCT_EVENT: return GetProduct(PRODUCT_TYPE::PRODUCT_EVENT);
        case MONEY_TYPE::PRODUCT_UNIQ: return GetProduct(PRODUCT_TYPE::PRODUCT_UNIQ);
        default: return 0;
    }
}

bool GameUtils::CanSpend(MONEY_TYPE currency, double price) {
    if (currency == MONEY_TYPE::DIAMOND) {
        // A fractional price needs the next whole diamond: 4.2 is covered by 5 and not by 4. A
        // price too large for the integer has no value here and counts as not covered.
        const std::optional<std::int64_t> whole = CoveringDiamonds(price);
        return whole && Spending::Covers(GetDiamond(), *whole);
    }
    return Spending::Covers(GetBalance(currency), price);
}

bool GameUtils::CanSpend(PRODUCT_TYPE type, double count) {
    return Spending::Covers(GetProduct(type), count);
}

bool GameUtils::TrySpend(MONEY_TYPE currency, double price, const Action& deliver) {
    if (currency == MONEY_TYPE::DIAMOND) {
        // Has to be asked before the price is truncated. With 4 diamonds held, a price of 4.2 is
        // refused here, though the truncated 4 would pass the check in Pay. With 5 held it goes
        // on, and 4 are taken.
        if (!CanSpend(currency, price)) return Spending::Refuse(EnumName(currency), GetDiamond(), price);
        return TrySpendDiamonds(Saturate<std::int64_t>(price), deliver);
    }
    // Pay runs this only after the balance has covered the price and the goods are delivered.
    // Diamonds have already left through the branch above, and NONE has nothing to take.
    const auto take = [currency, price] {
        switch (currency) {
            case MONEY_TYPE::MONEY: return DecreaseMoney(price);
            case MONEY_TYPE::PRODUCT_EVENT: return DecreaseProduct(PRODUCT_TYPE::PRODUCT_EVENT, price, true);
            case MONEY_TYPE::PRODUCT_UNIQ: return DecreaseProduct(PRODUCT_TYPE::PRODUCT_UNIQ, price, true);
            case MONEY_TYPE::DIAMOND:
            case MONEY_TYPE::NONE: return;
        }
    };
    // The balance is read before Pay starts, so whatever deliver adds to the wallet cannot help to
    // cover the price.
    return Spending::Pay(EnumName(currency), GetBalance(currency), price, deliver, take);
}

bool GameUtils::TrySpendDiamonds(std::int64_t price, const Action& deliver) {
    const auto take = [price] { DecreaseDiamond(price); };
    return Spending::Pay(EnumName(MONEY_TYPE::DIAMOND), GetDiamond(), price, deliver, take);
}

bool GameUtils::TrySpend(PRODUCT_TYPE type, double count, bool isAnimate, const Action& deliver) {
    const auto take = [=] { DecreaseProduct(type, count, isAnimate); };
    return Spending::Pay(EnumName(type), GetProduct(type), count, deliver, take);
}

// Replaces the balance without touching statistics or tasks, and announces the change even for a
// product that has no slot.
void GameUtils::SetProduct(PRODUCT_TYPE type, double count) {
    if (ProductSlot* slot = FindSlot(type)) slot->balance.Set(count);
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
}

std::string_view GameUtils::GetNameProduct(PRODUCT_TYPE type) {
    const ProductSlot* slot = FindSlot(type);
    // A type without a slot gives a single space, not an empty name.
    return slot ? slot->analyticsName : " ";
}

GAME_EVENT_TYPE GameUtils::GetCurrentActiveEvent() {
    Log::Info("GAME_EVENT_TYPE CHECKING");
    GAME_EVENT_TYPE active = GAME_EVENT_TYPE::NONE;
    if (TimeEvent::IsEventActive()) {
        Log::Info("GAME_EVENT_TYPE.OCEAN Активен");
        active = GAME_EVENT_TYPE::OCEAN;
    }
    // A second test rather than an else, so with both events active this assignment overwrites
    // OCEAN.
    if (TimeEventMachines::IsEventActive()) {
        Log::Info("GAME_EVENT_TYPE.ASTEROID Активен");
        active = GAME_EVENT_TYPE::ASTEROID;
    }
    return active;
}

Ticks GameUtils::GetExitTime() {
    return _memory.lastTimeOnline.Get();
}

void GameUtils::SetExitTime(Ticks utc) {
    _memory.lastTimeOnline.Set(utc);
}

double GameUtils::GetLastCostProduct() {
    return _memory.lastCostSellProduct.Get();
}

void GameUtils::SetLastCostProduct(double money) {
    _memory.lastCostSellProduct.Set(money);
}

bool GameUtils::GetTutorStatus() {
    // Only a positive value means yes. The field's default of 1 therefore reads as active, and the
    // -1 stored by SetTutorStatus as inactive.
    return _memory.tutorIsActive.Get() > 0;
}

void GameUtils::SetTutorStatus(bool active) {
    _memory.tutorIsActive.Set(active ? 1 : -1);
}

std::int64_t GameUtils::GetRateUSConutShown() {
    return _memory.rateUSCountShown.Get();
}

void GameUtils::AppendRateUSState() {
    _memory.rateUSCountShown.Add(1);
}

void GameUtils::AppendLVL() {
    // The addition saturates, so a level at the integer's limit stays there instead of
    // overflowing.
    CharacterUtils::SetLVL(SaturatingAdd(CharacterUtils::GetLVL(), 1));
}

}  // namespace ferrowind
