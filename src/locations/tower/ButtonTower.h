#pragma once

#include <string_view>

#include "engine/base/NamedEnum.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"

namespace ferrowind {

NAMED_ENUM(TOWER_BUTTON_TYPE, NONE = 0, ADD_FLOOR_MONEY = 5, ADD_FLOOR_DIAMOND = 7, ADD_FLOOR_INFO = 9,
           STATS_FLOOR = 10, SPEED_UP_BUILDING = 15)

/// A button on a floor or on the crane's hook. Since the same finger drags the camera, only a short tap counts.
class ButtonTower final : public Component, public PointerHandler {
public:
    /// Starts the next floor without charging for it.
    static void BuyFloor();

    void Describe(Fields& fields) override;

    TOWER_BUTTON_TYPE TypeTowerDialog() const { return _typeTowerDialog; }
    void ActivButtonAddFloor(bool state) const { GetNode().SetActive(state); }

private:
    void Start() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Routine TimerPutFinger();
    void Release();
    void Act() const;
    void ShowStats() const;

    static void Buy(bool forDiamonds);
    static void SpeedUp();
    static void SendFirebaseEvent(std::string_view priceType);

    TOWER_BUTTON_TYPE _typeTowerDialog = TOWER_BUTTON_TYPE::NONE;
    float _touchedScale = 0.97f;
    /// What the speed-up says when it takes a video, and when it is free.
    Ref<Node> adsText;
    Ref<Node> singleText;

    /// How long the finger has been down.
    float timePut = 0;
};

}  // namespace ferrowind
