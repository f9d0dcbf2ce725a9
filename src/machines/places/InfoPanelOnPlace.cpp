/*
 * Plays a small panel that fades in, bobs around its resting height and fades out. Start records
 * that height and hides the node, so it has to run before the first Play, which builds one
 * sequence that ends by hiding the node again.
 */
#include "machines/places/InfoPanelOnPlace.h"

#include "engine/render/Graphic.h"
#include "engine/tween/Tweens.h"

namespace ferrowind {
namespace {

const ComponentTypes<InfoPanelOnPlace> kTypes;

constexpr float kAppearSeconds = 0.01f;
constexpr float kBounces[] = {0.05f, -0.05f, 0.05f, -0.05f, 0};
constexpr float kBounceSeconds = 0.15f;
constexpr float kFadeSeconds = 1;

}  // namespace

void InfoPanelOnPlace::Describe(Fields& fields) {
    fields.Required("_icons", _icons);
    fields.Required("texts", texts);
}

void InfoPanelOnPlace::Start() {
    _positionY = GetNode().Position().y;
    GetNode().SetActive(false);
}

void InfoPanelOnPlace::Play() {
    // Without this, a second Play would leave two sequences moving the same node.
    _sequence.Kill();
    GetNode().SetActive(true);
    _sequence = Sequence(this);
    JoinFades(1, kAppearSeconds);
    // Heights are measured from `_positionY`, not from the current one, so an interrupted bounce
    // causes no drift. The last offset, 0, brings the panel back to rest.
    for (const float bounce : kBounces) _sequence.Append(Tweens::MoveY(GetNode(), _positionY + bounce, kBounceSeconds));
    _sequence.AppendInterval(kFadeSeconds);
    JoinFades(0, kFadeSeconds);
    _sequence.OnComplete([this] { GetNode().SetActive(false); });
}

void InfoPanelOnPlace::JoinFades(float alpha, float seconds) const {
    for (Graphic* icon : _icons) _sequence.Join(Tweens::Fade(*icon, alpha, seconds));
    for (Graphic* text : texts) _sequence.Join(Tweens::Fade(*text, alpha, seconds));
}

}  // namespace ferrowind
