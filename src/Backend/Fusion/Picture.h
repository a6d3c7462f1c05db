#pragma once

#include <string_view>

namespace Zorvala::Backend {

/// What a picture looks like on the whole. Every figure runs from 0 to 1; transparent pixels do not count.
struct Picture {
    /// The commonest hue among the colourful pixels, with red at 0.
    float Hue = 0;
    float Saturation = 0;
    float Brightness = 0;
    /// How much neighbouring pixels differ.
    float Busyness = 0;
    /// The width's share of width plus height.
    float Wideness = 0;

    /// Refuses the request unless the text is a PNG of moderate size in Base64.
    static Picture Measure(std::string_view base64Png);
};

}  // namespace Zorvala::Backend
