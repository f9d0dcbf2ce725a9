/*
 * Keeps what differs between the plants in one constant table and finds a row by its tool.
 * `Making` builds on `Find` and turns a missing row into an exception, for callers that cannot go
 * on without a plant.
 */
#include "locations/mine/ToolPlant.h"

#include <algorithm>
#include <stdexcept>

namespace ferrowind {
namespace {

using enum AnalyticsUtils::EVENT_TYPE;

// clang-format off
constexpr ToolPlant kPlants[] = {
    {MineGameToolType::PICK,     MessengerKeys::MINE_UPGRADE_FIRST,  TASK_TYPE::MAKE_PICKAXES,
     TASK_TYPE::UPGRADE_PICKAXES_PLANT, MINE_PURCHASE_FACTORY_PICK,     VideoPlace::CRAFT_PICK},
    {MineGameToolType::DYNAMITE, MessengerKeys::MINE_UPGRADE_SECOND, TASK_TYPE::MAKE_DYNAMITE,
     TASK_TYPE::UPGRADE_DYNAMITE_PLANT, MINE_PURCHASE_FACTORY_DYNAMITE, VideoPlace::CRAFT_DYNAMITE},
    {MineGameToolType::BOMB,     MessengerKeys::MINE_UPGRADE_THIRD,  TASK_TYPE::MAKE_BOMBS,
     TASK_TYPE::UPGRADE_BOMBS_PLANT,    MINE_PURCHASE_FACTORY_BOMB,     VideoPlace::CRAFT_BOMB},
};
// clang-format on

}  // namespace

// The pointer leads into the constant table, so it stays valid and is not the caller's to delete.
// `NONE` has no row and gives null.
const ToolPlant* ToolPlant::Find(MineGameToolType tool) {
    const auto* plant = std::ranges::find(kPlants, tool, &ToolPlant::tool);
    return plant == std::end(kPlants) ? nullptr : plant;
}

const ToolPlant& ToolPlant::Making(MineGameToolType tool) {
    const ToolPlant* plant = Find(tool);
    // Reached with `NONE`, which is what a tool field holds until it is set.
    if (!plant) throw std::invalid_argument("<color=red>_mineToolType NOT INITIALIZED</color>");
    return *plant;
}

}  // namespace ferrowind
