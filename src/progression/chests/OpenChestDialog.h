#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "progression/chests/ChestPrizes.h"
#include "ui/dialogs/Dialog.h"

namespace ferrowind {

class CellPrizeChest;
class Chest;
class Image;
class Label;
class ParticleSystem;

/// Opens a chest, and reveals its prizes tap by tap from the last slot to the first. They are paid before the first
/// tap, except a blueprint part, which comes when the dialog goes.
class OpenChestDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    /// Rolls the prizes and credits them.
    void InitializeDialog(CHEST_TYPE type);
    /// A tap: opens the chest, skips its opening, shows the next prize, or shows them all.
    void OpenChest();
    void ActivePanelInfoCountPrize(bool isActive);
    void Hide() override;

private:
    void Start() override;
    void OnDisable() override;
    void OnQuit() override { RecordOwedPart(); }

    void ShowChest(CHEST_TYPE type);
    void MoveBackGround();
    void GetPrizeFromChest();
    void FlyPrize(const PrizeFromChest& prize);
    void RestFlyingPrize();
    void UpdateViewPrize(const PrizeFromChest& prize);
    void ResetViewPrize();
    void ActiveFinallyViewDialog();
    /// For when there is no time to show it.
    void RecordOwedPart();

    std::vector<Ref<Chest>> _listChests;
    std::vector<Ref<CellPrizeChest>> _listCellPrizeChests;
    Ref<Button> _buttonOpenChest;
    /// Its pattern repeats every `kBackgroundTile` units.
    Ref<Node> _openChestBackground;
    Ref<Node> _textClickOn;
    Ref<Node> _objectCurrentInfoPrize;
    Ref<Node> _objectAllInfoPrize;
    Ref<Node> _flyPrizeObject;
    Ref<Image> _iconFlyPrize;
    Ref<CellPrizeChest> _cardPrize;
    std::vector<Ref<Node>> _iconLightPrize;
    std::vector<Ref<ParticleSystem>> _effectsPrize;
    Ref<Label> _textNamePrize;
    Ref<Label> _textDescriptionPrize;
    Ref<Label> _textAmountPrize;
    Ref<Node> _objectsBackgroundCountPrize;

    Ref<Chest> _currentChest;
    std::vector<PrizeFromChest> _prizeFromChests;
    /// How many are still to be revealed.
    std::size_t _amountPrize = 0;
    /// The first tap has been made.
    bool _isOpen = false;
    bool _owesPart = false;
    Vec2 _positionStartFly{};
    Sequence _sequence;
};

}  // namespace ferrowind
