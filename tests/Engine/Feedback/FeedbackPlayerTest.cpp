/*
 * Plays feedback sequences written as XML and checks sounds, scale and texts at chosen moments.
 * Build shows the XML, finds its player and counts Completed; the test then starts the player and
 * moves time on. Steps start together unless a pause holds back those after it, so most
 * expectations come from adding up durations.
 */
#include "Engine/Feedback/FeedbackPlayer.h"

#include "Engine/Core/Time.h"
#include "Engine/Feedback/FloatingTextStep.h"
#include "Engine/Ui/Text.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class FeedbackPlayerTest : public DisplayTest {
protected:
    Ref<FeedbackPlayer> Build(const std::string& xml) {
        _canvas = Show(xml);
        const auto player = _canvas->GetComponentInChildren<FeedbackPlayer>();
        player->Completed.Add([this] { ++_completions; });
        return player;
    }

    Audio& _audio = World::Get<Audio>();
    Ref<Node> _canvas;
    int _completions = 0;
};

// The sound and the tween start at 0, the pause ends at 0.5 and lets the coin sound, and the tween
// ends the run at 1 second.
constexpr auto kSequence = R"(
    <FeedbackPlayer id="self" sound="sfx_pop">
      <TweenStep target="#self" property="Scale" from="0" to="2" duration="1"/>
      <PauseStep duration="0.5"/>
      <SoundStep sound="sfx_coin"/>
    </FeedbackPlayer>)";

TEST_F(FeedbackPlayerTest, StepsOverlapUnlessOneHoldsTheRestBack) {
    const auto player = Build(kSequence);
    const Task<> playing = player->PlayAsync();
    // Stops just short of the pause's end at 0.5, and the next step goes just past it to 0.55,
    // while the tween still runs.
    Seconds(0.45f);
    EXPECT_EQ(_audio.History().back(), "sfx_pop");
    Seconds(0.1f);
    EXPECT_EQ(_audio.History().back(), "sfx_coin");
    EXPECT_TRUE(player->IsPlaying());
    Await(playing);
    // The tween and the pause overlap: one after the other they would take 1.5 seconds.
    EXPECT_NEAR(Time::Now(), 1, 0.03);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(_completions, 1);
}

TEST_F(FeedbackPlayerTest, OnlyARunThatReachesItsEndCompletes) {
    const auto player = Build(kSequence);
    player->Play();
    Frames(5);
    // Playing again restarts the sequence. The run it cuts short does not count as completed, and
    // neither does the one stopped below.
    player->Play();
    Frames(5);
    EXPECT_TRUE(player->IsPlaying());
    player->Stop();
    // Longer than the whole sequence, so a run that had survived Stop would have played the coin
    // and completed.
    Seconds(2);
    EXPECT_EQ(_audio.History().back(), "sfx_pop");
    // Stop leaves the tween where it was and does not jump to its end value of 2.
    EXPECT_LT(player->GetNode()->Scale().X, 1);
    EXPECT_EQ(_completions, 0);
}

TEST_F(FeedbackPlayerTest, MusicOutlivesItsPlayerButALoopingEffectDoesNot) {
    Build(R"(<FeedbackPlayer music="bgm_lobby"><SoundStep sound="sfx_spin_loop" loop="true"/></FeedbackPlayer>)")
        ->Play();
    // Relies on ids being handed out in order from 1: the music takes the first and the loop the
    // second.
    const SoundId loop{2};
    Frames(2);
    EXPECT_TRUE(_audio.IsPlaying(loop));
    _canvas->Destroy();
    // No frame passes after Destroy, so the loop has to be stopped by the destruction itself.
    EXPECT_FALSE(_audio.IsPlaying(loop));
    EXPECT_EQ(_audio.CurrentMusic(), "bgm_lobby");
}

TEST_F(FeedbackPlayerTest, RevealsTextAndFloatsACopyAway) {
    const auto player = Build(R"(
        <Text id="line" text="0123456789"/><Text id="damage" active="false"/>
        <FeedbackPlayer>
          <TextRevealStep target="#line" secondsPerLetter="0.1"/><FloatingTextStep template="#damage"/>
        </FeedbackPlayer>)");
    player->GetStep<FloatingTextStep>()->Value = "-248";
    player->Play();
    // At 0.1 seconds a letter, 0.45 seconds reveal 4 whole letters.
    Seconds(0.45f);
    const auto texts = _canvas->GetComponentsInChildren<Text>();
    // The line and the floating copy. The template is inactive and is not found.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->VisibleCharacters(), 4);
    EXPECT_EQ(texts[1]->Value(), "-248");
    Seconds(1);
    // All ten letters took 1 second. The finished step sets the marker for all characters and not
    // the number 10.
    EXPECT_EQ(texts[0]->VisibleCharacters(), Text::kAllCharacters);
    EXPECT_FALSE(texts[1]);
    EXPECT_EQ(_completions, 1);
}

TEST_F(FeedbackPlayerTest, ATextThatComesWhileAnotherRisesStaysClearBelowItAllTheWay) {
    // Each delay is shorter than the duration of 1.15, so the first text is still rising when the
    // second comes.
    for (const float later : {0.f, 0.2f, 0.5f, 0.9f}) {
        const auto player = Build(R"(
            <Text id="words" fontSize="100" active="false"/>
            <FeedbackPlayer><FloatingTextStep template="#words" rise="130" scatter="0" duration="1.15"/></FeedbackPlayer>)");
        const auto floating = player->GetStep<FloatingTextStep>();
        floating->Value = "143";
        player->Play();
        Seconds(later);
        floating->Value = "Cure";
        floating->Scale = 0.5f;
        player->Play();

        // The space between the two, in the canvas.
        const auto bottom = [](const Ref<Text>& text) {
            // Half the height as drawn lies below the centre: a text 120 high at scale 0.5 reaches
            // 30 down.
            return text->GetNode()->LocalPosition().Y - text->PreferredSize().Y * text->GetNode()->Scale().Y / 2;
        };
        const auto top = [](const Ref<Text>& text) {
            return text->GetNode()->LocalPosition().Y + text->PreferredSize().Y * text->GetNode()->Scale().Y / 2;
        };
        std::vector<Ref<Text>> texts;
        float closest = std::numeric_limits<float>::max();
        // Looks at every frame in which both texts exist. The older one comes first in the list
        // and should be the upper one, so its bottom is measured against the top of the newer. The
        // loop ends once a text is gone.
        for (Frames(1); (texts = _canvas->GetComponentsInChildren<Text>()).size() == 2; Frames(1)) {
            closest = std::min(closest, bottom(texts[0]) - top(texts[1]));
        }
        // Allows an overlap of at most one unit.
        EXPECT_GE(closest, -1) << "a second text " << later << " s later";
        Seconds(2);
        EXPECT_TRUE(_canvas->GetComponentsInChildren<Text>().empty());
        // Each round builds its own canvas, so this one must not stay beneath the next.
        _canvas->Destroy();
    }
}

}  // namespace
}  // namespace Zorvala
