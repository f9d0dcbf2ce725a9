#pragma once

#include <array>
#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "progression/profile/PortraitFrame.h"
#include "state/character/CostumeTypes.h"

namespace ferrowind {

class Button;
class ButtonsViewController;
class CanvasGroup;
class Label;

/// One piece of a costume that is collected in parts.
class CostumePart final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("_costumePart", _costumePart); }

    COSTUME_PART GetCostumePart() const { return _costumePart; }
    /// Switched on, it flickers into view after a moment.
    void Activate(bool value);

private:
    COSTUME_PART _costumePart = COSTUME_PART::NONE;
};

/// The picture on a costume's card.
class Costume final : public Component {
public:
    void Describe(Fields& fields) override;

    COSTUME_TYPE GetCostumeType() const { return _costumeType; }
    void ShowParts(const std::vector<COSTUME_PART>& parts) const;

private:
    COSTUME_TYPE _costumeType = COSTUME_TYPE::NONE;
    std::vector<Ref<CostumePart>> _costumeParts;
};

/// Picks its costume to be looked at, whether the player owns it or not.
class ChoiseCostumeButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    COSTUME_TYPE GetCostumeType() const { return _costumeType; }
    void UpdateView(COSTUME_TYPE chosen);

private:
    void OnDisable() override { GetNode().SetSquash(1); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    COSTUME_TYPE _costumeType = COSTUME_TYPE::NONE;
    /// Dimmed while another costume is chosen.
    Ref<CanvasGroup> _allImageCostume;
    Ref<Node> _blockedPanel;
    Ref<Node> _wornMark;
};

/// The profile's wardrobe, where costumes are compared, bought and put on.
class CostumeMenu final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetChoiceCostumeType(COSTUME_TYPE type);
    /// Puts on the chosen one.
    void SetCostume();
    void BuyGreenCostume();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void UpdateViewCostumeDialog();
    void ShowChosenCostume();
    void ShowOffers();
    void UpdateSelectors();
    void CheckStateButton();
    void ScrollToFitstCostume();

    PortraitFrame _frame;
    Ref<Image> _portrait;
    Ref<Node> _characterIconHolder;
    Ref<Label> _nameCostume;
    Ref<Label> _parameterCotumeOne;
    Ref<Label> _parameterCotumeTwo;
    Ref<Label> _parameterCotumeThree;
    Ref<Node> _scrollContent;
    std::vector<Ref<Costume>> _costumes;
    Ref<Button> _activateCostume;
    Ref<ButtonsViewController> _buttonsViewController;
    Ref<Button> _buySuperCostume;
    Ref<Button> _buyGreenCostume;
    Ref<Label> _priceGreenCostume;
    /// For a price that the player can pay, then for one that is too high.
    std::array<Sprite, 2> _buttonSprites;

    COSTUME_TYPE _currentChoiseCostumeType = COSTUME_TYPE::NONE;
};

}  // namespace ferrowind
