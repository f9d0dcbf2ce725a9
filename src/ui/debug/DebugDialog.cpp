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
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

const ComponentTypes<DebugDialog, DebugDialogAddPArt, DebugButton> kTypes;

constexpr PRODUCT_TYPE kProducts[] = {PRODUCT_TYPE::PRODUCT_A, PRODUCT_TYPE::PRODUCT_B, PRODUCT_TYPE::PRODUCT_C,
                                      PRODUCT_TYPE::PRODUCT_D, PRODUCT_TYPE::PRODUCT_E};
constexpr int kPowers[] = {3, 6, 12, 24};
constexpr int kDiamondPowers[] = {2, 4};

constexpr std::pair<std::string_view, void (DebugDialog::*)()> kOwnActions[] = {
    {"Reset money", &DebugDialog::ResetMoney},
    {"Reset product", &DebugDialog::ResetProduct},
    {"Reset all products", &DebugDialog::ResetAllProducts},
    {"Storage +1 level", &DebugDialog::AddOneLVLEnergyStorage},
    {"Energy +10%", &DebugDialog::Add10PercentEnergyStorage},
    {"Fill energy", &DebugDialog::AddMaxEnergy},
    {"Reset energy", &DebugDialog::ResetEnergy},
    {"Open all", &DebugDialog::OpenAll},
};

constexpr std::pair<std::string_view, void (*)()> kCheats[] = {
    {"Reset diamonds", Cheats::DecreaseDiamond},
    {"Event products", Cheats::Add100kEventProduct},
    {"Experience +100", Cheats::Add1kExp},
    {"Normal chest", Cheats::AppendNormalChests},
    {"Unique chest", Cheats::AppendUniqueChests},
    {"Rare chest", Cheats::AppendRareChests},
    {"Pickaxes +10", Cheats::AppendPick},
    {"Dynamite +10", Cheats::AppendDynamite},
    {"Bombs +10", Cheats::AppendBomb},
    {"Start x2", Cheats::AddX2},
    {"Auto-collect", Cheats::AddAutoCollect},
    {"Energy bonus", Cheats::AddEnergyMachine},
    {"Diamond bonus", Cheats::AddDiamondMachine},
    {"Extra bonus", Cheats::AddExtraMachine},
    {"Asteroid event", Cheats::OpenAsteroidEvent},
    {"Clear events", Cheats::ClearEvent},
    {"Start offer", Cheats::ShowVip2},
    {"Sale offer", Cheats::ShowVip3},
    {"Play a video", Cheats::ShowADS},
    {"Rate us", Cheats::SpawnRateUsDialog},
    {"Open machines", Cheats::OpenAllMachines},
    {"Open swamp", Cheats::OpenSwamp},
    {"Open costumes", Cheats::OpenAllCostume},
    {"Find all parts", Cheats::OpenAllCostumeButton},
    {"Go to asteroid", DeveloperOperations::OpenAsteroidScene},
    {"End no-ads", DeveloperOperations::ClearSkipRewardsTime},
    {"Close costumes", DeveloperOperations::SetClearCostumeStates},
    {"Diamonds +1000", DeveloperOperations::AddDiamonds},
    {"Tickets +3", DeveloperOperations::Add10Tickets},
    {"Pass tickets +3", DeveloperOperations::ClearNoAdsPass},
    {"Reset advert count", DeveloperOperations::ClearInterstitialCount},
};

double Balance(PRODUCT_TYPE product) {
    return RoundHalfEven(GameUtils::GetProduct(product));
}

/// In full up to fifteen digits.
std::string Plain(double amount) {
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
    AddButtons();
}

void DebugDialog::AddButtons() {
    for (const int power : kPowers) AddButton(fmt::format("Money +1e{}", power), [this, power] { AddMoney(power); });
    for (const int power : kPowers) {
        AddButton(fmt::format("Product +1e{}", power), [this, power] { AddProduct(power); });
    }
    for (const int power : kDiamondPowers) {
        AddButton(fmt::format("Diamonds +1e{}", power), [power] { Cheats::AppendDiamond(power); });
    }
    AddButton("Blueprints", [this] {
        Node& parent = *GetNode().Parent();
        Instantiate<Dialog>(_partsPage, &parent).Show(parent);
    });
    for (const auto& [caption, action] : kOwnActions) AddButton(caption, std::bind_front(action, this));
    for (const auto& [caption, cheat] : kCheats) AddButton(caption, cheat);
    AddButton("WIPE, no tutorial", [this] { ClearProgressWithoutTutor(); });
    AddButton("WIPE ALL", [this] { ClearAllProgress(); });
}

void DebugDialog::AddButton(std::string_view caption, Action action) {
    Node& button = Instantiate(_button, _buttons);
    button.GetInChildren<Label>()->SetText(caption);
    button.Require<Button>().OnClick.Add(this, std::move(action));
}

void DebugDialog::Update() {
    for (std::size_t i = 0; i < _txtProducts.size(); ++i) {
        _txtProducts[i]->SetText(fmt::format("{}: {}", EnumName(kProducts[i]).back(), Plain(Balance(kProducts[i]))));
    }
    _txtMoneyCount->SetText("Money: " + Plain(GameUtils::GetMoney()));
    _txtProductCount->SetText(
        fmt::format("Product {}: {}", EnumName(ChosenProduct()), Plain(Balance(ChosenProduct()))));
}

void DebugDialog::Hide() {
    Dialog::Hide();
    if (auto* panel = Scene::Find<UICharacterPanel>()) panel->UpdateCurrentAccumulatedExperience();
}

void DebugDialog::Print(std::string message) {
    StartRoutine(Blink(std::move(message)));
}

Routine DebugDialog::Blink(std::string message) {
    _txtConsole->SetEnabled(false);
    co_await EndOfFrame();
    co_await EndOfFrame();
    _txtConsole->SetEnabled(true);
    _txtConsole->SetText(message);
}

PRODUCT_TYPE DebugDialog::ChosenProduct() const {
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
    for (const PRODUCT_TYPE product : kProducts) GameUtils::SetProduct(product, 0);
    Print("Reset ALL products");
}

void DebugDialog::AddOneLVLEnergyStorage() {
    EnergyUtils::IncreaseLVLEnergyStorage(1);
    EnergyUtils::RefreshMaxEnergy();
    Print("Add lvl energy storage!");
}

void DebugDialog::Add10PercentEnergyStorage() {
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() * 0.1f);
    Print("Add 10% energy");
}

void DebugDialog::AddMaxEnergy() {
    EnergyUtils::AppendEnergy(EnergyUtils::GetMaxEnergy() - EnergyUtils::GetEnergy());
    Print("Add max energy");
}

void DebugDialog::ResetEnergy() {
    EnergyUtils::DecreaseEnergy(EnergyUtils::GetEnergy());
    EnergyUtils::IncreaseLVLEnergyStorage(1 - EnergyUtils::GetLVLEnergyStorage());
    Print("reset energy");
}

void DebugDialog::Open() {
    Cheats::OpenLocations();
    Print("Open ALL, REBOOT PLEASE");
    TutorialUtils::CompleteAllTutor();
}

void DebugDialog::ClearProgressWithoutTutor() {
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

void DebugDialogAddPArt::OnEnable() {
    const auto bind = [this](Button* button, Action action) { button->OnClick.Add(WhileEnabled(), std::move(action)); };
    int item = EnumValue(CONSTRUCTOR_ITEM_TYPE::MACHINE_SWAMP_1);
    for (Button* button : _addPartMachines) {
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
    if (missing.empty()) return;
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
    if (Application::Options().debug) return Require<Button>().OnClick.Add(this, ShowDebugDialog);
    GetNode().SetActive(false);
}

}  // namespace ferrowind
