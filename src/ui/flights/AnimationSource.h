#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/pool/SceneObjectPool.h"
#include "engine/scene/Component.h"
#include "ui/flights/AnimatingTemplates.h"
#include "ui/flights/Flight.h"

namespace ferrowind {

/// Flies reward icons across the screen. It is `Context::AnimationSource` and outlives every scene; its icons do not.
/// For a flight to the HUD, with the pulse and the roll at its end, see `FlyReward`.
class AnimationSource final : public Component {
public:
    ~AnimationSource() override;

    void Describe(Fields& fields) override { fields.Optional("_maxAmount", _maxAmount); }

    /// Without a target, or a scene with a dialog pool, nothing flies and the flight arrives at once.
    void AnimateObject(Node* target, const Flight& flight);
    void AnimateObject(std::string_view targetTag, const Flight& flight);

    /// A springy pop around the target's present scale.
    static void AnimateMapButton(Node& target, Action onComplete = {}, float delay = 0);
    /// At most six quick pulses. A negative delay is the length of a usual flight.
    static void CommonPulseAnimation(Node* target, int loops, float delay);

    const AnimatingTemplates& Templates() const { return *_templates; }

    void InitPool();
    /// Destroys the icons that have landed.
    void ClearPool();

private:
    void OnCreate() override;
    void Start() override;

    Node& MakeIcon(const Flight& flight, Node& parent, Vec2 size);
    void Launch(const Flight& flight, Node& target, int index, int count);
    /// The last icon of a flight carries its arrival, unless every icon reports its own.
    void InitializeItemCallback(Node& icon, const Flight& flight, int index, int count);
    /// Runs the icon's arrival, if it still has one, and forgets it.
    void InvokeItemCallback(const Node& icon);
    void ForgetItemCallback(const Node& icon);

    Setup<AnimatingTemplates> _templates;
    int _maxAmount = 40;
    Ref<Node> _mainCanvas;
    std::optional<SceneObjectPool> _objectsPool;
    /// By icon. An icon that went with its scene leaves a dead entry, dropped at the next registration.
    std::vector<std::pair<Ref<Node>, Action>> _callBacks;
};

}  // namespace ferrowind
