/*
 * Runs timers over simulated seconds and reads the outcome from one string: a tick adds its number
 * and a finished run adds a dot. The last test leaves timers aside and checks which cancel tokens
 * a source still reaches after it is disposed or reset.
 */
#include "Game/Runtime/Util/SimpleTimer.h"

#include "Game/Runtime/Util/SimpleToken.h"

#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

class SimpleTimerTest : public WorldTest {
protected:
    Ref<SimpleTimer> Start(int count) {
        const auto timer = MakeRef<SimpleTimer>(
            1000, count, [this](SimpleTimer&, int tick) { _trace += std::to_string(tick); }, [this] { _trace += '.'; });
        timer->Start();
        return timer;
    }

    std::string _trace;
};

TEST_F(SimpleTimerTest, ItEndsWithItsLastTickAndStartsOverOnRequest) {
    const auto timer = Start(3);
    Seconds(0.6f);
    // The restart drops the 0.6 seconds already waited: 1.2 seconds pass in all, yet no tick of
    // the 1000 ms interval is due.
    timer->Start();
    Seconds(0.6f);
    EXPECT_EQ(_trace, "");
    Seconds(5);
    EXPECT_EQ(_trace, "123.");
}

TEST_F(SimpleTimerTest, AnEndlessOneStopsWhenToldOrDropped) {
    auto dropped = Start(SimpleTimer::kEndless);
    const auto stopped = Start(SimpleTimer::kEndless);
    Seconds(2.5f);
    dropped = nullptr;
    stopped->Stop();
    Seconds(3);
    // Two ticks from each timer in 2.5 seconds and no dot, so neither stopping nor dropping counts
    // as an end.
    EXPECT_EQ(_trace, "1122");
}

TEST_F(SimpleTimerTest, ACountBelowOneStillTicksOnceAndAFailingTickLeavesItUsable) {
    const auto none = Start(0), negative = Start(-3);
    Seconds(3);
    EXPECT_EQ(_trace, "1.1.");

    bool fail = true;
    const auto timer = MakeRef<SimpleTimer>(1000, 2, [&](SimpleTimer&, int tick) {
        // The flag is cleared before the throw, so only the first tick fails. That ends its run: a
        // further tick would have put a 2 before the final 12.
        if (std::exchange(fail, false)) throw std::runtime_error("tick failed");
        _trace += std::to_string(tick);
    });
    timer->Start();
    Seconds(3);
    EXPECT_EQ(_log.TakeErrors().size(), 1u);
    timer->Start();
    Seconds(3);
    EXPECT_EQ(_trace, "1.1.12");
}

TEST(SimpleTokenTest, LettingGoOfTheSourceCancelsNothingAndAResetStartsAfresh) {
    SimpleToken token;
    const CancelToken first = token.ResetToken();
    token.Dispose();
    EXPECT_FALSE(first.IsCancelled());
    const CancelToken second = token.ResetToken();
    EXPECT_FALSE(first.IsCancelled()) << "the source let go of is no longer the token's to cancel";
    token.CancelToken();
    EXPECT_TRUE(second.IsCancelled());
    token.Dispose();
}

}  // namespace
}  // namespace Zorvala
