#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

/// What an icon in flight owes the player. It is paid exactly once: on landing, or else when the icon's node, the scene
/// or the game ends.
///
///     auto& credit = GetNode().Add<PendingCredit>([tool] { AddBatch(tool); });
///     flight.OnComplete([&credit] { credit.Land(); });
class PendingCredit final : public Component {
public:
    /// Both actions capture values only. `whenCutShort` replaces `credit` where that needs the scene to go on.
    explicit PendingCredit(Action credit, Action whenCutShort = {});

    void Land();

private:
    void OnQuit() override { Pay(_whenCutShort); }
    void OnDestroy() override { Pay(_whenCutShort); }
    void Pay(const Action& payment);

    Action _credit;
    Action _whenCutShort;
    bool _paid = false;
};

}  // namespace ferrowind
