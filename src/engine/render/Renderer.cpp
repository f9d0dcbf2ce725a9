/*
 * Draws the painter's quads with OpenGL. `Render` has the scene painted, readies the atlas and the
 * glyph texture for the list, turns each quad into four vertices, clears the frame and hands the
 * vertices to the batch.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/gl/GlyphTexture.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/SpriteAtlas.h"

namespace ferrowind {
namespace {

constexpr Color kBarColor = Color::Hex(0x151021);
// For quads without a sprite: wider than 0 to 1 on every side, so their own coordinates lie well
// inside.
constexpr Rect kAnyUv{{-1, -1}, {2, 2}};

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BeginFrame(const Color& background) {
    const Rect viewport = Screen::Viewport();
    // The viewport's y runs down from the window's top, while OpenGL counts up from the bottom. In
    // a window 1000 high, a viewport that ends at 950 starts at 50.
    const glm::ivec2 corner{viewport.min.x, Screen::WindowSize().y - viewport.max.y};
    const glm::ivec2 size = viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // `glClear` ignores the viewport but obeys the scissor. The bars are therefore cleared with
    // the scissor test off, and the background with it on.
    if (viewport.Size() != Screen::WindowSize()) Clear(kBarColor);
    glEnable(GL_SCISSOR_TEST);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Resources {
    void AppendVertices(const Quad& quad, const Rect& view);

    Painter painter;
    QuadBatch batch;
    SpriteAtlas sprites{QuadBatch::kSpriteUnit};
    GlyphTexture glyphs{QuadBatch::kGlyphUnit};
    std::vector<QuadBatch::Vertex> vertices;
};

void Renderer::Resources::AppendVertices(const Quad& quad, const Rect& view) {
    // Maps the view to -1..1 on both axes: in a view from 0 to 10, 7.5 becomes (7.5 - 5) × 0.2 =
    // 0.5.
    const auto project = [centre = view.Centre(), scale = 2.0f / view.Size()](Vec2 at) {
        return (at - centre) * scale;
    };
    QuadBatch::Vertex vertex{
        .outlineColor = quad.outlineColor,
        .clip = {project(quad.clip.min), project(quad.clip.max)},
        .uvBounds = kAnyUv,
        .style = {.greyscale = quad.greyscale, .outlineWidth = quad.outlineWidth},
        .cover = quad.additive ? 0.0f : 1.0f,
    };
    Rect source = kWholeSprite;
    if (quad.glyphs) vertex.style.glyphPage = static_cast<float>(glyphs.IndexOf(quad.glyphs));
    if (quad.sprite) {
        const SpriteAtlas::Place& place = sprites.PlaceOf(quad.sprite);
        // A sprite with nothing stored adds no vertices.
        if (place.stored == Rect{}) return;
        vertex.style.spritePage = static_cast<float>(place.page);
        vertex.uvBounds = place.stored;
        source = place.whole;
    }
    for (const Corner& corner : quad.corners) {
        vertex.position = project(corner.position);
        vertex.uv = source.At(corner.uv);
        vertex.color = corner.color;
        vertices.push_back(vertex);
    }
}

Renderer::Renderer() : _resources(std::make_unique<Resources>()) {}

// Defined here because `unique_ptr` needs the complete `Resources` to delete it.
Renderer::~Renderer() = default;

int Renderer::Render() {
    Resources& resources = *_resources;
    const DrawList& list = resources.painter.Paint();
    // Both must see the list before `AppendVertices` asks them for places and page numbers.
    resources.sprites.Prepare(list);
    resources.glyphs.Prepare(list);
    resources.vertices.clear();
    for (const Quad& quad : list.quads) resources.AppendVertices(quad, list.view);
    BeginFrame(list.background);
    return resources.batch.Draw(resources.vertices);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    constexpr int kChannels = sizeof(Rgba);
    const glm::ivec2 size = Screen::WindowSize();
    std::vector<Rgba> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first and a PNG begins with the top one. The setting is global
    // to the library and stays on for later writes.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels) != 0;
}

}  // namespace ferrowind
