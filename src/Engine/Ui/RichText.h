#pragma once

#include "Base/Math.h"

#include <string>
#include <vector>

namespace Zorvala {

/// One character with the tags that apply to it.
struct RichCharacter {
    char32_t Code = 0;
    float Size = 0;
    std::optional<Color> Tint;
    bool Bold = false;
    /// 0 is left and 1 right.
    std::optional<float> Align;
    /// The least distance from the left edge.
    float Indent = 0;
    /// Which of the text's icons stands here in place of a character.
    std::optional<int> Icon;
};

/// Text with its tags read: `<color=#f80>` or a colour's name, `<size=28>` or `<size=200%>`, `<align=left>`,
/// `<indent=30>`, `<b>`, their closing forms, `<br>` and `<sprite name=star>`. Anything else is shown as written.
struct RichText {
    static RichText Parse(std::string_view markup, float fontSize);
    /// Reads no tags.
    static RichText Plain(std::string_view text, float fontSize);
    /// Makes a player's text safe to put inside markup.
    static std::string Escape(std::string_view text);

    std::vector<RichCharacter> Characters;
    /// The names of the sprites.
    std::vector<std::string> Icons;
};

}  // namespace Zorvala
