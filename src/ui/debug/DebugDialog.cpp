/*
 * Builds the developer's panel when it starts and refreshes its balances on each update. The
 * buttons come from tables that pair a caption term with an action: the dialog's own methods
 * change state and then print a line on the console, while the plain functions leave the console
 * alone. The product dropdown decides what the single-product methods act on. A second dialog,
 * opened from the first, deals with blueprint parts and chests, and a small button component
 * settles at its start whether the panel can be reached.
 */
#include "ui/debug/DebugDialog.h"

#include "core/bus/Messenger.h"
#include "engine/base/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "locations/hud/DeveloperOperations.h"
#include "locations/laboratory/ConstructorItemUtils.h"
#include "progression/character/UICharacterPanel.h"
#include "state/energy/EnergyUtils.h"
#include "state/wallet/GameUtils.h"
#include "tutorials/progress/TutorialUtils.h"
#include "ui/debug/Cheats.h"
#include "ui/dialogs/DialogText.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<DebugDialog, DebugDialogAddPArt, DebugButton> kTypes;

// The order is shared: the dropdown's options, the labels in _txtProducts and ChosenProduct all go
// by position in this array. Update reads one entry for each label, so there must be at least as
// many products as labels.
constexpr PRODUCT_TYPE kProducts[] = {PRODUCT_TYPE::PRODUCT_A, PRODUCT_TYPE::PRODUCT_B, PRODUCT_TYPE::PRODUCT_C,
                                      PRODUCT_TYPE::PRODUCT_D, PRODUCT_TYPE::PRODUCT_E};
// Exponents for both money and products: 3 adds a thousand, 24 adds 1e24.
constexpr int kPowers[] = {3, 6, 12, 24};
constexpr int kDiamondPowers[] = {2, 4};

// Methods that need the dialog itself, for its console or its dropdown. AddButtons binds them to
// the instance and keeps this order on the panel.
constexpr std::pair<std::string_view, void (DebugDialog::*)()> kOwnActions[] = {
    {"DEBUG_RESET_MONEY", &DebugDialog::ResetMoney},
    {"DEBUG_RESET_PRODUCT", &DebugDialog::ResetProduct},
    {"DEBUG_RESET_ALL_PRODUCTS", &DebugDialog::ResetAllProducts},
    {"DEBUG_STORAGE_LEVEL", &DebugDialog::AddOneLVLEnergyStorage},
    {"DEBUG_ENERGY_TENTH", &DebugDialog::Add10PercentEnergyStorage},
    {"DEBUG_FILL_ENERGY", &DebugDialog::AddMaxEnergy},
    {"DEBUG_RESET_ENERGY", &DebugDialog::ResetEnergy},
    {"DEBUG_OPEN_ALL", &DebugDialog::OpenAll},
};

// Functions that need no dialog. A new cheat without arguments or result only needs an entry here,
// with the term of its caption.
constexpr std::pair<std::string_view, void (*)()> kCheats[] = {
    {"DEBUG_RESET_DIAMONDS", Cheats::DecreaseDiamond},
    {"DEBUG_EVENT_PRODUCTS", Cheats::Add100kEventProduct},
    {"DEBUG_EXPERIENCE", Cheats::Add1kExp},
    {"DEBUG_NORMAL_CHEST", Cheats::AppendNormalChests},
    {"DEBUG_UNIQUE_CHEST", Cheats::AppendUniqueChests},
    {"DEBUG_RARE_CHEST", Cheats::AppendRareChests},
    {"DEBUG_PICKAXES", Cheats::AppendPick},
    {"DEBUG_DYNAMITE", Cheats::AppendDynamite},
    {"DEBUG_BOMBS", Cheats::AppendBomb},
    {"DEBUG_START_X2", Cheats::AddX2},
    {"DEBUG_AUTO_COLLECT", Cheats::AddAutoCollect},
    {"DEBUG_ENERGY_BONUS", Cheats::AddEnergyMachine},
    {"DEBUG_DIAMOND_BONUS", Cheats::AddDiamondMachine},
    {"DEBUG_EXTRA_BONUS", Cheats::AddExtraMachine},
    {"DEBUG_ASTEROID_EVENT", Cheats::OpenAsteroidEvent},
    {"DEBUG_CLEAR_EVENTS", Cheats::ClearEvent},
    {"DEBUG_START_OFFER", Cheats::ShowVip2},
    {"DEBUG_SALE_OFFER", Cheats::ShowVip3},
    {"DEBUG_PLAY_VIDEO", Cheats::ShowADS},
    {"DEBUG_RATE_US", Cheats::SpawnRateUsDialog},
    {"DEBUG_OPEN_MACHINES", Cheats::OpenAllMachines},
    {"DEBUG_OPEN_SWAMP", Cheats::OpenSwamp},
    {"DEBUG_OPEN_COSTUMES", Cheats::OpenAllCostume},
    {"DEBUG_FIND_ALL_PARTS", Cheats::OpenAllCostumeButton},
    {"DEBUG_GO_TO_ASTEROID", DeveloperOperations::OpenAsteroidScene},
    {"DEBUG_END_NO_ADS", DeveloperOperations::ClearSkipRewardsTime},
    {"DEBUG_CLOSE_COSTUMES", DeveloperOperations::SetClearCostumeStates},
    {"DEBUG_DIAMONDS_THOUSAND", DeveloperOperations::AddDiamonds},
    {"DEBUG_TICKETS", DeveloperOperations::Add10Tickets},
    {"DEBUG_PASS_TICKETS", DeveloperOperations::ClearNoAdsPass},
    {"DEBUG_RESET_ADVERT_COUNT", DeveloperOperations::ClearInterstitialCount},
};

double Balance(PRODUCT_TYPE product) {
    // Halves go to the even neighbour, so 2.5 shows as 2 and 3.5 as 4. Only the displayed number
    // is rounded, not the balance.
    return RoundHalfEven(GameUtils::GetProduct(product));
}

/// In full up to fifteen digits.
std::string Plain(double amount) {
    // Fifteen significant digits: 1e12 comes out as 1000000000000, while 1e24 needs an exponent
    // and comes out as 1E+24.
    return fmt::format("{:.15G}", amount);
}

}  // namespace

void DebugDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_dropdownProductType", _dropdownProductType);
    fields.Required("_txtProducts", _txtProducts);
    fields.Required("_txtMoneyCount", _txtMoneyCount);
    fields.Required("_txtProductCount", _txtProductCount);
    fields.Required("_txtConsole", _txtConsole);
    fields.Required("_buttons", _buttons);
    fields.Required("_button", _button);
    fields.Required("_partsPage", _partsPage);
}

void DebugDialog::Start() {
    Dialog::Start();
    ListProducts();
    AddButtons();
}

void DebugDialog::ListProducts() {
    std::vector<std::string> options;
    for (const PRODUCT_TYPE product : kProducts) {
        // The last letter of the enum's name goes into the caption, so PRODUCT_A is listed with
        // "A". The option is translated here, once, whereas AddButton hands its label the
        // translating function.
        options.push_back(DialogText("DEBUG_PRODUCT", {std::string(1, EnumName(product).back())}).translate());
    }
    _dropdownProductType->SetOptions(std::move(options));
}

void DebugDialog::AddButtons() {
    // The power is captured by value, as the button is tapped long after the loop has ended.
    for (const int power : kPowers) AddButton({"DEBUG_MONEY_POWER", {power}}, [this, power] { AddMoney(power); });
    for (const int power : kPowers) AddButton({"DEBUG_PRODUCT_POWER", {power}}, [this, power] { AddProduct(power); });
    for (const int power : kDiamondPowers) {
        AddButton({"DEBUG_DIAMONDS_POWER", {power}}, [power] { Cheats::AppendDiamond(power); });
    }
    AddButton("DEBUG_BLUEPRINTS", [this] {
        // The page is attached to this panel's parent and so becomes its sibling, not its child.
        // The panel therefore needs a parent node when the button is tapped.
        Node& parent = *GetNode().Parent();
        Instantiate<Dialog>(_partsPage, &parent).Show(parent);
    });
    // Binding the instance turns a method pointer into an action without arguments, which is what
    // AddButton takes.
    for (const auto& [term, action] : kOwnActions) AddButton(std::string(term), std::bind_front(action, this));
    for (const auto& [term, cheat] : kCheats) AddButton(std::string(term), cheat);
    AddButton("DEBUG_WIPE_WITHOUT_TUTORIAL", [this] { ClearProgressWithoutTutor(); });
    AddButton("DEBUG_WIPE_ALL", [this] { ClearAllProgress(); });
}

void DebugDialog::AddButton(const DialogText& caption, Action action) {
    // The template must hold a label somewhere below it and a Button on its root node.
    Node& button = Instantiate(_button, _buttons);
    button.GetInChildren<Label>()->Bind(caption.translate);
    button.Require<Button>().OnClick.Add(this, std::move(action));
}

// Reads the balances afresh each time instead of listening for messages, so the numbers also
// follow cheats that announce nothing.
void DebugDialog::Update() {
    for (std::size_t i = 0; i < _txtProducts.size(); ++i) {
        _txtProducts[i]->SetText(fmt::format("{}: {}", EnumName(kProducts[i]).back(), Plain(Balance(kProducts[i]))));
    }
    // Money is not rounded to a whole number as the products are, so 12.5 shows as 12.5.
    _txtMoneyCount->SetText("Money: " + Plain(GameUtils::GetMoney()));
    _txtProductCount->SetText(
        fmt::format("Product {}: {}", EnumName(ChosenProduct()), Plain(Balance(ChosenProduct()))));
}

void DebugDialog::Hide() {
    Dialog::Hide();
    // The panel is looked up when the dialog closes, and a scene without one skips the step.
    if (auto* panel = Scene::Find<UICharacterPanel>()) panel->UpdateCurrentAccumulatedExperience();
}

void DebugDialog::Print(std::string message) {
    StartRoutine(Blink(std::move(message)));
}

// The message is taken by value because the routine outlives the call that started it and uses the
// text only after two waits.
Routine DebugDialog::Blink(std::string message) {
    _txtConsole->SetEnabled(false);
    // Two waits keep the label off for at least one whole frame. After a single one, the same text
    // printed twice could look as if nothing had happened.
    co_await EndOfFrame();
    co_await EndOfFrame();
    _txtConsole->SetEnabled(true);
    _txtConsole->SetText(message);
}

PRODUCT_TYPE DebugDialog::ChosenProduct() const {
    // The cast turns a negative value into a huge one, so a single comparison covers both ends: 4
    // gives PRODUCT_E, while -1 and 5 give NONE.
    const auto index = static_cast<std::size_t>(_dropdownProductType->Value());
    return index < std::size(kProducts) ? kProducts[index] : PRODUCT_TYPE::NONE;
}

void DebugDialog::AddMoney(int power) {
    const double amount = std::pow(10.0, power);
    GameUtils::AppendMoney(amount, true);
    Print("Add money: " + Plain(amount));
}

void DebugDialog::AddProduct(int power) {
    const double amount = std::pow(10.0, power);
    GameUtils::AppendProduct(ChosenProduct(), amount, false);
    // Sent after the credit, so that listeners who read the balance find the new amount.
    Messenger::Broadcast(MessengerKeys::PRODUCT_CHANGED);
    Print(fmt::format("Add : {}: {}", EnumName(ChosenProduct()), Plain(amount)));
}

void DebugDialog::ResetMoney() {
    GameUtils::SetMoney(0);
    Print("Reset money");
}

void DebugDialog::ResetProduct() {
    GameUtils::SetProduct(ChosenProduct(), 0);
    Print("Reset product " + EnumName(ChosenProduct()));
}

void DebugDialog::ResetAllProducts() {
    // Covers only the five products listed above. The event currencies are reset by
    // Cheats::ClearEvent.
    for (const PRODUCT_TYPE product : kProducts) GameUtils::SetProduct(product, 0);
    Print("Reset ALL products");
}

void DebugDialog::AddOneLVLEnergyStorage() {
    EnergyUtils::IncreaseLVLEnergyStorage(1);
    // Comes after the level has been raised, so the maximum is refreshed for the new level.
    EnergyUtils::RefreshMaxEnergy();
    Print("Add lvl energy storage!");
}

void DebugDialog::Add10PercentEnergyStorage() {
    // A tenth of the maximum, not of the present energy: with a maximum of 200 it adds 20.
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() * 0.1f);
    Print("Add 10% energy");
}

void DebugDialog::AddMaxEnergy() {
    // Adds just the gap: 150 out of 200 gets 50, and a full storage gets 0.
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() - EnergyUtils::GetEnergy());
    Print("Add max energy");
}

void DebugDialog::ResetEnergy() {
    EnergyUtils::DecreaseEnergy(EnergyUtils::GetEnergy());
    // The difference brings the level back to 1 from wherever it is: level 7 is changed by -6, and
    // level 1 by 0.
    EnergyUtils::IncreaseLVLEnergyStorage(1 - EnergyUtils::GetLVLEnergyStorage());
    Print("reset energy");
}

void DebugDialog::Open() {
    Cheats::OpenLocations();
    Print("Open ALL, REBOOT PLEASE");
    TutorialUtils::CompleteAllTutor();
}

void DebugDialog::ClearProgressWithoutTutor() {
    // The flag says whether the new game keeps its tutorial, so this wipe switches it off and
    // ClearAllProgress does not.
    Cheats::Wipe(false);
    Print("Clear progress without tutor");
}

void DebugDialog::ClearAllProgress() {
    Cheats::Wipe(true);
    Print("Clear all progress");
}

void DebugDialogAddPArt::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields.Required("_addPartMachines", _addPartMachines);
    fields.Required("_openSwamp", _openSwamp);
    fields.Required("_addNormalChest", _addNormalChest);
    fields.Required("_addUniqueChest", _addUniqueChest);
    fields.Required("_addRareChest", _addRareChest);
    fields.Required("_openAllMachine", _openAllMachine);
    fields.Required("_closeAllMachine", _closeAllMachine);
}

void DebugDialogAddPArt::Start() {
    Dialog::Start();
    // Captions count from 1 in the order of the array, the same order in which OnEnable hands out
    // the machines.
    for (int number = 1; const Ref<Button>& button : _addPartMachines) {
        button->GetNode().GetInChildren<Label>()->Bind(DialogText("DEBUG_SWAMP_PART", {number++}).translate);
    }
}

void DebugDialogAddPArt::OnEnable() {
    // Handlers are tied to the time the page is enabled. As OnEnable runs on each enabling,
    // handlers that stayed on would pile up and act several times for one tap.
    const auto bind = [this](Button* button, Action action) { button->OnClick.Add(WhileEnabled(), std::move(action)); };
    // Buttons are matched to consecutive enum values, the first to MACHINE_SWAMP_1 and the ninth
    // to the value eight further on. The nine machines must therefore stay together and in order
    // in CONSTRUCTOR_ITEM_TYPE.
    int item = EnumValue(CONSTRUCTOR_ITEM_TYPE::MACHINE_SWAMP_1);
    for (Button* button : _addPartMachines) {
        // The value is fixed when the handler is made, so each button keeps its own machine while
        // the counter moves on.
        bind(button, [machine = static_cast<CONSTRUCTOR_ITEM_TYPE>(item++)] { AddPartMachine(machine); });
    }
    bind(_openSwamp, [] { AddPartMachine(CONSTRUCTOR_ITEM_TYPE::MAP_SWAMP); });
    bind(_addNormalChest, Cheats::AppendNormalChests);
    bind(_addUniqueChest, Cheats::AppendUniqueChests);
    bind(_addRareChest, Cheats::AppendRareChests);
    bind(_openAllMachine, OpenAll);
    bind(_closeAllMachine, ClearProgress);
}

void DebugDialogAddPArt::AddPartMachine(CONSTRUCTOR_ITEM_TYPE item) {
    const std::vector<Constructor> missing = ConstructorItemUtils::GetAllNotFoundParts(item);
    // Must come before the draw, which needs at least one part to choose from.
    if (missing.empty()) return;
    // The upper bound is left out of the draw, so three missing parts give an index from 0 to 2.
    const Constructor& part = missing[static_cast<std::size_t>(Random::Range(0, static_cast<int>(missing.size())))];
    FerrowindDialogsContainer::InScene()->ShowConstructorDialog(item, part.GetPartType(), true);
}

void DebugDialogAddPArt::OpenAll() {
    Cheats::OpenAllCostumeButton();
}

void DebugDialogAddPArt::ClearProgress() {
    Cheats::LoseAllParts();
}

void DebugButton::ShowDebugDialog() {
    FerrowindDialogsContainer::InScene()->ShowDebugDialog();
}

void DebugButton::Start() {
    // Returns here in a debug run, which leaves the button visible. Otherwise no handler is added
    // and the node is hidden.
    if (Application::Options().debug) return Require<Button>().OnClick.Add(this, ShowDebugDialog);
    GetNode().SetActive(false);
}

}  // namespace ferrowind
