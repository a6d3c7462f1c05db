#include "Base/Text.h"
#include "Engine/Audio/Audio.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceLuckyBall.h"
#include "Game/Modules/Lottery/GachaponLotteryController.h"
#include "Game/Modules/Lottery/PageLottery.h"
#include "Game/Modules/Upgrade/PageGachaponUnlockAnim.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class CelebrationSounds : public GameTest {
protected:
    /// The sounds that began while `show` ran and the given seconds went by.
    std::vector<std::string> SoundsOf(const std::function<void()>& show, float seconds) {
        const auto& sounds = World::Get<Audio>().History();
        const size_t before = sounds.size();
        show();
        game.Seconds(seconds);
        return {sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end()};
    }
};

// A new machine is revealed and a lucky ball is shown without a sound of their own: their Parts give them none.
TEST_F(CelebrationSounds, TheMachineRevealAndTheLuckyBallCardAreSilent) {
    constexpr int kSecondMachine = 2;
    const auto reveal = SoundsOf(
        [&] {
            PageOpening::OpenSimpleZorvalaPage<PageGachaponUnlockAnim>(kSecondMachine, PageLayer::Overlay);
            game.WaitForPage("PageGachaponUnlockAnim");
        },
        4);
    EXPECT_EQ(std::ranges::count(reveal, "sfx_machine_unlock"), 0) << Join(reveal, ", ");
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.Settle();

    PageOpening::OpenPage<PageLottery>(PageLayer::Overlay);
    const auto machine =
        game.WaitForPage<PageLottery>()->GetNode()->GetComponentInChildren<GachaponLotteryController>();
    ASSERT_TRUE(machine);
    const auto card = SoundsOf([&] { machine->NewLuckyBallEvt(MakeRef<InstanceLuckyBall>()); }, 1.5f);
    EXPECT_EQ(std::ranges::count(card, "sfx_new_pet"), 0) << Join(card, ", ");
}

}  // namespace
}  // namespace Zorvala
