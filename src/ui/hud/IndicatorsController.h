#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ferrowind {

/// A row of level pips.
class IndicatorsController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the first `lvl` pips and hides the rest.
    void SetLVL(int lvl);

private:
    std::vector<Ref<Node>> _indicators;
};

}  // namespace ferrowind
