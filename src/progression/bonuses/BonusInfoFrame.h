#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "state/boosts/BoostTypes.h"

namespace ferrowind {

class Button;
class Graphic;
class Image;
class Label;

/// The time left of a bonus machine, on the HUD. It goes on looking while its node is hidden.
class BonusInfoFrame final : public Component {
public:
    /// "1:05:09", "04:59", or "--:--" when nothing is left.
    static std::string TimerText(std::int64_t secondsLeft);

    void Describe(Fields& fields) override;

    BONUSES BonusType() const { return _bonusType; }
    /// Pops its description up, in place of any other frame's.
    void ShowInfoBonus();

private:
    void Start() override;

    void CheckBonus();
    void OffDescription();

    BONUSES _bonusType = BONUSES::NONE;
    Ref<Button> _buttonInfo;
    Ref<Image> _fillImage;
    /// Shown while the bonus runs.
    std::vector<Ref<Node>> _iconActivBonus;
    Ref<Label> _timerText;
    Ref<Node> _infoPanel;
    Ref<Graphic> _icons;
    Ref<Graphic> texts;
    Sequence _sequence;
};

}  // namespace ferrowind
