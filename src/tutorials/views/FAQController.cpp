/*
 * Handles the step table's side of the tutorial on screen. It tells GameUtils whether any branch
 * still has something to play, picks the step of the branch that is due, and marks steps finished
 * when the player has already outgrown them. It also shows single remarks and black-outs built on
 * the spot as FAQ objects, which are handed to a dialog or a pointer. The checks go through
 * TutorialUtils, whose current step moves as branches are asked about.
 */
#include "tutorials/views/FAQController.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/AnalyticsUtils.h"
#include "core/bus/Messenger.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "machines/catalogue/MachineUtils.h"
#include "state/energy/EnergyUtils.h"
#include "state/map/MapUtils.h"
#include "state/tower/TowerUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/Pointer.h"
#include "tutorials/views/SkinnedTutorNew.h"

namespace ferrowind {
namespace {

const ComponentTypes<FAQController> kTypes;

using enum TUTOR_MAIN;
using Branch = TUTOR_SUBBRANCH;
using Steps = std::initializer_list<TUTOR_MAIN>;

/// Height over width.
constexpr float kSquatBelow = 1.7f;
constexpr float kSquatCharacterScale = 0.8f;

constexpr float kBlackOutDelay = 0.1f;
/// In canvas pixels.
constexpr Vec2 kCostumeTabHole{98.82f, 126};
constexpr Vec2 kCostumesHole{319.2f, 267.5f};
constexpr Vec2 kCostumesOffset{0, -191.87f};

constexpr int kOutgrownMachineLevel = 10;
constexpr double kEnergyAfterSkip = 100;

// The result is dereferenced at once, so a scene that shows these dialogs must hold a node with
// this tag.
Node& TutorialParent() {
    return *Ref(Scene::FindByTag(EnumName(GameTag::TutorialParent)));
}

FAQ EventRemark(std::string key) {
    return FAQ()
        .SetSkin(SkinType::ASSISTANT, SkinPosition::Left, std::move(key))
        .SetWorkingLocation(LOCATION_TYPE::OCEAN);
}

FAQ FinaleRemark(SkinType skin, std::vector<std::string> pages) {
    return FAQ()
        .SetSkin(skin, SkinPosition::Right, "TUTOR_TOWNCITY_2_1")
        .SetTextsDialog(std::move(pages))
        .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION")
        .SetWorkingLocation(LOCATION_TYPE::TOWNCITY);
}

void Finish(Steps steps) {
    for (const TUTOR_MAIN id : steps) TutorialUtils::SetFinish(id);
}

void Open(LOCATION_TYPE location) {
    MapUtils::LocationSimpleOpen(location, LOCATION_STATE::OPEN);
}

// Both questions move the current step of TutorialUtils. The second is asked only if the previous
// branch is finished, so otherwise the current step stays with the previous branch.
bool IsDueAfter(Branch previous, Branch branch) {
    return TutorialUtils::IsFinishFAQ(previous) && !TutorialUtils::IsFinishFAQ(branch);
}

/// The energy branch begins when the energy first runs low.
bool IsEnergyDue() {
    // Low energy is needed only to begin. Once the first active row is past
    // ENERGY_DIALOG_WARNING_1 the branch stays due, even if the energy has recovered in the
    // meantime.
    return !TutorialUtils::IsFinishFAQ(Branch::ENERGY) &&
           (EnergyUtils::GetEnergyState() == ENERGY_STATE::LOW_ENERGY ||
            TutorialUtils::GetFirstActiveFAQ(Branch::ENERGY)->TutorNumber() != ENERGY_DIALOG_WARNING_1);
}

// A plain function pointer is enough because the rules capture nothing, and it lets the table
// below be constexpr.
struct BranchRule {
    Branch branch;
    bool (*isDue)();
};

/// The branches after the desert's. Of several that are due, the last is played.
constexpr BranchRule kLaterBranches[] = {
    {Branch::NUCLEAR_UPGRADE, [] { return IsDueAfter(Branch::TOWNCITY, Branch::NUCLEAR_UPGRADE); }},
    {Branch::TOWNCITY, [] { return IsDueAfter(Branch::ENERGY, Branch::TOWNCITY); }},
    {Branch::ENERGY, IsEnergyDue},
    {Branch::LABORATORY, [] { return IsDueAfter(Branch::NUCLEAR_UPGRADE, Branch::LABORATORY); }},
    {Branch::MINE, [] { return IsDueAfter(Branch::LABORATORY, Branch::MINE); }},
};

// Each block stands alone, so one call can skip several stretches: with five open floors and an
// early step the first three blocks run and the mine's does not. The step is passed in by value,
// so finishing rows in one block does not sway the next. The comparisons depend on the order of
// the TUTOR_MAIN values.
void SkipBuiltFloors(TUTOR_MAIN current) {
    const std::int64_t floors = TowerUtils::GetOpenFloorCount();
    if (current < NUCLEAR_WAITING_BUILD_FLOOR && floors >= 3) {
        Finish({NUCLEAR_UPGRADE_DIALOG_UPGRADE_1, NUCLEAR_WAITING_BUILD_FLOOR, NUCLEAR_UPGRADE_DIALOG_UPGRADE_2});
        AnalyticsUtils::SendTutorEvent(NUCLEAR_WAITING_BUILD_FLOOR);
    }
    if (current < NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR && floors >= 4) {
        Finish({NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR, NUCLEAR_WAITING_BUILD_MANAGER_FLOOR});
    }
    if (current < NUCLEAR_WAITING_RESEARCH_FLOOR && floors >= 5) {
        Finish({NUCLEAR_DIALOG_GO_TO_RESEARCH_CENTER, NUCLEAR_POINTER_ON_MAP_GO_TO_RESEARCH_CENTER,
                NUCLEAR_POINTER_ON_RESEARCH_CENTER, NUCLEAR_WAITING_RESEARCH_FLOOR, LABORATORY_WAITING_START,
                LABORATORY_POINTER_LABORATORY});
        // The skipped steps would have led the player to this location, so it is opened here along
        // with them.
        Open(LOCATION_TYPE::LABORATORY);
    }
    if (current < MINE_WAITING_BUILD_FLOOR && floors >= 6) {
        Finish({MINE_DIALOG_1, MINE_WAITING_BUILD_FLOOR, MINE_DIALOG_5});
        Open(LOCATION_TYPE::MINE);
    }
}

}  // namespace

Ref<FAQController> FAQController::InScene() {
    return Scene::FindByTag<FAQController>(EnumName(GameTag::MainCanvas));
}

void FAQController::Describe(Fields& fields) {
    fields.Required("_pointerPrefab", _pointerPrefab);
    fields.Required("_skinnedTutorNew", _skinnedTutorNew);
}

void FAQController::OnEnable() {
    // Called once by hand, since the resize event reports only later changes.
    RecheckSkinTutorScaleSize();
    Screen::OnResized.Add(WhileEnabled(), RecheckSkinTutorScaleSize);
    CheckTutorState();
}

void FAQController::Start() {
    // An empty FAQ stands in for no step, so that readers need no null check.
    _currentFAQ = std::make_shared<FAQ>();
}

void FAQController::CheckTutorState() {
    // While the desert is unfinished the later rules are not asked at all, which leaves the
    // current step in the desert branch. After that, any_of stops at the first rule that is due.
    GameUtils::SetTutorStatus(!TutorialUtils::IsFinishFAQ(Branch::DESERT) ||
                              std::ranges::any_of(kLaterBranches, [](const BranchRule& rule) { return rule.isDue(); }));
}

// Each situation finishes a fixed set of rows, some only if the player is far enough and the
// current step has not passed them. Rows are marked in the step table; no dialog is shown or
// closed here.
void FAQController::SkipTutor(SKIP_TUTOR situation) {
    const TUTOR_MAIN current = GetCurrentFAQType();
    const int machineLevel = MachineUtils::GetMachineLVL(MACHINE_TYPE::MACHINE_DESERT_1a);
    switch (situation) {
        case SKIP_TUTOR::NONE: return;
        case SKIP_TUTOR::UPGRADE_SECONDARY_MACHINE_10LVL:
            // Level 10 is enough and level 9 is not. A step at or beyond the waiting one has
            // nothing left to skip.
            if (machineLevel < kOutgrownMachineLevel || current >= TOWNCITY_WAITING_UPGRADE_MACHINE_2) return;
            return Finish({TOWNCITY_WAITING_UPGRADE_MACHINE_2, TOWNCITY_DIALOG_SAY_WITH_ORVID});
        case SKIP_TUTOR::BUILD_FLOORS: return SkipBuiltFloors(current);
        case SKIP_TUTOR::MINE_MAX_UPGRADES_BEFORE_START_MINE_TUTOR: return Finish({MINE_WAITING_UPGRADE_MINE});
        case SKIP_TUTOR::SKIP_BUY_SECONDARY_MACHINES:
            // Applies only with a machine already bought and a current step strictly between
            // UNKNOWN and the waiting step, so an empty current step skips nothing.
            if (machineLevel < 1 || current <= UNKNOWN || current >= MAIN_WAITING_PURCHASE_MACHINE_1) return;
            Finish({MAIN_DIALOG_PURCHASE_MACHINE_1, MAIN_POINTER_PURCHASE_MACHINE_1, MAIN_WAITING_PURCHASE_MACHINE_1});
            return EnergyUtils::SetEnergy(kEnergyAfterSkip);
    }
    // Every named case returns, so this is reached only by a value outside the ones listed.
    throw std::out_of_range("_tutorSituation");
}

// Gives null when no branch is due. A later row of the table replaces an earlier one, so if both
// NUCLEAR_UPGRADE and ENERGY are due, the energy step is returned. Use the returned step and not
// the current one of TutorialUtils, which the rules asked afterwards may have moved.
std::shared_ptr<FAQ> FAQController::StepOfLastDueBranch() {
    std::shared_ptr<FAQ> step;
    for (const BranchRule& rule : kLaterBranches) {
        if (rule.isDue()) step = TutorialUtils::GetFirstActiveFAQ(rule.branch);
    }
    return step;
}

void FAQController::ResetRun() {
    _currentFAQ = std::make_shared<FAQ>();
    // The scale falls back to full size until the screen is measured again.
    coeffitientSkinTutorScale = 1;
}

void FAQController::RecheckSkinTutorScaleSize() {
    // A screen of 1080 by 1920 has a ratio of about 1.78 and keeps the full size; one of 1536 by
    // 2048 has about 1.33 and gets 0.8. A ratio below 1.7 is what counts as squat.
    const float aspectRatio = Screen::Size().y / Screen::Size().x;
    coeffitientSkinTutorScale = aspectRatio < kSquatBelow ? kSquatCharacterScale : 1;
}

void FAQController::ShowDialog(std::shared_ptr<FAQ> tutor, float scale) const {
    Instantiate<SkinnedTutorNew>(_skinnedTutorNew, &TutorialParent()).Setup(std::move(tutor), scale);
}

void FAQController::ShowRemark(FAQ remark) const {
    ShowDialog(std::make_shared<FAQ>(std::move(remark)), SkinnedTutorNew::kUsualScale);
}

Pointer& FAQController::MakePointer(Node* parent) const {
    // Without a parent the pointer goes under the common tutorial node.
    return Instantiate<Pointer>(_pointerPrefab, parent ? parent : &TutorialParent());
}

void FAQController::ShowPlayerDialog(std::string key, bool isBtnDialog, std::string txtInBtn, Action actionBtn) {
    FAQ remark;
    remark.SetSkin(SkinType::PLAYER, SkinPosition::Left, std::move(key)).SetWorkingLocation(LOCATION_TYPE::DESERT);
    // The button's text and action are used only in this case; otherwise both arguments are
    // dropped.
    if (isBtnDialog) remark.SetDialogWithBtn(std::move(actionBtn), std::move(txtInBtn));
    ShowRemark(std::move(remark));
}

void FAQController::ShowOceanEventTutor() {
    ShowRemark(EventRemark("EVENT_FIRST_GREETINGS_DIALOG"));
}

void FAQController::ShowEndEventTutor() {
    ShowRemark(EventRemark("EVENT_REWARD_DIALOG"));
}

void FAQController::ShowBankerFinalDialog() {
    // The answer comes long after this method has returned, so the handler holds its own Ref and a
    // copy of the term. All three answers lead to the same assistant dialog and differ only in
    // what is logged.
    const auto goOn = [self = Ref(this)](std::string term) {
        return Answer(term, [self, term] {
            Log::Info("The banker heard {}", term);
            self->ShowAssistantFinalDialog();
        });
    };
    ShowRemark(FinaleRemark(SkinType::BANKER, {"TUTOR_BANKEER_4_1", "TUTOR_BANKEER_4_2"})
                   .SetAnswers({goOn("TUTOR_ANSWER_006A"), goOn("TUTOR_ANSWER_006B"), goOn("TUTOR_ANSWER_006C")}));
}

void FAQController::ShowAssistantFinalDialog() {
    ShowRemark(FinaleRemark(SkinType::ASSISTANT, {"TUTOR_HELP_WARNING_1", "TUTOR_HELP_WARNING_2"}));
}

void FAQController::ShowNonTutorBlackOutForCostume() {
    // The message goes out before the new black-out exists, and the delay of 0.1 s keeps the two
    // apart, so the pointer made next is not among those that hear it.
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    After(kBlackOutDelay, [this] { ShowBlackOutForCostume(); });
}

void FAQController::ShowNonTutorBlackOutForCostumeBtn() {
    Messenger::Broadcast(MessengerKeys::POINTER_FORCE_CLOSE_WITHOUT_TUTOR);
    After(kBlackOutDelay, [this] { ShowBlackOutForBtnCostumes(); });
}

void FAQController::ShowBlackOutForCostume() const {
    ShowBlackOut(TUTOR_MAIN::MAIN_POINTER_WINDOW_COSTUME_PANEL, GameTag::btnCostumePanel, kCostumeTabHole, {0, 0});
}

void FAQController::ShowBlackOutForBtnCostumes() const {
    ShowBlackOut(TUTOR_MAIN::MAIN_POINTER_WINDOW_CHARACTER_PANEL, GameTag::CommonDialogPool, kCostumesHole,
                 kCostumesOffset);
}

void FAQController::ShowBlackOut(TUTOR_MAIN id, GameTag target, Vec2 holeSize, Vec2 holeOffset) const {
    Node* parent = Scene::FindByTag(EnumName(target));
    // With its target absent from the scene the black-out is left out without an error.
    if (!parent) return;
    // A hint made for this one pointer. It borrows the id of a step, but nothing here marks a row
    // of the table as finished.
    const auto hint = std::make_shared<FAQ>(FAQ_TYPE::POINTER, id, TUTOR_SUBBRANCH::DESERT);
    hint->SetWorkingLocation(LOCATION_TYPE::DESERT)
        .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION")
        .SetPointer(PointerType::BLACK_OUT, target, holeSize / Pointer::kHoleDiameter)
        .SetFinishCount(1);
    Pointer& pointer = MakePointer(parent);
    pointer.Setup(hint, false, hint->PointerScale());
    pointer.SetLocalPosition(*hint, holeOffset);
}

}  // namespace ferrowind
