#pragma once

#include <array>
#include <string>

#include "engine/content/Template.h"
#include "locations/laboratory/ConstructorTypes.h"
#include "state/wallet/WalletTypes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class Dropdown;
class Label;
struct DialogText;

/// The developer's panel, with a button for every cheat. It asks nothing, not even before a wipe.
class DebugDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;
    /// Also turns the experience that was added into levels.
    void Hide() override;

    /// Replaces the console's line, after a blink.
    void Print(std::string message);

    /// These two add ten to that power.
    void AddMoney(int power);
    void AddProduct(int power);
    void ResetMoney();
    void ResetProduct();
    void ResetAllProducts();

    void AddOneLVLEnergyStorage();
    void Add10PercentEnergyStorage();
    void AddMaxEnergy();
    void ResetEnergy();

    void Open();
    void OpenAll() { Open(); }
    void ClearProgressWithoutTutor();
    void ClearAllProgress();

private:
    void Start() override;
    void Update() override;

    void ListProducts();
    void AddButtons();
    void AddButton(const DialogText& caption, Action action);
    Routine Blink(std::string message);
    PRODUCT_TYPE ChosenProduct() const;

    Ref<Dropdown> _dropdownProductType;
    /// A to E.
    std::array<Ref<Label>, 5> _txtProducts;
    Ref<Label> _txtMoneyCount;
    Ref<Label> _txtProductCount;
    Ref<Label> _txtConsole;
    Ref<Node> _buttons;
    Template _button;
    Template _partsPage;
};

/// The panel's page for blueprint parts and chests.
class DebugDialogAddPArt final : public Dialog {
public:
    void Describe(Fields& fields) override;

    /// Presents one of the item's missing parts, if it has any.
    static void AddPartMachine(CONSTRUCTOR_ITEM_TYPE item);
    /// Finds, or loses, every part of every blueprint.
    static void OpenAll();
    static void ClearProgress();

private:
    void Start() override;
    void OnEnable() override;

    /// For the swamp's machines, in their order.
    std::array<Ref<Button>, 9> _addPartMachines;
    Ref<Button> _openSwamp;
    Ref<Button> _addNormalChest;
    Ref<Button> _addUniqueChest;
    Ref<Button> _addRareChest;
    Ref<Button> _openAllMachine;
    Ref<Button> _closeAllMachine;
};

/// The one way to the panel. It hides its node unless the game was started with `--debug`.
class DebugButton final : public Component {
public:
    static void ShowDebugDialog();

private:
    void Start() override;
};

}  // namespace ferrowind
