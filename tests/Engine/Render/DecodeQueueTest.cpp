/*
 * Checks in which order, on which thread and how many at once a DecodeQueue runs its jobs. Jobs
 * hands out work that records its running, and a gated job that occupies a thread until opened, so
 * that others can be queued behind it in a known state. The work points back to its Jobs object,
 * which is therefore declared before the queue and outlives it.
 */
#include "Engine/Render/DecodeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>

namespace Zorvala {
namespace {

/// Jobs that note themselves in the order they run, and that may wait at a gate first.
class Jobs {
public:
    // The single level it returns tells a job that ran from a cancelled one, whose result is
    // empty.
    DecodeQueue::Work Noting(char name) {
        return [this, name] {
            const std::scoped_lock lock(_mutex);
            _order += name;
            _threads[name] = std::this_thread::get_id();
            return DecodeQueue::Levels(1);
        };
    }
    DecodeQueue::Work Gated() {
        return [this] {
            // Announces itself before waiting, so that AwaitGated returns only when the thread is
            // truly occupied.
            _started.release();
            _gate.acquire();
            return DecodeQueue::Levels();
        };
    }
    /// Counts how many run at once, of all and of those asked ahead.
    DecodeQueue::Work Counted(bool isAhead) {
        return [this, isAhead] {
            const int all = ++_running;
            // A drawn job adds 0 and just reads how many ahead are running.
            const int ahead = _runningAhead += isAhead ? 1 : 0;
            _mostRunning = std::max(_mostRunning.load(), all);
            _mostAhead = std::max(_mostAhead.load(), ahead);
            // Long enough for jobs on other threads to overlap with this one, without which the
            // peaks would show nothing.
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            --_running;
            _runningAhead -= isAhead ? 1 : 0;
            return DecodeQueue::Levels();
        };
    }
    void AwaitGated() { _started.acquire(); }
    void Open(int count) { _gate.release(count); }
    std::string Order() {
        const std::scoped_lock lock(_mutex);
        return _order;
    }
    std::thread::id ThreadOf(char name) {
        const std::scoped_lock lock(_mutex);
        return _threads[name];
    }

    std::atomic<int> _mostRunning = 0;
    std::atomic<int> _mostAhead = 0;

private:
    std::mutex _mutex;
    std::string _order;
    std::map<char, std::thread::id> _threads;
    std::counting_semaphore<> _gate{0};
    std::counting_semaphore<> _started{0};
    std::atomic<int> _running = 0;
    std::atomic<int> _runningAhead = 0;
};

/// Not by taking them, which would run on this thread what no thread of the queue has started.
void AwaitAll(const DecodeQueue& queue, const std::vector<std::shared_ptr<DecodeQueue::Job>>& jobs) {
    for (const auto& job : jobs) {
        while (!queue.IsDone(*job)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(DecodeQueueTest, DecodesNoMoreAtOnceThanItHasThreadsAndOneAheadAtATime) {
    Jobs jobs;
    std::vector<std::shared_ptr<DecodeQueue::Job>> added;
    {
        DecodeQueue queue(3);
        // The flag of Add means needed now, the opposite of isAhead: even jobs are asked ahead,
        // odd ones are drawn.
        for (int i = 0; i < 12; ++i) added.push_back(queue.Add(jobs.Counted(i % 2 == 0), i % 2 != 0));
        AwaitAll(queue, added);
    }
    EXPECT_LE(jobs._mostRunning, 3);
    // Exactly 1: such jobs did run, but never two together, even with a thread to spare.
    EXPECT_EQ(jobs._mostAhead, 1);
}

TEST(DecodeQueueTest, ServesWhatIsDrawnFirstAndEachKindInTheOrderAsked) {
    Jobs jobs;
    DecodeQueue queue(1);
    const auto gate = queue.Add(jobs.Gated(), true);
    // The only thread is now held, so everything added below waits and its order is up to the
    // queue alone.
    jobs.AwaitGated();
    const auto a = queue.Add(jobs.Noting('a'), false);
    const auto b = queue.Add(jobs.Noting('b'), false);
    const auto c = queue.Add(jobs.Noting('c'), true);
    const auto d = queue.Add(jobs.Noting('d'), false);
    const auto e = queue.Add(jobs.Noting('e'), true);
    // Moves b among the drawn jobs, but behind c and e, which were there before it. That leaves a
    // and d, giving "cebad".
    queue.Hurry(*b);
    EXPECT_FALSE(queue.HasRoomAhead());
    jobs.Open(1);
    AwaitAll(queue, {a, b, c, d, e});
    EXPECT_EQ(jobs.Order(), "cebad");
    EXPECT_EQ(queue.Take(*b).size(), 1u);
    EXPECT_TRUE(queue.HasRoomAhead());
}

TEST(DecodeQueueTest, TakesOverOrDropsAJobThatNoThreadHasStarted) {
    Jobs jobs;
    DecodeQueue queue(1);
    const auto gate = queue.Add(jobs.Gated(), true);
    jobs.AwaitGated();
    const auto taken = queue.Add(jobs.Noting('t'), true);
    const auto dropped = queue.Add(jobs.Noting('d'), true);

    // No thread has started it, so Take runs it right here. Waiting for the queue would hang, as
    // the gate is still shut.
    EXPECT_EQ(queue.Take(*taken).size(), 1u) << "a shot or a hit test waits for no queue";
    EXPECT_EQ(jobs.ThreadOf('t'), std::this_thread::get_id());
    EXPECT_FALSE(queue.Cancel(*gate)) << "running";
    EXPECT_TRUE(queue.Cancel(*dropped));
    EXPECT_TRUE(queue.IsDone(*dropped));
    // A dropped job counts as done and gives no levels, so whoever waits for it is not stuck.
    EXPECT_TRUE(queue.Take(*dropped).empty());
    // Must come before the gated job is taken: that one has started, so Take can only wait for it
    // to end.
    jobs.Open(1);
    queue.Take(*gate);
    EXPECT_EQ(jobs.Order(), "t");
}

}  // namespace
}  // namespace Zorvala
