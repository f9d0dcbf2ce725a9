/*
 * Writes the version label and moves on to the next scene, from a timer or when SetReadyToStart is
 * called.
 */
#include "core/startup/LogoController.h"

#include <fmt/format.h>

#include "core/consent/GdprService.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

namespace ferrowind {
namespace {

const ComponentTypes<LogoController> kTypes;

constexpr float kLogoSeconds = 1.5f;

}  // namespace

void LogoController::Describe(Fields& fields) {
    fields.Required("_versionText", _versionText);
    fields.Optional("_bundleVersion", _bundleVersion);
    fields.Optional("IsPreloader", IsPreloader);
}

void LogoController::Start() {
    // Without consent the timer still fires, but LoadMainSceneAsync then does nothing and the
    // title stays until SetReadyToStart.
    if (GdprService::Instance().GetGdprState() != GdprState::ACCEPTED) readyToStart = false;
    _versionText->SetText(fmt::format("V.{}({})", Application::Version(), _bundleVersion));
    if (IsPreloader) return LoadMainSceneAsync();
    After(kLogoSeconds, [this] { LoadMainSceneAsync(); });
}

void LogoController::SetReadyToStart() {
    // A logo timer still pending would otherwise ask for the scene a second time.
    CancelTimers();
    readyToStart = true;
    LoadMainSceneAsync();
}

void LogoController::LoadMainSceneAsync() const {
    if (IsPreloader) return Scene::Load(LOADER_SCENE);
    if (readyToStart) Scene::Load(DESERT_SCENE);
}

}  // namespace ferrowind
