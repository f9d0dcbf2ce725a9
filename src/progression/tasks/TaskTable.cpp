/*
 * Holds the goals and rewards of the tasks as constant data and builds a fresh task list from
 * them. The order of the rows becomes the order of the list, and so of the task window. Within
 * each task the goals rise from level to level, and they are totals: pickaxes used go from 15 to
 * 35, so the second level needs 20 more, not 35. A goal no higher than the one before it could be
 * claimed together with it. Rewards are the plain amounts, before any multiplier.
 */
#include <algorithm>

#include "progression/tasks/Task.h"

namespace ferrowind {
namespace {

using enum REWARD_TYPE;

// clang-format off
/// A row for each level: the goal, the reward and its amount, the experience, the VIP reward and its amount.
constexpr TaskDefinition kTasks[] = {
    {TASK_TYPE::GET_PRODUCT_A, {{
        {    1e6, ENERGY,         2'000,   6, BOMB,              1},
        {    1e9, ENERGY,         5'000,  11, BOMB,              1},
        {   10e9, MONEY,            2e6,  22, BOMB,              1},
        {  100e9, PICK,               2,  41, BOMB,              2},
        {   1e12, MONEY,          800e6,  78, RARE_CHEST,        1}}}},
    {TASK_TYPE::GET_PRODUCT_B, {{
        {500'000, ENERGY,         3'000,   9, DYNAMITE,          2},
        {    5e6, ENERGY,         8'000,  16, DYNAMITE,          3},
        {   50e6, MONEY,            3e6,  28, PICK,              3},
        {    5e9, MONEY,           40e6,  48, PICK,             10},
        {   50e9, MONEY,          1.2e9,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::GET_PRODUCT_C, {{
        {200'000, ENERGY,         5'000,  14, BOMB,              2},
        {    2e6, ENERGY,        12'000,  24, BOMB,              3},
        {   20e6, NORMAL_CHEST,       1,  40, DYNAMITE,          5},
        {  200e6, ENERGY,       150'000,  69, RARE_CHEST,        1},
        {    2e9, BOMB,               2, 117, RARE_CHEST,        1}}}},
    {TASK_TYPE::GET_PRODUCT_D, {{
        {200'000, ENERGY,         5'000,  14, RARE_CHEST,        1},
        {    2e6, ENERGY,        12'000,  24, RARE_CHEST,        1},
        {   20e6, MONEY,            5e6,  40, BOMB,              3},
        {  200e6, MONEY,           50e6,  69, BOMB,              5},
        {    2e9, MONEY,            2e9, 119, DIAMOND,          20}}}},
    {TASK_TYPE::SELL_PRODUCT_A, {{
        {  1.5e6, ENERGY,         3'000,   9, BOMB,              1},
        {  1.5e9, ENERGY,         8'000,  16, BOMB,              2},
        {   15e9, ENERGY,        30'000,  28, PICK,              3},
        {  150e9, ENERGY,       100'000,  48, DYNAMITE,          5},
        { 1.5e12, PRODUCT_D,         15,  84, BOMB,              5}}}},
    {TASK_TYPE::SELL_PRODUCT_B, {{
        {    1e6, ENERGY,         3'000,   9, PICK,              3},
        {  5.5e6, ENERGY,         8'000,  16, PICK,              5},
        {   55e6, MONEY,            3e6,  28, RARE_CHEST,        1},
        {  5.5e9, MONEY,           40e6,  48, DIAMOND,           5},
        {   55e9, PICK,               5,  84, RARE_CHEST,        2}}}},
    {TASK_TYPE::SELL_PRODUCT_C, {{
        {500'000, ENERGY,         3'000,   9, DYNAMITE,          1},
        {    4e6, ENERGY,         8'000,  16, DYNAMITE,          3},
        {   40e6, PRODUCT_D,          5,  28, BOMB,              2},
        {  400e6, PRODUCT_D,         10,  48, BOMB,              3},
        {    8e9, MONEY,          1.2e9,  84, BOMB,              5}}}},
    {TASK_TYPE::SELL_PRODUCT_D, {{
        {500'000, MONEY,         30'000,   9, BOMB,              1},
        {    4e6, MONEY,        150'000,  16, BOMB,              2},
        {   40e6, NORMAL_CHEST,       1,  28, PICK,              3},
        {  400e6, NORMAL_CHEST,       1,  48, RARE_CHEST,        2},
        {    8e9, ENERGY,           1e6,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::GET_ENERGY, {{
        {  1.5e6, ENERGY,         3'000,   9, BOMB,              1},
        {  1.5e9, ENERGY,         8'000,  16, BOMB,              2},
        {   15e9, ENERGY,        30'000,  28, RARE_CHEST,        1},
        {  150e9, ENERGY,       100'000,  48, RARE_CHEST,        2},
        { 1.5e12, ENERGY,           1e6,  84, PICK,             20}}}},
    {TASK_TYPE::GET_MONEY, {{
        {100'000, MONEY,         30'000,   6, DYNAMITE,          1},
        {   10e6, MONEY,        100'000,  11, BOMB,              2},
        {    1e9, MONEY,            3e6,  22, DYNAMITE,          1},
        {   1e12, MONEY,            1e9,  41, DYNAMITE,          3},
        {  10e15, MONEY,           3e12,  78, DYNAMITE,          8}}}},
    {TASK_TYPE::DIVE_IN_MINES, {{
        {     20, MONEY,         40'000,  14, RARE_CHEST,        1},
        {     70, MONEY,        300'000,  24, RARE_CHEST,        1},
        {    250, MONEY,            5e6,  40, BOMB,              3},
        {    800, MONEY,           50e6,  69, RARE_CHEST,        1},
        {  2'500, MONEY,            2e9, 117, RARE_CHEST,        1}}}},
    {TASK_TYPE::DESTROY_BLOCKS, {{
        {     50, MONEY,         30'000,   9, BOMB,              1},
        {    250, MONEY,        150'000,  16, BOMB,              2},
        {  1'000, ENERGY,        30'000,  28, DYNAMITE,          3},
        {  3'000, ENERGY,       100'000,  48, DYNAMITE,          5},
        {  5'000, MONEY,          1.2e9,  84, DIAMOND,          15}}}},
    {TASK_TYPE::USE_PICKAXES, {{
        {     15, ENERGY,         3'000,   9, BOMB,              1},
        {     35, ENERGY,       150'000,  16, BOMB,              2},
        {    115, MONEY,            3e6,  28, PICK,              3},
        {    350, MONEY,           40e6,  48, PICK,             10},
        {    500, ENERGY,           1e6,  84, RARE_CHEST,        2}}}},
    {TASK_TYPE::USE_DYNAMITE, {{
        {     15, ENERGY,         3'000,   9, NORMAL_CHEST,      1},
        {     35, ENERGY,       150'000,  16, NORMAL_CHEST,      1},
        {    115, PRODUCT_D,          5,  28, DYNAMITE,          2},
        {    350, MONEY,           40e6,  48, DYNAMITE,          5},
        {    500, MONEY,          1.2e9,  84, RARE_CHEST,        2}}}},
    {TASK_TYPE::USE_BOMBS, {{
        {     15, MONEY,         30'000,   9, BOMB,              1},
        {     35, MONEY,        150'000,  16, BOMB,              2},
        {    115, MONEY,            3e6,  28, RARE_CHEST,        1},
        {    350, ENERGY,       100'000,  48, BOMB,              3},
        {    500, PICK,               5,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::MAKE_PICKAXES, {{
        {      5, ENERGY,         3'000,  14, DYNAMITE,          2},
        {     22, ENERGY,       150'000,  25, DYNAMITE,          3},
        {     78, PRODUCT_D,          5,  43, BOMB,              2},
        {    215, MONEY,           40e6,  75, DIAMOND,           5},
        {    400, MONEY,          1.2e9, 131, RARE_CHEST,        2}}}},
    {TASK_TYPE::MAKE_DYNAMITE, {{
        {      5, ENERGY,         3'000,  14, PICK,              3},
        {     22, ENERGY,       150'000,  25, PICK,              5},
        {     78, NORMAL_CHEST,       1,  43, BOMB,              2},
        {    215, PRODUCT_D,         10,  75, BOMB,              3},
        {    400, PRODUCT_D,         15, 131, PICK,             20}}}},
    {TASK_TYPE::MAKE_BOMBS, {{
        {      5, MONEY,         30'000,  14, NORMAL_CHEST,      1},
        {     22, MONEY,        150'000,  25, NORMAL_CHEST,      1},
        {     78, ENERGY,        30'000,  43, PICK,              3},
        {    215, ENERGY,       100'000,  75, DYNAMITE,          5},
        {    400, PICK,               5, 131, BOMB,              5}}}},
    {TASK_TYPE::UPGRADE_PICKAXES_PLANT, {{
        {     10, MONEY,         40'000,   9, RARE_CHEST,        1},
        {     15, MONEY,        300'000,  15, RARE_CHEST,        1},
        {     20, MONEY,            5e6,  26, RARE_CHEST,        1},
        {     25, MONEY,           50e6,  44, RARE_CHEST,        1},
        {     30, BOMB,               2,  75, DYNAMITE,         10}}}},
    {TASK_TYPE::UPGRADE_DYNAMITE_PLANT, {{
        {     10, MONEY,         40'000,   9, RARE_CHEST,        1},
        {     15, MONEY,        300'000,  15, RARE_CHEST,        1},
        {     20, PRODUCT_D,          8,  26, RARE_CHEST,        1},
        {     25, PICK,               3,  44, RARE_CHEST,        2},
        {     30, MONEY,            2e9,  75, RARE_CHEST,        1}}}},
    {TASK_TYPE::UPGRADE_BOMBS_PLANT, {{
        {     10, MONEY,         40'000,   9, RARE_CHEST,        1},
        {     15, MONEY,        300'000,  15, RARE_CHEST,        1},
        {     20, ENERGY,        40'000,  26, RARE_CHEST,        1},
        {     25, MONEY,           50e6,  44, DIAMOND,          10},
        {     30, MONEY,            2e9,  75, RARE_CHEST,        1}}}},
    {TASK_TYPE::NUCLEAR_UPGRADE, {{
        {     10, MONEY,         30'000,   9, BOMB,              1},
        {     30, MONEY,        150'000,  16, BOMB,              1},
        {     50, ENERGY,        30'000,  28, PICK,              3},
        {    100, PRODUCT_D,         10,  48, PICK,             10},
        {    500, BOMB,               1,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::NUCLEAR_REFULE_PRODUCT, {{
        {500'000, ENERGY,         3'000,   9, PICK,              3},
        {  500e6, ENERGY,         8'000,  16, PICK,              5},
        {    5e9, PRODUCT_D,          5,  28, PICK,              3},
        {   50e9, NORMAL_CHEST,       1,  48, PICK,             10},
        {  500e9, PICK,               5,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::FIND_DRAWINGS, {{
        {      5, ENERGY,         2'000,   6, DYNAMITE,          1},
        {     20, ENERGY,         5'000,  11, DYNAMITE,          2},
        {     45, PRODUCT_D,          3,  22, DYNAMITE,          1},
        {     60, PRODUCT_D,          7,  41, DYNAMITE,          3},
        {     72, ENERGY,       800'000,  78, BOMB,              5}}}},
    {TASK_TYPE::COLLECT_DRAWINGS, {{
        {      1, ENERGY,         2'000,  14, RARE_CHEST,        1},
        {      3, ENERGY,        12'000,  24, RARE_CHEST,        1},
        {      5, NORMAL_CHEST,       1,  40, DYNAMITE,          3},
        {      7, NORMAL_CHEST,       1,  69, DIAMOND,          10},
        {     12, BOMB,               2, 117, PICK,             30}}}},
    {TASK_TYPE::UPGRADE_BUILDER_ROBOT, {{
        {     10, MONEY,         30'000,   9, NORMAL_CHEST,      1},
        {     20, MONEY,        150'000,  16, RARE_CHEST,        1},
        {     30, MONEY,            3e6,  28, BOMB,              2},
        {     40, PRODUCT_D,         10,  48, DIAMOND,           5},
        {     50, MONEY,          1.2e9,  84, BOMB,              5}}}},
    {TASK_TYPE::NEW_FLOOR_BUILT, {{
        {      5, MONEY,         40'000,  14, RARE_CHEST,        1},
        {     10, MONEY,        300'000,  24, RARE_CHEST,        1},
        {     15, PRODUCT_D,          8,  40, RARE_CHEST,        1},
        {     20, PRODUCT_D,         15,  68, RARE_CHEST,        1},
        {     25, PRODUCT_D,         20, 116, DIAMOND,          20}}}},
    {TASK_TYPE::CHANGE_LOCATION, {{
        {     50, ENERGY,         3'000,   9, BOMB,              1},
        {    300, ENERGY,         8'000,  16, BOMB,              2},
        {    600, MONEY,            3e6,  28, DYNAMITE,          2},
        {  1'000, MONEY,           40e6,  48, PICK,             10},
        {  1'500, PICK,               5,  84, BOMB,              5}}}},
    {TASK_TYPE::UPGRADE_MAIN_MACHINE, {{
        {     20, MONEY,         30'000,   9, ENERGY,        8'000},
        {     25, MONEY,        150'000,  16, ENERGY,       12'000},
        {     30, MONEY,            3e6,  28, DYNAMITE,          2},
        {     40, NORMAL_CHEST,       1,  48, DYNAMITE,          5},
        {     50, ENERGY,           1e6,  84, DYNAMITE,          8}}}},
    {TASK_TYPE::BUY_SECONDARY_MACHINE, {{
        {      5, ENERGY,         5'000,  14, RARE_CHEST,        1},
        {      9, ENERGY,        12'000,  24, RARE_CHEST,        1},
        {     15, MONEY,            5e6,  40, BOMB,              3},
        {     23, MONEY,           50e6,  69, BOMB,              5},
        {     35, MONEY,            2e9, 117, DYNAMITE,          8}}}},
    {TASK_TYPE::UPGRADE_SECONDARY_MACHINE, {{
        {    100, MONEY,         30'000,   9, BOMB,              1},
        {  1'000, MONEY,        150'000,  16, BOMB,              1},
        {  8'000, ENERGY,        30'000,  28, BOMB,              2},
        { 15'000, ENERGY,       100'000,  48, RARE_CHEST,        1},
        { 25'000, MONEY,          1.2e9,  84, BOMB,              5}}}},
};
// clang-format on

static_assert(std::size(kTasks) == std::tuple_size_v<TaskList>);

}  // namespace

// Gives each task at level 0, with no progress and a multiplier of 1. Several goals may be passed
// before the first claim: 120 uses of dynamite cover 15, 35 and 115, so three levels can be
// claimed in a row, while the fourth waits for 350. When editing the table, give each task all
// five rows. A sixth does not compile, but a missing one does: it takes the defaults of
// TaskReward, a goal of 1 and no rewards, and a player who has come that far could claim it at
// once.
TaskList DefaultTasks() {
    // Starts as 31 empty tasks of type NONE, which are never active. Each is overwritten below,
    // since the table has exactly as many rows as the list has places.
    TaskList tasks;
    // The output is a bare iterator without a bounds check, so the static_assert above is what
    // keeps this in range: an extra row would write past the end, and one too few would leave an
    // empty task at the back. It compares sizes only, so a type entered twice or a row in the
    // wrong place still compiles. The lambda is needed because the constructor of Task is
    // explicit, and a definition cannot be assigned to a task directly. Each task copies its
    // definition and keeps no reference to the table.
    std::ranges::transform(kTasks, tasks.begin(), [](const TaskDefinition& definition) { return Task(definition); });
    // Returned by value, so each caller owns its list, and progress made in one does not show in
    // another or in the table.
    return tasks;
}

}  // namespace ferrowind
