/*
 * Checks how a text is parsed, laid out and drawn. Label builds a text component from attributes
 * and then sets its value from code, and Shown turns the resulting layout back into a string that
 * can be compared, line breaks included. The layout is read straight after a change of text or
 * node size, with no frame in between. One test parses markup without a node, and the last one
 * looks at the vertices in the renderer's draw list.
 */
#include "Engine/Ui/Text.h"

#include "Base/Text.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Renderer.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class TextTest : public DisplayTest {
protected:
    // The value goes in through SetText rather than the XML, so the tests can use angle brackets
    // without escaping them for the layout parser.
    static Ref<Text> Label(const std::string& attributes, const std::string& value) {
        const Ref<Text> text = Show("<Text " + attributes + "/>")->GetComponentInChildren<Text>();
        text->SetText(value);
        return text;
    }

    /// The characters as placed, with a bar between lines.
    static std::string Shown(const Ref<Text>& text) {
        std::u32string shown;
        std::optional<float> baseline;
        for (const PlacedCharacter& character : text->Layout().Characters()) {
            // A new line is recognised by a change of baseline. The optional is empty for the
            // first character, so no bar comes before it.
            if (baseline && *baseline != character.Pen.Y) shown += U'|';
            baseline = character.Pen.Y;
            shown += character.Style.Code;
        }
        return EncodeUtf8(shown);
    }
};

TEST_F(TextTest, ReadsTagsAndShowsWhatIsNoTag) {
    const RichText rich = RichText::Parse("a<color=red>b<size=200%><color=#00FF00>c</color>d</size></color>e", 30);
    ASSERT_EQ(rich.Characters.size(), 5u);
    EXPECT_EQ(rich.Characters[2].Tint, Color::Rgb(0x00FF00));
    // Closing the inner colour brings back the outer red, and 200% of the base size 30 is 60 until
    // the size tag closes.
    EXPECT_EQ(rich.Characters[3].Tint, rich.Characters[1].Tint);
    EXPECT_EQ(rich.Characters[3].Size, 60);
    EXPECT_EQ(rich.Characters[4].Size, 30);
    EXPECT_FALSE(rich.Characters[4].Tint);

    // Malformed or unknown tags stay visible exactly as they were typed.
    for (const char* literal : {"1 < 2 > 0", "<size=-4>x", "<color=mauve>x", "<b", "<>"}) {
        EXPECT_EQ(Shown(Label("", literal)), literal);
    }
    // The sprite counts as one character, and so does the accented letter.
    EXPECT_EQ(Label("", "<sprite name=badge_alert>é")->CharacterCount(), 2);
}

TEST_F(TextTest, NeverReadsAPlayersTextAsMarkup) {
    const std::string name = "<size=900>Bo<b>";
    EXPECT_EQ(Shown(Label(R"(plain="true")", name)), name);
    // Escaping covers the name alone: the bold tags around it are still read as markup, while the
    // one inside it is shown.
    EXPECT_EQ(Shown(Label("", "<b>" + RichText::Escape(name) + "</b>")), name);
}

TEST_F(TextTest, WrapsThenShrinksThenCuts) {
    const Ref<Text> text = Label(R"(size="220 100" fontSize="40" wrap="true")", "Roll the machine");
    EXPECT_EQ(Shown(text), "Roll the |machine");
    EXPECT_EQ(text->Layout().Scale(), 1);

    // Without a space there is nowhere to wrap, so the text has to shrink to stay on its one line.
    text->SetText("1,234,567,890");
    EXPECT_EQ(Shown(text), "1,234,567,890");
    EXPECT_LT(text->Layout().Scale(), 1);

    text->SetText(Join(std::vector<std::string>(40, "capsule"), " "));
    EXPECT_TRUE(Shown(text).ends_with("…"));
    // Shrinking ends at half size; what still doesn't fit in the four lines is cut and marked with
    // an ellipsis.
    EXPECT_EQ(text->Layout().Scale(), 0.5f);
    EXPECT_LE(text->Layout().Size().X, 221);
    EXPECT_EQ(text->Layout().LineCount(), 4);

    text->GetNode()->SetSize({1, 1});
    EXPECT_EQ(Shown(text), "…");
}

TEST_F(TextTest, FitsItsOwnPreferredSize) {
    const Ref<Text> text = Label(R"(wrap="true")", "A new Drovalin is waiting for you by the machine!");
    // A width of 0 means no limit and gives one line. It comes again at the end, after wrapped
    // sizes, to show that they leave no trace.
    for (const float maxWidth : {0.0f, 300.0f, 411.3f, 0.0f}) {
        text->GetNode()->SetSize(text->PreferredSize(maxWidth));
        EXPECT_EQ(text->Layout().Scale(), 1) << maxWidth;
        EXPECT_EQ(text->Layout().LineCount() > 1, maxWidth > 0);
    }
}

TEST_F(TextTest, FindsEachCaretPlaceAgain) {
    const Ref<Text> text = Label(R"(size="200 400" wrap="true" align="top-left")", "one two three four");
    // The end is included because there is one more caret place than there are characters. The
    // small shift keeps the probe off the exact caret point.
    for (int index = 0; index <= text->CharacterCount(); ++index) {
        EXPECT_EQ(text->Layout().CaretIndexAt(text->Layout().CaretPosition(index) + Vec2{1, 3}), index);
    }
}

TEST_F(TextTest, TypesOutWithoutMovingTheLetters) {
    const Ref<Text> text = Label(R"(outline="none")", "<color=red>ab</color>cd");
    const auto drawn = [] { return World::Get<Renderer>().BuildDrawList().Vertices(); };
    const float left = drawn().front().X;
    text->SetVisibleCharacters(2);
    // With the outline off, a letter is one quad of four vertices, so two letters make eight. The
    // first must keep the X it had when all four were drawn.
    EXPECT_EQ(drawn().size(), 2u * 4);
    EXPECT_EQ(drawn().front().X, left);
}

}  // namespace
}  // namespace Zorvala
