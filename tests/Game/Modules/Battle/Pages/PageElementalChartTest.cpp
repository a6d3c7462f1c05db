/*
 * Checks the chart of elements in two ways: the labels against the expected names, and the places
 * of the five ring elements against the combat rules. The second test reads world positions from
 * the laid-out page, so Open waits for it to settle before handing out its node. Light and dark
 * are checked for their labels only.
 */
#include "Game/Modules/Battle/Pages/PageElementalChart.h"

#include <cmath>
#include <numbers>

#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Battle/Rules/BattleCombat.h"
#include "Schema/Enums.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class PageElementalChartTest : public GameTest {
protected:
    Ref<Node> Open() {
        PageManager::Instance().OpenPage<PageElementalChart>(PageLayer::Overlay);
        const Ref<Node> page = game.WaitForPage<PageElementalChart>()->GetNode();
        game.Settle();
        return page;
    }
};

TEST_F(PageElementalChartTest, TheLabelsNameTheElementsInTheirOrder) {
    const Ref<Node> page = Open();
    const std::pair<const char*, const char*> labels[] = {{"fire", "Fire"}, {"forest", "Forest"}, {"water", "Water"},
                                                          {"air", "Air"},   {"earth", "Earth"},   {"light", "Light"},
                                                          {"dark", "Dark"}};
    for (const auto& [id, name] : labels) {
        const Ref<Node> element = page->Find(id);
        // Stops with the missing id, since the next line would go through a null node.
        ASSERT_TRUE(element) << id;
        EXPECT_EQ(element->Find("label")->GetComponent<Text>()->Value(), name) << id;
    }
}

// The ring's arrows run clockwise from each element to the next, so the elements must stand in the order in which
// each beats the next.
TEST_F(PageElementalChartTest, ClockwiseRoundTheRingEachElementBeatsTheNext) {
    const Ref<Node> page = Open();
    const std::pair<const char*, Element> ring[] = {{"fire", Element::Fire},
                                                    {"forest", Element::Forest},
                                                    {"water", Element::Water},
                                                    {"air", Element::Air},
                                                    {"earth", Element::Earth}};
    // The parent of "fire" serves as the ring's centre, so its position must be the point round
    // which the five are placed.
    const Vec3 centre = page->Find("fire")->Parent()->WorldPosition();
    std::vector<std::pair<float, Element>> placed;
    for (const auto& [id, element] : ring) {
        // With X as the first argument, atan2 measures from straight up and grows clockwise: an
        // offset of (0, 1) gives 0 and (1, 0) gives 90.
        const Vec3 at = page->Find(id)->WorldPosition() - centre;
        // Clockwise from straight up, with y up.
        float angle = std::atan2(at.X, at.Y) * 180 / std::numbers::pi_v<float>;
        // The left half comes out negative; (-1, 0) gives -90 and becomes 270, so sorting by angle
        // goes once round the ring.
        if (angle < 0) angle += 360;
        placed.emplace_back(angle, element);
    }
    std::ranges::sort(placed);
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [angle, element] = placed[i];
        // The index wraps, so the last element is compared with the first and the ring is closed.
        const auto& [nextAngle, next] = placed[(i + 1) % placed.size()];
        // Five elements stand 360 / 5 = 72 degrees apart. Adding 360 before the remainder covers
        // the wrap: from 288 to 0 it is 0 - 288 + 360 = 72.
        EXPECT_NEAR(std::fmod(nextAngle - angle + 360, 360.f), 72, 1) << static_cast<int>(element);
        EXPECT_TRUE(BattleCombat::HasBonus(element, next)) << static_cast<int>(element);
        // The advantage must run one way only; a rule that favoured both would pass the line
        // above.
        EXPECT_FALSE(BattleCombat::HasBonus(next, element)) << static_cast<int>(element);
    }
}

}  // namespace

}  // namespace Zorvala
