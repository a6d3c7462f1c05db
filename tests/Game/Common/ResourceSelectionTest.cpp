/*
 * Runs the resource selection page through a table of tap sequences and compares what its confirm
 * callback receives. Each case opens the page anew, taps resources by id, confirms and waits for
 * the page to go. The order of the result counts too, since the lists are compared element by
 * element.
 */
#include "Game/Common/Views/PageResourceSelection.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using ResourceSelectionTest = GameTest;

Ref<InstanceResource> Catcher(int id) {
    return InstanceResourceFactory::Create(ResourceType::PetCatcher, id, 1);
}

TEST_F(ResourceSelectionTest, ConfirmsWhatTheTapsLeaveSelected) {
    using Ids = std::vector<int>;
    // In "refused at the limit", 1 and 2 fill the page, 3 is turned away, the second tap on 1
    // frees a place and 3 then fits: {2, 3}. In "the preselected are oldest", 3 and 1 fill the
    // page, and the tap on 2 drops 3: {1, 2}.
    const struct {
        const char* What;
        int Max;
        bool AutoDeselect;
        Ids Preselected, Taps, Expected;
    } cases[] = {{"a new pick drops the old", 1, true, {}, {1, 2}, {2}},
                 {"a second tap unselects", 1, true, {}, {1, 1}, {}},
                 {"refused at the limit", 2, false, {}, {1, 2, 3, 1, 3}, {2, 3}},
                 {"the preselected are oldest", 2, true, {3}, {1, 2}, {1, 2}},
                 {"a maximum of 0", 0, true, {}, {1}, {}},
                 {"preselected but not offered", 1, false, {4}, {1}, {4}},
                 {"preselected but not offered, then dropped", 1, true, {4}, {1}, {1}}};
    const ResourceList catchers{Catcher(1), Catcher(2), Catcher(3), Catcher(4)};

    for (const auto& each : cases) {
        Ids confirmed;
        // Leaves out the last catcher, so 4 can be preselected without being on offer.
        PageResourceSelectionParam param{.Resources = {catchers.begin(), catchers.end() - 1},
                                         .MaxSelectionCount = each.Max,
                                         .AutoDeselect = each.AutoDeselect};
        for (const int id : each.Preselected) param.SelectedResources.push_back(catchers[id - 1]);
        // The callback closes the page, so waiting for the page to go also shows that it ran. An
        // empty list alone would not, as two cases expect one.
        param.ConfirmCallback = [&](const Ref<PageResourceSelection>& page) {
            for (const auto& resource : page->SelectedResources()) confirmed.push_back(resource->TypeId());
            page->ClosePage();
        };
        PageOpening::OpenPage<PageResourceSelection>(param, PageLayer::Overlay);
        const auto page = game.WaitForPage<PageResourceSelection>();

        for (const int id : each.Taps)
            game.Tap(page->GetResourceRectIfVisible(ResourceType::PetCatcher, id)->Button->GetNode());
        game.Tap("Confirm");
        game.WaitUntilGone("PageResourceSelection");
        EXPECT_EQ(confirmed, each.Expected) << each.What;
    }
}

}  // namespace

}  // namespace Zorvala
