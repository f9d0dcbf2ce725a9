#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "progression/chests/ChestPrizes.h"

namespace ferrowind {

class Image;
class Label;
class ParticleSystem;

/// A chest in the opening dialog: it shakes, bursts open and moves down to make room for its prizes.
class Chest final : public Component {
public:
    void Describe(Fields& fields) override;

    CHEST_TYPE ChestType() const { return _chestType; }
    /// The opening has finished or was skipped.
    bool IsOpen() const { return _isOpen; }

    void OpenChest();
    void SkipOpenChest();

    Event<> OnOpened;

private:
    void Burst();
    void ShowLid(std::size_t frame);
    void Settle();

    CHEST_TYPE _chestType = CHEST_TYPE::NONE;
    std::vector<Ref<ParticleSystem>> _effectsOpen;
    /// From shut to open.
    std::array<Ref<Node>, 5> _objectsCap;
    Ref<Node> _objectOpenChest;
    Ref<Node> _objectCloseChest;
    Ref<Node> _transformTarget;

    bool _isOpen = false;
    Sequence _sequence;
};

/// A prize on a card, in the colours of its rarity.
class CellPrizeChest final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only shows it.
    void SetPrizeInCell(const PrizeFromChest& prize);
    /// Lies face down for `delay`, and then turns over.
    void Flip(float delay);
    /// The second half of a flip: from edge-on to face up.
    void TurnFaceUp();

private:
    Ref<Image> _objectPrize;
    Ref<Image> _iconPrize;
    Ref<Label> _countPrize;
    /// Over the icon of a mining multiplier.
    Ref<Label> _figure;
    Ref<Node> _back;
};

/// Flies a chest's picture, the `Image` of its own node, along a bowed path.
class ChestEffect final : public Component {
public:
    void MoveEffectChest(Action action, Sprite spriteChest, const Node& startPosition, const Node& target, float time);

private:
    void OnDisable() override { Stop(); }
    void Stop();

    Sequence _sequence;
};

}  // namespace ferrowind
