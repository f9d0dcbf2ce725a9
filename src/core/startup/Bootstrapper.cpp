#include "core/PlayerState.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// Loads every store of the game, once a run. It must be created after the save store.
class Bootstrapper final : public Component {
private:
    void OnCreate() override {
        if (loaded) return GetNode().Destroy();
        loaded = this;
        GetNode().KeepAcrossScenes();
        PlayerState::InitializeGame();
    }

    /// The one that did the loading.
    static inline Ref<Bootstrapper> loaded;
};

namespace {
const ComponentTypes<Bootstrapper> kTypes;
}  // namespace

}  // namespace ferrowind
