#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// While enabled, swings its node between where it then stood and `offset` further on, in the world.
class DoMoveYoyo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { Swing(); }
    void OnDisable() override;
    void Swing();

    /// Steps on by `offset` again and again, in place of coming back.
    bool debug = false;
    float duratiuon = 1;
    Vec2 offset{};
};

}  // namespace ferrowind
