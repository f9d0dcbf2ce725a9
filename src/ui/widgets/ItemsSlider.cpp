/*
 * Slides items between a button's position and their own by a progress from 0 to 1, which Update
 * moves toward the end that Expanded asks for.
 */
#include "ui/widgets/ItemsSlider.h"

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"

namespace ferrowind {

const ComponentTypes<ItemsSlider> kTypes;

void ItemsSlider::Describe(Fields& fields) {
    fields.Required("_button", _button);
    fields.Required("_items", _items);
    fields.Optional("_animDuration", _animDuration);
}

void ItemsSlider::Start() {
    _initPosition = _button->GetNode().AnchoredPosition();
    // The positions have to be read before PlaceItems(0) below moves the items onto the button.
    for (const Ref<Node>& item : _items) _visiblePositions.push_back(item->AnchoredPosition());
    Expanded = false;
    PlaceItems(0);
    _button->OnClick.Add(this, [this] { SetExpanded(!Expanded, true); });
}

void ItemsSlider::SetExpanded(bool expanded, bool animated) {
    if (expanded == Expanded) return;
    Expanded = expanded;
    // An animated change leaves the progress alone; Update starts from wherever it stands, even
    // halfway through a slide.
    if (!animated) PlaceItems(expanded ? 1 : 0);
    OnExpandChanged(expanded);
}

void ItemsSlider::Update() {
    if (_progress == (Expanded ? 1 : 0)) return;
    const float step = Time::Delta() / _animDuration;
    PlaceItems(Expanded ? _progress + step : _progress - step);
}

void ItemsSlider::PlaceItems(float progress) {
    // Clamping makes the progress end at exactly 0 or 1, which the equality test in Update relies
    // on to stop.
    _progress = Clamp01(progress);
    for (std::size_t index = 0; index < _visiblePositions.size(); ++index) {
        _items[index]->SetAnchoredPosition(Lerp(_initPosition, _visiblePositions[index], _progress));
    }
}

}  // namespace ferrowind
