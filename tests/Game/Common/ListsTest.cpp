/*
 * Runs the recycling lists, grids, category grids and the prefab pool on plain integers. A helper
 * puts a list with one NumberView template on a canvas, the test sets data, and a frame or some
 * seconds let it lay out before offsets, cells and views are read. Most sizes are multiples of
 * 100, so the expected counts follow from dividing the viewport by the item. Input goes through
 * touches, drags and wheel events, and the data selector at the end is tested without any canvas.
 */
#include "Game/Common/Lists/ImageScrollListView.h"
#include "Game/Common/Lists/SimpleDataSelector.h"
#include "Game/Common/Lists/VantorCategoryGridListView.h"
#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"
#include "Support/TouchTest.h"

namespace Zorvala {
namespace {

using Number = ImageModel<int>;

struct NumberView : ImageScrollListItemView<Number> {};
struct NumberList : ImageScrollListView<Number, NumberView> {};
struct NumberGrid : VantorGridListView<Number, NumberView> {};
struct NumberPool : SimplePrefabPoolView<int, NumberView> {};

struct NamedRow : MyCellGroupViewsHolder<std::string, Number> {
    // Names the header panel after its category, so that a test can look it up with NodeOf or
    // RectOf. The base runs first, to fill the header in.
    void ShowHeader(const std::string& category) override {
        MyCellGroupViewsHolder::ShowHeader(category);
        _headerPanel->SetName(category);
    }
};
struct NumberCategories : VantorCategoryGridListView<Number, std::string, NamedRow, NumberView> {};

// The layouts below use these types as tags. NamedRow is missing here because it is a views holder
// that the category grid takes as a template argument, not a component.
ZORVALA_COMPONENT(NumberView);
ZORVALA_COMPONENT(NumberList);
ZORVALA_COMPONENT(NumberGrid);
ZORVALA_COMPONENT(NumberPool);
ZORVALA_COMPONENT(NumberCategories);

std::vector<Number> Numbers(int count) {
    std::vector<Number> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(MakeRef<ImageScrollListModel<int>>(i));
    return numbers;
}

class ListsTest : public TouchTest {
protected:
    /// A list 300 wide and 500 high, of items 100 square. No frame has passed yet.
    template <class List>
    Ref<List> Make(const std::string& tag, const std::string& fields = "", const std::string& more = "") {
        _canvas = Show("<" + tag + R"( id="list" size="300 500" spacing="0" padding="0" )" + fields + ">" +
                       R"(<NumberView size="100" button="#tap"><TapArea id="tap" anchor="fill"/></NumberView>)" + more +
                       "</" + tag + ">");
        return Get<List>("list");
    }

    /// A row 300 wide of items 100 wide, which is centred on item n at an offset of 100 n.
    Ref<NumberList> MakeSnapping() {
        _canvas =
            Show(R"(<NumberList id="list" size="300 500" horizontal="true" snap="true" spacing="0" padding="100 0">)"
                 R"(<NumberView size="100" button="#tap"><TapArea id="tap" anchor="fill"/></NumberView>)"
                 "</NumberList>");
        return Get<NumberList>("list");
    }

    /// Without the template.
    size_t ViewCount() const { return _canvas->GetComponentsInChildren<NumberView>(true).size() - 1; }
};

TEST_F(ListsTest, TenThousandRowsMakeOnlyTheViewsInSight) {
    const auto list = Make<NumberList>("NumberList");
    list->SetData(Numbers(10'000));
    Frames(1);
    // A viewport of 500 holds five items of 100.
    EXPECT_EQ(ViewCount(), 5u);

    Await(list->SmoothScrollTo(7000, 1, 0.5f, 0.5f));
    // One more view is allowed, for an item that is partly in sight during the scroll.
    EXPECT_LE(ViewCount(), 6u);

    std::vector<int> clicked;
    list->IconClickedEvt.Add([&](const Ref<NumberView>& view) { clicked.push_back(view->Model->Data); });
    // The index is negated to tell the two events apart. The tap in the middle hits item 7000, and
    // the icon event comes before the item event.
    list->ItemClickEvt.Add([&](const auto& item) { clicked.push_back(-item->Index); });
    Tap(Vec2{0, 0});
    EXPECT_EQ(clicked, (std::vector{7000, -7000}));

    list->SetData(Numbers(2));
    // Read without a frame in between: the shorter data takes effect at once, and the first item
    // is back at the top edge, 250 above the centre.
    EXPECT_EQ(list->VisibleHolders().size(), 2u);
    EXPECT_EQ(list->GetItemViewIfVisible(0)->GetNode()->WorldRect().Max.Y, 250);
}

TEST_F(ListsTest, TheLastDataAndScrollBeforeTheStartHold) {
    const auto list = Make<NumberList>("NumberList", R"(empty="#none")", R"(<Node id="none"/>)");
    // No frame has passed, so both data sets and the scroll arrive before the first layout. The
    // second set has to win, and the scroll has to find its 50 items.
    list->SetData(Numbers(3));
    list->SetData(Numbers(50));
    list->ScrollTo(20);
    Frames(1);
    EXPECT_EQ(list->VisibleHolders().front()->ItemIndex, 20);
    EXPECT_FALSE(NodeOf("none")->IsActive());

    list->SetData({});
    EXPECT_TRUE(NodeOf("none")->IsActive());
}

TEST_F(ListsTest, AnItemTakesTheViewportsLengthOnlyWhenAskedAndWhenThereIsOne) {
    const struct {
        const char* Fields;
        Vec2 SizeAtStart;
        float Length;
    } cases[] = {{R"(useViewportAsDefaultSize="true")", {300, 500}, 500},
                 {R"(useViewportAsDefaultSize="true" horizontal="true")", {300, 500}, 300},
                 {R"(useViewportAsDefaultSize="true")", {300, 0}, 100},
                 {"", {300, 500}, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fields);
        const auto list = Make<NumberList>("NumberList", c.Fields);
        list->GetNode()->SetSize(c.SizeAtStart);
        list->SetData(Numbers(3));
        Frames(1);
        // Set after the layout, so the zero-height case has room for its item to be visible. It
        // must still measure 100.
        list->GetNode()->SetSize({300, 500});
        const Rect item = list->GetItemViewIfVisible(0)->GetNode()->WorldRect();
        EXPECT_EQ(std::string(c.Fields).find("horizontal") != std::string::npos ? item.Size().X : item.Size().Y,
                  c.Length);
    }
}

TEST_F(ListsTest, ASnappingListComesToRestOnAnItemAndASwipeMovesItByOneAtMost) {
    const struct {
        const char* Gesture;
        int From;
        float Distance;
        int Frames;
        int Expected;
    } cases[] = {{"a short drag springs back", 5, 30, 10, 5},
                 {"past half an item", 5, 70, 10, 6},
                 {"backwards", 5, -70, 10, 4},
                 {"a long slow drag", 5, 260, 10, 6},
                 {"a fling that would coast far", 5, 60, 2, 6},
                 {"past the last item", 9, 70, 10, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Gesture);
        const auto list = MakeSnapping();
        list->SetData(Numbers(10));
        list->ScrollTo(c.From, 0.5f, 0.5f);
        Frames(1);
        // Scrolling with 0.5 and 0.5 puts the item's middle on the viewport's middle, which is an
        // offset of 100 for each item.
        ASSERT_FLOAT_EQ(list->Offset(), 100.f * c.From);

        Press({50, 0});
        for (int step = 1; step <= c.Frames; ++step) MoveTo({50 - c.Distance * step / c.Frames, 0});
        // A slow drag ends with the finger at rest, a fling while it still moves.
        if (c.Frames > 2) Seconds(0.5f);
        Release({50 - c.Distance, 0});
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(list->Offset(), 100.f * c.Expected);
        // The member is emptied as the canvas is destroyed, so the fixture doesn't hold on to a
        // dead one and the next case starts with a new list.
        std::exchange(_canvas, nullptr)->Destroy();
    }
}

TEST_F(ListsTest, EachTurnOfTheWheelMovesASnappingListByOneItem) {
    const auto list = MakeSnapping();
    list->SetData(Numbers(10));
    Frames(1);
    for (const float expected : {100, 200}) {
        Send({.Type = InputEvent::Kind::Wheel, .Position = Canvas::WorldToScreen({}), .Wheel = {0, -1}});
        // Gives the list time to come to rest on the next item before the offset is read and the
        // wheel turns again.
        Seconds(1);
        EXPECT_FLOAT_EQ(list->Offset(), expected);
    }
}

TEST_F(ListsTest, ADestroyedListLeavesNothingBehind) {
    const auto showAndClose = [this] {
        Make<NumberGrid>("NumberGrid")->SetData(Numbers(40));
        Frames(1);
        std::exchange(_canvas, nullptr)->Destroy();
        Frames(2);
        return Object::LiveCount();
    };
    // The first round may create objects that live on, such as shared resources. The second must
    // add none to that count.
    const size_t afterFirst = showAndClose();
    EXPECT_EQ(showAndClose(), afterFirst);
}

TEST_F(ListsTest, AGridFillsItselfWithEmptyCells) {
    const struct {
        const char* Fields;
        int Models, Cells;
    } cases[] = {{"", 7, 7},
                 {R"(fillEmptyGrid="true")", 7, 9},
                 {R"(fillEmptyGrid="true")", 6, 6},
                 {R"(minNumGroups="2")", 0, 6},
                 {R"(fillEmptyGrid="true" minNumGroups="3")", 4, 9}};
    for (const auto& c : cases) {
        const auto grid = Make<NumberGrid>("NumberGrid", c.Fields);
        grid->SetData(Numbers(c.Models));
        Frames(1);
        EXPECT_EQ(grid->Data().Count(), c.Cells) << c.Fields;
    }

    // This is the grid of the last case, with 4 models and 5 empty cells.
    const auto grid = Get<NumberGrid>("list");
    grid->AddData(Numbers(7));
    // The 11 models are rounded up to 12. The new ones follow straight after the old, so cell 4
    // holds the first added number, 0, and cell 11 is left without a model.
    EXPECT_EQ(grid->Data().Count(), 12);
    EXPECT_EQ(grid->GetCellViewIfVisible(4)->Model->Data, 0);
    EXPECT_FALSE(grid->GetCellViewIfVisible(11)->Model);
}

TEST_F(ListsTest, AGridTooNarrowForACellStillHasOneInEachRow) {
    const auto grid = Make<NumberGrid>("NumberGrid", R"(fillEmptyGrid="true")");
    grid->GetNode()->SetSize({10, 500});
    grid->SetData(Numbers(7));
    Frames(1);
    // A width of 10 has no room for a cell of 100, yet a row keeps one, so 7 models make 7 full
    // rows. Five of them are in sight, 0 to 4.
    EXPECT_EQ(grid->Data().Count(), 7);
    EXPECT_TRUE(grid->GetCellViewIfVisible(4));
    EXPECT_FALSE(grid->GetCellViewIfVisible(5));
}

TEST_F(ListsTest, EachPullPastTheBottomIsReportedOnce) {
    const auto grid = Make<NumberGrid>("NumberGrid");
    // Eighteen cells make six rows, 600 high, so the list can scroll by 100 before it is pulled
    // past its end.
    grid->SetData(Numbers(18));
    int pulls = 0;
    grid->ScrollReachBottom.Add([&] { ++pulls; });
    Frames(1);
    // The first drag passes the bottom and counts. The second starts there and adds nothing. The
    // third goes back up, which lets the fourth count again.
    for (const float end : {240.f, 240.f, -240.f, 240.f}) {
        Drag({0, 0}, {0, end});
        Release({0, end});
        Seconds(1);
    }
    EXPECT_EQ(pulls, 2);
}

TEST_F(ListsTest, CategoriesAreFlattenedAgainWhenTheRowsChange) {
    const auto grid =
        Make<NumberCategories>("NumberCategories", R"(cellGroupPrefab="#row")", R"(<CategoryRow id="row"/>)");
    // Writes the flattened cells as the first letters of their types, so that a whole grid can be
    // compared as one string.
    const auto kinds = [&] {
        std::string letters;
        for (const auto& cell : grid->Data()) letters += EnumName(cell.Type).front();
        return letters;
    };
    Frames(1);
    grid->GetNode()->SetSize({400, 500});

    NumberCategories::Category pets{"Pets"};
    for (const Number& number : Numbers(5)) pets.Items.push_back({number});
    grid->ResetData({pets, {"Bare"}});
    // Four cells to a row: a header fills one row, the 5 items need 3 more cells to end theirs,
    // and the category without items is a header only.
    EXPECT_EQ(kinds(), "HHHHIIIIIRRRHHHH");
    // Header cells take up places in the grid but stay hidden; the panel named after the category
    // is shown across them.
    EXPECT_FALSE(grid->GetCellViewIfVisible(0)->IsActive());
    EXPECT_EQ(RectOf("Pets").Min.Y, grid->GetCellViewIfVisible(4)->GetNode()->WorldRect().Max.Y);

    grid->GetNode()->SetSize({500, 500});
    // At five to a row the items fill theirs exactly, so the three filling cells go. The size
    // change alone causes this, with no new data and no frame.
    EXPECT_EQ(kinds(), "HHHHHIIIIIHHHHH");
    EXPECT_TRUE(NodeOf("Bare")->IsActiveInHierarchy());
}

TEST_F(ListsTest, APooledViewReusesItsItemsAndKeepsTheModelsOrder) {
    Open(R"(<NumberPool id="pool"><NumberView/></NumberPool>)");
    const auto pool = Get<NumberPool>("pool");
    pool->SetModels({1, 2, 3, 4, 5});
    pool->SetModels({7, 8, 9});
    EXPECT_FALSE(pool->GetComp(1));
    // The views left over from the five are inactive, and this search skips them.
    EXPECT_EQ(_canvas->GetComponentsInChildren<NumberView>(),
              (std::vector{pool->GetComp(7), pool->GetComp(8), pool->GetComp(9)}));

    pool->GetComp(8)->GetNode()->Destroy();
    pool->SetModels({1, 2, 3, 4, 5});
    // One view was destroyed from outside, so four can be reused and one has to be made. The dead
    // one must not be handed out again.
    EXPECT_EQ(ViewCount(), 5u);
}

TEST(SimpleDataSelector, StopsAtItsEndsUnlessItLoops) {
    SimpleDataSelector<int> selector(false);
    std::vector<int> selected;
    selector.ItemSelectedEvt.Add([&](int, int value) { selected.push_back(value); });
    selector.Next();
    // Without data, Next selects nothing and the current value is the type's default.
    EXPECT_EQ(selector.GetCurrent(), 0);

    selector.SetData({10, 20, 30}, 2);
    selector.Next();
    selector.Loop = true;
    selector.Next();
    selector.Prev();
    selector.Prev();
    // Setting the data reports 30. Next at the end is ignored until looping is on; then it wraps
    // to 10, and Prev wraps back to 30 and on to 20.
    EXPECT_EQ(selected, (std::vector{30, 10, 30, 20}));
}

}  // namespace
}  // namespace Zorvala
