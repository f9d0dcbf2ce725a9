#pragma once

#include <filesystem>
#include <memory>

namespace ferrowind {

/// Draws the scene with OpenGL ES 3.0. A context must be current for as long as it lives.
class Renderer {
public:
    /// Throws when the context cannot run the shaders.
    Renderer();
    ~Renderer();

    /// Draws the scene as it is now into the bound framebuffer, whose size is `Screen::WindowSize()`. Gives the number
    /// of draw calls that it took.
    int Render();

    /// Writes what `Render` last drew as a PNG; call it before the buffers are swapped. False when it could not.
    [[nodiscard]] bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct Resources;

    std::unique_ptr<Resources> _resources;
};

}  // namespace ferrowind
