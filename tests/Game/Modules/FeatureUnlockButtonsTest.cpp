/*
 * Drives the left menu's star unlock button through SetUnlock and ShowToolTip and reads the
 * outcome back from its node: whether it is active, which icon it carries and what its tooltip
 * says. Expected texts and requirements come from the loaded tables and from FeatureUnlockManager,
 * so no wording or number is fixed here. The second test edits a table row in place and has to put
 * its key back before it ends.
 */
#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockButtons.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Schema/Database/Database.h"
#include "Schema/Tables/DFeatureUnlock.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using FeatureUnlockButtonsTest = GameTest;

// Gives a marker instead of the text while the node is inactive, so a hidden tooltip and one with
// the wrong text fail with different messages.
std::string Tooltip(const Ref<BaseFeatureUnlockButton>& teaser) {
    const Ref<Node> tooltip = teaser->GetNode()->Find("tooltip");
    return tooltip->IsActive() ? tooltip->Find("text")->GetComponent<Text>()->Value() : "(hidden)";
}

TEST_F(FeatureUnlockButtonsTest, ATeaserTellsWhatOpensItsFeatureUntilTheNextTap) {
    const Ref<BaseFeatureUnlockButton> teaser = MainCanvas()->MainLeftMenuView->StarFeatureUnlockButton();
    const FeatureUnlockManager& unlocks = FeatureUnlockManager::Instance();
    const int stars = unlocks.GetFeatureUnlockMilestoneStarCountRequirement(FeatureUnlockType::Lottery);
    const int machine = unlocks.GetGachaponRequirementForUnlock(FeatureUnlockType::Trial).GachaponId;
    ASSERT_GE(stars, 1);
    // The machine's id and its level must differ, or a tooltip that printed the level in place of
    // the id would pass unnoticed.
    ASSERT_NE(machine, unlocks.GetGachaponRequirementForUnlock(FeatureUnlockType::Trial).Level);

    for (const auto& [feature, requirement] :
         {std::pair{FeatureUnlockType::Lottery, stars}, {FeatureUnlockType::Trial, machine}}) {
        const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(feature);
        teaser->SetUnlock(feature);
        ASSERT_TRUE(teaser->GetNode()->IsActive());
        teaser->ShowToolTip();
        // Called twice on purpose: a call that toggled the tooltip would leave it hidden for the
        // check below.
        teaser->ShowToolTip();
        EXPECT_EQ(Tooltip(teaser), Format(row->SFeatureUnlockDesciption(), row->SFeatureUnlockName(), requirement));
        game.TapAt({100, 100});
        game.Frames(2);
        EXPECT_EQ(Tooltip(teaser), "(hidden)") << "the next tap anywhere";
    }
}

TEST_F(FeatureUnlockButtonsTest, ATeaserGoesByItsIconsAndAMissingDescriptionIsAnError) {
    const Ref<BaseFeatureUnlockButton> teaser = MainCanvas()->MainLeftMenuView->StarFeatureUnlockButton();
    for (const FeatureUnlockType none : {FeatureUnlockType::None, FeatureUnlockType::EventMilestone}) {
        teaser->SetUnlock(none);
        EXPECT_FALSE(teaser->GetNode()->IsActive()) << static_cast<int>(none);
    }

    // A feature whose row is gone keeps its icon; its tooltip stops at the missing row and says so.
    const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(FeatureUnlockType::Task);
    // The row was fetched by its key first, so the pointer can still reach it for the restore once
    // a lookup by Task no longer does.
    Database::SetValue(row, "IFeatureUnlockType", 99);
    teaser->SetUnlock(FeatureUnlockType::Task);
    EXPECT_TRUE(teaser->GetNode()->IsActive());
    EXPECT_EQ(teaser->GetNode()->Find("button")->Find("icon")->GetComponent<Image>()->Sprite()->Address,
              FeatureUnlockManager::FeatureUnlockIconSmall(FeatureUnlockType::Task));
    teaser->ShowToolTip();
    Database::SetValue(row, "IFeatureUnlockType", static_cast<int>(FeatureUnlockType::Task));
    // One error for the whole test: SetUnlock and the icon must cope with the missing row
    // silently, and the tooltip reports it once.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Zorvala
