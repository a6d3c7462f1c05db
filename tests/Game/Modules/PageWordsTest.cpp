#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Base/Text.h"
#include "Dev/Scripts.h"
#include "Engine/Ui/Clickable.h"
#include "Engine/Ui/Text.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

// A page says what its behaviour gives it to say: headings, hints and captions that come from nowhere but the layout
// are not there, whatever state the page is in. What a button or a tab says is its own.
struct PageWithoutWords {
    const char* Page;
    std::vector<std::string> Words;
};

const PageWithoutWords kPages[] = {
    {"PageAchievementCategoryGroup", {"All levels"}},
    {"PageAiTest", {"Base species"}},
    {"PageBattle", {"Bonus catch chance"}},
    {"PageBossMissionDetail", {"Rewards"}},
    {"PageCommunity", {"Popular Trainers", "Friends"}},
    {"PageDungeonDetail", {"Level", "Rewards"}},
    {"PageEmblemSelection", {"Choose up to three."}},
    {"PageEvent", {"Roll a pet", "Roll a resource", "Roll a mini-game"}},
    {"PageFeatureUnlock", {"Unlocked!"}},
    {"PageGachaponDetail", {"Drovalins", "Mini games", "Lives", "Shields"}},
    {"PageLotteryResult", {"Winning number", "Prize pool", "Rank", "Prize", "Winners", "Each"}},
    {"PageMiniGameAttack", {"POWER", "ATTACK!"}},
    {"PageMiniGameSteal", {"BASE", "PULLS LEFT", "STOLEN"}},
    {"PagePetAlbum", {"Rewards"}},
    {"PagePetRecipeFuse", {"Your materials"}},
    {"PagePetUpgrade", {"BOSS"}},
    {"PageProfile", {"Logins", "Drovalins", "Rolls", "Collection", "Showcase", "Achievements"}},
    {"PageProfileLite", {"Give your ID to a friend, or enter theirs."}},
    {"PageShopExchange", {"Trade your tickets for a Drovalin. It drops in here!"}},
    {"PageShopIap", {"Gems"}},
    {"PageShowcaseSelection", {"Choose up to three."}},
    {"PageStageUnlock", {"Every new stage brings something new to play!"}},
    {"PageStarMilestoneV2", {"Next star goal"}},
    {"PageStarQuest", {"Collect and raise Drovalins to earn stars."}},
    {"PageStarQuestAnimation", {"Well done! This gift is yours."}},
    {"PageVipLevel", {"Shop bundles earn VIP points.", "Bonuses", "Rewards"}},
};

void PrintTo(const PageWithoutWords& each, std::ostream* out) {
    *out << each.Page;
}

class PageWords : public GameTest, public testing::WithParamInterface<PageWithoutWords> {};

/// Every text that the page holds, shown or hidden, as it reads, but for the captions of what can be tapped.
std::set<std::string> TextsOf(const Ref<IPage>& page) {
    std::set<std::string> texts;
    for (const Ref<Text>& text : page->PageObject()->GetComponentsInChildren<Text>(true)) {
        if (!text->GetNode()->GetComponentInParent<Clickable>()) texts.insert(Trim(text->Value()));
    }
    return texts;
}

TEST_P(PageWords, APageHoldsNoWordsThatItsBehaviourDoesNotGiveIt) {
    const PageWithoutWords& each = GetParam();
    GalleryEntries().at(each.Page)(game);
    const Ref<IPage> page = game.WaitForPage(each.Page);
    game.Seconds(1);
    const std::set<std::string> texts = TextsOf(page);
    for (const std::string& word : each.Words) EXPECT_FALSE(texts.contains(word)) << word;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageWords, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageWithoutWords>& info) { return info.param.Page; });

}  // namespace
}  // namespace Zorvala
