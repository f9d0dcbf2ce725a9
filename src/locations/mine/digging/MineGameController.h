#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "locations/mine/MineTypes.h"

namespace ferrowind {

class Label;
class MineBoard;
class MineSlot;
class MineUseToolsTutor;
class SpriteScaleButton;

/// The window of the digging game, which opens when its node is activated. It spends the tools and counts the depth.
class MineGameController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A drag, as the tools report it. Positions are in the world.
    void SetCurrentToolType(MineGameToolType tool) { _currentToolType = tool; }
    void SetCurrentToolPosition(Vec2 position) { _toolPosition = position; }
    void OnDropItem(Vec2 position);

    void Hide();
    /// Of the open dialogs, which keep the board from taking drops.
    void CountListener(int count) { _dialogsCount = count; }
    /// The tools put their lights out when a drag ends.
    void OffLightButonsMineGame() const;

    /// What the tools in the tray can draw on: the stock, which the plants may raise while the window is open.
    std::int64_t PicksCount() const;
    std::int64_t FlamethrowersCount() const;
    std::int64_t BombsCount() const;
    std::int64_t CountOf(MineGameToolType tool) const;

    /// Whether `Hide` works.
    bool IsClose = true;
    Event<> OnToolsCountChanged;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    /// Lets every tool of the tray follow the stock.
    void InitTools();
    void CoverYard(bool covered) const;
    void ShowDepth();
    MineUseToolsTutor* ActiveHints() const;

    void Strike(MineGameToolType tool, const std::vector<MineSlot*>& targets, Vec2 position);
    void AnnounceUse(MineGameToolType tool);
    void Shake(float strength);

    void CheckNeedRowUp();
    void Descend();

    Ref<MineBoard> _board;
    Ref<SpriteScaleButton> _closeButton;
    /// The parent of the tools' effects.
    Ref<Node> _backgroundWindow;
    Template bigDinamiteEffect;
    Template pickEffect;
    Ref<Label> _mineDepthText;
    Ref<Node> _shaken;
    /// What would otherwise be drawn over the window.
    std::vector<Ref<Node>> _hudParts;

    MineGameToolType _currentToolType = MineGameToolType::NONE;
    Vec2 _toolPosition{};
    int _dialogsCount = 0;
    bool _isNeedToShowResultMineDialog = false;
    Tween _shake;
};

}  // namespace ferrowind
