/*
 * Renders frames into an off-screen buffer and saves them as pictures; the constructor needs a
 * current OpenGL context and leaves its framebuffer bound for `Draw`.
 */
#include "platform/OffscreenView.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/Camera.h"

namespace ferrowind {

OffscreenView::OffscreenView() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
}

void OffscreenView::Shoot(const std::filesystem::path& file) {
    Draw();
    if (!_renderer.SaveScreenshot(file)) throw std::runtime_error("cannot write " + file.string());
}

int OffscreenView::Draw() {
    const glm::ivec2 size = Screen::WindowSize();
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    // Allocated anew at each draw, so a changed window size takes effect; the previous picture is
    // lost, so save it before the next draw.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    return _renderer.Render();
}

}  // namespace ferrowind
