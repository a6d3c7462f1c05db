/*
 * Plays the battle's titles on one view under the main canvas and checks what each leaves on
 * screen: the phase sprite, the ball, and the two wheels' pictures or skill names. The timed
 * checks go through PlaysFor, which is handed a title that is already running and steps game time
 * to either side of its expected end. Titles played in succession within a test share the view, so
 * a later one must also put away what an earlier one left behind. The last test measures no time;
 * it awaits the titles one by one and compares the audio history before and after each.
 */
#include <functional>

#include "Base/Text.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/Skill.h"
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

constexpr int kSkillSlot = 40000;
constexpr int kAttackSlot = 10030;
constexpr int kSkillId = 101;
// Length of the ball and wheel titles; the attack title is shorter and is given its own 0.5 where
// it is played.
constexpr float kTitleSeconds = 0.9f;

class BattleTitleAnimationViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _titles = Instantiate<BattleTitleAnimationView>("Widget/BattleTitles", MainCanvas()->GetNode());
    }
    // The view's reference is let go before the base class takes the game down, so the fixture
    // does not hold on to it through that step.
    void TearDown() override {
        _titles = nullptr;
        GameTest::TearDown();
    }

    Ref<Node> Part(std::string_view name) const { return _titles->GetNode()->Find(name); }
    // The sprite is tested before its address is read, so a part without a picture ends as a
    // failed comparison and not as a null access.
    std::string SpriteOf(std::string_view name) const {
        const auto& sprite = Part(name)->GetComponent<Image>()->Sprite();
        return sprite ? sprite->Address : "";
    }
    // Both sides have a child called "label", so it is searched for beneath the side's own node.
    std::string SkillLabel(std::string_view side) const {
        return Part(side)->Find("label")->GetComponent<Text>()->Value();
    }

    /// Plays the title and tells whether it counted as playing until its time was up, and no longer.
    bool PlaysFor(Task<> title, float seconds) {
        // The call that makes the argument has already started the title, so the view must report
        // playing before any time passes.
        const bool during = _titles->IsPlaying();
        // Leaves a tenth of a second on either side of the end: for 0.9 the view must still play
        // at 0.8 and have stopped by 1.0.
        game.Seconds(seconds - 0.1f);
        const bool nearEnd = _titles->IsPlaying();
        game.Seconds(0.2f);
        // The view's flag and the task must agree at the end; a title that stops showing but never
        // completes its task fails here too.
        return during && nearEnd && !_titles->IsPlaying() && title.IsDone();
    }

    Ref<BattleTitleAnimationView> _titles;
};

TEST_F(BattleTitleAnimationViewTest, ABallTitleFollowsItsRarityAndLeavesTheBallShown) {
    EXPECT_TRUE(
        PlaysFor(_titles->PlayBallRarityAnimationAsync(Rarity::Legendary, "icon_pet_catcher_5_340"), kTitleSeconds));
    EXPECT_EQ(SpriteOf("phaseText"), "battle_title_ball_5");
    // The title is over by now, yet the ball has to stay; the attack title below is what removes
    // it.
    EXPECT_TRUE(Part("ball")->IsActive());

    EXPECT_TRUE(PlaysFor(_titles->PlayAttackAnimationAsync(), 0.5f));
    EXPECT_EQ(SpriteOf("phaseText"), "battle_title_attack");
    EXPECT_FALSE(Part("ball")->IsActive());
}

TEST_F(BattleTitleAnimationViewTest, ASkillOnTheWheelShowsItsTitleInPlaceOfItsPicture) {
    // The third argument gives the item its skill, from which the expected label is taken below.
    const auto skill = MakeRef<InstanceRouletteItem>(kSkillSlot, 1, kSkillId);
    const std::string skillName = Skill(kSkillId).SkillName();

    EXPECT_TRUE(PlaysFor(_titles->PlayRouletteResultAnimationAsync(skill, skill), kTitleSeconds));
    // Neither picture may be active, since both wheels stopped on a skill.
    EXPECT_FALSE(Part("mine")->IsActive() || Part("theirs")->IsActive());
    EXPECT_EQ(std::pair(SkillLabel("mySkill"), SkillLabel("theirSkill")), std::pair(skillName, skillName));

    // Mixed case on the same view: my picture must come back after the skills hid it, while the
    // other side keeps its title.
    const auto attack = MakeRef<InstanceRouletteItem>(kAttackSlot, 1);
    EXPECT_TRUE(PlaysFor(_titles->PlayRouletteResultAnimationAsync(attack, skill), kTitleSeconds));
    EXPECT_TRUE(Part("mine")->IsActive() && !Part("theirs")->IsActive());
    EXPECT_EQ(SpriteOf("mine"), MakeRef<InstanceRouletteItem>(kAttackSlot, 1)->LargeIconAddress());
}

TEST_F(BattleTitleAnimationViewTest, TwoPicturesOfTheWheelsAreShownAsTheyAreGivenWithoutTheBall) {
    // Brings the ball in first, as the final check would otherwise hold without the wheel title
    // doing anything. It is an ASSERT because the rest builds on that state.
    ASSERT_TRUE(PlaysFor(_titles->PlayBallRarityAnimationAsync(Rarity::Rare, "icon_pet_catcher_2_340"), kTitleSeconds));
    Assets& assets = World::Get<Assets>();
    const std::string mine = MakeRef<InstanceRouletteItem>(kAttackSlot, 1)->LargeIconAddress();
    const std::string theirs = MakeRef<InstanceRouletteItem>(kSkillSlot, 1, kSkillId)->LargeIconAddress();

    // Given sprites and not items, the view cannot tell that the second one belongs to a skill, so
    // both pictures must appear.
    EXPECT_TRUE(PlaysFor(_titles->PlayRouletteResultAnimationAsync(assets.LoadSprite(mine), assets.LoadSprite(theirs)),
                         kTitleSeconds));
    EXPECT_EQ(std::pair(SpriteOf("mine"), SpriteOf("theirs")), std::pair(mine, theirs));
    EXPECT_FALSE(Part("ball")->IsActive());
}

// The titles only show: the battle's sounds are its controller's, the wheel's result among them, which sounds as the
// wheel stops and is not to sound again with its title.
TEST_F(BattleTitleAnimationViewTest, EveryTitleComesWithoutASoundOfItsOwn) {
    const auto skill = MakeRef<InstanceRouletteItem>(kSkillSlot, 1, kSkillId);
    const auto attack = MakeRef<InstanceRouletteItem>(kAttackSlot, 1);
    // Functions and not tasks are stored, so that each title starts only when its turn comes in
    // the loop. They capture the two items by reference, which is sound as long as they run within
    // this test.
    const std::pair<const char*, std::function<Task<>()>> titles[] = {
        {"battle start", [&] { return _titles->PlayBattleStartAnimationAsync(); }},
        {"attack phase", [&] { return _titles->PlayAttackAnimationAsync(); }},
        {"defend phase", [&] { return _titles->PlayDefendAnimationAsync(); }},
        {"catch start", [&] { return _titles->PlayCatchStartAnimationAsync(); }},
        {"ball rarity", [&] { return _titles->PlayBallRarityAnimationAsync(Rarity::Rare, "icon_pet_catcher_2_340"); }},
        {"wheel results", [&] { return _titles->PlayRouletteResultAnimationAsync(attack, attack); }},
        {"wheel results with skills", [&] { return _titles->PlayRouletteResultAnimationAsync(skill, skill); }},
    };
    const auto& sounds = World::Get<Audio>().History();
    for (const auto& [title, play] : titles) {
        SCOPED_TRACE(title);
        // Marks where this title's sounds would begin, so that those of set-up or of earlier
        // titles are not counted against it.
        const size_t before = sounds.size();
        game.Await(play());
        // With 4 entries before and 5 after, this holds just the fifth, and the failure message
        // can name it.
        const std::vector<std::string> played(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
        EXPECT_TRUE(played.empty()) << Join(played, ", ");
    }
}

}  // namespace

}  // namespace Zorvala
