/*
 * Builds node trees from XML text and checks widgets, anchors, cloning, scene changes and error
 * messages. The fixture gives Layouts a source that answers addresses from memory, so a tag such
 * as Card is looked up as "Widget/Card". Components declare their fields by name, and the loader
 * fills them from attributes or throws a LayoutError. Build returns the root of the finished tree.
 */
#include "Engine/Layout/Layouts.h"

#include <gmock/gmock.h>

#include "Engine/Scene/Scenes.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

struct Tier {
    int Level = 0;
    // This method is enough to make a plain struct readable as a list element; it need not be a
    // component.
    void DeclareFields(Fields& fields) { fields.Required("level", Level); }
};

class LayoutSample : public Component {
public:
    // A missing required field is an error, while an optional one keeps its default. SpecialSample
    // inherits these declarations along with the fields.
    void DeclareFields(Fields& fields) override {
        fields.Required("label", Label);
        fields.Optional("tint", Tint);
        fields.Optional("targets", Targets);
        fields.Optional("tiers", Tiers);
    }

    std::string Label;
    Color Tint;
    std::vector<Ref<Node>> Targets;
    std::vector<Tier> Tiers;
};
ZORVALA_COMPONENT(LayoutSample);

class SpecialSample : public LayoutSample {};
ZORVALA_COMPONENT(SpecialSample);

class LayoutsTest : public WorldTest {
protected:
    LayoutsTest() {
        World::Get<Layouts>().SetSource([](const std::string& address) -> std::optional<std::string> {
            if (address == "Theme") return R"(<Theme><Colors red="#F00"/></Theme>)";
            // Loop and Pool contain each other, which the loader has to notice instead of
            // expanding them forever.
            if (address == "Widget/Loop") return "<Widget><Node><Pool/></Node></Widget>";
            if (address == "Widget/Pool") return "<Widget><Loop/></Widget>";
            if (address == "Scene/Empty") return "<Node/>";
            // No text for an address means that there is no such widget, which the loader reports
            // under the tag's name.
            if (address != "Widget/Card") return std::nullopt;
            // Attributes of Widget are its parameters with their defaults, used as $title. Slot
            // marks where the caller's children go, and "if" decides whether a node is built.
            return R"(<Widget title="none" badge="">
                        <LayoutSample label="[$title]" size="10">
                          <Node id="body"><Slot/></Node> <Node id="badge" if="$badge"/>
                        </LayoutSample>
                      </Widget>)";
        });
    }

    static Ref<Node> Build(const std::string& xml) { return World::Get<Layouts>().InstantiateText(xml); }
};

}  // namespace

TEST_F(LayoutsTest, WidgetsTakeParametersOverridesAndChildren) {
    const auto root = Build(R"(<Card id="card" title="Hi" tint="@red 0.5" size="30" targets="#card/body/*">
                                 <For n="1 2"><Node id="item$n"/><Field.tiers level="$n"/></For>
                               </Card>)");
    const auto card = root->GetComponent<LayoutSample>();
    EXPECT_EQ(card->Label, "[Hi]");
    // The number after the theme colour is its alpha.
    EXPECT_EQ(card->Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(root->Size(), (Vec2{30, 30}));
    EXPECT_THAT(card->Targets, testing::ElementsAre(root->Find("item1"), root->Find("item2")));
    ASSERT_EQ(card->Tiers.size(), 2u);
    EXPECT_EQ(card->Tiers[1].Level, 2);
    EXPECT_FALSE(root->Find("badge"));
}

TEST_F(LayoutsTest, AWidgetsRootTakesADerivedClassInPlaceOfItsOwnAndKeepsItsFields) {
    const auto root = Build(R"(<Card title="Hi"><With.SpecialSample tint="@red"/></Card>)");
    // The derived class replaces the widget's own component and is not added beside it.
    ASSERT_EQ(root->Components().size(), 1u);
    const auto card = root->GetComponent<SpecialSample>();
    ASSERT_TRUE(card);
    // The label comes from the widget and the tint from the With element.
    EXPECT_EQ(std::pair(card->Label, card->Tint), std::pair(std::string("[Hi]"), Color{1, 0, 0, 1}));
}

TEST_F(LayoutsTest, AnchoredRectanglesFollowTheirParent) {
    const auto root = Build(R"(<Node size="1000 2000">
                                 <Node id="bar" anchor="top-fill" height="100" margin="10 20 30 0"/>
                                 <Node id="corner" anchor="bottom-right" size="50" pos="-5 5"/>
                               </Node>)");
    // Resized after loading, so the children must be laid out again from their anchors.
    root->SetSize({600, 800});
    // The parent now spans -300 to 300 and -400 to 400. Margins of 10 left, 20 above and 30 right
    // leave X from -290 to 270 and a top at 380, with the height of 100 below it.
    EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{{-290, 280}, {270, 380}}));
    // The right edge is 300 - 5 and the bottom -400 + 5; the size of 50 gives the other two.
    EXPECT_EQ(root->Find("corner")->WorldRect(), (Rect{{245, -395}, {295, -345}}));
}

TEST_F(LayoutsTest, AClonePointsIntoItselfAndKeepsWhatLiesOutside) {
    const auto root = Build(R"(<Node id="outer">
                                 <LayoutSample id="row" label="" active="false" targets="#inner #other"><Node id="inner"/></LayoutSample>
                                 <Node id="other"/>
                               </Node>)");
    const auto copy = Clone(root->Find("row")->GetComponent<LayoutSample>(), root);
    // The row was inactive, but its copy runs.
    EXPECT_TRUE(copy->IsRunning());
    // The target inside the row now points to the copy's own child, while the one outside is still
    // the same node.
    EXPECT_THAT(copy->Targets, testing::ElementsAre(copy->GetNode()->Children()[0], root->Find("other")));
}

TEST_F(LayoutsTest, AFaultNamesItsPlaceAndLeavesNothingBehind) {
    // Messages name the line of the faulty tag in the caller's text. An unknown attribute on a
    // widget is reported there too, under the class of the widget's root.
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<LayoutSample/></Node>", "Inline.xml:2: LayoutSample needs the field 'label'"},
        {"<Node>\n\n<Card colour='x'/></Node>", "Inline.xml:3: LayoutSample has no field 'colour'"},
        {"<Card tint='loud'/>", "Inline.xml:1: field 'tint' needs a colour, not 'loud'"},
        {"<Card targets='#body'/>", "field 'targets' needs the #id"},
        {"<Node size='big'/>", "field 'size' needs a number"},
        {"<Card tint='@blue'/>", "the theme has no value @blue"},
        {"<Nonsense/>", "there is no component or widget 'Nonsense'"},
        {"<Loop/>", "contains itself"},
        {"<Node>\n<Node>", "Inline.xml:2"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<LayoutError>(testing::HasSubstr(message)));
    }
    // Nodes created before the fault was met must be gone as well.
    EXPECT_TRUE(World::Get<Scenes>().Roots().empty());
}

TEST_F(LayoutsTest, ASceneLoadSparesOnlyWhatIsKept) {
    const auto root = Build("<Node><Node id='kept'/></Node>");
    const auto kept = root->Find("kept");
    World::Get<Scenes>().KeepAcrossScenes(kept);
    World::Get<Scenes>().Load("Empty");
    // The kept node was a child of this root, so it has to survive the destruction of its parent.
    EXPECT_FALSE(root);
    EXPECT_TRUE(kept);
}

}  // namespace Zorvala
