/*
 * Lays out the script of the tutorial as data. One function for each branch lists its steps in the
 * order of play, and MakeStepTable joins the lists into a single table of shared rows. A small
 * helper stamps the branch, the kind and the location on a row, and the chained setters then add
 * its text, goal, skin or pointer. Progress is found by looking for the first unfinished row of a
 * branch, so the order inside a list is behaviour and not just layout. Each call builds a separate
 * table with nothing finished.
 */
#include "tutorials/progress/StepTable.h"

namespace ferrowind {
namespace {

using enum LOCATION_TYPE;
using enum PointerType;
using enum SkinPosition;
using enum TUTOR_MAIN;

/// Begins the rows of one branch.
struct Branch {
    // TutorialUtils::GetFirstActiveFAQ filters the joined table by this value. A row stamped with
    // another branch would be played as part of that one, wherever it is written.
    TUTOR_SUBBRANCH branch;

    // Takes no goal, so the product type stays NONE, and the finish count stays 0 unless the row
    // sets it. A row that skips SetTextsDialog keeps the single empty page and has only the
    // message key of its skin, as MAIN_DIALOG_GO_MAP_1 does.
    FAQ Dialog(TUTOR_MAIN id, LOCATION_TYPE location) const {
        // SetWorkingLocation gives back a reference to the temporary step. Returning by value
        // copies the step out before the temporary ends; a reference as the return type would
        // dangle.
        return FAQ(FAQ_TYPE::MAN_CLOUD, id, branch).SetWorkingLocation(location);
    }

    // The row must go on to call SetPointer or SetPointerBlackOutShow, otherwise the pointer type
    // stays None. The goal is optional, and MAIN_POINTER_TAKE_PRODUCT is the only row of this kind
    // that passes one.
    FAQ Pointing(TUTOR_MAIN id, LOCATION_TYPE location, TaskProductType goal = TaskProductType::NONE) const {
        return FAQ(FAQ_TYPE::POINTER, id, branch, goal).SetWorkingLocation(location);
    }

    // Rows of this kind set neither a skin nor a pointer. With a goal, the product type says what
    // is counted and SetFinishCount how much: MAIN_WAITING_SELL_PRODUCT_1 asks for MONEY and 1.
    // Without one the product type is NONE, so the row itself does not say what is being waited
    // for.
    FAQ Waiting(TUTOR_MAIN id, LOCATION_TYPE location, TaskProductType goal = TaskProductType::NONE) const {
        return FAQ(FAQ_TYPE::WAITING, id, branch, goal).SetWorkingLocation(location);
    }
};

// Leads from the desert to the nuclear station and back. A row belongs to one location, so each
// trip takes two pointers: first btnMap in the place that is left, then the button of the
// destination on MAP. Dropping either one leaves that half of the trip without guidance.
std::vector<FAQ> DesertBranch() {
    // The enum is written out because a plain DESERT means the LOCATION_TYPE value here. A using
    // enum for TUTOR_SUBBRANCH as well would bring in a second DESERT and not compile.
    const Branch branch{TUTOR_SUBBRANCH::DESERT};
    // The number in a task text is separate from the finish count. MAIN_POINTER_TAKE_PRODUCT fills
    // its text with 5 but has a finish count of 1; the next row keeps the same text and has a
    // finish count of 5. The player thus reads one task across two steps. When the amount changes,
    // both texts and the second finish count have to change together.
    return {
        branch.Dialog(MAIN_DIALOG_GREETINGS_1, DESERT)
            .SetSkin(SkinType::BANKER, RightTop, "TUTOR_GREETINGS_1_1")
            .SetTextsDialog({"TUTOR_GREETINGS_1_1", "TUTOR_GREETINGS_1_2"})
            .SetTaskKey("TUTOR_M_DESERT_GREETINGS"),
        branch.Dialog(MAIN_DIALOG_GREETINGS_2, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "GREETINGS_1")
            .SetTextsDialog({"TUTOR_GREETINGS_3_1", "TUTOR_COLLECT_URANUS_1_1NEW"})
            .SetTaskKey("TUTOR_M_DESERT_GREETINGS"),
        branch.Pointing(MAIN_POINTER_TAKE_PRODUCT, DESERT, TaskProductType::URANUS)
            .SetTaskKey("TUTOR_M_COLLECT_URANUS", 5)
            .SetFinishCount(1)
            .SetPointer(BLACK_OUT, Vec2{0.8f, -4.2f}, {0.4f, 0.4f}),
        branch.Waiting(MAIN_WAITING_COLLECT_PRODUCT_1, DESERT, TaskProductType::URANUS)
            .SetTaskKey("TUTOR_M_COLLECT_URANUS", 5)
            .SetFinishCount(5),
        branch.Dialog(MAIN_DIALOG_GO_MAP_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_FIRST_OPEN_MAP_1")
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION"),
        branch.Pointing(MAIN_POINTER_MAP_BTN_1, DESERT)
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION")
            .SetPointer(Arrow, GameTag::btnMap)
            .SetPointerOffsetPosition({0, -0.11f}),
        branch.Pointing(MAIN_POINTER_NUCLEAR_BTN_1, MAP)
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION")
            .SetPointer(Arrow, GameTag::btnMapNuclear)
            .SetPointerOffsetPosition({0, -0.11f}),
        branch.Dialog(MAIN_DIALOG_GREETINGS_3, NUCLEAR)
            .SetSkin(SkinType::ORVID, Right, "TUTOR_NUCLEAR_GREETINGS_1_1")
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION"),
        branch.Pointing(MAIN_POINTER_NUCLEAR_BLACK_MARKET, NUCLEAR)
            .SetTaskKey("TUTOR_M_FIRST_SELL")
            .SetPointer(Arrow, GameTag::btnNuclearSell)
            .SetPointerOffsetPosition({0, -0.11f}),
        branch.Waiting(MAIN_WAITING_SELL_PRODUCT_1, NUCLEAR, TaskProductType::MONEY)
            .SetTaskKey("TUTOR_M_FIRST_SELL")
            .SetFinishCount(1),
        branch.Pointing(MAIN_POINTER_MAP_BTN_2, NUCLEAR)
            .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION")
            .SetPointer(Arrow, GameTag::btnMap),
        branch.Pointing(MAIN_POINTER_DESERT_BTN, MAP)
            .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION")
            .SetPointer(Arrow, GameTag::btnMapDesert),
        branch.Dialog(MAIN_DIALOG_UPGRADE_MAIN_MACHINE, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_FIRST_YOU_HAVE_MONEY")
            .SetTaskKey("TUTOR_M_UPGRADE_MAIN_MACHINE"),
        branch.Pointing(MAIN_POINTER_UPGRADE_MAIN_MACHINE, DESERT)
            .SetTaskKey("TUTOR_M_UPGRADE_MAIN_MACHINE")
            .SetPointer(Arrow, Vec2{0.1f, -2.73f}),
        branch.Dialog(MAIN_DIALOG_UPGRADE_MAIN_MACHINE_MORE, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_UPGRADE_5LVL_MAIN_MACHINE")
            .SetTaskKey("TUTOR_M_UPGRADE_MAIN_MACHINE"),
        branch.Waiting(MAIN_WAITING_UPGRADE_MAIN_MACHINE_MORE, DESERT, TaskProductType::UPGRADES_MAIN_MACHINE)
            .SetTaskKey("TUTOR_M_UPGRADE_MAIN_MACHINE")
            .SetFinishCount(3),
        branch.Dialog(MAIN_DIALOG_PURCHASE_MACHINE_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_BUY_SECONDARY_MACHINE")
            .SetTaskKey("TUTOR_M_BUY_SECONDARY_MACHINE"),
        branch.Pointing(MAIN_POINTER_PURCHASE_MACHINE_1, DESERT)
            .SetTaskKey("TUTOR_M_BUY_SECONDARY_MACHINE")
            .SetPointer(Arrow, Vec2{-1.89f, -1.58f}, {0.4f, 0.4f}),
        branch.Waiting(MAIN_WAITING_PURCHASE_MACHINE_1, DESERT).SetTaskKey("TUTOR_M_BUY_SECONDARY_MACHINE"),
        branch.Dialog(MAIN_DIALOG_SHOW_ENERGY, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_MAIN_DIALOG_SHOW_ENERGY")
            .SetTaskKey("TUTOR_M_REFILL_ENERGY"),
        branch.Pointing(MAIN_POINTER_SHOW_ENERGY, DESERT)
            .SetTaskKey("TUTOR_M_WAIT_END_ENERGY")
            .SetPointer(BLACK_OUT, GameTag::energyCounter, {0.7f, 0.4f}, 0, 2),
        branch.Waiting(MAIN_FINISH, DESERT).SetFinishCount(1),
    };
}

// Sends the player to the nuclear station for energy and back to the desert. ENERGY_WAITING_FULL
// is the only row here with a product type, and its 85 is written twice, once for the text and
// once for the finish count; changing one alone makes the text disagree with the goal.
// ENERGY_POINTER_BUSTERS has a time of 2 seconds, while the other pointers of this branch stay
// until they are closed.
std::vector<FAQ> EnergyBranch() {
    const Branch branch{TUTOR_SUBBRANCH::ENERGY};
    // A row added in the middle can pull players back. If the rows around it are finished in a
    // save and its own saved value is 0, it becomes the first unfinished row of the branch and is
    // played next.
    return {
        branch.Dialog(ENERGY_DIALOG_WARNING_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_FIRST_COLLECT_PRODUCTS")
            .SetTextsDialog({"TUTOR_ENERGY_DIALOG_WARNING_1", "TUTOR_ENERGY_DIALOG_WARNING_2"})
            .SetTaskKey("TUTOR_M_REFILL_ENERGY"),
        branch.Pointing(ENERGY_POINTER_MAP_BTN_1, DESERT)
            .SetTaskKey("TUTOR_M_REFILL_ENERGY")
            .SetPointer(Arrow, GameTag::btnMap)
            .SetPointerOffsetPosition({0, -0.07f}),
        branch.Pointing(ENERGY_POINTER_NUCLEAR_BTN_1, MAP)
            .SetTaskKey("TUTOR_M_REFILL_ENERGY")
            .SetPointer(Arrow, GameTag::btnMapNuclear)
            .SetPointerOffsetPosition({0, -0.15f}),
        branch.Dialog(ENERGY_DIALOG_ORVID_HELP_REFILL_ENERGY_1, NUCLEAR)
            .SetSkin(SkinType::ORVID, Right, "TUTOR_ENERGY_DIALOG_ORVID_1")
            .SetTextsDialog({"TUTOR_ENERGY_DIALOG_ORVID_1", "TUTOR_ENERGY_DIALOG_ORVID_2"})
            .SetTaskKey("TUTOR_M_REFILL_ENERGY"),
        branch.Pointing(ENERGY_POINTER_NUCLEAR_REFILL_BTN, NUCLEAR)
            .SetTaskKey("TUTOR_M_REFILL_ENERGY")
            .SetPointer(Arrow, GameTag::icon_nuclear)
            .SetPointerOffsetPosition({0, -0.15f}),
        branch.Waiting(ENERGY_WAITING_FULL, NUCLEAR, TaskProductType::ENERGY)
            .SetTaskKey("TUTOR_M_FULL_ENERGY_REFILL", 85)
            .SetFinishCount(85),
        branch.Pointing(ENERGY_POINTER_MAP_BTN_2, NUCLEAR)
            .SetTaskKey("TUTOR_M_FULL_ENERGY")
            .SetPointer(Arrow, GameTag::btnMap),
        branch.Pointing(ENERGY_POINTER_DESERT_BTN, MAP)
            .SetTaskKey("TUTOR_M_FULL_ENERGY")
            .SetPointer(Arrow, GameTag::btnMap),
        branch.Dialog(ENERGY_DIALOG_FULL_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_NUCLEAR_FULL_1")
            .SetTaskKey("TUTOR_M_FULL_ENERGY"),
        branch.Dialog(ENERGY_DIALOG_UPGRADE_MACHINE_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_1")
            .SetTextsDialog({"TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_1", "TUTOR_IMP_UPGRADE_SECONDARY_MACHINE_1_2"})
            .SetTaskKey("TUTOR_M_UPGRADE_SECONDARY_MACHINE_0"),
        branch.Pointing(ENERGY_POINTER_BUSTERS, DESERT)
            .SetTaskKey("TUTOR_M_UPGRADE_SECONDARY_MACHINE_0")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::doubleMiningButton, {0, 4}, 0, 2),
        branch.Waiting(ENERGY_WAITING_UPGRADE_MACHINE_1, DESERT)
            .SetTaskKey("TUTOR_M_UPGRADE_SECONDARY_MACHINE_0")
            .SetFinishCount(1),
        branch.Waiting(ENERGY_FINISH, DESERT).SetFinishCount(1),
    };
}

// No row of this branch has a product type. The number given to TUTOR_M_BUILD_X_FLOOR tells which
// floor is meant, not how many to build: it is 1 here and runs from 2 to 5 in the later branches,
// while the finish count of the rows that wait for those floors is 1.
std::vector<FAQ> TowncityBranch() {
    const Branch branch{TUTOR_SUBBRANCH::TOWNCITY};
    // TOWNCITY_POINTER_CLICK_GLASS and TOWNCITY_SHOW_STATS_TOWER aim at fixed world positions and
    // have no GameTag. If the scene is rearranged, their positions and scales must be adjusted by
    // hand.
    return {
        branch.Dialog(TOWNCITY_DIALOG_1, DESERT)
            .SetSkin(SkinType::BANKER, Right, "TUTOR_TOWNCITY_1_1")
            .SetTextsDialog({"TUTOR_TOWNCITY_1_1", "TUTOR_TOWNCITY_1_2"})
            .SetTaskKey("TUTOR_M_GO_TO_TOWNCITY", 15000),
        branch.Pointing(TOWNCITY_POINTER_MAP_BTN_1, DESERT)
            .SetTaskKey("TUTOR_M_GO_TO_TOWNCITY")
            .SetPointer(Arrow, GameTag::btnMap),
        branch.Pointing(TOWNCITY_POINTER_TOWNCITY_BTN_1, MAP)
            .SetTaskKey("TUTOR_M_GO_TO_TOWNCITY")
            .SetPointer(Arrow, GameTag::btnMapTowncity)
            .SetPointerOffsetPosition({0, -0.1f}),
        branch.Dialog(TOWNCITY_VISIT_1, TOWNCITY)
            .SetSkin(SkinType::BANKER, Right, "TUTOR_TOWNCITY_2_1")
            .SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 1),
        branch.Pointing(TOWNCITY_POINTER_BUY_FLOOR, TOWNCITY)
            .SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 1)
            .SetPointer(Arrow, GameTag::btnAddFloor)
            .SetPointerOffsetPosition({-0.32f, 0.4f}),
        branch.Waiting(TOWNCITY_WAITING_END_BUILD, NUCLEAR).SetTaskKey("TUTOR_M_WAIT_END_BUILDING").SetFinishCount(1),
        branch.Pointing(TOWNCITY_POINTER_CLICK_GLASS, TOWNCITY)
            .SetTaskKey("TUTOR_M_WAIT_END_BUILDING")
            .SetFinishCount(1)
            .SetPointerBlackOutShow(BLACK_OUT_SHOW, Vec2{0.42f, -0.76f}, {2.066423f, 0.75f}),
        branch.Dialog(TOWNCITY_DIALOG_FIRST_FLOOR_INFO, TOWNCITY)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_DIALOG_FLOOR_END_BUILDING")
            .SetTaskKey("TUTOR_M_WAIT_END_BUILDING"),
        branch.Pointing(TOWNCITY_SHOW_STATS_TOWER, TOWNCITY)
            .SetTaskKey("TUTOR_M_GO_TO_TOWNCITY")
            .SetPointerBlackOutShow(BLACK_OUT_SHOW, Vec2{0, -1}, {1, 0.5f}),
        branch.Waiting(TOWNCITY_WAITING_UPGRADE_MACHINE_2, DESERT)
            .SetTaskKey("TUTOR_M_UPGRADE_SECONDARY_MACHINE")
            .SetFinishCount(1),
        branch.Dialog(TOWNCITY_DIALOG_SAY_WITH_ORVID, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "NUCLEAR_UPGRADE_SAY_WITH_ORVID")
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION"),
        branch.Waiting(TOWNCITY_FINISH, DESERT).SetFinishCount(1),
    };
}

// Moves between the station, the town, the desert and the map, with one measured goal on the way:
// NUCLEAR_UPGRADE_UPGRADE_REACTOR, with 3 NUCLEAR_UPGRADES. Its last waiting row and the first row
// of the laboratory branch both name floor 4, but they are separate ids, and finishing one does
// not finish the other.
std::vector<FAQ> NuclearUpgradeBranch() {
    const Branch branch{TUTOR_SUBBRANCH::NUCLEAR_UPGRADE};
    // The closing row has to stay last and its id has to be in kClosingRows of TutorialUtils.cpp,
    // since IsFinishFAQ reports the branch as done when that id is the first unfinished one. A row
    // written after it would not be reached while the closing row is unfinished. This closing row
    // is the only one of the six with a task text.
    return {
        branch.Dialog(NUCLEAR_UPGRADE_DIALOG_UPGRADE_1, NUCLEAR)
            .SetSkin(SkinType::ORVID, Right, "NUCLEAR_UPGRADE_DIALOG_UPGRADE_2")
            .SetTextsDialog({"NUCLEAR_UPGRADE_DIALOG_UPGRADE_2", "NUCLEAR_UPGRADE_DIALOG_UPGRADE_4"})
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION"),
        branch.Waiting(NUCLEAR_WAITING_BUILD_FLOOR, TOWNCITY).SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 2).SetFinishCount(1),
        branch.Dialog(NUCLEAR_UPGRADE_DIALOG_UPGRADE_2, TOWNCITY)
            .SetSkin(SkinType::ORVID, Right, "NUCLEAR_UPGRADE_DIALOG_UPGRADE_2_1")
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION"),
        branch.Pointing(NUCLEAR_UPGRADE_POINTER_UPGRADE_BTN, NUCLEAR)
            .SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::btnNuclearUpgrade)
            .SetPointerOffsetPosition({0, -0.1f}),
        branch.Waiting(NUCLEAR_UPGRADE_UPGRADE_REACTOR, NUCLEAR, TaskProductType::NUCLEAR_UPGRADES)
            .SetTaskKey("TUTOR_M_UPGRADE_NUCLEAR_STANTION")
            .SetFinishCount(3),
        branch.Dialog(NUCLEAR_DIALOG_BUILD_MANAGER_FLOOR, NUCLEAR)
            .SetSkin(SkinType::BANKER, Right, "TUTOR_DIALOG_BANK_BUILD_MANAGER_FLOOR")
            .SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 3),
        branch.Waiting(NUCLEAR_WAITING_BUILD_MANAGER_FLOOR, TOWNCITY)
            .SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 3)
            .SetFinishCount(1),
        branch.Dialog(NUCLEAR_DIALOG_GO_TO_RESEARCH_CENTER, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_DIALOG_LABORATORY_FIND")
            .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION"),
        branch.Pointing(NUCLEAR_POINTER_ON_MAP_GO_TO_RESEARCH_CENTER, DESERT)
            .SetTaskKey("TUTOR_M_GO_TO_LABORATORY")
            .SetPointer(Arrow, GameTag::btnMap),
        branch.Pointing(NUCLEAR_POINTER_ON_RESEARCH_CENTER, MAP)
            .SetTaskKey("TUTOR_M_GO_TO_LABORATORY")
            .SetPointer(Arrow, GameTag::btnMapLaboratory)
            .SetPointerOffsetPosition({0, -0.15f}),
        branch.Waiting(NUCLEAR_WAITING_RESEARCH_FLOOR, TOWNCITY)
            .SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 4)
            .SetFinishCount(1),
        branch.Waiting(NUCLEAR_UPGRADE_FINISH, NUCLEAR).SetTaskKey("TUTOR_M_GO_TO_NUCLEAR_STATION").SetFinishCount(1),
    };
}

// Starts by waiting for a floor, then leads from the map into the laboratory. No row points at
// btnMap first; LABORATORY_POINTER_LABORATORY already belongs to MAP.
std::vector<FAQ> LaboratoryBranch() {
    const Branch branch{TUTOR_SUBBRANCH::LABORATORY};
    // A row has one skin, so a conversation takes a row for each change of speaker: ORVID in
    // LABORATORY_DIALOG_ABOUT_IT_1, then ASSISTANT in LABORATORY_DIALOG_ABOUT_IT_2. Pages set by
    // SetTextsDialog share the speaker of their row.
    return {
        branch.Waiting(LABORATORY_WAITING_START, TOWNCITY).SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 4).SetFinishCount(1),
        branch.Pointing(LABORATORY_POINTER_LABORATORY, MAP)
            .SetTaskKey("TUTOR_M_GO_TO_LABORATORY")
            .SetPointer(Arrow, GameTag::btnMapLaboratory)
            .SetPointerOffsetPosition({0, -0.15f}),
        branch.Dialog(LABORATORY_DIALOG_SEARCH, LABORATORY)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_LABORATORY_GREETINGS_2_1")
            .SetTaskKey("TUTOR_M_LABORATORY_USE"),
        branch.Pointing(LABORATORY_POINTER_ALCHEMY, LABORATORY)
            .SetTaskKey("TUTOR_M_LABORATORY_USE")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::btnLaboratoryResearch),
        branch.Dialog(LABORATORY_DIALOG_ABOUT_IT_1, LABORATORY)
            .SetSkin(SkinType::ORVID, Right, "TUTOR_LABORATORY_GREETINGS_4_1")
            .SetTaskKey("TUTOR_M_LABORATORY_USE"),
        branch.Dialog(LABORATORY_DIALOG_ABOUT_IT_2, LABORATORY)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_LABORATORY_GREETINGS_4_2")
            .SetTaskKey("TUTOR_M_LABORATORY_USE"),
        branch.Waiting(LABORATORY_WAITING_OPEN_DIALOG_COLLECTION, LABORATORY)
            .SetTaskKey("TUTOR_M_LABORATORY_USE")
            .SetFinishCount(1),
        branch.Dialog(LABORATORY_DIALOG_ABOUT_IT_3, LABORATORY)
            .SetSkin(SkinType::ORVID, Right, "TUTOR_LABORATORY_GREETINGS_4_5")
            .SetTaskKey("TUTOR_M_LABORATORY_USE"),
        branch.Waiting(LABORATORY_FINISH, NUCLEAR).SetFinishCount(1),
    };
}

// Goes from the desert through floor 5 in the town to the mine. As in the laboratory branch, the
// pointer to the destination belongs to MAP and no btnMap pointer comes before it.
std::vector<FAQ> MineBranch() {
    const Branch branch{TUTOR_SUBBRANCH::MINE};
    // MINE_DIALOG_1 names its first page twice, as the message key of the skin and as the first of
    // two pages. The two are stored apart, so a renamed term has to be changed in both places.
    return {
        branch.Dialog(MINE_DIALOG_1, DESERT)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_MINE_GREETINGS_1_1")
            .SetTextsDialog({"TUTOR_MINE_GREETINGS_1_1", "TUTOR_MINE_GREETINGS_1_2"})
            .SetTaskKey("TUTOR_M_RETURN_TO_MAIN_LOCATION"),
        branch.Waiting(MINE_WAITING_BUILD_FLOOR, TOWNCITY).SetTaskKey("TUTOR_M_BUILD_X_FLOOR", 5).SetFinishCount(1),
        branch.Dialog(MINE_DIALOG_5, TOWNCITY)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_MINE_GREETINGS_5_1")
            .SetTaskKey("TUTOR_M_MINE_GO_TO_LOCATION"),
        branch.Pointing(MINE_POINTER_BTN, MAP)
            .SetTaskKey("TUTOR_M_MINE_GO_TO_LOCATION")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::btnMapMine)
            .SetPointerOffsetPosition({0, -0.15f}),
        branch.Dialog(MINE_DIALOG_6, MINE)
            .SetSkin(SkinType::ASSISTANT, Right, "TUTOR_MINE_GREETINGS_6_1")
            .SetTaskKey("TUTOR_M_MINE_FIRST_ENTER"),
        branch.Pointing(MINE_POINTER_ENTER_MINE, MINE)
            .SetTaskKey("TUTOR_M_MINE_FIRST_ENTER")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::enteringMining, {0.94f, 0.95f}),
        branch.Waiting(MINE_WAITING_MINE_CLOSE_DIALOG, TOWNCITY)
            .SetTaskKey("TUTOR_M_MINE_FIRST_ENTER")
            .SetFinishCount(1),
        branch.Pointing(MINE_POINTER_UPGRADE_MINE, MINE)
            .SetTaskKey("TUTOR_M_BUY_FACTORY_ON_MINE")
            .SetFinishCount(1)
            .SetPointer(Arrow, GameTag::btnMineUpgrades, {0, 0.1f}),
        branch.Waiting(MINE_WAITING_UPGRADE_MINE, TOWNCITY).SetTaskKey("TUTOR_M_BUY_FACTORY_ON_MINE").SetFinishCount(1),
        branch.Waiting(MINE_FINISH, NUCLEAR).SetFinishCount(1),
    };
}

}  // namespace

// TutorialUtils keeps the first result for the whole run, and ResetRun copies a later one over it
// index by index. Two calls must therefore give the same number of rows in the same order; a table
// that depended on changing state would break that.
std::vector<std::shared_ptr<FAQ>> MakeStepTable() {
    std::vector<std::shared_ptr<FAQ>> table;
    // The functions share one signature, so the braced list becomes a list of function pointers. A
    // new branch needs its function added here, or its rows never enter the table. Searches by
    // branch do not depend on the order of the functions, but walks over the whole table follow
    // it.
    for (const auto makeBranch :
         {DesertBranch, EnergyBranch, TowncityBranch, NuclearUpgradeBranch, LaboratoryBranch, MineBranch}) {
        // The loop keeps the returned vector alive until it ends, so the references stay valid and
        // each step can be moved out of it. Every row gets its own shared object, which lets
        // others hold a single row and see its state change.
        for (FAQ& row : makeBranch()) table.push_back(std::make_shared<FAQ>(std::move(row)));
    }
    return table;
}

}  // namespace ferrowind
