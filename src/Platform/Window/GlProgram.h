#pragma once

#include "Base/Math.h"

namespace Zorvala {

struct DrawBatch;

/// The shader for batches with a given number of textures, with or without the colour effects.
/// It lives and dies with the OpenGL context that it was made in.
class GlProgram {
public:
    /// Throws when the driver refuses the shader.
    GlProgram(int textureCount, bool hasEffects);

    /// Tells OpenGL where the fields of a `Vertex` lie in the bound buffer.
    static void DescribeVertices();

    void Use(const DrawBatch& batch, Vec2 screenSize) const;

private:
    unsigned _program = 0;
    int _screenSize = -1;
    int _textureSizes = -1;
};

}  // namespace Zorvala
