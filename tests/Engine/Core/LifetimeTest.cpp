/*
 * Checks how long objects, coroutines and event subscriptions last, and in which order they end.
 * Probe writes what happens to it into a Trace owned by the fixture, which the tests compare after
 * running frames or resetting the world. Tasks are started with Forget, so from then on only the
 * frame loop, a lifetime or the end of the world decides their fate.
 */
#include <gmock/gmock.h>

#include "Base/ScopeGuard.h"
#include "Engine/Scene/Scenes.h"
#include "Support/WorldTest.h"

namespace Zorvala {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Trace* trace) : _trace(trace) {}

    // Its wait names no lifetime, so it resumes even after the probe was destroyed and has to ask
    // IsDestroyed itself.
    Task<> OutliveMyself() {
        co_await Delay(100);
        _trace->push_back(IsDestroyed() ? "resumed dead" : "resumed");
    }
    // The loop has no exit of its own. It ends when the wait is cancelled with the probe's
    // lifetime or the task is dropped, and the guard records either.
    Task<> Blink() {
        const ScopeGuard guard([this] { _trace->push_back("blink ended"); });
        for (;;) co_await Delay(10, Lifetime());
    }
    void Hear(int value) { _trace->push_back("heard " + std::to_string(value)); }

    Event<int> PingEvt;
    bool Throws = false;
    int Updates = 0;

private:
    void Update() override {
        ++Updates;
        if (Throws) throw std::runtime_error("boom");
    }
    void OnDestroy() override { _trace->push_back(World::Current().IsQuitting() ? "destroyed at quit" : "destroyed"); }

    Trace* _trace;
};

Task<int> FailLater() {
    // Gets past the caller first, so that the error is thrown inside the frame loop and not while
    // the task is being started.
    co_await NextFrame();
    throw std::runtime_error("late");
}

Task<> PassErrorOn() {
    co_await FailLater();
}

// Takes its arguments by value, as they must live in the coroutine after the caller's expression
// has ended.
Task<> NoteAfter(Task<> wait, Trace* trace, std::string note) {
    co_await wait;
    trace->push_back(note);
}

class Lifetimes : public WorldTest {
protected:
    // Probes still alive write to _trace when destroyed. The world would otherwise go with the
    // base class, after _trace itself is gone.
    ~Lifetimes() override { _world.reset(); }
    Ref<Probe> NewProbe() { return Node::Create("probe")->AddComponent<Probe>(&_trace); }

    Trace _trace;
};

}  // namespace

TEST_F(Lifetimes, ATaskOutlivesItsObjectUnlessItWaitsWithItsLifetime) {
    // One probe comes and goes before the count is taken, so that things set up on first use are
    // not mistaken for a leak. Its own "destroyed" is then cleared from the trace.
    NewProbe()->GetNode()->Destroy();
    Frames(1);
    _trace.clear();
    const size_t before = Object::LiveCount();
    {
        const auto probe = NewProbe();
        probe->OutliveMyself().Forget();
        probe->Blink().Forget();
        probe->PingEvt.Add([probe] {});  // A cycle, which destroying must break.
        probe->GetNode()->Destroy();
        // A Ref to a destroyed object tests false, yet calls through it still work. Only an empty
        // Ref throws, as the end of ErrorsStopAtTheFrameLoop shows.
        EXPECT_FALSE(probe);
        probe->SetActive(false);
    }
    Seconds(1);
    EXPECT_THAT(_trace, ElementsAre("destroyed", "blink ended", "resumed dead"));
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Lifetimes, EventsRunOverACopyAndForgetDestroyedSubscribers) {
    const auto source = NewProbe(), removed = NewProbe(), destroyed = NewProbe();
    // Subscribed first, so it runs before the others. The removed probe still hears 1, being in
    // the copy under way, while the destroyed one is skipped at once. Neither hears 2, and the
    // double AddUnique gives a single "heard 1".
    source->PingEvt.Add(source, [&] {
        source->PingEvt.Remove(removed, &Probe::Hear);
        destroyed->GetNode()->Destroy();
    });
    source->PingEvt.AddUnique(removed, &Probe::Hear);
    source->PingEvt.AddUnique(removed, &Probe::Hear);
    source->PingEvt.Add(destroyed, &Probe::Hear);
    source->PingEvt(1);
    source->PingEvt(2);
    EXPECT_THAT(_trace, ElementsAre("destroyed", "heard 1"));
}

TEST_F(Lifetimes, ErrorsStopAtTheFrameLoop) {
    const auto failing = NewProbe(), other = NewProbe();
    failing->Throws = true;
    PassErrorOn().Forget();
    Frames(1);
    // The failing probe does not keep the other from its update in the same frame.
    EXPECT_EQ(other->Updates, 1);
    EXPECT_THAT(_log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("PassErrorOn"), HasSubstr("late")), "Probe failed: boom"));
    EXPECT_THROW(Ref<Probe>()->Hear(1), NullReference);
}

TEST_F(Lifetimes, WaitsTakeAFrameAndResumeInArrivalOrder) {
    NoteAfter(Task<>(), &_trace, "finished").Forget();
    // In the first frame this is checked before the delay ends, with one note in the trace. By the
    // next check there are three, so a size of exactly 2 is never seen. The same wait added after
    // the delay is checked right behind it and sees 2.
    NoteAfter(WaitUntil([&] { return _trace.size() == 2; }), &_trace, "too early").Forget();
    NoteAfter(Delay(0), &_trace, "delay").Forget();
    NoteAfter(WaitUntil([&] { return _trace.size() == 2; }), &_trace, "sees the delay").Forget();
    EXPECT_THAT(_trace, ElementsAre("finished"));
    Frames(2);
    EXPECT_THAT(_trace, ElementsAre("finished", "delay", "sees the delay"));
}

TEST_F(Lifetimes, QuittingDropsWaitingTasksAndFreesEverything) {
    // The fixture's world goes first, so that the count is taken with no world at all and compared
    // in the same state.
    _world.reset();
    const size_t before = Object::LiveCount();
    _world.emplace();
    NewProbe()->Blink().Forget();
    _world.reset();
    // Tasks are dropped before objects are destroyed, so the guard in Blink can still use its
    // probe. An ordinary Destroy gives the opposite order.
    EXPECT_THAT(_trace, ElementsAre("blink ended", "destroyed at quit"));
    EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace Zorvala
