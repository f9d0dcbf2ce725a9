#pragma once

#include <vector>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "state/map/LocationTypes.h"

namespace ferrowind {

class CountdownTimer;
class SpriteRenderer;

/// Shows on the map whether a location is open, locked, or counting down to its opening.
class MapMarker final : public Component {
public:
    /// Counts for the task of changing location, even when there is no scene to load.
    static void LoadScene(LOCATION_TYPE location);

    void Describe(Fields& fields) override;

    LOCATION_TYPE Location() const { return _LocationType; }
    LOCATION_STATE GetCurrentLocationState() const;
    bool IsLocationOpen() const { return GetCurrentLocationState() == LOCATION_STATE::OPEN; }

    void RefreshMapMarker();
    /// Opens a location that is being unlocked.
    void UpdateState();

private:
    void OnEnable() override;
    void Start() override;

    Ref<Node> _locationTimer;
    std::vector<Ref<SpriteRenderer>> _locationIcons;
    Ref<Node> _locationsClock;
    Ref<Node> _locationsBlock;
    Ref<CountdownTimer> _countdownTimer;
    LOCATION_TYPE _LocationType = LOCATION_TYPE::NONE;
};

/// Leads into an open location. At a locked one the character says why, and for three of them names a price.
class MapMarkerButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    static void OpenJungleIfCan();
    static void OpenVolcanoIfCan();
    /// Opens the winter location, despite the name.
    static void OpenAlaskaIfCan();

private:
    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void ShowPlayerDialogAboutBlockedLocation() const;

    Ref<MapMarker> _mapMarker;
    float _touchedScale = 0.8f;
    Vec2 _initialScale{1, 1};
};

}  // namespace ferrowind
