#pragma once

#include "core/Context.h"
#include "core/save/DataHelper.h"
#include "support/EngineTest.h"

namespace ferrowind {

/// A running engine with a context on a fresh save. No store of the game is loaded.
class SaveTest : public EngineTest {
protected:
    SaveTest() { MakeContext(); }

    static DataHelper& Save() { return *Context::DataHelper; }

    /// Quits in good order and starts again on the same save.
    void RestartOnSameSave() {
        RestartEngine();
        MakeContext();
    }

    static Node& MakeContext() {
        return Make(R"(<node name="context"><Context/><TycoonDataHelper/><SavingHalper/><DelayedCallback/>
            <AudioMixerController/><MusicPlayer/><SoundPlayer/><AudioHelper/><AdsHelper/><AnimationSource/></node>)");
    }
};

}  // namespace ferrowind
