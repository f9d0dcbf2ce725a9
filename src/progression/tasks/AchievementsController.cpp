/*
 * Turns a report about one task counter into achievements and a leaderboard score. TaskUpdate
 * looks through the rules for those that count the reported type, sums their counters and sends
 * each achievement whose goal is reached. Uranium has its own path, which does not go through the
 * rules. Without a connection nothing is sent or kept for later, but the counts are totals, so a
 * later report of the same type finds the goal still reached.
 */
#include "progression/tasks/AchievementsController.h"

#include <algorithm>
#include <array>

#include "core/bus/Bundle.h"
#include "core/social/GameServicesHandler.h"
#include "engine/scene/Scene.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/tasks/TasksUtils.h"
#include "state/character/CharacterUtils.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<AchievementsController> kTypes;

struct AchievementRule {
    Achievement achievement;
    /// Of the sum of the counts.
    double goal;
    /// Filled up with `NONE`, which counts nothing.
    std::array<TASK_TYPE, 3> counts;
};

using enum TASK_TYPE;

// clang-format off
constexpr AchievementRule kRules[] = {
    {Achievement::BUSINESSMAN,        1e9,  {GET_MONEY}},
    {Achievement::PEACEFUL_ATOM,      10e6, {GET_ENERGY}},
    {Achievement::FAMOUS_MINER,       250,  {DIVE_IN_MINES}},
    {Achievement::EQUIPMENT_PRODUCER, 200,  {MAKE_PICKAXES, MAKE_DYNAMITE, MAKE_BOMBS}},
    {Achievement::COLLECTOR,          5,    {COLLECT_DRAWINGS}},
    {Achievement::CORPORATION_GIANT,  10,   {NEW_FLOOR_BUILT}},
    {Achievement::MECHANIC,           75,   {UPGRADE_MAIN_MACHINE, UPGRADE_SECONDARY_MACHINE}},
    {Achievement::LARGE_FLEET,        15,   {BUY_SECONDARY_MACHINE}},
    {Achievement::FASHIONISTA,        3,    {OPEN_COSTUME}},
};
// clang-format on

constexpr double kUraniumMinerGoal = 10e6;
constexpr int kMostRankedParts = 18;

// Null both when the scene has no handler and when the handler is not connected, so callers need a
// single check.
GameServicesHandler* ConnectedServices() {
    auto* services = Scene::Find<GameServicesHandler>();
    return services && services->IsConnectedToGooglePlayServices() ? services : nullptr;
}

// Drawings and costumes are counted from what the player owns; the other types use the progress of
// their task.
double CountOf(TASK_TYPE type) {
    if (type == COLLECT_DRAWINGS) return ConstructorItemUtils::GetAllFoundDrawing();
    if (type == OPEN_COSTUME) return CharacterUtils::GetOpenCostumesCount();
    return TasksUtils::GetTaskProgress(type);
}

// Compares the sum, not each counter: 80 pickaxes, 70 dynamite and 50 bombs make 200 and earn
// EQUIPMENT_PRODUCER.
bool IsEarned(const AchievementRule& rule) {
    double sum = 0;
    for (const TASK_TYPE type : rule.counts) sum += CountOf(type);
    return sum >= rule.goal;
}

}  // namespace

void AchievementsController::TaskUpdateHandler(const Bundle& bundle) {
    TaskUpdate(bundle.Get<TASK_TYPE>(BundleKeys::TASK_UPDATE));
}

void AchievementsController::TaskUpdate(TASK_TYPE type) {
    GameServicesHandler* services = ConnectedServices();
    // NONE has to be turned away, because it fills the unused places of the rules and would match
    // nearly all of them.
    if (!services || type == NONE) return;

    // A score above the limit is not sent at all, rather than being cut down to it.
    if (const int parts = ConstructorItemUtils::GetAllFoundParts();
        type == COLLECT_DRAWINGS && parts <= kMostRankedParts) {
        services->SendLeaderboard(Leaderboard::COLLECTOR, parts);
    }
    for (const AchievementRule& rule : kRules) {
        // Nothing here remembers what was sent, so an earned achievement goes out again with each
        // further report of its types.
        if (std::ranges::count(rule.counts, type) > 0 && IsEarned(rule)) services->SendAchievement(rule.achievement);
    }
}

void AchievementsController::UpdateTaskGetProductA() {
    // The location is compared first, so that off the map neither the counter is read nor the
    // scene searched.
    if (GameUtils::CurrentLocation != LOCATION_TYPE::MAP || CountOf(GET_PRODUCT_A) < kUraniumMinerGoal) return;
    if (GameServicesHandler* services = ConnectedServices()) services->SendAchievement(Achievement::URANIUM_MINER);
}

}  // namespace ferrowind
