/*
 * Decides whether the consent view has to be shown, and turns its button events into a stored
 * answer and an event of its own. Recorded consent skips the view; a recorded refusal does not, so
 * the next request asks again. Callers should subscribe before asking, since acceptance may be
 * raised during the call itself.
 */
#include "core/consent/GdprService.h"

#include <stdexcept>

#include "core/consent/GdprView.h"
#include "engine/content/Preferences.h"
#include "engine/content/Template.h"
#include "engine/render/Canvas.h"

namespace ferrowind {
namespace {

// With the present version the key is "GdprService.GDPR:0.0.1"; changing the version leaves the
// old answer stored but unread.
std::string AnswerKey() {
    return "GdprService." + std::string(GdprConstants::GDPR_VERSION);
}

}  // namespace

GdprService& GdprService::Instance() {
    static GdprService instance;
    return instance;
}

GdprState GdprService::GetGdprState() const {
    return EnumFrom<GdprState>(Preferences::GetInt(AnswerKey())).value_or(GdprState::WAITING_TO_ACCEPT);
}

void GdprService::SetGdprState(GdprState state) {
    Preferences::SetInt(AnswerKey(), EnumValue(state));
}

void GdprService::ShowGdpr(Node* parent) {
    if (!parent) throw std::invalid_argument("GDPR parent can't be null, check it.");
    if (!parent->GetInParents<Canvas>()) throw std::invalid_argument("GDPR parent must be on a Canvas, check it.");
    if (GetGdprState() == GdprState::ACCEPTED) return Accepted();

    _gdprInstance = Instantiate<GdprView>(Template("startup/GDPR"), parent);
    _gdprInstance->Gdpr().Accepted.Add(kUnowned, [this] { Answer(GdprState::ACCEPTED); });
    _gdprInstance->Gdpr().Decline.Add(kUnowned, [this] { Answer(GdprState::DECLINED); });
}

// The answer is stored before the event is raised, so a listener that reads the state already sees
// it.
void GdprService::Answer(GdprState state) {
    _gdprInstance->CloseGdpr();
    SetGdprState(state);
    state == GdprState::ACCEPTED ? Accepted() : Decline();
}

}  // namespace ferrowind
