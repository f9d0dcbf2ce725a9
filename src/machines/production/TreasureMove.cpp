/*
 * Shows a found reward on its node and flies it to the counter when touched. InitializeTreasure
 * stores the reward, MoveTreasure takes the count out and starts the flight, and Land brings the
 * node home for the next one.
 */
#include "machines/production/TreasureMove.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "machines/catalogue/MachineUtils.h"
#include "machines/production/CounterFlight.h"
#include "state/setups/PrizeIconsSetup.h"
#include "state/text/TextUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {

const ComponentTypes<TreasureMove> kTypes;

void TreasureMove::Describe(Fields& fields) {
    fields.Required("_spriteTreasure", _spriteTreasure);
    fields.Required("_textCountPrize", _textCountPrize);
}

void TreasureMove::OnCreate() {
    _startPosition = GetNode().LocalPosition();
    _startScale = GetNode().Scale();
}

void TreasureMove::InitializeTreasure(REWARD_TYPE rewardType, std::int64_t countReward) {
    _rewardType = rewardType;
    _countReward = countReward;
    _spriteTreasure->SetSprite(Setup<PrizeIconsSetup>::Get().GetPrizeSmallIcon(rewardType));
    _textCountPrize->SetText(TextUtils::FormatShort(static_cast<double>(countReward)));
}

void TreasureMove::MoveTreasure() {
    if (_flight.Active()) return;
    // The count is emptied as it is read, so a reward cannot be credited twice. It also lets Land
    // tell a new reward from this one: if 200 more arrive during the flight, the node stays
    // visible at home with them.
    const auto count = static_cast<double>(std::exchange(_countReward, 0));
    if (_rewardType == REWARD_TYPE::PRODUCT_D) GameUtils::AppendProduct(PRODUCT_TYPE::PRODUCT_D, count, false);
    MachineUtils::SetCountRewardProductMainMachine(0);

    const Node* counter = CounterFlight::FindCounter();
    // Without a counter there is no flight, and the node is reset at once.
    if (!counter) return Land();
    _timeMove = CounterFlight::Seconds(GetNode(), *counter, _timeMove);
    _flight = CounterFlight::Arc(GetNode(), *counter, _timeMove).OnComplete([this] { Land(); });
}

void TreasureMove::Land() {
    Node& node = GetNode();
    // Tweens on the node are stopped first, or they could move it away from the pose restored
    // below.
    Tweens::Kill(&node);
    // The machine may have found the next one meanwhile.
    node.SetActive(_countReward > 0);
    node.SetLocalPosition(_startPosition);
    node.SetScale(_startScale);
}

}  // namespace ferrowind
