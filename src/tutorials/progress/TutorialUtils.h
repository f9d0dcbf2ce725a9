#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "progression/rewards/RewardTypes.h"
#include "tutorials/progress/FAQ.h"

namespace ferrowind {

/// A task of the tutorial with its prize, shown on the character panel.
struct RewardsTutorial {
    TUTOR_MAIN TutorMain = TUTOR_MAIN::UNKNOWN;
    REWARD_TYPE RewardType = REWARD_TYPE::NONE;
    std::int64_t CountReward = 0;
    TutorialRewardState State = TutorialRewardState::Close;

    /// In memory only.
    void SetTutorialRewardState(TutorialRewardState state) { State = state; }
};

/// The store of tutorial progress: the step of the guided flows, the step table, and the tutorial's rewards.
class TutorialUtils {
public:
    static void InitializeTutor();
    static void InitializeTutorialReward();
    static void ForgetTutorialReward();
    /// The step table's rows as the program begins with them: nothing shown, and no current step.
    static void ResetRun();
    /// Wipes the step table only. The guided flows and their rewards are not played again.
    static void ClearProgress();

    // The guided flows. These read and write the save store directly, so they need no loading.

    static TutorStep GetStepTutor();
    static void SetStepTutor(TutorStep step);
    /// The furthest state reached in the step's flow.
    static int GetStepIndexTutor(TutorStep step);
    /// Ignores an index below the saved one, so that a flow that is played again loses nothing.
    static void SetStepIndexTutor(TutorStep step, int index);

    // The step table.

    static const std::vector<std::shared_ptr<FAQ>>& GetMainFAQ();
    /// The branch's first unfinished row, or an empty step. Becomes `CurrentFAQ`.
    static std::shared_ptr<FAQ> GetFirstActiveFAQ(TUTOR_SUBBRANCH branch);
    /// Whether only the branch's closing row is left. Moves `CurrentFAQ` as `GetFirstActiveFAQ` does.
    static bool IsFinishFAQ(TUTOR_SUBBRANCH branch);
    static bool GetCompleteTutorStep(TUTOR_MAIN id);
    static void SetFinish(TUTOR_MAIN id) { SetFinished(id, true); }
    static void SetFinished(TUTOR_MAIN id, bool isFinished);
    /// Finishes every branch.
    static void CompleteAllTutor();

    static const FAQ& CurrentFAQ() { return *_currentFAQ; }
    static int GetCurrentFAQId() { return _currentFAQ->Id(); }
    static int CurrentFAQID() { return GetCurrentFAQId(); }
    static TUTOR_MAIN GetCurrentFAQType() { return _currentFAQ->TutorNumber(); }
    static TaskProductType GetCurrentFAQProductType() { return _currentFAQ->ProductType(); }
    static double GetFinishCountCurrentFAQ() { return _currentFAQ->GetFinishCount(); }
    static std::string GetCurrentTaskDescription() { return _currentFAQ->GetTaskText(); }

    // The rewards. They keep their addresses for the life of the process.

    static std::span<const RewardsTutorial> GetRewardsTutorials();
    /// The first that waits to be taken, else the first open one, else null.
    static const RewardsTutorial* GetActiveTutorialReward();
    /// Fires `UpdateTaskTutorSignal`.
    static void SetStateTutorialReward(TUTOR_MAIN id, TutorialRewardState state);
    /// For migrating an old save: completes the rewards up to this one and opens the next. Fires nothing.
    static void SetStateTutorialReward(TUTOR_MAIN id);
    /// The translated task of a reward, despite the name; a single space for an id that has none.
    static std::string GetTaskKey(TUTOR_MAIN id);

    /// A mark that is kept for each version of the game.
    static bool IsNewVersionChecked();
    static void SetNewVersionChecked();

private:
    static inline std::shared_ptr<FAQ> _currentFAQ = std::make_shared<FAQ>();
};

}  // namespace ferrowind
