#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

class Label;

/// Shows the stock of tools in the mine's yard.
class MineSceneController final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateTextCountTools();

private:
    void OnEnable() override;
    void Start() override { UpdateTextCountTools(); }

    Ref<Label> _textCountPick;
    Ref<Label> _textCountBomb;
    Ref<Label> _textCountDynamite;
};

/// Opens the digging game on a tap.
class ActivateMineGame final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("mineGame", mineGame); }

private:
    void OnPointerClick(const PointerEvent&) override { mineGame->SetActive(true); }

    Ref<Node> mineGame;
};

}  // namespace ferrowind
