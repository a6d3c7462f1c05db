/*
 * Drives animators by trigger and bool, lets time pass and looks at what is shown. For sprites,
 * ShowCreature builds the image and its library, and FrameAfter then names the visible frame by
 * its address. The other tests watch a tween's effect on a node and the end signal of a clip
 * player.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Animation/SpriteAnimator.h"
#include "Support/DisplayTest.h"

namespace Zorvala {
namespace {

class AnimatorTest : public DisplayTest {
protected:
    /// Two frames for each state, named like "Idle0".
    Ref<SpriteAnimator> ShowCreature() {
        const auto canvas = Show(R"(
            <Image><With.SpriteAnimator target="#">
              <Field.states category="Idle" loop="true"/><Field.states category="Sleep" loop="true"/>
              <Field.states category="Emote"/><Field.states category="Catch"/>
            </With.SpriteAnimator></Image>)");
        // The markup gives only the states and whether they loop; the frames come from this
        // library. Each sprite's address spells out its state and index, which lets a test
        // recognise it.
        const auto library = MakeRef<SpriteLibrary>();
        for (const std::string name : {"Idle", "Sleep", "Emote", "Catch"}) {
            for (const char* index : {"0", "1"})
                library->Categories[name].emplace_back(MakeRef<Sprite>())->Address = name + index;
        }
        _image = canvas->GetComponentInChildren<Image>();
        const auto animator = _image->GetComponent<SpriteAnimator>();
        animator->SetLibrary(library);
        return animator;
    }
    std::string FrameAfter(float seconds) {
        Seconds(seconds);
        return _image->Sprite()->Address;
    }

    // Set by ShowCreature, which must run before FrameAfter.
    Ref<Image> _image;
};

TEST_F(AnimatorTest, ALoopStaysAndAOneShotReturnsToTheFirstState) {
    const auto animator = ShowCreature();
    animator->SetTrigger("Sleep");
    // The times fit a tenth of a second per frame: 1.15 seconds is eleven frames on, and the odd
    // ones show Sleep1, so the loop is still running.
    EXPECT_EQ(FrameAfter(1.15f), "Sleep1");
    animator->SetTrigger("Emote");
    EXPECT_EQ(FrameAfter(0.15f), "Emote1");
    // Emote has now run for 0.25 seconds, past its two frames, and gives way to Idle, the first
    // state listed.
    EXPECT_EQ(FrameAfter(0.1f), "Idle0");
}

TEST_F(AnimatorTest, AHeldPoseOutlastsTriggers) {
    const auto animator = ShowCreature();
    animator->SetBool("Catch", true);
    animator->SetTrigger("Idle");
    // The pose stops on its last frame. Had it looped, ten frames on would show Catch0 again.
    EXPECT_EQ(FrameAfter(1.05f), "Catch1");
    animator->SetTrigger("Emote");
    EXPECT_EQ(FrameAfter(0), "Emote0");
    // A one-shot may play over the held pose, but falls back to it rather than to Idle until the
    // bool is cleared.
    EXPECT_EQ(FrameAfter(1), "Catch1");
    animator->SetBool("Catch", false);
    EXPECT_EQ(FrameAfter(0), "Idle0");
}

TEST_F(AnimatorTest, ATriggerStopsTheRunningMotion) {
    const auto animator = Show(R"(
        <Animator id="lock">
          <FeedbackPlayer name="Break"><TweenStep target="#lock" property="Scale" to="3" duration="2"/></FeedbackPlayer>
          <FeedbackPlayer name="Restore"><TweenStep target="#lock" property="Scale" to="1"/></FeedbackPlayer>
        </Animator>)")
                              ->GetComponentInChildren<Animator>();
    animator->SetTrigger("Break");
    Seconds(0.5f);
    EXPECT_GT(animator->GetNode()->Scale().X, 1.5f);
    animator->SetTrigger("Restore");
    // Break would have reached 3 within this time, so ending at exactly 1 shows that Restore
    // stopped it and did not merely run beside it.
    Seconds(2);
    EXPECT_EQ(animator->GetNode()->Scale().X, 1);
}

TEST_F(AnimatorTest, AnUnreadableClipEndsAtOnce) {
    const auto player = Show(R"(<ClipPlayer clip="sfx_click"/>)")->GetComponentInChildren<ClipPlayer>();
    int ends = 0;
    player->Ended.Add([&] { ++ends; });
    Frames(3);
    // Ended still comes, so whoever waits for it can go on, and comes once rather than on every
    // frame.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(_log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Zorvala
