#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/NamedEnum.h"

namespace ferrowind {

class GdprView;
class Node;

NAMED_ENUM(GdprState, WAITING_TO_ACCEPT = 0, ACCEPTED = 1, DECLINED = 2)

namespace GdprConstants {
/// The answer is kept for each version, so a new one asks the player again.
inline constexpr std::string_view GDPR_VERSION = "GDPR:0.0.1";
}  // namespace GdprConstants

/// Asks for the player's consent, and remembers the answer on this device.
class GdprService {
public:
    static GdprService& Instance();

    /// A stored value that means nothing counts as no answer.
    GdprState GetGdprState() const;
    void SetGdprState(GdprState state);

    /// Shows the view under `parent`, which must be on a canvas; with consent recorded, raises `Accepted` instead.
    void ShowGdpr(Node* parent);

    Event<> Accepted;
    Event<> Decline;

private:
    void Answer(GdprState state);

    Ref<GdprView> _gdprInstance;
};

}  // namespace ferrowind
