#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ferrowind {

class Button;
class Image;

/// Marks a node as a developer's.
class GameDebug final : public Component {};

/// Shows the money that a broadcast carries. The wallet's own carry none.
class TestMoneyCounter final : public Component {
public:
    /// For a scene to bind; the label follows the broadcasts alone, so it changes nothing.
    void RefreshMoneyCount() {}

private:
    void OnEnable() override;
};

/// A playground for the bus. Nothing here touches the wallet.
class TestSceneController final : public Component {
public:
    void Describe(Fields& fields) override;

    static void AddMoney();
    static void Add10Money();
    static void Add20Money();
    /// Gives the image a random colour.
    void TestEasyBtns();
    void AddProduct();
    /// For a scene to bind; it changes nothing.
    void ChangeSprite() {}

private:
    void OnEnable() override;
    void Start() override;

    Ref<Image> _testImg;
    Ref<Button> btnMoney;
    std::int64_t _currentProduct = 0;
    std::int64_t _deltaProduct = 0;
};

}  // namespace ferrowind
