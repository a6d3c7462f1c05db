#include "Game/Modules/Community/Editors/CosmeticGrids.h"

#include "Game/Core/PageManager.h"
#include "Game/Modules/Community/Editors/ProfileEditors.h"
#include "Game/Runtime/Ui/VantorButton.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using CosmeticGridsTest = GameTest;

/// The cells in sight that fill out a row, after checking that the others show their cosmetic.
int CountHiddenFillers(const AvatarCategoryGridListView& grid) {
    int fillers = 0;
    for (const auto& cell : grid.GetNode()->GetComponentsInChildren<CosmeticGridListItemView>()) {
        const bool isFiller = !cell->Model;
        EXPECT_NE(cell->Button->GetNode()->IsActive(), isFiller);
        fillers += isFiller;
    }
    return fillers;
}

TEST_F(CosmeticGridsTest, TheCellsThatFillOutACategorysRowShowNothing) {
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
    game.Frames(2);
    grid->ScrollTo(0);
    game.Frames(2);
    EXPECT_GT(CountHiddenFillers(*grid), 0);
}

}  // namespace
}  // namespace Zorvala
