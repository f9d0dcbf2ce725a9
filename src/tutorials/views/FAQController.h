#pragma once

#include <memory>
#include <string>

#include "core/bus/Bundle.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "tutorials/progress/FAQ.h"

namespace ferrowind {

class Pointer;

/// Why a block of the step table may be skipped.
NAMED_ENUM(SKIP_TUTOR, NONE = 0, UPGRADE_SECONDARY_MACHINE_10LVL = 5, BUILD_FLOORS = 10,
           MINE_MAX_UPGRADES_BEFORE_START_MINE_TUTOR = 15, SKIP_BUY_SECONDARY_MACHINES = 20)

/// Shows one-off remarks and hints for the rest of the game. It can also walk the step table, the older form of the
/// tutorial; the guided flows have taken its place, so it never begins that walk by itself, and only tests run it.
class FAQController final : public Component {
public:
    /// The one on the main canvas; empty in a scene without a HUD.
    static Ref<FAQController> InScene();

    /// Shrinks the characters on a squat screen.
    static inline float coeffitientSkinTutorScale = 1;

    void Describe(Fields& fields) override;

    // Remarks and hints, in FAQController.cpp.

    /// The player says the term `key`. The button shows `txtInBtn` as it is, and does not close the dialog.
    void ShowPlayerDialog(std::string key, bool isBtnDialog = false, std::string txtInBtn = {}, Action actionBtn = {});
    void ShowOceanEventTutor();
    void ShowEndEventTutor();
    /// Each of its answers leads on to the assistant's.
    void ShowBankerFinalDialog();
    void ShowAssistantFinalDialog();
    /// These remove every pointer, and a moment later black out all but the costume tab, or all but the costumes.
    void ShowNonTutorBlackOutForCostume();
    void ShowNonTutorBlackOutForCostumeBtn();

    // What the running game asks of the step table, in FAQController.cpp.

    /// The walk's step. Never null: an empty step, with the id 0, while none is running, which in the running game is
    /// always, since only tests begin the walk.
    static std::shared_ptr<FAQ> GetCurrentFAQ() { return _currentFAQ; }
    static TUTOR_MAIN GetCurrentFAQType() { return _currentFAQ->TutorNumber(); }
    /// Works out `GameUtils::GetTutorStatus` again.
    static void CheckTutorState();
    /// Finishes the steps that the player has outgrown. Throws for a value that has no name.
    static void SkipTutor(SKIP_TUTOR situation);

    // The walk of the step table, in StepTableWalk.cpp. Only tests run it.

    /// Picks the current step and shows it.
    void ShowTutorIfNeed();
    void ActivateTutor();
    void CompleteTutor(const FAQ& tutor);
    void CompleteCurrentTutor() { CompleteTutor(*_currentFAQ); }

    // What the walk must be told of. Each does nothing unless the current step waits for it.

    void CheckTutorAfterVisitsLocation();
    void CHECK_TOWER_GLASS_CLICK();
    void ClickEnergyTimer();
    void ClickLaboratoryBtn();
    void CheckEndBuildingFloor();
    void CheckOpenDialogStatsTower();
    void StartBuildFloor();
    void DIALOG_UPGRADE_NUCLEAR_STANTION_OPEN();
    void CHECK_MINE_UPGRADES_DIALOG_OPEN();
    void CHECK_MINE_DIALOG_OPEN();
    void CHECK_MINE_DIALOG_CLOSE();
    void CHECK_MINE_UPGRADES();
    void CHECK_ACTIVATE_BUSTERS();
    void DIALOG_LABORATORY_CLOSE();
    void DIALOG_PROFILE_OPEN();
    void DIALOG_COSTUME_OPEN();
    void CHANGE_COSTUME();
    void ChangeEnergyPercent();
    void EnergyStateChange();
    void UpdateMachineBought();
    void TESTetTutorStatus();
    void UpdateFirstOpenWindowChoose();
    void SkinnedTutorClosed(const Bundle& bundle);

    // For trying the table out.

    /// Makes a sample step the current one, without showing it.
    static void ActivateFAQ();
    void ShowCurrentTutor();
    void RefreshTutorPointerInfo(const std::shared_ptr<FAQ>& tutor);
    /// These write steps to the log.
    static void ShowAllFAQSubbranches();
    static void ShowAndSpawnFirstActiveFAQ();
    static void ShowCurrentFAQ();

    static inline std::shared_ptr<FAQ> _currentFAQ = std::make_shared<FAQ>();

    /// No current step, and the characters at their usual size, as at the program's start.
    static void ResetRun();

private:
    void OnEnable() override;
    void Start() override;

    static void RecheckSkinTutorScaleSize();
    /// Null when no branch is due.
    static std::shared_ptr<FAQ> PickStep();
    /// The first open step of the last of the later branches that is due; null when none is. Asking moves
    /// `TutorialUtils`' current row.
    static std::shared_ptr<FAQ> StepOfLastDueBranch();
    void ShowDialog(std::shared_ptr<FAQ> tutor, float scale) const;
    void ShowRemark(FAQ remark) const;
    /// Under the tutorial's own canvas unless a parent is given.
    Pointer& MakePointer(Node* parent = nullptr) const;
    void ShowBlackOut(TUTOR_MAIN id, GameTag target, Vec2 holeSize, Vec2 holeOffset) const;
    void ShowBlackOutForCostume() const;
    void ShowBlackOutForBtnCostumes() const;

    /// These complete the step if it is the current one, and say whether it was.
    bool Complete(TUTOR_MAIN id);
    bool ReportAndComplete(TUTOR_MAIN id);
    void CheckDesertVisit();

    Template _pointerPrefab;
    Template _skinnedTutorNew;
};

}  // namespace ferrowind
