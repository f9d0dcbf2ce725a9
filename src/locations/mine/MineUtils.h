#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "locations/mine/MineTypes.h"
#include "progression/rewards/RewardTypes.h"

namespace ferrowind {

/// The store of the mine: the tools in stock, their plants, and the depth reached. It broadcasts nothing.
class MineUtils {
public:
    static constexpr std::int64_t kMaxPlantLevel = 30;

    /// Also grants the starting tools, once in an installation.
    static void Initialize();
    static void ClearProgress();
    /// Forgets the prizes tallied, which live in memory only.
    static void ResetRun();
    static void Forget();

    static std::int64_t GetCountTools(MineGameToolType type);
    /// A negative amount takes tools away, and checks nothing: a use goes through `TryUseTool`.
    static void AppendUsedTools(MineGameToolType type, std::int64_t amount);
    /// Whether one tool of the kind is in stock; changes nothing.
    static bool CanUseTool(MineGameToolType type);
    /// Asks again, and with a tool in stock runs `use` and then takes the tool. Otherwise changes nothing and logs a
    /// warning. Says whether the tool was taken.
    [[nodiscard]] static bool TryUseTool(MineGameToolType type, const Action& use = {});

    /// When the plant began its batch, in UTC. One that never began, or lies in the future, begins now.
    static Ticks GetStartCreateTool(MineGameToolType type);
    static void SetStartCreateTool(MineGameToolType type, Ticks startTime);

    /// 0 for a plant that is not built.
    static std::int64_t GetLvlBuildings(MINE_BUILDING_TYPE type);
    /// Adds `lvl` levels, despite the name.
    static void SetLvlBuildings(MINE_BUILDING_TYPE type, std::int64_t lvl);
    static void SetFullLvlBuildings(MINE_BUILDING_TYPE type);

    /// The depth, in rows.
    static std::int64_t GetBestScore();
    static void SetBestScore(std::int64_t score);

    /// Tallies a prize in memory only, and gives the total of its kind.
    static std::int64_t AppendMinedPrize(REWARD_TYPE type, std::int64_t amount);

private:
    static void SaveCountTools(MineGameToolType type, std::int64_t count);
    static void SaveLvlBuildings(MINE_BUILDING_TYPE type, std::int64_t lvl);

    static inline std::map<REWARD_TYPE, std::int64_t> _minedPrizes;
};

}  // namespace ferrowind
