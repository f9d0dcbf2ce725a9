#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "locations/mine/MineTypes.h"

namespace ferrowind {

class Label;
class SpriteScaleButton;

/// The counters under the tools of the digging game, and the button that opens it without the ride.
class MineController final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdatePickCounter() const { UpdateCounter(MineGameToolType::PICK); }
    void UpdateBombCounter() const { UpdateCounter(MineGameToolType::BOMB); }
    void UpdateDynamiteCounter() const { UpdateCounter(MineGameToolType::DYNAMITE); }

private:
    struct Counter {
        MineGameToolType tool{};
        Ref<Label> count;
        /// Leads to the plants' upgrades. It goes for the rest of the visit once the tool is in stock.
        Ref<SpriteScaleButton> plus;

        void Describe(Fields& fields);
        void Update() const;
    };

    void OnEnable() override;
    void Start() override;

    void UpdateCounter(MineGameToolType tool) const;
    void UpdateCounters() const;

    std::array<Counter, 3> _counters;
    Ref<Node> _miniGame;
    Ref<SpriteScaleButton> miniGameScaleButton;
};

}  // namespace ferrowind
