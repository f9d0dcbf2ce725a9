#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace ferrowind {

/// A base for a scene's controller, which keeps the screen awake and hears the back key.
class CommonScene : public Component {
public:
    static void Quit() { Application::Quit(); }

protected:
    virtual void OnBackKey() = 0;

    void OnCreate() override { Application::keepScreenAwake = true; }

    void Update() override {
        if (Input::BackPressed()) OnBackKey();
    }
};

}  // namespace ferrowind
