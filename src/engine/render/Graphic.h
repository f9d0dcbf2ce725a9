#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// A component that draws something in a tint.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("color", _color);
        fields.Optional("greyscale", _greyscale);
    }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// From 0, full colour, to 1.
    float Greyscale() const { return _greyscale; }
    void SetGreyscale(float amount) { _greyscale = amount; }

private:
    Color _color;
    float _greyscale = 0;
};

}  // namespace ferrowind
