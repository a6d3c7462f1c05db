/*
 * Checks what the cells of the cosmetic grids show when they have a model, when they have none and
 * when they are used again for another row. The first test works on the real avatar page; the
 * others write a small layout as text, so that the nodes a view binds to are all in plain sight.
 * Cells are filled through UpdateViews or ResetData, and a few frames pass before pictures or
 * labels are read.
 */
#include "Game/Modules/Community/Editors/CosmeticGrids.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/Community/Editors/ProfileEditors.h"
#include "Game/Runtime/Ui/VantorButton.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using CosmeticGridsTest = GameTest;

/// The cells in sight that fill out a row, after checking that the others show their cosmetic.
int CountHiddenFillers(const AvatarCategoryGridListView& grid) {
    int fillers = 0;
    for (const auto& cell : grid.GetNode()->GetComponentsInChildren<AvatarGridListItemView>()) {
        // A cell without a model is there only to complete a row. Its button must be hidden, and
        // that of a cell with a model must be shown, so both mistakes are caught.
        const bool isFiller = !cell->Model;
        EXPECT_NE(cell->Button->GetNode()->IsActive(), isFiller);
        fillers += isFiller;
    }
    return fillers;
}

TEST_F(CosmeticGridsTest, TheCellsThatFillOutACategorysRowShowNothing) {
    // Turns a number of entries into the index of a late row: with 40 entries the scroll below
    // goes to 40 / 4 - 1 = 9.
    constexpr int kColumns = 4;
    PageManager::Instance().OpenPage<PageAvatarSelection>(PageLayer::Overlay);
    game.WaitForPage("PageAvatarSelection");
    game.Settle();
    const Ref<AvatarCategoryGridListView> grid = PageManager::Instance()
                                                     .Find<PageAvatarSelection>()
                                                     ->GetNode()
                                                     ->GetComponentInChildren<AvatarCategoryGridListView>();
    EXPECT_GT(CountHiddenFillers(*grid), 0);

    // Rows that showed avatars come back as the first category's last row.
    grid->ScrollTo(static_cast<int>(grid->Data().size()) / kColumns - 1, 1, 1);
    // The frames let the grid fill its rows at the far end. Without them the scroll back could
    // follow before any row had shown other avatars, and reuse would go untested.
    game.Frames(2);
    grid->ScrollTo(0);
    game.Frames(2);
    // The count also runs the check on each cell, so a reused cell that kept its old button in
    // sight fails here.
    EXPECT_GT(CountHiddenFillers(*grid), 0);
}

TEST_F(CosmeticGridsTest, AFrameCellLoadsOnlyTheFrameOfItsPictureViewAndAnEmptyCellHidesIt) {
    // The view is given an avatar image as well as a frame image, so a cell that filled in both
    // would be noticed.
    const auto cell = World::Get<Layouts>()
                          .InstantiateText(R"(<FrameGridListItemView avatarView="#face">
                                                <Node id="face">
                                                  <With.AvatarView avatarImage="#avatar" frameImage="#frame"/>
                                                  <VantorImage id="avatar"/>
                                                  <VantorImage id="frame"/>
                                                </Node>
                                              </FrameGridListItemView>)",
                                           MainCanvas()->GetNode())
                          ->GetComponent<FrameGridListItemView>();
    const auto face = cell->GetNode()->Find("face");
    const auto shown = [&](const char* image) {
        // An image without a sprite reads as an empty address, which lets the untouched avatar
        // image be compared in the same way as the frame.
        const Ref<Sprite> sprite = face->Find(image)->GetComponent<Image>()->Sprite();
        return sprite ? sprite->Address : std::string();
    };

    cell->UpdateViews(
        0, MakeRef<ImageScrollListModel<Ref<InstanceFrame>>>(InstanceResourceFactory::Create<InstanceFrame>(1, 1)));
    game.Frames(1);
    EXPECT_TRUE(face->IsActive());
    EXPECT_EQ(shown("frame"), "frame_1");
    EXPECT_EQ(shown("avatar"), "");

    // No model means an empty cell. The face must be hidden by the call itself, as no frame passes
    // before the check.
    cell->UpdateViews(1, nullptr);
    EXPECT_FALSE(face->IsActive());
}

// The label is found by its path under the header panel, so another label of its name there stays as it was.
TEST_F(CosmeticGridsTest, ACategorysNameGoesToTheLabelAtTheHeadersFitPath) {
    // Two labels share the name HeaderText, and the one under Shadow comes first in the tree. A
    // search by name alone would meet the wrong one.
    const Ref<Node> node = World::Get<Layouts>().InstantiateText(
        R"(<AvatarCategoryGridListView size="800 600" columns="4" cellGroupPrefab="#row">
             <AvatarGridListItemView size="190" button="#cell/choose" avatarView="#cell/choose">
               <CosmeticCell id="cell" anchor="fill"/>
             </AvatarGridListItemView>
             <Node id="row">
               <Node id="HeaderPanel" anchor="fill-x" height="76">
                 <Node name="Shadow"><Text name="HeaderText"/></Node>
                 <Node id="HeaderPanelFit" anchor="fill"><Text id="HeaderText"/></Node>
               </Node>
             </Node>
           </AvatarCategoryGridListView>)",
        MainCanvas()->GetNode());
    AvatarCategoryGridListView::Category common{"Common"};
    common.Items.push_back(
        {MakeRef<ImageScrollListModel<Ref<InstanceAvatar>>>(InstanceResourceFactory::Create<InstanceAvatar>(1, 1))});
    node->GetComponent<AvatarCategoryGridListView>()->ResetData({common});
    game.Frames(2);

    std::vector<std::string> holders;
    // Gathering the parent of each label that reads Common, instead of looking at one label, also
    // catches a name written to both places.
    for (const auto& label : node->GetComponentsInChildren<Text>(true)) {
        if (label->Value() == "Common") holders.push_back(label->GetNode()->Parent()->Name());
    }
    EXPECT_EQ(holders, std::vector<std::string>{"HeaderPanelFit"});
}

}  // namespace
}  // namespace Zorvala
