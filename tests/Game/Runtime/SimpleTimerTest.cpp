#include "Game/Runtime/Util/SimpleTimer.h"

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
    EXPECT_EQ(_trace, "1122");
}

}  // namespace
}  // namespace Zorvala
