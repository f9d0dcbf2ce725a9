#pragma once

#include "engine/scene/Component.h"
#include "locations/laboratory/ConstructorTypes.h"

namespace ferrowind {

/// Turns a blueprint prize into one of the missing parts. Every HUD carries one. Once all parts are found, the prize
/// brings nothing.
class HologramAddController final : public Component {
public:
    /// Shows the part arriving in the laboratory's dialog.
    void AddRandomPart() const;
    /// For a prize that falls due while the scene or the game is ending.
    static void AddRandomPartWithoutDialog();

    /// Marks a part found, and counts it for the task.
    static void RecordPart(CONSTRUCTOR_ITEM_TYPE item, CONSTRUCTOR_PART_TYPE part);
};

}  // namespace ferrowind
