#pragma once

#include "engine/scene/Component.h"

namespace ferrowind {

class Label;

/// Shows the version on the title screen, and leaves for the first location once the player has consented.
class LogoController final : public Component {
public:
    static constexpr char DESERT_SCENE[] = "desert";
    static constexpr char LOADER_SCENE[] = "Loader";

    void Describe(Fields& fields) override;

    /// Consent is settled: leaves at once.
    void SetReadyToStart();

private:
    void Start() override;
    void LoadMainSceneAsync() const;

    Ref<Label> _versionText;
    int _bundleVersion = 0;
    /// A preloader goes straight on to the loader scene, whatever the consent.
    bool IsPreloader = false;
    bool readyToStart = true;
};

}  // namespace ferrowind
