#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace ferrowind {

/// A button that slides its items out from under itself, to where the file puts them, and back.
class ItemsSlider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Setting it directly slides the items without the event.
    bool Expanded = false;
    Event<bool> OnExpandChanged;

    void SetExpanded(bool expanded, bool animated);

private:
    void Start() override;
    void Update() override;
    void PlaceItems(float progress);

    Ref<Button> _button;
    std::vector<Ref<Node>> _items;
    float _animDuration = 0.2f;

    Vec2 _initPosition{};
    std::vector<Vec2> _visiblePositions;
    float _progress = 0;
};

}  // namespace ferrowind
