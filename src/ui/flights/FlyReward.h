#pragma once

#include <string>
#include <string_view>

#include "ui/flights/Flight.h"

namespace ferrowind {

/// What happens when a reward reaches the HUD.
struct Arrival {
    /// The tag of the landing point; by default the reward's own, from `HudTargetOf`.
    std::string target{};
    /// What was silently added to the wallet. The reward's counter, if it has one, rolls up by this much.
    double credited = 0;
    std::string sound{};
    bool pulse = true;
};

/// The tag of the HUD object that stands for a reward.
std::string_view HudTargetOf(REWARD_TYPE reward);

/// Rolls the reward's counter, if the HUD has one, up to a balance that has just grown by `credited`.
void RollCounter(REWARD_TYPE reward, double credited);

/// Shows a reward that has already been credited: its icons fly to the HUD, and then the sound plays, the target
/// pulses, the counter rolls and the flight's own `onComplete` runs. Whatever the scene lacks is skipped. A flight
/// with no `startPos` bursts from the middle of the screen, wherever the camera stands.
///
///     GameUtils::AppendMoney(prize, false);
///     FlyReward({.objectName = REWARD_TYPE::MONEY, .amount = 10}, {.credited = prize, .sound = "money"});
void FlyReward(Flight flight, Arrival arrival = {});

}  // namespace ferrowind
