/*
 * Builds a ranking row from a small inline layout, gives it one ranked user and reads the name and
 * rank back from the row's own text nodes.
 */
#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceStarRanking.h"
#include "Game/Modules/Community/Lists/StarRankingListView.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using RankingRowTest = GameTest;

TEST_F(RankingRowTest, ARowFillsTheLabelsItsLayoutHasAndSkipsTheRest) {
    const auto row = World::Get<Layouts>()
                         .InstantiateText(R"(<StarRankingListItemView nameLabel="#who" rankLabel="#place">
                                               <Text id="who"/>
                                               <Text id="place"/>
                                             </StarRankingListItemView>)",
                                          MainCanvas()->GetNode())
                         ->GetComponent<StarRankingListItemView>();
    ASSERT_TRUE(row);

    // The record also carries 1,234 stars, but the layout binds no label for them. The update
    // therefore has to pass over the unbound label and still fill the two that exist.
    row->UpdateViews(0, MakeRef<InstanceStarRanking>(SStarRankingUser{
                            .Uid = "other", .DisplayName = "Mirel", .TotalStars = 1234, .Ranking = 7}));
    EXPECT_EQ(row->GetNode()->Find("who")->GetComponent<Text>()->Value(), "Mirel");
    EXPECT_EQ(row->GetNode()->Find("place")->GetComponent<Text>()->Value(), "7");
}

}  // namespace
}  // namespace Zorvala
