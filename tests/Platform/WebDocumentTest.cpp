/*
 * Parses one small page into its title and blocks, then parses each shorter beginning of the same
 * page.
 */
#include "Platform/WebView/WebDocument.h"

#include <gtest/gtest.h>

namespace Zorvala {

TEST(WebDocument, KeepsWhatCanBeReadAndSurvivesEveryTruncation) {
    using Kind = WebDocument::Block::Kind;
    // The tags of the script differ in case, its a<b must not open a tag, the paragraph is never
    // closed, and an entity stands inside the link's address.
    const std::string html =
        "<html><title>Help</title><SCRIPT>if (a<b) x()</script><h2>Fish &amp; chips</h2>"
        "<p>Very\n  <b>good</b>.<a href='/more?a&amp;b'>More</a> The end";
    const WebDocument document = WebDocument::Parse(html);
    EXPECT_EQ(document.Title, "Help");
    const std::vector<WebDocument::Block> expected = {{Kind::Heading, "Fish & chips"},
                                                      {Kind::Paragraph, "Very good."},
                                                      {Kind::Link, "More", "/more?a&b"},
                                                      {Kind::Paragraph, "The end"}};
    EXPECT_EQ(document.Blocks, expected);

    // The cuts fall inside tags, entities and attributes as well; each must still parse and give
    // no more than the four blocks of the whole page.
    for (size_t length = 0; length < html.size(); ++length) {
        EXPECT_LE(WebDocument::Parse(html.substr(0, length)).Blocks.size(), expected.size());
    }
}

}  // namespace Zorvala
