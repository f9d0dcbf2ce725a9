/*
 * Keeps the progress of the tutorial and of its rewards, in memory and in the save. The step rows
 * live in one table built on first use, the rewards in a fixed array, and both are written through
 * Context::DataHelper under prefixed keys. The two Initialize methods load the saved states over
 * those in memory and have to run before the queries reflect a save. After that, setters such as
 * SetFinished update both sides, while ResetRun and ForgetTutorialReward touch only memory and
 * ClearProgress only the save.
 */
#include "tutorials/progress/TutorialUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Context.h"
#include "core/bus/Signals.h"
#include "core/save/DataHelper.h"
#include "engine/content/Localization.h"
#include "engine/scene/Application.h"
#include "tutorials/progress/StepTable.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;

// The bare prefix is itself the key of the current step; with the name of a step added, it is the
// key of that step's index. Changing any of these prefixes cuts existing saves off from their
// progress.
constexpr auto KeyStateTutor = "StateTutor_";
constexpr auto STR_FAQ = "FAQ_TASK__";
constexpr auto STR_REWARD_TUTORIAL_COMPLETE = "REWARD_TUTORIAL_COMPLETE_";
constexpr auto VERSION_CHECK = "VERSION_CHECK_";

// One id for each branch. CompleteAllTutor leaves these rows unfinished, and IsFinishFAQ looks for
// them.
constexpr TUTOR_MAIN kClosingRows[] = {MAIN_FINISH,       ENERGY_FINISH, TOWNCITY_FINISH, NUCLEAR_UPGRADE_FINISH,
                                       LABORATORY_FINISH, MINE_FINISH};

// clang-format off
constinit auto RewardsTutorials = std::to_array<RewardsTutorial>({
    {MAIN_WAITING_COLLECT_PRODUCT_1,         REWARD_TYPE::MONEY,             100},
    {MAIN_WAITING_SELL_PRODUCT_1,            REWARD_TYPE::MONEY,             200},
    {MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE, REWARD_TYPE::DIAMOND,             1},
    {MAIN_WAITING_PURCHASE_MACHINE_1,        REWARD_TYPE::MONEY,             500},
    {ENERGY_WAITING_FULL,                    REWARD_TYPE::MONEY,             600},
    {ACTIVATE_BONUS_X2,                      REWARD_TYPE::MONEY,             700},
    {TOWNCITY_DIALOG_1,                      REWARD_TYPE::MONEY,            1000},
    {BUY_FIRST_FLOOR,                        REWARD_TYPE::DIAMOND,             1},
    {NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR,     REWARD_TYPE::MONEY,            1000},
    {BUY_SECOND_FLOOR,                       REWARD_TYPE::DIAMOND,             1},
    {LABORATORY_POINTER_LABORATORY,          REWARD_TYPE::BONUS_MINING_X6,     1},
    {BUY_THIRD_FLOOR,                        REWARD_TYPE::DIAMOND,             1},
    {MINE_POINTER_BTN,                       REWARD_TYPE::BONUS_MINING_X10,    1},
    {MINE_WAITING_UPGRADE_MINE,              REWARD_TYPE::DIAMOND,             1},
});

/// The ids for which the task board shows the task of their own row.
constexpr TUTOR_MAIN kShownByRow[] = {
    MAIN_WAITING_COLLECT_PRODUCT_1, MAIN_POINTER_NUCLEAR_BTN_1, MAIN_WAITING_SELL_PRODUCT_1,
    MAIN_POINTER_UPGRADE_MAIN_MACHINE, MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE, MAIN_WAITING_PURCHASE_MACHINE_1,
    ENERGY_WAITING_FULL, ENERGY_DIALOG_FULL_1,
    TOWNCITY_POINTER_BUY_FLOOR,
    NUCLEAR_UPGRADE_DIALOG_UPGRADE_1, NUCLEAR_WAITING_BUILD_FLOOR, NUCLEAR_UPGRADE_POINTER_UPGRADE_BTN,
    NUCLEAR_WAITING_BUILD_MANAGER_FLOOR, NUCLEAR_DIALOG_GO_TO_RESEARCH_CENTER,
    LABORATORY_WAITING_START, LABORATORY_POINTER_LABORATORY, LABORATORY_WAITING_OPEN_DIALOG_COLLECTION,
    MINE_DIALOG_1, MINE_WAITING_BUILD_FLOOR, MINE_POINTER_BTN, MINE_WAITING_MINE_CLOSE_DIALOG,
    MINE_WAITING_UPGRADE_MINE,
};

/// The ids for which it shows another term.
constexpr std::pair<TUTOR_MAIN, std::string_view> kShownByTerm[] = {
    {MAIN_DIALOG_UPGRADE_MAIN_MACHINE,   "TUTOR_M_RETURN_TO_MAIN_LOCATION"},
    {ENERGY_DIALOG_WARNING_1,            "TUTOR_M_WAIT_END_ENERGY"},
    {TOWNCITY_DIALOG_1,                  "TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"},
    {TOWNCITY_VISIT_1,                   "TUTOR_M_GO_TO_TOWNCITY"},
    {TOWNCITY_SHOW_STATS_TOWER,          "TUTOR_M_WAIT_END_BUILDING"},
    {TOWNCITY_DIALOG_SAY_WITH_ORVID,     "TUTOR_M_UPGRADE_SECONDARY_MACHINE"},
    {NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR, "TUTOR_M_UPGRADE_NUCLEAR_STANTION"},
    {ACTIVATE_BONUS_X2,                  "ACTIVATE_BONUS_X2"},
    {BUY_FIRST_FLOOR,                    "BUY_FIRST_FLOOR"},
    {BUY_SECOND_FLOOR,                   "BUY_SECOND_FLOOR"},
    {BUY_THIRD_FLOOR,                    "BUY_THIRD_FLOOR"},
};
// clang-format on

bool Contains(std::span<const TUTOR_MAIN> ids, TUTOR_MAIN id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Null for ids that have a reward or a term but no row, such as BUY_FIRST_FLOOR.
FAQ* FindRow(TUTOR_MAIN id) {
    const auto& table = TutorialUtils::GetMainFAQ();
    const auto row = std::ranges::find(table, id, &FAQ::TutorNumber);
    return row == table.end() ? nullptr : row->get();
}

// Rows are saved by number and rewards by name, so renumbering TUTOR_MAIN detaches saved rows,
// while renaming one of its values detaches a saved reward.
std::string RowKey(const FAQ& row) {
    return STR_FAQ + std::to_string(row.Id());
}

void SaveRow(FAQ& row, bool isFinished) {
    row.SetComplitedState(isFinished);
    Context::DataHelper->SetLong(RowKey(row), isFinished ? 1 : 0);
}

std::string RewardKey(const RewardsTutorial& reward) {
    return STR_REWARD_TUTORIAL_COMPLETE + EnumName(reward.TutorMain);
}

void SaveReward(RewardsTutorial& reward, TutorialRewardState state) {
    reward.SetTutorialRewardState(state);
    Context::DataHelper->SetLong(RewardKey(reward), EnumValue(state));
}

std::string VersionKey() {
    return VERSION_CHECK + Application::Version();
}

}  // namespace

void TutorialUtils::InitializeTutor() {
    for (const auto& row : GetMainFAQ()) row->SetComplitedState(Context::DataHelper->GetLong(RowKey(*row)) != 0);
}

// A saved number that matches no state is read as Close.
void TutorialUtils::InitializeTutorialReward() {
    for (RewardsTutorial& reward : RewardsTutorials) {
        const std::int64_t saved = Context::DataHelper->GetLong(RewardKey(reward));
        reward.State = EnumFrom<TutorialRewardState>(saved).value_or(TutorialRewardState::Close);
    }
}

void TutorialUtils::ForgetTutorialReward() {
    for (RewardsTutorial& reward : RewardsTutorials) reward.State = TutorialRewardState::Close;
}

// Memory only: the saved flags stay, and a later InitializeTutor would bring them back unless
// ClearProgress has run.
void TutorialUtils::ResetRun() {
    // In place, since the flows and the views hold the rows themselves.
    const std::vector<std::shared_ptr<FAQ>> fresh = MakeStepTable();
    // Copies the whole step, so the view state and a skin already settled by GetSkinType start
    // afresh too.
    for (std::size_t index = 0; index < fresh.size(); ++index) *GetMainFAQ()[index] = *fresh[index];
    _currentFAQ = std::make_shared<FAQ>();
}

// The rows in memory keep their flags until ResetRun or InitializeTutor.
void TutorialUtils::ClearProgress() {
    for (const auto& row : GetMainFAQ()) Context::DataHelper->SetLong(RowKey(*row), 0);
}

TutorStep TutorialUtils::GetStepTutor() {
    return static_cast<TutorStep>(Saturate<int>(Context::DataHelper->GetLong(KeyStateTutor)));
}

void TutorialUtils::SetStepTutor(TutorStep step) {
    Context::DataHelper->SetLong(KeyStateTutor, EnumValue(step));
}

int TutorialUtils::GetStepIndexTutor(TutorStep step) {
    return Saturate<int>(Context::DataHelper->GetLong(KeyStateTutor + EnumName(step)));
}

// The saved index never goes down here: with 5 saved, 3 is ignored and 6 is stored.
void TutorialUtils::SetStepIndexTutor(TutorStep step, int index) {
    if (index >= GetStepIndexTutor(step)) Context::DataHelper->SetLong(KeyStateTutor + EnumName(step), index);
}

const std::vector<std::shared_ptr<FAQ>>& TutorialUtils::GetMainFAQ() {
    static const std::vector<std::shared_ptr<FAQ>> mainFAQ = MakeStepTable();
    return mainFAQ;
}

// Also makes the result the current step, so asking about another branch changes _currentFAQ. When
// every row of the branch is finished, or it has none, the result is a new empty step and not
// null.
std::shared_ptr<FAQ> TutorialUtils::GetFirstActiveFAQ(TUTOR_SUBBRANCH branch) {
    const auto row = std::ranges::find_if(
        GetMainFAQ(), [branch](const auto& faq) { return faq->Subbranch() == branch && !faq->GetComplitedState(); });
    _currentFAQ = row == GetMainFAQ().end() ? std::make_shared<FAQ>() : *row;
    return _currentFAQ;
}

// For a real branch this moves the current step as well, through GetFirstActiveFAQ.
bool TutorialUtils::IsFinishFAQ(TUTOR_SUBBRANCH branch) {
    // A number that names no branch leaves the current row alone.
    if (branch == TUTOR_SUBBRANCH::NONE || !EnumFrom<TUTOR_SUBBRANCH>(EnumValue(branch))) return false;
    return Contains(kClosingRows, GetFirstActiveFAQ(branch)->TutorNumber());
}

bool TutorialUtils::GetCompleteTutorStep(TUTOR_MAIN id) {
    const FAQ* row = FindRow(id);
    return row && row->GetComplitedState();
}

void TutorialUtils::SetFinished(TUTOR_MAIN id, bool isFinished) {
    if (FAQ* row = FindRow(id)) SaveRow(*row, isFinished);
}

// Writes the closing rows as unfinished, so that IsFinishFAQ then holds for all six branches.
void TutorialUtils::CompleteAllTutor() {
    for (const auto& row : GetMainFAQ()) SaveRow(*row, !Contains(kClosingRows, row->TutorNumber()));
}

std::span<const RewardsTutorial> TutorialUtils::GetRewardsTutorials() {
    return RewardsTutorials;
}

// A Waiting reward anywhere in the array comes before an Open one; within a state the earlier
// entry wins. Null when there is neither.
const RewardsTutorial* TutorialUtils::GetActiveTutorialReward() {
    for (const TutorialRewardState state : {TutorialRewardState::Waiting, TutorialRewardState::Open}) {
        const auto reward = std::ranges::find(RewardsTutorials, state, &RewardsTutorial::State);
        if (reward != RewardsTutorials.end()) return &*reward;
    }
    return nullptr;
}

// The signal is fired even when the id has no reward.
void TutorialUtils::SetStateTutorialReward(TUTOR_MAIN id, TutorialRewardState state) {
    const auto reward = std::ranges::find(RewardsTutorials, id, &RewardsTutorial::TutorMain);
    if (reward != RewardsTutorials.end()) SaveReward(*reward, state);
    Context::Instance->SignalBus.Fire<UpdateTaskTutorSignal>();
}

// Completes the rewards up to and including the id and opens the one after it. For
// MAIN_WAITING_SELL_PRODUCT_1 the first two become Complete, the third Open, and the rest keep
// their state. The last id opens nothing, and an id without a reward completes them all. Unlike
// the other overload, it fires no signal.
void TutorialUtils::SetStateTutorialReward(TUTOR_MAIN id) {
    bool isPassed = false;
    for (RewardsTutorial& reward : RewardsTutorials) {
        if (isPassed) return SaveReward(reward, TutorialRewardState::Open);
        SaveReward(reward, TutorialRewardState::Complete);
        isPassed = reward.TutorMain == id;
    }
}

// Ids in kShownByRow must have a row, since the result of FindRow is used unchecked. An id in
// neither list gives a single space.
std::string TutorialUtils::GetTaskKey(TUTOR_MAIN id) {
    if (Contains(kShownByRow, id)) return FindRow(id)->GetTaskText();
    for (const auto& [shownId, term] : kShownByTerm) {
        if (shownId == id) return Localization::Translate(term);
    }
    return " ";
}

// The version is part of the key, so a different version has its own mark.
bool TutorialUtils::IsNewVersionChecked() {
    return Context::DataHelper->GetLong(VersionKey()) != 0;
}

void TutorialUtils::SetNewVersionChecked() {
    Context::DataHelper->SetLong(VersionKey(), 1);
}

}  // namespace ferrowind
