/*
 * Draws all quads of a frame with one shader and one indexed call. The constructor builds the
 * program, sets the blending and ties the vertex layout to its buffers, then leaves all of it
 * bound. Draw binds nothing itself and relies on that state, so other code must not leave another
 * program or vertex array bound. The shaders work in premultiplied colour, which lets normal and
 * additive quads share one blend function.
 */
#include "engine/render/gl/QuadBatch.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace ferrowind {
namespace {

// Colours are premultiplied here. The two inside vectors hold distances to the four edges, and any
// of them turns negative once a pixel is beyond its edge.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 clip;
layout(location = 5) in vec4 uvBounds;
layout(location = 6) in vec4 style;
layout(location = 7) in float cover;

out vec2 vUv;
out vec4 vColor;
out vec4 vInsideClip;
out vec4 vInsideUv;
flat out vec4 vOutline;
flat out vec4 vStyle;
flat out float vCover;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vInsideClip = vec4(position - clip.xy, clip.zw - position);
    vInsideUv = vec4(uv - uvBounds.xy, uvBounds.zw - uv);
    vOutline = vec4(outlineColor.rgb * outlineColor.a, outlineColor.a);
    vStyle = style;
    vCover = cover;
})";

// Both colours are worked out before one is chosen, because texture lookups that pick a mipmap
// need derivatives, which are undefined inside a branch that differs between pixels. A negative
// page marks a sprite as flat white, or the quad as no glyph. The limit on `pixel` keeps the fade
// inside the field: an outline of 0.2 allows 0.6, so it ends at a depth of -0.5, just above the
// lowest of -0.502. Scaling only alpha by the cover leaves the colour to be added while the
// background stays.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform lowp sampler2DArray sprites;
uniform mediump sampler2DArray glyphs;

in vec2 vUv;
in vec4 vColor;
in vec4 vInsideClip;
in vec4 vInsideUv;
flat in vec4 vOutline;
flat in vec4 vStyle;
flat in float vCover;
out vec4 result;

// Leans toward the larger mipmap, or art would be soft at every size between two levels.
const float kSharpening = -0.6;
const float kGlyphEdge = 128.0 / 255.0;
// Half the range over GlyphPage::kSpread of a page's side, and one part in root two for the two axes.
const float kGlyphSlope = 0.5 / 12.0 * 1024.0 * 0.7071;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

vec4 SpriteColor() {
    vec4 texel = texture(sprites, vec3(vUv, vStyle.x), kSharpening);
    texel = vStyle.x < 0.0 ? vec4(1.0) : texel;
    return vec4(mix(texel.rgb, vec3(dot(texel.rgb, kLuma)), vStyle.z), texel.a) * vColor;
}

vec4 GlyphColor() {
    float depth = texture(glyphs, vec3(vUv, vStyle.y)).r - kGlyphEdge;
    // From the coordinates, since the slope of the depth itself vanishes across a stem that is a pixel or two wide.
    float pixel = length(vec4(dFdx(vUv), dFdy(vUv))) * kGlyphSlope;
    // The smoothing must end within the field, or a tiny glyph would show its box.
    pixel = clamp(pixel, 0.001, 1.0 - 2.0 * vStyle.w);
    float face = clamp(depth / pixel + 0.5, 0.0, 1.0);
    float outline = vStyle.w > 0.0 ? clamp((depth + vStyle.w) / pixel + 0.5, 0.0, 1.0) : 0.0;
    return vColor * face + vOutline * outline * (1.0 - face * vColor.a);
}

void main() {
    vec4 sprite = SpriteColor();
    vec4 glyph = GlyphColor();
    vec4 color = vStyle.y < 0.0 ? sprite : glyph;
    bool outside = any(lessThan(min(vInsideClip, vInsideUv), vec4(0.0)));
    result = outside ? vec4(0.0) : vec4(color.rgb, color.a * vCover);
})";

struct VertexAttribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

using Vertex = QuadBatch::Vertex;

/// In the order of the shader's locations.
constexpr VertexAttribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(Vertex, position)},      {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}, {4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColor)},
    {4, GL_FLOAT, offsetof(Vertex, clip)},          {4, GL_FLOAT, offsetof(Vertex, uvBounds)},
    {4, GL_FLOAT, offsetof(Vertex, style)},         {1, GL_FLOAT, offsetof(Vertex, cover)},
};

// Corners follow the quad's outline, and the two triangles share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// A failed compile is not reported here: it makes the link fail, which BuildProgram checks.
// Deleting only marks the shader, which lives on until its program goes.
void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    // Deleted before the throw, since the destructor does not run for a QuadBatch whose
    // constructor failed.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver cannot run the game's shader: ") + reason.data());
}

}  // namespace

QuadBatch::QuadBatch() : _program(BuildProgram()) {
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "sprites"), kSpriteUnit);
    glUniform1i(glGetUniformLocation(_program, "glyphs"), kGlyphUnit);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, so it is added whole. With an alpha of 0 the
    // background is kept in full and the quad only adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Bound before the index buffer, because a vertex array records that binding as its own.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    for (GLuint location = 0; const auto& [count, type, offset] : kAttributes) {
        glEnableVertexAttribArray(location);
        // Each pointer remembers the vertex buffer bound now, so Draw can refill it without
        // setting the layout again. Byte colours are normalised, so 255 arrives as 1.0.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), std::bit_cast<void*>(offset));
    }
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

int QuadBatch::Draw(const std::vector<Vertex>& vertices) {
    const std::size_t quads = vertices.size() / 4;
    ReserveIndices(quads);
    // Fresh storage for each call, so the driver need not wait for a draw that still reads the old
    // vertices.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kQuadIndices.size()), GL_UNSIGNED_INT, nullptr);
    return 1;
}

void QuadBatch::ReserveIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    // Growing to a power of two keeps refills rare: 300 quads reserve 512, and nothing is sent
    // again until a frame has more. The indices depend only on a quad's number, so the third quad
    // is always 8, 9, 10, 8, 10, 11.
    _indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace ferrowind
