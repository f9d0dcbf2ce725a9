/*
 * Brings an airship to the map with a random prize, and pays it out when the video that a tap
 * starts has earned its reward. One table of odds decides the type, the object shown for it and
 * how many icons fly, so its row order matters to the scene as well as to the roll. The prize is
 * credited first; the flight and the airship's exit are only for show.
 */
#include "progression/airship/AirshipsAds.h"

#include <algorithm>

#include "core/Context.h"
#include "core/ads/AdsHelper.h"
#include "core/audio/PlaySound.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "locations/mine/MineUtils.h"
#include "state/map/LocationUtils.h"
#include "state/map/MapUtils.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"
#include "ui/flights/FlyReward.h"

namespace ferrowind {
namespace {

const ComponentTypes<AirshipsAds> kTypes;

using enum REWARD_TYPE;

// Rows must rise by their highest roll, because the roll is looked up by binary search, and the
// last must be 99 so that no roll falls off the end. A row's chance is its distance from the row
// before: 45 - 30 gives PRODUCT_A 15 in 100, and 99 - 97 gives DIAMOND 2.
struct PrizeOdds {
    REWARD_TYPE type;
    /// The highest roll, of 0 to 99, that gives it.
    int upTo;
    // How many icons fly, whatever the amount credited.
    int icons;
};

// clang-format off
constexpr PrizeOdds kPrizes[] = {
    {MONEY,     30, 12},
    {PRODUCT_A, 45, 12},
    {PICK,      57,  1},
    {DYNAMITE,  67,  1},
    {BOMB,      77,  1},
    {PRODUCT_B, 84, 12},
    {PRODUCT_C, 91, 12},
    {PRODUCT_D, 97, 12},
    {DIAMOND,   99,  1},
};
// clang-format on

constexpr Vec2 kMooring{2, 2};
constexpr float kBobHeight = 0.05f;
constexpr float kBobSeconds = 1;
constexpr float kFlightSeconds = 0.7f;
constexpr float kLeaveSeconds = 0.2f;

// Gives the end of the table for a type without a row. A prize is either the default MONEY or
// comes from the roll, so its type has one.
const PrizeOdds* OddsOf(REWARD_TYPE type) {
    return std::ranges::find(kPrizes, type, &PrizeOdds::type);
}

double RollHandful() {
    return Random::Range(10, 100);
}

// Worth roughly half a minute to two minutes of that location's mining: at 5 a second, a roll of
// 60 gives 300.
double RollMined(LOCATION_TYPE location) {
    return LocationUtils::GetMiningInSecond(location) * Random::Range(30, 120);
}

double RollAmount(REWARD_TYPE type) {
    switch (type) {
        // Between a sixth and about a quarter of the cost: for 3000 that is 500 to 800.
        case MONEY: return GameUtils::GetLastCostProduct() * static_cast<double>(Random::Range(0.5f, 0.8f)) / 3;
        case PRODUCT_A: return RollMined(LOCATION_TYPE::DESERT);
        case PRODUCT_B: return RollMined(LOCATION_TYPE::JUNGLE);
        case PRODUCT_C: return RollMined(LOCATION_TYPE::SWAMP);
        case PRODUCT_D: return RollHandful();
        default: return 1;
    }
}

}  // namespace

AirshipPrize AirshipPrize::Roll() {
    // Finds the first row whose highest roll is not below the number: 30 still gives MONEY, 31
    // gives PRODUCT_A and 58 gives DYNAMITE.
    const REWARD_TYPE type = std::ranges::lower_bound(kPrizes, Random::Range(0, 100), {}, &PrizeOdds::upTo)->type;
    const double amount = RollAmount(type);
    // A location that mines nothing yet would make the prize 0, so a handful takes its place.
    return {type, amount > 0 ? amount : RollHandful()};
}

void AirshipPrize::Credit() const {
    // Diamonds and tools are counted in whole numbers, while money and products keep their
    // fraction.
    const auto whole = Saturate<std::int64_t>(count);
    switch (type) {
        case MONEY: return GameUtils::AppendMoney(count, false);
        case DIAMOND: return GameUtils::AppendDiamond(whole, false);
        case PRODUCT_A: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_A, count, false);
        case PRODUCT_B: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_B, count, false);
        case PRODUCT_C: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_C, count, false);
        case PRODUCT_D: return GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_D, count, false);
        case PICK: return MineUtils::AppendUsedTools(MineGameToolType::PICK, whole);
        case BOMB: return MineUtils::AppendUsedTools(MineGameToolType::BOMB, whole);
        case DYNAMITE: return MineUtils::AppendUsedTools(MineGameToolType::DYNAMITE, whole);
        default: return;
    }
}

void AirshipsAds::Describe(Fields& fields) {
    fields.Required("_prizeObjects", _prizeObjects);
    fields.Required("_countPrizeText", _countPrizeText);
}

void AirshipsAds::Start() {
    // The spawn time is reset only after the airship has come, so a visit without a video at hand
    // does not use up its turn.
    if (!MapUtils::GetSpawnAirship() || !Context::AdsHelper->HasVideo()) return;
    MoveAirship();
    MapUtils::ResetTimeSpawnAirship();
}

void AirshipsAds::MoveAirship() {
    _prize = AirshipPrize::Roll();
    if (Node* shown = PrizeObject()) shown->SetActive(true);
    _countPrizeText->SetText("x" + TextUtils::FormatShort(RoundHalfEven(_prize.count)));

    GetNode().SetPosition(kMooring);
    Tweens::MoveY(GetNode(), kMooring.y + kBobHeight, kBobSeconds).SetEase(Ease::Linear).SetLoops(kForever, Loop::Yoyo);
}

Node* AirshipsAds::PrizeObject() const {
    // The row number in the odds table is also the index into the scene's list. A list that is too
    // short gives null rather than a read past its end.
    const auto index = static_cast<std::size_t>(OddsOf(_prize.type) - kPrizes);
    return index < _prizeObjects.size() ? _prizeObjects[index].Get() : nullptr;
}

void AirshipsAds::OnPointerDown(const PointerEvent&) {
    if (_paid) return;
    PlaySound::CommonClick();
    // The prize is copied into the callback and the airship is held by a reference that can turn
    // out empty. If the node is gone when the video ends, the player is still paid and only the
    // flight is left out.
    const auto reward = [airship = Ref(this), prize = _prize] {
        prize.Credit();
        if (airship) airship->SendPrize();
    };
    Context::AdsHelper->PlayVideo(reward, VideoPlace::AIRSHIP_PRIZE);
}

void AirshipsAds::SendPrize() {
    // The node lingers for its exit after this, and the flag keeps a tap in that time from
    // starting a second video.
    _paid = true;
    GetNode().Destroy(kLeaveSeconds);
    const Node* shown = PrizeObject();
    if (!shown) return Log::Warning("IndexOutOfRangeException AIRSHIP");

    const bool isTool = _prize.type == PICK || _prize.type == DYNAMITE || _prize.type == BOMB;
    const int icons = OddsOf(_prize.type)->icons;
    // The amount is already in the wallet by now; the flight is only told of it.
    FlyReward({.objectName = _prize.type, .startPos = shown->Position(), .time = kFlightSeconds, .amount = icons},
              {.target = isTool ? "CharacterPanel" : "", .credited = _prize.count});
    Tweens::Scale(GetNode(), 0.0f, kLeaveSeconds).SetEase(Ease::InBack);
}

}  // namespace ferrowind
