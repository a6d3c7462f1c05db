#pragma once

#include "Base/Math.h"

namespace Zorvala {

struct DrawBatch;

/// The shader for batches with a given number of textures, with or without the colour effects and an edge fade.
/// It lives and dies with the OpenGL context that it was made in.
class GlProgram {
public:
    /// Throws when the driver refuses the shader.
    GlProgram(int textureCount, bool hasEffects, bool fades);

    /// Tells OpenGL where the fields of a `Vertex` lie in the bound buffer.
    static void DescribeVertices();

    /// `pixelsPerUnit` and `origin`, the viewport's lower left corner in pixels, place the fade's box.
    void Use(const DrawBatch& batch, Vec2 screenSize, float pixelsPerUnit, Vec2 origin) const;

private:
    unsigned _program = 0;
    int _screenSize = -1;
    int _textureSizes = -1;
    int _fadeBox = -1;
    int _fadeLengths = -1;
    int _pixelMap = -1;
};

}  // namespace Zorvala
