#pragma once

#include <vector>

#include "Engine/Ui/Image.h"

namespace Zorvala {

/// Gives each frame the colour of the same index. Frames beyond the colours keep theirs.
inline void TintFrames(const std::vector<Ref<Image>>& frames, const std::vector<Color>& colors) {
    for (size_t i = 0; i < frames.size() && i < colors.size(); ++i) frames[i]->SetColor(colors[i]);
}

}  // namespace Zorvala
