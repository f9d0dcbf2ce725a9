#pragma once

#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

class Label;

struct AirshipPrize {
    REWARD_TYPE type = REWARD_TYPE::MONEY;
    double count = 1;

    /// The amount follows the player's income, and is never 0.
    static AirshipPrize Roll();
    /// Without a broadcast, since the flight that follows rolls the counters.
    void Credit() const;
};

/// Waits off screen, and comes to the map at most once a quarter of an hour with a prize for a video.
class AirshipsAds final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;

    void MoveAirship();
    Node* PrizeObject() const;
    void SendPrize();

    /// Money, uranium, a pickaxe, dynamite, a bomb, the three other products, a diamond.
    std::vector<Ref<Node>> _prizeObjects;
    Ref<Label> _countPrizeText;

    AirshipPrize _prize;
    bool _paid = false;
};

}  // namespace ferrowind
