/*
 * Fits the HUD to the shape of the screen. The canvas gets a new reference size on each resize,
 * and the safe-area shift is applied once at the start. The facing rows and the offer are instead
 * measured again in every `LateUpdate`, so they follow content whose size changes while it is
 * shown.
 */
#include "ui/hud/ScreenFit.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Application.h"
#include "state/text/LetterCase.h"

namespace ferrowind {
namespace {

const ComponentTypes<CanvasResizer, SafeAreaTopResizer, FacingRows, OfferBerth> kTypes;

/// This family of phones has a notch, but reports no inset.
constexpr std::string_view kUnreportedNotchModel = "ane-";
constexpr float kUnreportedNotchShift = -85;

constexpr float kGapBetweenRows = 8;
/// An offer shrunk further would be hard to read, and goes under the row instead.
constexpr float kSmallestOfferBesideRow = 0.75f;

}  // namespace

Vec2 CanvasResizer::ReferenceSize(Vec2 screen) {
    // The width is fixed and only the height grows: a screen 20% taller in proportion than the
    // base gets 1.2 times the base height, while a squatter one keeps the base size.
    return {BaseCanvasWidth, BaseCanvasHeight * std::max(1.0f, screen.y / screen.x / BaseScreenRatio)};
}

void CanvasResizer::OnCreate() {
    Screen::OnResized.Add(this, [this] { Fit(); });
    Fit();
}

void CanvasResizer::Fit() {
    Require<Canvas>().SetReferenceSize(ReferenceSize(Screen::Size()));
}

float SafeAreaTopResizer::Shift(std::string_view deviceModel, float topInset) {
    const bool hidesNotch = ToLower(deviceModel).find(kUnreportedNotchModel) != std::string::npos;
    // An inset of 88 moves the node by -44. On the listed model the fixed shift applies whatever
    // inset is reported.
    return hidesNotch ? kUnreportedNotchShift : -topInset / 2;
}

void SafeAreaTopResizer::Start() {
    const LaunchOptions& device = Application::Options();
    // The shift is added to the current y, so applying it a second time would move the node twice;
    // x is set to 0.
    GetNode().SetAnchoredPosition({0, GetNode().AnchoredPosition().y + Shift(device.deviceModel, device.topInset)});
}

void FacingRows::Describe(Fields& fields) {
    fields.Required("_left", _left);
    fields.Required("_right", _right);
}

void FacingRows::LateUpdate() {
    const float room = _right->LocalPosition().x - _left->LocalPosition().x;
    // With 600 of room and rows 400 and 292 wide, 600 / 700 shrinks both to about 0.86. The cap of
    // 1 keeps them from growing.
    const float scale = std::min(1.0f, room / (_left->Size().x + kGapBetweenRows + _right->Size().x));
    _left->SetScale(scale);
    _right->SetScale(scale);
}

void OfferBerth::Describe(Fields& fields) {
    fields.Required("_berth", _berth);
    fields.Required("_left", _left);
    fields.Required("_right", _right);
    fields.Required("_offers", _offers);
}

void OfferBerth::Start() {
    // This must be read before `LateUpdate` first moves the berth, as it is the place to return
    // to.
    _underRow = _berth->AnchoredPosition();
}

void OfferBerth::LateUpdate() {
    if (_offers.empty()) return;
    const float scale = _berth->WorldScale().x;
    const Rect left = _left->WorldRect();
    const Rect right = _right->WorldRect();
    const float gap = kGapBetweenRows * scale;
    const float width = _offers.front()->Size().x * scale;
    // With a scale of 1, 384 free and an offer 400 wide, (384 - 16) / 400 = 0.92 fits beside the
    // row. With 300 free it is 0.71, below the limit, so the offer goes under the row at full
    // size.
    const float fit = std::min(1.0f, (right.min.x - left.max.x - 2 * gap) / width);
    const bool beside = fit >= kSmallestOfferBesideRow;
    _berth->SetAnchoredPosition(_underRow);
    if (beside) _berth->SetPosition({right.min.x - gap - width * fit / 2, (right.min.y + right.max.y) / 2});
    // The first offer's width sets the scale for all of them.
    for (Node* offer : _offers) offer->SetScale(beside ? fit : 1);
}

}  // namespace ferrowind
