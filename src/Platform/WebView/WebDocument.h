#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorvala {

/// What can be read on a web page: its title and its blocks of plain text. Scripts, styles and pictures are left out.
struct WebDocument {
    struct Block {
        enum class Kind { Paragraph, Heading, Link };

        Kind Type = Kind::Paragraph;
        std::string Text;
        /// Where a link leads, as it is written.
        std::string Target;

        bool operator==(const Block&) const = default;
    };

    /// Takes any bytes, however malformed; a very long page is cut short.
    static WebDocument Parse(std::string_view html);

    std::string Title;
    std::vector<Block> Blocks;
};

}  // namespace Zorvala
