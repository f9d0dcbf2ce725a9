#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>

#include "core/consent/GdprView.h"
#include "engine/content/Preferences.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "locations/mine/MineUtils.h"
#include "locations/mine/digging/MineGameController.h"
#include "locations/mine/digging/MineGameTool.h"
#include "locations/mine/digging/MineRules.h"
#include "locations/mine/digging/MineSlot.h"
#include "locations/mine/digging/MineUseToolsTutor.h"
#include "locations/tower/BuildingDome.h"
#include "machines/places/AddMachineDialog.h"
#include "machines/production/MiningMachine.h"
#include "machines/production/TakeProductButton.h"
#include "machines/upgrades/UpgradeMainMachineDialog.h"
#include "progression/profile/CostumeMenu.h"
#include "progression/profile/TasksStatsDialog.h"
#include "state/character/CharacterUtils.h"
#include "state/map/LocationUtils.h"
#include "state/tower/TowerUtils.h"
#include "support/GameTest.h"
#include "support/Machines.h"
#include "tutorials/flows/LessonSpots.h"
#include "tutorials/progress/StepTable.h"
#include "tutorials/progress/TutorialUtils.h"
#include "tutorials/views/Pointer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/hub/FerrowindDialogsContainer.h"
#include "ui/hud/EnergyTimer.h"

namespace ferrowind {
namespace {

using enum TUTOR_MAIN;

/// The real scene that a lesson or a hint shows its spot in, as the player meets it there. The digging game's stages
/// follow its tool lessons in turn: a new board, then the board after the pick, then after the dynamite.
enum class Stage {
    Desert,
    DrillDialog,
    Station,
    FirstGlass,
    SecondGlass,
    FirstFloorOpen,
    Laboratory,
    Costumes,
    NewBoard,
    PickUsed,
    DynamiteUsed,
};

/// The shapes at which the camera's fit changes, from 9:21 to 3:4, on either side of each change, and 9:16.
constexpr Vec2 kShapes[] = {
    {900, 2100},  {1000, 1800}, {1000, 1799}, {720, 1280},  {1000, 1670}, {1000, 1669}, {1000, 1610}, {1000, 1609},
    {1000, 1521}, {1000, 1520}, {1000, 1450}, {1000, 1449}, {1000, 1400}, {1000, 1399}, {960, 1280},
};
constexpr Vec2 kNineBySixteen{720, 1280};

/// A drag is the end of a finger's drag in the digging game, where its lesson's tool is to be dropped.
enum class Piece { Hole, Finger, Arrow, Drag };

/// What a spot must lie over, found by what it really is.
struct Target {
    std::string_view name;
    /// Where a press takes it, or, for a thing that takes none, where it shows.
    std::function<Rect()> area;
    /// For a finger or an arrow: the node that the press at the spot must land on.
    std::function<const Node*()> pressed = {};
};

struct Spot {
    std::string_view lesson;
    std::string name;
    Stage stage;
    Piece piece;
    /// In the world, in the dialog's own units on `DrillDialog`, or in the fingers' parent for a drag. For an arrow at
    /// an anchor, unused.
    Vec2 at;
    Vec2 scale;
    Target target;
    /// The arrow stands at this anchor of the scene's tutorial container, as the flow puts it there.
    Ref<Node> TutorialSceneContainer::*anchor = nullptr;
    /// Shown only when the scene does not mark the energy bar, so held at the shape that it is given for.
    bool onlyAtNineBySixteen = false;
    /// The hole follows the energy bar that the scene marks, as the flow has it do.
    bool followsEnergyBar = false;
    /// Shown by the hint service on its own pointer when the stage opens, not by a lesson through the scene's.
    bool shownByTheHints = false;
    /// The spot of `LessonSpots` that the row holds, if it is one.
    std::optional<LessonSpot> fixed = std::nullopt;
};

const MiningMachine& MachineIn(MACHINE_SUB_TYPE slot) {
    for (const MiningMachine* machine : Scene::FindAll<MiningMachine>()) {
        if (machine->MachineSubType() == slot) return *machine;
    }
    throw std::runtime_error(fmt::format("no machine in the slot {}", EnumName(slot)));
}

const Node& TakeOf(MACHINE_SUB_TYPE slot) {
    return Ref(MachineIn(slot).GetNode().GetInChildren<TakeProductButton>())->GetNode();
}

Rect ColliderOf(const Node& node) {
    return node.Require<BoxCollider>().Bounds();
}

Target TakeButtonOf(std::string_view name, MACHINE_SUB_TYPE slot) {
    return {name, [slot] { return ColliderOf(TakeOf(slot)); }, [slot] { return &TakeOf(slot); }};
}

const Node& Tagged(std::string_view tag) {
    return *Ref(Scene::FindByTag(tag));
}

Target TaggedCollider(std::string_view name, std::string_view tag) {
    return {name, [tag] { return ColliderOf(Tagged(tag)); }, [tag] { return &Tagged(tag); }};
}

const Node& Rig() {
    return MachineIn(MACHINE_SUB_TYPE::MAIN).GetNode();
}

const Node& FirstPlace() {
    for (const AddMachineDialog* place : Scene::FindAll<AddMachineDialog>()) {
        if (place->GetMachinePlace() == MACHINE_PLACE::PLACE_DESERT_02) return place->GetNode();
    }
    throw std::runtime_error("no first place");
}

const Node& Dome() {
    return Ref(Scene::Find<BuildingDome>())->GetNode();
}

const Node& FirstFloorStats() {
    return *Ref(Ref(Scene::Root().Find("floor_1"))->Find("stats"));
}

const Node& BuyButton() {
    return *Ref(Ref(Scene::Find<UpgradeMainMachineDialog>())->GetNode().Find("buy"));
}

const MineGameTool& ToolOf(MineGameToolType type) {
    for (const MineGameTool* tool : Scene::FindAll<MineGameTool>()) {
        if (tool->ToolType() == type) return *tool;
    }
    throw std::runtime_error(fmt::format("no {} in the tray", EnumName(type)));
}

const Node& DiggingGame() {
    return Ref(Scene::Find<MineGameController>())->GetNode();
}

/// Picks a slot of the board by its row from the top and its column.
using SlotTest = std::function<bool(const MineRules::Board&, std::size_t, std::size_t)>;

/// The bounds of the board's slots that `isWanted` picks; empty for none.
Rect SlotsWhere(const SlotTest& isWanted) {
    std::vector<MineRow*> rows = Scene::FindAll<MineRow>();
    std::ranges::sort(rows, std::greater{}, [](const MineRow* row) { return row->GetNode().Position().y; });
    MineRules::Board board;
    for (const MineRow* row : rows) {
        auto& grounds = board.emplace_back();
        for (const MineSlot* slot : row->Slots()) grounds.push_back(slot->SlotGroundType());
    }
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < board[row].size(); ++column) {
            if (!isWanted(board, row, column)) continue;
            const Rect slot = ColliderOf(rows[row]->Slots()[column]->GetNode());
            bounds = {glm::min(bounds.min, slot.min), glm::max(bounds.max, slot.max)};
        }
    }
    return bounds;
}

/// A drop on the board: the spot must lie on these slots, and nothing must cover the game there.
Target OnTheBoard(std::string_view name, SlotTest isWanted) {
    return {name, [isWanted = std::move(isWanted)] { return SlotsWhere(isWanted); }, [] { return &DiggingGame(); }};
}

const Target kDrillsTake = TakeButtonOf("the drill's take button", MACHINE_SUB_TYPE::MAIN);
const Target kFirstMachinesTake = TakeButtonOf("the first machine's take button", MACHINE_SUB_TYPE::DESERT_1);
const Target kFirstMachinesBar{
    "the first machine's bar", [] {
        return Ref(MachineIn(MACHINE_SUB_TYPE::DESERT_1).GetNode().Find("bar"))->Require<SpriteRenderer>().Bounds();
    }};
const Target kDrill{"the drill", [] { return ColliderOf(Rig()); }, [] { return &Rig(); }};
const Target kFirstPlace{"the first machine's place", [] { return ColliderOf(FirstPlace()); },
                         [] { return &FirstPlace(); }};
const Target kDialogsBuyButton{"the buy button of the drill's upgrade dialog", [] { return BuyButton().WorldRect(); },
                               [] { return &BuyButton(); }};
const Target kHudsEnergyBar{"the HUD's energy bar",
                            [] { return Ref(Scene::Find<EnergyTimer>())->GetNode().WorldRect(); }};
const Target kWaitingGlass{"the glass of the floor that waits to be opened", [] { return ColliderOf(Dome()); },
                           [] { return &Dome(); }};
const Target kFirstFloorsStats{"the first floor's statistics button", [] { return ColliderOf(FirstFloorStats()); }};
const Target kLaboratorysConsole{"the laboratory's console",
                                 [] { return ColliderOf(*Ref(Scene::Root().Find("console"))); },
                                 [] { return Scene::Root().Find("console"); }};
const Target kCostumeStrip{
    "the strip of costumes in the profile",
    [] { return Ref(Ref(Ref(Scene::Find<CostumeMenu>())->GetNode().Find("strip"))->Parent())->WorldRect(); }};
const Target kStationsMarket = TaggedCollider("the station's market", "btnNuclearSell");
const Target kStationsReactor = TaggedCollider("the station's reactor", "icon_nuclear");
const Target kNewEarth =
    OnTheBoard("the earth of a new board", [](const MineRules::Board& board, std::size_t row, std::size_t column) {
        return board[row][column] == GroundType::REGULAR;
    });
const Target kPicksHole =
    OnTheBoard("the hole that the pick dug", [](const MineRules::Board& board, std::size_t row, std::size_t column) {
        return board[row][column] == GroundType::DESTROYED && std::ranges::count(board[row], GroundType::REGULAR) > 0;
    });
const Target kClearedRow =
    OnTheBoard("the lowest open row, over the ground", [](const MineRules::Board& board, std::size_t row, std::size_t) {
        const auto isOpen = [](GroundType ground) { return ground == GroundType::DESTROYED; };
        return std::ranges::all_of(board[row], isOpen) && row + 1 < board.size() &&
               std::ranges::none_of(board[row + 1], isOpen);
    });

const TutorSpot& PlaceOf(LessonSpot name) {
    const auto* row = std::ranges::find(LessonSpots::kSpots, name, &LessonSpots::Fixed::name);
    if (row == std::end(LessonSpots::kSpots)) throw std::runtime_error("no place for " + EnumName(name));
    return row->place;
}

/// A row for a spot of `LessonSpots`, at the place that its table gives the piece.
Spot FromTheTable(std::string_view lesson, LessonSpot name, Stage stage, Piece piece, Target target) {
    const TutorSpot& place = PlaceOf(name);
    const bool isHole = piece == Piece::Hole;
    const Vec2 scale = isHole ? place.scale : piece == Piece::Finger ? BaseTutorial::kFingerScale : Vec2{};
    Spot spot{lesson, EnumName(name), stage, piece, isHole ? place.centre : place.finger, scale, std::move(target)};
    spot.fixed = name;
    return spot;
}

Spot AtAnchor(Spot spot, Ref<Node> TutorialSceneContainer::*anchor) {
    spot.anchor = anchor;
    return spot;
}

Spot OnlyAtNineBySixteen(Spot spot) {
    spot.onlyAtNineBySixteen = true;
    return spot;
}

Spot FollowingTheEnergyBar(Spot spot) {
    spot.followsEnergyBar = true;
    spot.name += ", following the bar";
    return spot;
}

Spot ShownByTheHints(Spot spot) {
    spot.shownByTheHints = true;
    return spot;
}

std::vector<Spot> FlowSpots() {
    using enum Stage;
    using enum Piece;
    using Name = LessonSpot;
    constexpr std::string_view kStep0 = "step 0, the first take";
    constexpr std::string_view kStep2 = "step 2, the drill's upgrade";
    constexpr std::string_view kStep3 = "step 3, refuelling";
    constexpr std::string_view kStep4 = "step 4, the second machine";
    constexpr std::string_view kStep5 = "step 5, the first floor";
    constexpr std::string_view kStep7 = "step 7, the second floor and the laboratory";
    constexpr std::string_view kTools = "the digging game's tool lessons";
    using Container = TutorialSceneContainer;
    return {
        FromTheTable(kStep0, Name::TakeButton, Desert, Hole, kDrillsTake),
        FromTheTable(kStep0, Name::TakeButton, Desert, Finger, kDrillsTake),
        AtAnchor({kStep2, "mainMachinePosition", Desert, Arrow, {}, {}, kDrill}, &Container::mainMachinePosition),
        FromTheTable(kStep2, Name::BuyButton, DrillDialog, Hole, kDialogsBuyButton),
        FromTheTable(kStep2, Name::BuyButton, DrillDialog, Finger, kDialogsBuyButton),
        AtAnchor({kStep2, "firstSecondaryMachinePosition", Desert, Arrow, {}, {}, kFirstPlace},
                 &Container::firstSecondaryMachinePosition),
        AtAnchor({"step 1, the first sale", "buttonBlackMarketPosition", Station, Arrow, {}, {}, kStationsMarket},
                 &Container::buttonBlackMarketPosition),
        AtAnchor({kStep3, "buttonStationPosition", Station, Arrow, {}, {}, kStationsReactor},
                 &Container::buttonStationPosition),
        OnlyAtNineBySixteen(FromTheTable(kStep3, Name::EnergyBar, Station, Hole, kHudsEnergyBar)),
        FollowingTheEnergyBar(FromTheTable(kStep3, Name::EnergyBar, Station, Hole, kHudsEnergyBar)),
        FromTheTable(kStep4, Name::MachineBar, Desert, Hole, kFirstMachinesBar),
        FromTheTable(kStep4, Name::MachineBar, Desert, Finger, kFirstMachinesTake),
        FromTheTable(kStep5, Name::FirstGlass, FirstGlass, Hole, kWaitingGlass),
        FromTheTable(kStep5, Name::FirstGlass, FirstGlass, Finger, kWaitingGlass),
        FromTheTable(kStep7, Name::SecondGlass, SecondGlass, Hole, kWaitingGlass),
        FromTheTable(kStep7, Name::SecondGlass, SecondGlass, Finger, kWaitingGlass),
        FromTheTable(kStep7, Name::Console, Laboratory, Arrow, kLaboratorysConsole),
        ShownByTheHints({"the hint for a second costume", "kCostumesOffset", Costumes, Hole, {}, {}, kCostumeStrip}),
        FromTheTable(kTools, Name::PickDrag, NewBoard, Drag, kNewEarth),
        FromTheTable(kTools, Name::DynamiteDrag, PickUsed, Drag, kPicksHole),
        FromTheTable(kTools, Name::BombDrag, DynamiteUsed, Drag, kClearedRow),
    };
}

/// The rows of the step table that carry a place in the world in place of a target's tag.
std::vector<Spot> StepTableSpots() {
    const std::pair<TUTOR_MAIN, std::pair<Stage, Target>> kTargets[] = {
        {MAIN_POINTER_TAKE_PRODUCT, {Stage::Desert, kDrillsTake}},
        {MAIN_POINTER_UPGRADE_MAIN_MACHINE, {Stage::Desert, kDrill}},
        {MAIN_POINTER_PURCHASE_MACHINE_1, {Stage::Desert, kFirstPlace}},
        {TOWNCITY_POINTER_CLICK_GLASS, {Stage::FirstGlass, kWaitingGlass}},
        {TOWNCITY_SHOW_STATS_TOWER, {Stage::FirstFloorOpen, kFirstFloorsStats}},
    };
    std::vector<Spot> spots;
    for (const auto& row : MakeStepTable()) {
        if (row->GetPointerType() == PointerType::None || row->GetGameTag() != GameTag::NONE) continue;
        const auto id = static_cast<TUTOR_MAIN>(row->Id());
        const auto* target = std::ranges::find(kTargets, id, [](const auto& known) { return known.first; });
        if (target == std::end(kTargets)) {
            ADD_FAILURE() << "the step table's row " << EnumName(id) << " points at a place that nothing here holds";
            continue;
        }
        const bool isHole =
            row->GetPointerType() == PointerType::BLACK_OUT || row->GetPointerType() == PointerType::BLACK_OUT_SHOW;
        spots.push_back({"the step table", EnumName(id), target->second.first, isHole ? Piece::Hole : Piece::Arrow,
                         row->PointerPosition() + row->PointerOffsetPosition(), row->PointerScale(),
                         target->second.second});
    }
    return spots;
}

/// Loads each stage's real scene, with the HUD and the dialogs, at each shape of screen, shows each spot there through
/// the scene's own pointer as its lesson does, and holds it over its target.
class LessonSpotsTest : public GameTest {
protected:
    /// The screen outlives the test; the others expect the shape that the game starts with.
    ~LessonSpotsTest() override { Screen::SetWindowSize(kNineBySixteen); }

    void Enter(Stage stage, Vec2 shape) {
        Restart();
        // No lesson of its own runs, so that nothing of one covers the scene.
        Save().SetLong("InitializeOldTutorial", 1);
        TutorialUtils::SetStepTutor(TutorStep::FinishTutor);
        Screen::SetWindowSize(shape);
        switch (stage) {
            case Stage::Desert:
            case Stage::DrillDialog:
                OwnMachine(MACHINE_TYPE::MACHINE_DESERT_1a);
                LocationUtils::SetMachinePlaceState(MACHINE_SUB_TYPE::DESERT_1, MACHINE_PLACE_STATE::OPEN);
                Load("desert");
                // As when the rings are full, which is when the lessons point at them.
                for (TakeProductButton* take : Scene::FindAll<TakeProductButton>()) {
                    take->Require<BoxCollider>().SetEnabled(true);
                }
                if (stage == Stage::DrillDialog) {
                    FerrowindDialogsContainer::InScene()->ShowUpgradeMachinesDialog(
                        MACHINE_TYPE::MAIN_MACHINE_DESERT_001);
                    RunFor(1);
                }
                return;
            case Stage::Station: return Load("nuclear");
            case Stage::FirstGlass:
            case Stage::SecondGlass:
            case Stage::FirstFloorOpen:
                TowerUtils::SetOpenFloorCount(stage == Stage::FirstGlass ? 1 : 2);
                TowerUtils::SetStateLastFloor(stage == Stage::FirstFloorOpen ? TOWER_STATE_LAST_FLOOR::OPEN
                                                                             : TOWER_STATE_LAST_FLOOR::WAITING_OPENING);
                return Load("tower");
            case Stage::Laboratory: return Load("laboratory");
            case Stage::Costumes: return OpenCostumes();
            case Stage::NewBoard:
            case Stage::PickUsed:
            case Stage::DynamiteUsed: return OpenDiggingGame(stage);
        }
    }

    /// On a new board with the tool lessons due, and follows them, as far as the stage, by dragging each tool to where
    /// its lesson's drag ends.
    void OpenDiggingGame(Stage stage) {
        // The board is kept in the device's preferences.
        Preferences::DeleteAll();
        Save().SetLong("StateTutor_Mine", 1);
        for (const MineGameToolType tool : {MineGameToolType::PICK, MineGameToolType::DYNAMITE, MineGameToolType::BOMB})
            MineUtils::AppendUsedTools(tool, 1);
        Load("mine");
        Tap(ColliderOf(Tagged("enteringMining")).Centre());
        RunFor(1);
        if (stage == Stage::NewBoard) return;
        DragToWhereTheLessonEnds(MineGameToolType::PICK, LessonSpot::PickDrag);
        if (stage == Stage::PickUsed) return;
        DragToWhereTheLessonEnds(MineGameToolType::DYNAMITE, LessonSpot::DynamiteDrag);
    }

    /// From the tray, as the lesson's finger shows it, and then waits for the board to sink, if it does.
    void DragToWhereTheLessonEnds(MineGameToolType tool, LessonSpot spot) {
        Drag(ColliderOf(ToolOf(tool).GetNode()).Centre(), InTheFingersParent(PlaceOf(spot).finger));
        RunFor(1);
    }

    /// Positions in the world.
    void Tap(Vec2 at) {
        Input::PointerDown(Camera::WorldToWindow(at));
        Step();
        Input::PointerUp(Camera::WorldToWindow(at));
        Step();
    }

    void Drag(Vec2 from, Vec2 to) {
        constexpr int kMoves = 10;
        Input::PointerDown(Camera::WorldToWindow(from));
        Step();
        for (int move = 1; move <= kMoves; ++move) {
            Input::PointerMove(Camera::WorldToWindow(Lerp(from, to, static_cast<float>(move) / kMoves)));
            Step();
        }
        Input::PointerUp(Camera::WorldToWindow(to));
        Step();
    }

    /// A point in the units of the lesson fingers' parent, in the world.
    static Vec2 InTheFingersParent(Vec2 at) {
        return Ref(Scene::Find<MineUseToolsTutor>())->GetNode().LocalToWorld().Point(at);
    }

    /// Answers the consent that a first start asks for, and closes what the scene opens on arrival, such as an event's
    /// start, so that nothing but the lesson's own pieces lies over the scene.
    void Load(std::string_view scene) {
        Scene::Load(std::string(scene));
        RunFor(1);
        if (const GdprView* consent = Scene::Find<GdprView>()) {
            Ref(consent->GetNode().Find("accept"))->Require<Button>().Click();
        }
        for (Dialog* dialog : Scene::FindAll<Dialog>()) {
            if (dialog->Visible()) dialog->ForceHide();
        }
        RunFor(1);
    }

    /// With a second costume to pick and none picked yet, so that the costume tab shows its hint.
    void OpenCostumes() {
        CharacterUtils::OpenCostume(COSTUME_TYPE::GREEN);
        Load("desert");
        auto& profile = dynamic_cast<TasksStatsDialog&>(
            *Ref(FerrowindDialogsContainer::InScene()->ShowTasksStatsDialog(true, false)));
        RunFor(1);
        profile.ShowCostume();
        RunFor(1);
    }

    /// Shows the spot as its lesson does, and says where its piece stands and, for a hole, how far the hole reaches.
    static std::pair<Vec2, Vec2> Show(const Spot& spot, Stage stage) {
        if (spot.piece == Piece::Drag) return {InTheFingersParent(spot.at), {}};
        if (spot.shownByTheHints) {
            const Pointer& hint = *Ref(Ref(Scene::FindByTag("CommonDialogPool"))->GetInChildren<Pointer>());
            return Measure(*Ref(hint.GetNode().Find("black_out")));
        }
        TutorialSceneContainer& container = *Ref(Scene::Find<TutorialSceneContainer>());
        Pointer& pointer = container.GetPointer();
        Vec2 at = spot.at;
        if (stage == Stage::DrillDialog) {
            at = TutorSpot{at, spot.scale, at}.InDialog(Scene::FindAll<Dialog>().back()->GetNode()).centre;
        }
        const char* piece = "black_out";
        switch (spot.piece) {
            case Piece::Hole:
                pointer.ActivateBlackOut(at, spot.scale);
                if (spot.followsEnergyBar) pointer.Follow(*container.energyTimerPosition);
                break;
            case Piece::Finger:
                pointer.ActivateFinger(at, spot.scale);
                piece = "pointer_hand";
                break;
            case Piece::Drag: break;
            case Piece::Arrow:
                if (spot.anchor) {
                    const Ref<Node>& anchor = container.*spot.anchor;
                    pointer.ActivatePointer(anchor->Position());
                    pointer.Follow(*anchor);
                } else {
                    pointer.ActivatePointer(at);
                }
                piece = "pointer_arrow";
                break;
        }
        const auto measured = Measure(*Ref(pointer.GetNode().Find(piece)));
        pointer.GetNode().Destroy();
        return measured;
    }

    /// Where a piece stands and, were it a hole, how far the hole reaches.
    static std::pair<Vec2, Vec2> Measure(const Node& shown) {
        return {shown.Position(), shown.WorldRect().Size() * (Pointer::kHoleDiameter / shown.Size().x) / 2.0f};
    }
};

std::string PathOf(const Node* node) {
    std::string path = node ? node->Name() : "nothing";
    for (const Node* above = node ? node->Parent() : nullptr; above; above = above->Parent())
        path = above->Name() + '/' + path;
    return path;
}

/// What is wrong with a spot, and on which screens: the first one's details, and the shapes of all.
struct Miss {
    std::string details;
    std::vector<std::string> shapes;
};

/// Says why the spot, as shown, does not lie over its target; nothing when it does.
std::optional<std::string> WhyItMisses(const Spot& spot, Vec2 at, Vec2 reach) {
    if (!Camera::View().Contains(at)) return fmt::format("it stands at ({:.3f}, {:.3f}), outside the view", at.x, at.y);
    const Rect area = spot.target.area();
    if (area.min.x > area.max.x) return std::string("the target is nowhere to be found");
    if (!area.Contains(at)) {
        return fmt::format("it stands at ({:.3f}, {:.3f}), and the target spans ({:.3f}, {:.3f}) to ({:.3f}, {:.3f})",
                           at.x, at.y, area.min.x, area.min.y, area.max.x, area.max.y);
    }
    if (spot.piece == Piece::Hole) {
        const Vec2 off = (area.Centre() - at) / reach;
        if (glm::dot(off, off) > 1) return std::string("the target's centre lies outside the hole");
    } else if (spot.target.pressed) {
        const Node* pressed = HitTest::At(at);
        if (!pressed || !pressed->IsInside(*spot.target.pressed())) return "a press there lands on " + PathOf(pressed);
    }
    return std::nullopt;
}

TEST_F(LessonSpotsTest, EveryFixedSpotOfEveryLessonLiesOverWhatItPointsAtOnEveryShapeOfScreen) {
    constexpr const char* kPieces[] = {"hole", "finger", "arrow", "drag"};
    std::vector<Spot> spots = FlowSpots();
    std::ranges::move(StepTableSpots(), std::back_inserter(spots));
    for (const LessonSpots::Fixed& fixed : LessonSpots::kSpots) {
        if (std::ranges::find(spots, std::optional(fixed.name), &Spot::fixed) == spots.end())
            ADD_FAILURE() << "the lessons' spot " << EnumName(fixed.name) << " is held by no row here";
    }
    std::map<std::string, Miss> misses;
    for (const Vec2 shape : kShapes) {
        for (const Stage stage : {Stage::Desert, Stage::DrillDialog, Stage::Station, Stage::FirstGlass,
                                  Stage::SecondGlass, Stage::FirstFloorOpen, Stage::Laboratory, Stage::Costumes,
                                  Stage::NewBoard, Stage::PickUsed, Stage::DynamiteUsed}) {
            Enter(stage, shape);
            for (const Spot& spot : spots) {
                if (spot.stage != stage || (spot.onlyAtNineBySixteen && shape != kNineBySixteen)) continue;
                const auto [at, reach] = Show(spot, stage);
                const std::optional<std::string> why = WhyItMisses(spot, at, reach);
                if (!why) continue;
                Miss& miss = misses[fmt::format("{}: {}'s {} misses {}", spot.lesson, spot.name,
                                                kPieces[static_cast<int>(spot.piece)], spot.target.name)];
                if (miss.shapes.empty()) miss.details = *why;
                miss.shapes.push_back(fmt::format("{}x{}", shape.x, shape.y));
            }
        }
    }
    for (const auto& [spot, miss] : misses) {
        ADD_FAILURE() << spot << " on " << fmt::format("{}", fmt::join(miss.shapes, ", ")) << " (on the first, "
                      << miss.details << ")";
    }
}

}  // namespace
}  // namespace ferrowind
