/*
 * Builds one variant of the shader that draws batches, and feeds it. The constructor puts defines
 * for the number of textures, the effects and the fades before the common source, so that a
 * variant contains only the work it needs. DescribeVertices tells OpenGL how a Vertex is laid out,
 * and Use binds the textures of a batch and sets its uniforms before it is drawn. The attribute
 * table, the byte layout of Shading and the arithmetic in the shaders depend on each other and
 * must change together.
 */
#include "Platform/Window/GlProgram.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Platform/Window/OpenGl.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Zorvala {
namespace {

// Both shaders include these declarations, so that they agree on them. The line break at the start
// matters: it ends the last define of the prelude.
constexpr const char* kSharedSource = R"(
varying vec4 tint;
varying vec2 uv;
varying vec4 slotWeights;
varying vec2 glyph;
varying float mipBias;
#if EFFECTS
varying vec4 colourTurn;
varying vec3 light;
#endif
)";

// The position's x and y come already multiplied by w, which the division by w undoes: on a screen
// 800 wide, x = 400 with w = 1 lands at 0, the middle. The depth formula clips whatever has a w
// below 0.05. A slot of 4 or more means no texture and leaves all slot weights at 0. Hue counts
// 256 steps to a full turn, so 64 is 90 degrees, and 16 steps of sharpening select a mipmap one
// level finer.
constexpr const char* kVertexSource = R"(
attribute vec3 inPosition;
attribute vec3 inTexel;
attribute vec4 inTint;
attribute vec4 inStyle;
attribute vec4 inColouring;
attribute float inSharpen;
uniform vec2 screenSize;
uniform vec2 textureSizes[4];
const float nearPlane = 0.05;

void main() {
    float w = inPosition.z;
    gl_Position = vec4(inPosition.xy * 2.0 / screenSize - w, w - 2.0 * nearPlane, w);

    // A texture that is still loading has no size, and what uses it stays invisible.
    vec2 size = inStyle.x < 4.0 ? textureSizes[int(min(inStyle.x, 3.0))] : vec2(1.0);
    tint = size.x > 0.0 ? inTint : vec4(0.0);
    size = max(size, 1.0);
    uv = inTexel.xy / size;
    slotWeights = vec4(equal(vec4(inStyle.x), vec4(0.0, 1.0, 2.0, 3.0)));
    glyph = vec2(inStyle.y / 255.0, inStyle.z / 2.0);
    mipBias = -FINER_LEVELS - inSharpen / 16.0;
#if EFFECTS
    float hue = radians(inColouring.x * 360.0 / 256.0);
    colourTurn = vec4(cos(hue), sin(hue), inColouring.yz / 100.0);
    light = vec3(inStyle.w / 255.0, inTexel.z, inColouring.w / 255.0);
#endif
}
)";

// Without a slot the texel starts as opaque white, so the tint alone gives the colour. For glyphs
// the alpha is a distance that becomes coverage: with an edge of 0.2 and a steepness of 8, an
// alpha of 0.2 gives 0.5 and 0.2625 gives 1. Colours are premultiplied, which is why the effects
// clamp to the pixel's own white instead of 1. The hue turns about the grey axis, so greys keep
// their colour. A fade of length 20 lets through a quarter at 5 inside the edge; a length of 0
// cuts sharply.
constexpr const char* kFragmentSource = R"(
uniform sampler2D textures[4];
#if FADES
uniform vec4 fadeBox;
uniform vec4 fadeLengths;
uniform vec3 pixelMap;

// 1 inside the box, falling to 0 at each edge that fades.
float edgeFade() {
    vec2 point = (gl_FragCoord.xy - pixelMap.xy) * pixelMap.z;
    vec4 depth = vec4(point - fadeBox.xy, fadeBox.zw - point);
    vec4 shares = clamp(depth / max(fadeLengths, vec4(0.001)), 0.0, 1.0);
    return shares.x * shares.y * shares.z * shares.w;
}
#else
float edgeFade() {
    return 1.0;
}
#endif

vec4 fetch(vec2 at) {
    vec4 texel = vec4(1.0 - dot(slotWeights, vec4(1.0)));
#if TEXTURES > 0
    texel += slotWeights.x * texture2D(textures[0], at, mipBias);
#endif
#if TEXTURES > 1
    texel += slotWeights.y * texture2D(textures[1], at, mipBias);
#endif
#if TEXTURES > 2
    texel += slotWeights.z * texture2D(textures[2], at, mipBias);
#endif
#if TEXTURES > 3
    texel += slotWeights.w * texture2D(textures[3], at, mipBias);
#endif
    return glyph.x > 0.0 ? vec4(clamp((texel.a - glyph.x) * glyph.y + 0.5, 0.0, 1.0)) : texel;
}

#if EFFECTS
void main() {
    vec4 texel = fetch(uv);
    vec3 rgb = texel.rgb * tint.rgb;
    float alpha = texel.a * tint.a;
    float white = texel.a * max(tint.a, max(tint.r, max(tint.g, tint.b)));

    const vec3 greyAxis = vec3(0.57735);
    rgb = rgb * colourTurn.x + cross(greyAxis, rgb) * colourTurn.y + greyAxis * dot(greyAxis, rgb) * (1.0 - colourTurn.x);
    rgb = mix(vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), rgb, colourTurn.z) * colourTurn.w;
    rgb = mix(rgb, vec3(0.45, 0.95, 1.0) * white, light.z);
    float shine = 0.65 * (1.0 - smoothstep(0.5, 1.0, abs(light.y)));
    gl_FragColor = vec4(mix(clamp(rgb, 0.0, white), vec3(white), max(light.x, shine)), alpha) * edgeFade();
}
#else
void main() {
    gl_FragColor = fetch(uv) * tint * edgeFade();
}
#endif
)";

struct Attribute {
    const char* Name;
    GLint Count;
    GLenum Type;
    GLboolean Normalized;
    std::size_t Offset;
};

constexpr std::size_t kStyle = offsetof(Vertex, Style);
// The index of an entry is its attribute location, the same in every variant, so one vertex
// description fits them all. Only the tint is normalised, 255 arriving as 1; the other bytes
// arrive as 0 to 255 and are scaled in the shader. An entry reads consecutive members from its
// offset, so those that follow X, U, Slot and Hue must stay in the order the shader expects.
constexpr std::array<Attribute, 6> kAttributes{{
    {"inPosition", 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, X)},
    {"inTexel", 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, U)},
    {"inTint", 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, Tint)},
    {"inStyle", 4, GL_UNSIGNED_BYTE, GL_FALSE, kStyle + offsetof(Shading, Slot)},
    {"inColouring", 4, GL_UNSIGNED_BYTE, GL_FALSE, kStyle + offsetof(Shading, Hue)},
    {"inSharpen", 1, GL_UNSIGNED_BYTE, GL_FALSE, kStyle + offsetof(Shading, Sharpen)},
}};

/// Without the locale, in the shortest form that reads back the same.
std::string ShaderNumber(float value) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

// A compile error is not checked here: it makes the link fail, and Link reports it.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
    }
}

}  // namespace

GlProgram::GlProgram(int textureCount, bool hasEffects, bool fades) : _program(glCreateProgram()) {
    // The version has to come before everything else in the source, so the defines follow it.
    const std::string prelude = "#version 120\n#define TEXTURES " + std::to_string(textureCount) +
                                "\n#define EFFECTS " + (hasEffects ? "1" : "0") + "\n#define FADES " +
                                (fades ? "1" : "0") + "\n#define FINER_LEVELS " + ShaderNumber(Shading::kFinerLevels) +
                                kSharedSource;
    AttachShader(_program, GL_VERTEX_SHADER, prelude + kVertexSource);
    AttachShader(_program, GL_FRAGMENT_SHADER, prelude + kFragmentSource);
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        // Locations take effect at the next link, so they are bound before it.
        glBindAttribLocation(_program, i, kAttributes[i].Name);
    }
    Link(_program);

    constexpr std::array<GLint, DrawBatch::kMaxTextures> kUnits{0, 1, 2, 3};
    // Uniforms are set on the program in use. Sampler i reads texture unit i, which is where Use
    // binds slot i. A uniform that the variant leaves out gets the location -1.
    glUseProgram(_program);
    glUniform1iv(glGetUniformLocation(_program, "textures"), textureCount, kUnits.data());
    _screenSize = glGetUniformLocation(_program, "screenSize");
    _textureSizes = glGetUniformLocation(_program, "textureSizes");
    _fadeBox = glGetUniformLocation(_program, "fadeBox");
    _fadeLengths = glGetUniformLocation(_program, "fadeLengths");
    _pixelMap = glGetUniformLocation(_program, "pixelMap");
}

// The vertex buffer must be bound before this call, since each pointer remembers the buffer bound
// at that moment.
void GlProgram::DescribeVertices() {
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glEnableVertexAttribArray(i);
        // With a vertex buffer bound, the pointer is an offset into it.
        const void* offset = reinterpret_cast<const void*>(attribute.Offset);  // NOLINT(performance-no-int-to-ptr)
        glVertexAttribPointer(i, attribute.Count, attribute.Type, attribute.Normalized, sizeof(Vertex), offset);
    }
}

void GlProgram::Use(const DrawBatch& batch, Vec2 screenSize, float pixelsPerUnit, Vec2 origin) const {
    std::array<Vec2, DrawBatch::kMaxTextures> sizes{};
    for (int slot = 0; slot < batch.TextureCount; ++slot) {
        const Texture& texture = *batch.Textures[slot];
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        // A texture without an id passes a size of zero, by which the vertex shader makes its
        // vertices invisible.
        sizes[slot] = texture.Id() != 0 ? texture.Size() : Vec2{};
    }
    glUseProgram(_program);
    glUniform2f(_screenSize, screenSize.X, screenSize.Y);
    // Passes the sizes as one run of floats, which relies on Vec2 being just its X and Y.
    glUniform2fv(_textureSizes, DrawBatch::kMaxTextures, &sizes[0].X);
    // The variant without fades has no such uniform, and nothing below concerns it.
    if (_fadeBox < 0) return;
    const EdgeFade& fade = batch.Fade;
    glUniform4f(_fadeBox, fade.Box.Min.X, fade.Box.Min.Y, fade.Box.Max.X, fade.Box.Max.Y);
    // The order matches the distances in the shader: left and bottom from the box's minimum, right
    // and top from its maximum.
    glUniform4f(_fadeLengths, fade.Lengths.Left, fade.Lengths.Bottom, fade.Lengths.Right, fade.Lengths.Top);
    // Maps a pixel of the target back to screen units: with an origin of 10 and 2 pixels per unit,
    // pixel 210 is at 100.
    glUniform3f(_pixelMap, origin.X, origin.Y, 1 / pixelsPerUnit);
}

}  // namespace Zorvala
