#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ferrowind {

class Graphic;

/// A short pop-up over a place or a bonus machine. Its node is active in the file, and hides itself at the start.
class InfoPanelOnPlace final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Appears, bounces and fades away.
    void Play();

private:
    void Start() override;

    void JoinFades(float alpha, float seconds) const;

    std::vector<Ref<Graphic>> _icons;
    std::vector<Ref<Graphic>> texts;
    Sequence _sequence;
    float _positionY = 0;
};

}  // namespace ferrowind
