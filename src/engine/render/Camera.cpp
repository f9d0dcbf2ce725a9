#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace ferrowind {
namespace {

const ComponentTypes<Camera> kTypes;

constexpr float kNarrowestAspect = 9.0f / 21;
constexpr float kWidestAspect = 3.0f / 4;

Vec2 windowSize = kReferenceCanvasSize;
std::vector<Ref<Camera>> cameras;

}  // namespace

void Screen::SetWindowSize(Vec2 pixels) {
    pixels = glm::max(pixels, 1.0f);
    if (pixels == windowSize) return;
    windowSize = pixels;
    Canvas::FitAll();
    OnResized();
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

Rect Screen::Viewport() {
    const Vec2 corner = glm::floor((windowSize - Size()) * 0.5f);
    return {corner, corner + Size()};
}

Vec2 Screen::Size() {
    const Vec2 largest{windowSize.y * kWidestAspect, windowSize.x / kNarrowestAspect};
    return glm::min(windowSize, glm::round(largest));
}

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographicSize", _orthographicSize);
    fields.Optional("background", _background);
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(cameras, [](Camera* camera) { return camera && camera->Running(); });
    return found == cameras.end() ? nullptr : found->Get();
}

Rect Camera::View() {
    const Camera* camera = Main();
    const float height = 2 * (camera ? camera->_orthographicSize : kDefaultSize);
    const Vec2 screen = Screen::Size();
    return Rect::Around(camera ? camera->GetNode().Position() : Vec2{}, {height * screen.x / screen.y, height});
}

Vec2 Camera::WindowToWorld(Vec2 pixel) {
    const Rect viewport = Screen::Viewport();
    const Vec2 fraction = (pixel - viewport.min) / viewport.Size();
    return View().At({fraction.x, 1 - fraction.y});
}

Vec2 Camera::WorldToWindow(Vec2 position) {
    const Rect view = View();
    const Vec2 fraction = (position - view.min) / view.Size();
    return Screen::Viewport().At({fraction.x, 1 - fraction.y});
}

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = size;
    Canvas::FitAll();
}

bool Camera::DrawsLayer(int layer) const {
    return std::ranges::find(_hiddenLayers, layer) == _hiddenLayers.end();
}

void Camera::SetLayerDrawn(int layer, bool drawn) {
    std::erase(_hiddenLayers, layer);
    if (!drawn) _hiddenLayers.push_back(layer);
}

void Camera::OnEnable() {
    std::erase_if(cameras, [this](Camera* camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
    Canvas::FitAll();
}

}  // namespace ferrowind
