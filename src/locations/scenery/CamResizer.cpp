/*
 * Sets an orthographic camera's size from the screen's aspect and the current location.
 * WidthFactor finds the share of the base width in a table of aspect bands, and Fit turns it into
 * a view height, on creation and after each resize.
 */
#include "locations/scenery/CamResizer.h"

#include "engine/render/Camera.h"
#include "state/wallet/GameUtils.h"

namespace ferrowind {
namespace {

const ComponentTypes<CamResizer> kTypes;

struct AspectBand {
    float from;
    bool includesBound;
    float desert;
    float elsewhere;
};

// clang-format off
constexpr AspectBand kBands[] = {
    {1.8f,  true,  0.5f,  0.5f},
    {1.67f, true,  0.55f, 0.55f},
    {1.61f, true,  0.62f, 0.62f},
    {1.52f, false, 0.6f,  0.6f},
    {1.45f, true,  0.65f, 0.6f},
    {1.4f,  true,  0.7f,  0.65f},
};
constexpr AspectBand kSquattest = {0, true, 0.75f, 0.65f};
// clang-format on

const AspectBand& BandOf(float aspect) {
    // The first match wins, so the bands must stay sorted from the tallest down. An aspect of
    // exactly 1.52 misses the band that excludes its bound and takes the 1.45 one.
    for (const AspectBand& band : kBands) {
        if (aspect > band.from || (band.includesBound && aspect == band.from)) return band;
    }
    return kSquattest;
}

}  // namespace

float CamResizer::WidthFactor(float aspect, bool inDesert) {
    return inDesert ? BandOf(aspect).desert : BandOf(aspect).elsewhere;
}

void CamResizer::Describe(Fields& fields) {
    fields.Required("baseWidth", baseWidth);
}

void CamResizer::OnCreate() {
    Screen::OnResized.Add(this, [this] { Fit(); });
    Fit();
}

void CamResizer::Fit() {
    const Vec2 screen = Screen::Size();
    const float factor = WidthFactor(screen.y / screen.x, GameUtils::CurrentLocation == LOCATION_TYPE::DESERT);
    // The size is half the view's height, so the half width is multiplied by the aspect. With a
    // base width of 10 on a 1000 by 2000 screen, the factor 0.5 gives a half width of 5 and a size
    // of 10.
    Require<Camera>().SetOrthographicSize(baseWidth * factor / screen.x * screen.y);
}

}  // namespace ferrowind
