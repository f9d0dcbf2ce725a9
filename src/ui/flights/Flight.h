#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

class Dialog;

NAMED_ENUM(AnimationType, FlyToPoint = 0, Circle = 1, SmallCircle = 2, Square = 3, CircleWithRotation = 4, Parabola = 5,
           CircleParabolaLeft = 6, CircleParabolaRight = 7, FlyInTurns = 8, CircleOLD = 20, SquareOLD = 21)

/// A handful of reward icons on their way to a target. It only shows a reward, and credits nothing.
///
///     {.objectName = REWARD_TYPE::MONEY, .startPos = icon.Position(), .amount = 10, .resizer = 1.5f}
struct Flight {
    AnimationType animType = AnimationType::Circle;
    REWARD_TYPE objectName = REWARD_TYPE::NONE;
    /// In the world.
    Vec2 startPos{};
    /// Of the last leg, in seconds. Some paths have a pace of their own.
    float time = 0.5f;
    /// How many icons; at most 40 fly.
    std::int64_t amount = 1;
    float delay = 0;
    /// Stretches the opening burst; 0 counts as 1.
    float FastAnimation = 0;
    /// Swings out around an open dialog.
    bool flyOutOfDialog = false;
    /// An icon is this many times the size of the target.
    float resizer = 1;
    /// Replaces the reward's own.
    Sprite sprite{};
    /// The icons start in the scene's dialog pool either way.
    bool SpawnInDialogParent = false;
    /// The icons fly inside it, unless they fly out; if it closes first, `onComplete` runs then.
    Dialog* dialogParent = nullptr;
    /// Runs when the last icon lands, or with `FlyInTurns` for each; never when `amount` is below 1. It outlives the
    /// caller, so it captures values and `Ref`s.
    Action onComplete{};
};

}  // namespace ferrowind
