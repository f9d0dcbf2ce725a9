/*
 * Holds the mine's stock, batch starts, plant levels and best score in memory, and writes each
 * change through to the save at once. The getters answer from memory, so `Initialize` has to run
 * first: before it everything reads as 0, and a change would overwrite the saved value. Counts and
 * levels pass through one private setter each, which keeps memory and save equal. The prize tally
 * stands apart and is not saved.
 */
#include "locations/mine/MineUtils.h"

#include <algorithm>

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "engine/base/Log.h"
#include "state/SavedField.h"
#include "state/wallet/Spending.h"

namespace ferrowind {
namespace {

// These prefixes are part of the saved keys. Changing one cuts off the values already stored under
// it.
constexpr auto STR_TOOLS_COUNT = "TOOLS_COUNT_";
constexpr auto STR_TIME_START_CREATE = "TIME_START_CREATE_";
constexpr auto STR_FIRST_TAKE_TOOL = "FIRST_TAKE_TOOL_";
constexpr auto STR_LVL_BUILDINGS = "LVL_BUILDINGS_";
constexpr auto STR_BEST_SCORE_IN_MINE = "BEST_SCORE_IN_MINE_";

struct StartingTools {
    MineGameToolType tool;
    std::int64_t count;
};

// Also the list of tools that `Initialize` loads: one left out would read as 0 whatever the save
// holds.
constexpr StartingTools kStartingTools[] = {
    {MineGameToolType::PICK, 10},
    {MineGameToolType::DYNAMITE, 5},
    {MineGameToolType::BOMB, 3},
};

std::int64_t Load(const char* prefix, NamedEnum auto owner) {
    return Context::DataHelper->GetLong(KeyByName(prefix, owner));
}

void Save(const char* prefix, NamedEnum auto owner, std::int64_t value) {
    Context::DataHelper->SetLong(KeyByName(prefix, owner), value);
}

/// The store's memory, each member as a new program holds it before loading; `Forget` puts back a new one.
struct Memory {
    std::map<MineGameToolType, std::int64_t> usedTools;
    std::map<MineGameToolType, Ticks> timeStartCreateTools;
    std::map<MINE_BUILDING_TYPE, std::int64_t> lvlBuildings;
    std::int64_t bestScoreInMine = 0;
};

Memory _memory;

}  // namespace

void MineUtils::Initialize() {
    for (const auto& [tool, startingCount] : kStartingTools) {
        const std::int64_t count = Load(STR_TOOLS_COUNT, tool);
        // A count of 0 alone may mean that the tools were used up, so the flag decides. Picks at 0
        // without the flag become 10; at 0 with the flag they stay at 0.
        const bool isFirstTake = count == 0 && Load(STR_FIRST_TAKE_TOOL, tool) == 0;
        if (isFirstTake) Save(STR_FIRST_TAKE_TOOL, tool, 1);
        if (count < 0)
            Log::Warning("The saved count of {} ({}) is below 0, and starts again from 0", EnumName(tool), count);
        // Writes the corrected count back, so a saved -2 becomes 0 in the save too. A negative
        // count does not earn the starting tools.
        SaveCountTools(tool, isFirstTake ? startingCount : std::max<std::int64_t>(count, 0));
        // A saved 0 is kept as 0 here, and becomes the current time when `GetStartCreateTool`
        // first asks.
        SetStartCreateTool(tool, Load(STR_TIME_START_CREATE, tool));
    }
    for (const MINE_BUILDING_TYPE plant : EnumValues<MINE_BUILDING_TYPE>()) {
        // Goes through the clamp, so a saved level of 35 is loaded, and saved again, as 30.
        SaveLvlBuildings(plant, Load(STR_LVL_BUILDINGS, plant));
    }
    _memory.bestScoreInMine = Context::DataHelper->GetLong(STR_BEST_SCORE_IN_MINE);
}

// The tables in memory are cleared along with the save: were they left as they stand, the next tool or level gained
// before a restart would write the old stock back over the cleared record.
void MineUtils::ClearProgress() {
    // The first-take flags are left alone, so a flagged tool stays at 0 at the next `Initialize`
    // instead of being granted again.
    for (const MineGameToolType tool : EnumValues<MineGameToolType>()) {
        SaveCountTools(tool, 0);
        SetStartCreateTool(tool, 0);
    }
    for (const MINE_BUILDING_TYPE plant : EnumValues<MINE_BUILDING_TYPE>()) SaveLvlBuildings(plant, 0);
    SetBestScore(0);
}

void MineUtils::ResetRun() {
    _minedPrizes.clear();
}

void MineUtils::Forget() {
    // Leaves the save untouched, and the prize tally too, which is not part of `Memory`.
    // `Initialize` must load again before the store is used.
    _memory = {};
}

std::int64_t MineUtils::GetCountTools(MineGameToolType type) {
    // A tool without an entry gets one here and reads as 0.
    return _memory.usedTools[type];
}

void MineUtils::AppendUsedTools(MineGameToolType type, std::int64_t amount) {
    SaveCountTools(type, SaturatingAdd(GetCountTools(type), amount));
}

bool MineUtils::CanUseTool(MineGameToolType type) {
    return Spending::Covers(static_cast<double>(GetCountTools(type)), 1);
}

bool MineUtils::TryUseTool(MineGameToolType type, const Action& use) {
    // The deduction is handed over rather than done here, so the stock changes only if `Pay` runs
    // it.
    const auto take = [type] { AppendUsedTools(type, -1); };
    return Spending::Pay(EnumName(type), static_cast<double>(GetCountTools(type)), 1, use, take);
}

void MineUtils::SaveCountTools(MineGameToolType type, std::int64_t count) {
    _memory.usedTools[type] = count;
    Save(STR_TOOLS_COUNT, type, count);
}

Ticks MineUtils::GetStartCreateTool(MineGameToolType type) {
    const Ticks start = _memory.timeStartCreateTools[type];
    const Ticks now = Clock::UtcNow();
    // A start of 0 means that none was recorded. A start ahead of the clock, as after the clock
    // was set back, would give a negative elapsed time: with a start of 500 at time 400, the batch
    // restarts at 400. This getter therefore may write to the save.
    if (start != 0 && start <= now) return start;
    SetStartCreateTool(type, now);
    return now;
}

void MineUtils::SetStartCreateTool(MineGameToolType type, Ticks startTime) {
    _memory.timeStartCreateTools[type] = startTime;
    Save(STR_TIME_START_CREATE, type, startTime);
}

std::int64_t MineUtils::GetLvlBuildings(MINE_BUILDING_TYPE type) {
    return _memory.lvlBuildings[type];
}

void MineUtils::SetLvlBuildings(MINE_BUILDING_TYPE type, std::int64_t lvl) {
    SaveLvlBuildings(type, SaturatingAdd(GetLvlBuildings(type), lvl));
}

void MineUtils::SetFullLvlBuildings(MINE_BUILDING_TYPE type) {
    SaveLvlBuildings(type, kMaxPlantLevel);
}

void MineUtils::SaveLvlBuildings(MINE_BUILDING_TYPE type, std::int64_t lvl) {
    // Adding 2 levels at 29 gives 30. The clamped value is the one saved, not `lvl`.
    _memory.lvlBuildings[type] = std::clamp<std::int64_t>(lvl, 0, kMaxPlantLevel);
    Save(STR_LVL_BUILDINGS, type, _memory.lvlBuildings[type]);
}

// Overwrites without comparing, which `ClearProgress` needs to get back to 0. A caller that wants
// to keep the highest score must compare first.
void MineUtils::SetBestScore(std::int64_t score) {
    _memory.bestScoreInMine = score;
    Context::DataHelper->SetLong(STR_BEST_SCORE_IN_MINE, score);
}

std::int64_t MineUtils::AppendMinedPrize(REWARD_TYPE type, std::int64_t amount) {
    // A kind not yet tallied starts from 0, so prizes of 5 and then 3 return 5 and then 8.
    std::int64_t& total = _minedPrizes[type];
    total = SaturatingAdd(total, amount);
    return total;
}

std::int64_t MineUtils::GetBestScore() {
    return _memory.bestScoreInMine;
}

}  // namespace ferrowind
