/*
 * Turns HTML into a title and a flat list of text blocks in one pass, without building a tree.
 * Each round takes the text up to the next tag and then the tag itself. Inline tags let the text
 * go on gathering, while other tags close the current block and decide the type of the next. The
 * text is made readable only when its block closes, so that blanks are folded across inline tags
 * too.
 */
#include "Platform/WebView/WebDocument.h"

#include <algorithm>

#include "Base/Text.h"

namespace Zorvala {
namespace {

using Kind = WebDocument::Block::Kind;

constexpr size_t kMostBlocks = 400;
constexpr size_t kLongestBlock = 4000;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kInlineTags[] = {"b", "i", "u", "em", "strong", "span", "code", "small"};
constexpr std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                           {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

/// Undoes the entities and folds each run of blanks into one.
std::string Readable(std::string_view raw) {
    std::string text;
    while (!raw.empty() && text.size() < kLongestBlock) {
        // What an entity yields is not read again, so "&amp;lt;" becomes "&lt;" and not "<". An
        // ampersand that starts no listed entity is kept as it is.
        const auto entity =
            std::ranges::find_if(kEntities, [&](const auto& each) { return raw.starts_with(each.first); });
        const bool isEntity = entity != std::end(kEntities);
        const char next = isEntity ? entity->second : raw.front();
        raw.remove_prefix(isEntity ? entity->first.size() : 1);
        if (kBlanks.find(next) == kBlanks.npos) {
            text += next;
        } else if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

std::string HrefOf(std::string_view tag) {
    constexpr std::string_view kName = "href=";
    // The name is sought in a lower-cased copy, but the address is cut from the tag as written,
    // since paths may depend on case.
    const size_t start = ToLower(tag).find(kName);
    if (start == tag.npos || start + kName.size() >= tag.size()) return "";
    const char quote = tag[start + kName.size()];
    const std::string_view rest = tag.substr(start + kName.size() + 1);
    return Readable(rest.substr(0, rest.find(quote)));
}

}  // namespace

WebDocument WebDocument::Parse(std::string_view html) {
    const std::string lower = ToLower(html);
    WebDocument document;
    Block block;
    // The end itself is a valid position: after a page that ends in an inline tag, one more round
    // with no text and no tag closes the last block.
    for (size_t at = 0; at <= html.size() && document.Blocks.size() < kMostBlocks;) {
        const size_t open = std::min(html.find('<', at), html.size());
        const size_t close = std::min(html.find('>', open), html.size());
        block.Text += html.substr(at, open - at);
        at = close + 1;

        const std::string_view tag = open < close ? html.substr(open + 1, close - open - 1) : "";
        const std::string name = ToLower(tag.substr(0, tag.find_first_of(kBlanks)));
        const std::string_view bareName = std::string_view(name).substr(name.starts_with('/') ? 1 : 0);
        // Past the end there is no further round, so the block is closed even if the unfinished
        // tag is an inline one.
        if (at <= html.size() && std::ranges::count(kInlineTags, bareName) > 0) continue;

        block.Text = Readable(block.Text);
        if (name == "/title") {
            document.Title = block.Text;
        } else if (!block.Text.empty()) {
            document.Blocks.push_back(block);
        }
        block = {};
        // Jumps to the closing tag, because a "<" within a script or style would be taken for a
        // tag. Without a closing tag the rest of the page is skipped.
        if (name == "script" || name == "style") at = std::min(lower.find("</" + name, at), html.size());
        if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') block.Type = Kind::Heading;
        if (name == "li") block.Text = "• ";
        if (name == "a") block = {Kind::Link, "", HrefOf(tag)};
    }
    return document;
}

}  // namespace Zorvala
