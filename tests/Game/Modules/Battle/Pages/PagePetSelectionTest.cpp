/*
 * Opens the pet picker against a water opponent and reads the pets back from its grid, first the
 * whole list and then the list under the forest filter. It compares them with the player's
 * holdings, the sort order and the marks that depend on the opponent.
 */
#include "Game/Modules/Battle/Pages/PagePetSelection.h"

#include "Game/Common/Views/PetGridListView.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Schema/Tables/DPet.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class PagePetSelectionTest : public GameTest {
protected:
    // Returns the first species of the element, or null if the table has none.
    static Ref<InstancePet> PetOf(Element element) {
        for (const DPet* row : DPet::All()) {
            const auto pet = MakeRef<InstancePet>(row->IPetId(), 1, 1);
            if (pet->Element() == element) return pet;
        }
        return nullptr;
    }

    std::vector<Ref<InstancePet>> Listed(const Ref<PagePetSelection>& page) const {
        std::vector<Ref<InstancePet>> pets;
        for (const auto& cell : page->GetNode()->Find("pets")->GetComponent<PetGridListView>()->Data().DataList()) {
            // The grid's data can hold null cells, which stand for no pet and would upset the
            // count.
            if (cell) pets.push_back(cell->Data);
        }
        return pets;
    }
};

TEST_F(PagePetSelectionTest, ListsThePetsBestFirstMarkedAgainstTheOpponentAndFiltersThemByElement) {
    const ZorvalaResourceManager& holdings = ZorvalaResourceManager::Instance();
    // Ordinary and fused pets are kept in separate inventories but share this list.
    const size_t owned = holdings.PetInventory().GetAll().size() + holdings.PetFusionInventory().GetAll().size();
    PageOpening::OpenSimpleZorvalaPage<PagePetSelection>(PetOf(Element::Water), PageLayer::Default);
    const auto page = game.WaitForPage<PagePetSelection>();
    // Awaited before the grid is read, so the list is not looked at while the panel is still being
    // shown.
    game.Await(page->ShowPanel());

    const auto all = Listed(page);
    ASSERT_EQ(all.size(), owned);
    for (size_t i = 1; i < all.size(); ++i) {
        const auto& [better, worse] = std::pair(all[i - 1], all[i]);
        // Pairs compare by their first member and then by the second, so rarity decides only
        // between pets of equal power.
        EXPECT_GE(std::pair(better->GetCombatPower(), better->Rarity()),
                  std::pair(worse->GetCombatPower(), worse->Rarity()))
            << better->Name() << " before " << worse->Name();
    }
    for (const auto& pet : all) {
        // Water beats air and is beaten by forest, so against this opponent just those two
        // elements may carry a mark.
        EXPECT_EQ(pet->IsWeak(), pet->Element() == Element::Air) << pet->Name();
        EXPECT_EQ(pet->IsEffective(), pet->Element() == Element::Forest) << pet->Name();
    }

    game.Tap("forest");
    const auto forest = Listed(page);
    // Needed because all_of holds for an empty list, so a filter that removed everything would
    // pass the checks below.
    EXPECT_FALSE(forest.empty());
    EXPECT_TRUE(std::ranges::all_of(forest, [](const auto& pet) { return pet->Element() == Element::Forest; }));
    EXPECT_TRUE(std::ranges::all_of(forest, &InstancePet::IsEffective));
}

}  // namespace

}  // namespace Zorvala
